// The in-level tutorial: the board dimmed, a bubble with the step's text and
// a hand on the highlighted item; only a tap on one of the board's
// ListTutorialItems goes through (OnTutorialRayCastClick), and it records
// the step, performs the item's tap, releases the items and undims.
#pragma once

#include "engine/math.h"
#include "level_screens/base_tutorial.h"
#include "level_screens/tutorial_state.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Item;

class InGameTutorial1 : public BaseTutorial {
 public:
  static constexpr float kBubbleAbove = 4.0f;  // world units over the pointed item

  engine::Text* content = nullptr;
  engine::GameObject* hand = nullptr;
  engine::GameObject* popup = nullptr;  // the bubble
  bool isShow = false;

  void Show(TutorialState state);
  // A tap at a world point: true when it hit a highlighted item and was taken.
  bool OnTutorialRayCastClick(engine::Vec2 world);
  // Closes a shown step without recording it (its level ended).
  void Hide();
  // The item the hand points at: the first listed one when only one is
  // listed, else the second; null when none.
  static Item* PointedItem();
};
