// One in-level booster button of the display (hammer, boulder, tornado,
// reset): the stock as a number, a normal and an active look, and the tap
// that arms or disarms the board's booster (itemGrid::booster).
//
// A tap (OnBoosterClick): the button tapped before it (curBooster), if
// another, returns to normal and the board's booster is cleared; this one
// becomes curBooster and "click" plays. Nothing more unless the board waits
// for a tap (WAITING_USER_SWAP) with input not locked (lockSwap). Then with
// stock, ClickDone: a booster already armed is disarmed (this button back to
// normal), else this button's type is armed (active look). So tapping the
// armed button again disarms it, and at most one booster is armed. Without
// stock (below 1) the shop popup opens instead.
//
// The shop popup: pushes GlobalInfo::UISellBoosterPopup with
//   [0] int     the booster's row, BOOSTER_TYPE - 1 (1 hammer, 2 boulder,
//               3 tornado, 4 reset)
//   [1] action  on close: none (a null parameter)
//   [2] action  on a purchase: the popup calls it once the stock is added;
//               it raises GameData::OnNumBoosterChanged and taps this button
//               again, which now arms the booster just bought.
// With no popup template registered the tap is logged and does nothing more.
//
// While enabled it follows GameData::OnNumBoosterChanged and
// GameController::OnGameStarted: the number is refreshed and the look goes
// back to normal. curBooster survives levels; it only decides which button
// the next tap returns to normal (a destroyed button clears it).
//
// Looks: normal, white background, glow hidden, icon StartBoosterIcon1Sprites
// [type - 1] of GameReferences; active, grey background (0.6), glow shown,
// icon OnBoosterIcon1Sprites[type - 1]. Where the scene sets no such entry
// the drawings "ui_booster_<name>" and "ui_booster_<name>_on" serve.
#pragma once

#include <string>
#include <vector>

#include "board/board_enums.h"
#include "engine/event.h"
#include "engine/math.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class itemGrid;

class InGameBoosterItem : public mProject::BaseUIComp {
 public:
  static constexpr engine::Vec2 kSize{180.0f, 180.0f};
  static constexpr engine::Color kActiveBackground{0.6f, 0.6f, 0.6f, 1.0f};

  // The button of type under parent at position, named ObjectName(type).
  static InGameBoosterItem& Build(engine::GameObject& parent, BOOSTER_TYPE type, engine::Vec2 position);
  // "boosterHammer", "boosterBoulder", "boosterTornado", "boosterReset".
  static std::string ObjectName(BOOSTER_TYPE type);
  // The player's stock of an in-level booster (0 for other types).
  static int Stock(BOOSTER_TYPE type);
  static void SetStock(BOOSTER_TYPE type, int value);
  // The shown button of type, or null (a tutorial step points at it).
  static InGameBoosterItem* Find(BOOSTER_TYPE type);

  void OnBoosterClick();
  void ClickDone();
  void ShowBuyPopup();
  void UpdateAmount();
  void SetNormalState();
  void SetActiveState();
  bool isActive() const { return active_; }

  static inline InGameBoosterItem* curBooster = nullptr;
  static inline std::vector<InGameBoosterItem*> All;  // every button built, shown or not

  BOOSTER_TYPE boosterType = BOOSTER_TYPE::SINGLE_BREAKER;
  engine::Image* imgBackground = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Text* txtAmount = nullptr;
  engine::GameObject* objEffect = nullptr;
  engine::Button* button = nullptr;
  itemGrid* board = nullptr;
  bool isInited = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  const std::string& Icon(bool active) const;

  std::string normalIcon_;
  std::string activeIcon_;
  bool active_ = false;
  engine::Subscription click_;
  engine::Subscription stockChanged_;
  engine::Subscription gameStarted_;
};
