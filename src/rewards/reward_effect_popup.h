// The coin shower ("Popup/RewardEffectPopup", drawn above the menu without
// the popup backdrop): Init([amount]) spawns kCoins coins from
// GamePool::UiPool under the popup in the middle of the screen, grows each
// (0.3 s, overshooting), flies it to a random point within kSpread of the
// screen's height of the middle (0.5 s) and then into the main menu's coin
// counter (the middle without a main menu) in 0.5 to 0.8 s.
// The first coin to arrive plays coinAdd and credits the whole amount, once;
// every arriving coin goes back to the pool and the popup closes itself
// when the last one is back. Closed early (a full screen pushed over it),
// it credits what it has not credited yet and returns its coins, so the
// amount is never lost nor counted twice.
#pragma once

#include <array>

#include "engine/routine.h"
#include "menus/base_ui_menu.h"

namespace engine {
class GameObject;
}

class RewardEffectPopup : public mProject::BaseUIMenu {
 public:
  static constexpr const char* kCoinTemplate = "Prefabs/UI/CoinEffect";
  static constexpr int kCoins = 10;
  static constexpr float kSpread = 0.2f;  // of the screen's height, either way of its middle

  void Init(const mProject::UIParams& initParams) override;
  bool Credited() const { return credited_; }
  int CoinsOut() const { return out_; }

  const char* coinEffect = kCoinTemplate;

 protected:
  void OnDisable() override;

 private:
  void Arrive(engine::GameObject& coin);
  void Credit();
  void ReturnCoins();
  engine::Routine CloseNextFrame();

  std::array<engine::GameObject*, kCoins> coins_{};
  int amount_ = 0;
  int out_ = 0;
  bool credited_ = true;
};
