// One level button of the map. SetInfo names the object "Level " + number,
// shows the number and keeps the level's live saved record, so UpdateInfo
// always shows the stored state: an open level shows its earned stars (the
// rest as empty stars) on the open background, a locked one three locked
// stars on the locked background (pictures from GameReferences' LevelUiRef).
//
// ImgBox is hidden. A click plays "click"; a locked level pushes "Popup/NeedUnlockPopup", an
// open one becomes the current level and pushes "Popup/StartPopup", then
// refreshes it with UpdateUI.
#pragma once

#include <array>

#include "engine/event.h"
#include "engine/math.h"
#include "menus/base_ui_comp.h"
#include "progress/level_unlock_info_item.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class LevelItem : public mProject::BaseUIComp {
 public:
  static constexpr engine::Vec2 kSize{170.0f, 170.0f};

  // Where the drawn disc ends: the road stops there.
  static constexpr float kRimRadius = 76.0f;

  // A button at `position` under parent, not yet given a level, with the
  // road from it (roadLength at roadAngle degrees; 0: none) drawn beneath it
  // and beneath the next button.
  static LevelItem& Build(engine::GameObject& parent, engine::Vec2 position, float roadLength = 0.0f,
                          float roadAngle = 0.0f);

  // info must outlive the button (the saved data's level list does).
  void SetInfo(LevelUnlockInfoItem& info, int levelIndex);
  void UpdateInfo();
  void OnClick();

  engine::Text* TextLevel = nullptr;
  std::array<engine::Image*, 3> ImgStars{};
  engine::Image* ImgBg = nullptr;
  engine::Image* ImgBox = nullptr;
  engine::Button* button = nullptr;

  int LevelIndex = 0;
  LevelUnlockInfoItem* UnlockInfo = nullptr;

 protected:
  // At once rather than at start: a button that scrolls into view may be
  // clicked in its first frame.
  void Awake() override;
  void OnDestroy() override { click_.Reset(); }

 private:
  engine::Subscription click_;
};
