// The lives popup ("Popup/LivePopup"): the lives the player has, the time to
// the next one, and below five lives a refill to five for kCoinPerLife coins
// per missing life.
//
// Init (every push): the first parameter, when it is an action, becomes
// onClose (anything else, or none, leaves no close action: an instance
// reused from an earlier push never keeps one), then Show. The start and
// lose screens pass an action that reopens them; the main menu passes none.
//
// While enabled it follows the lives countdown (countDown, CountdownManager's
// LiveCountdown when left null): txtTime shows its time on every tick, and
// at once when it runs or lives are below five, "Full" when lives are full
// and on GameData::OnFullLive; GameData::OnLifeChanged sets txtLive1 and
// shows again. The subscriptions end when it is disabled.
//
// Buy: plays "click"; with full lives, or fewer coins than curCoin, nothing
// is bought and nothing changes. Otherwise lives become 5, the price is
// paid, "coinPay" plays, and the countdown is finished as if it had run out
// (done, then its OnComplete: the lives wiring stops it and raises
// OnFullLive), and the popup shows its full panel.
// Close buttons and the back key: "click", onClose if any, then the popup
// closes.
//
// Sounds go straight to the scene's engine::Audio until a sound controller
// exists.
#pragma once

#include "engine/event.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class LocalCountDown;

class LivePopup : public mProject::BaseUIMenu {
 public:
  static constexpr int kCoinPerLife = 20;
  static constexpr const char* kFullText = "Full";

  void Init(const mProject::UIParams& initParams) override;
  void HandleSafeChoice() override { OnButtonBackClick(); }

  // The full panel at five lives, else the not-full panel with the price.
  void Show();
  void ButtonBuyClick();
  void OnButtonBackClick();

  engine::Text* txtTitle = nullptr;
  engine::Text* txtLive1 = nullptr;  // lives, on the not-full panel
  engine::Text* txtLive2 = nullptr;  // lives, on the full panel
  engine::Text* txtCoinValue = nullptr;
  engine::Text* txtTime = nullptr;
  engine::Button* buttonBuy = nullptr;
  engine::Button* buttonClose1 = nullptr;
  engine::Button* buttonClose2 = nullptr;
  engine::GameObject* fullPanel = nullptr;
  engine::GameObject* notFullPanel = nullptr;
  int curCoin = 0;  // the refill's price as last shown; 0 with full lives
  LocalCountDown* countDown = nullptr;
  mProject::UIAction onClose;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaySound(const char* clip);

  engine::Subscription buy_;
  engine::Subscription close1_;
  engine::Subscription close2_;
  engine::Subscription tick_;
  engine::Subscription lifeChanged_;
  engine::Subscription fullLive_;
};
