// The out-of-moves offer ("Popup/OutOfMovePopup"): five more moves for coins,
// made once per level. Buy asks the board (which pushes the offer again when
// the coins are short). Close asks first: cancelling brings the offer back,
// confirming shows the lose screen.
#pragma once

#include "engine/event.h"
#include "menus/base_ui_menu.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class OutOfMovePopup : public mProject::BaseUIMenu {
 public:
  void HandleSafeChoice() override { OnButtonBackClick(); }
  void BuyMove();
  void OnButtonBackClick();
  static void OnCloseClicked();
  static void OnSureClicked();

  engine::Button* buttonBuyMove = nullptr;
  engine::Button* ButtonClose = nullptr;

 protected:
  void Awake() override;

 private:
  engine::Subscription buy_;
  engine::Subscription close_;
};
