// The level map: the scrolling road of level buttons on the main menu.
// The main menu's layout builds it with Build(), filling the screen behind
// the top bar; it is shown and hidden with the main menu.
#pragma once

#include "engine/math.h"
#include "menus/base_ui_menu.h"

namespace engine {
class GameObject;
}

class StoryMenu : public mProject::BaseUIMenu {
 public:
  // The map under parent (the main menu's root), `size` canvas units large,
  // centred on it. Returns the map component.
  static StoryMenu& Build(engine::GameObject& parent, engine::Vec2 size);

  static inline StoryMenu* Instance = nullptr;
  // Refresh every level button at the next frame.
  static inline bool IsNeedUpdate = false;
  // Set when a level was opened or improved: the map plays its unlock
  // animation the next time it is shown.
  static inline bool IsUnlockNewLevel = false;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};
