// The booster-buy popup ("Popup/SellBoosterPopup"): one booster of the
// StartBoosterInfo table in packs of 3 (Cost1) and 10 (Cost2). ShowPopup
// takes the row's position (booster type - 1), an action for when it closes
// and one for a purchase. Short of coins nothing is bought and the offer
// stays; a purchase adds the stock, runs onSucceed and closes, and any close
// runs onClosed once. Pushed with UIParams {index, onClosed, onSucceed} it
// shows that offer at once (for screens that only push by path).
#pragma once

#include "config_tables/start_booster_info.h"
#include "engine/event.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class SellBoosterPopup : public mProject::BaseUIMenu {
 public:
  static constexpr const char* kNotEnoughCoin = "Not enough coins";

  void Init(const mProject::UIParams& initParams) override;
  void HandleSafeChoice() override { OnButtonBackClick(); }
  void ShowPopup(int index, mProject::UIAction onClose, mProject::UIAction onSucceed);
  void ButtonBuy1Click();
  void ButtonBuy2Click();
  void BuySuccess(int amount);
  void ShowNotEnoughCoin();
  void OnButtonBackClick();

  engine::Text* Title = nullptr;
  engine::Text* txtCost1 = nullptr;
  engine::Text* txtCost2 = nullptr;
  engine::Text* txtDescription = nullptr;
  engine::Text* txtNotEnough = nullptr;
  engine::Button* buttonBuy1 = nullptr;
  engine::Button* buttonBuy2 = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Button* ButtonClose = nullptr;
  StartBoosterInfoItem info;
  mProject::UIAction onClosed;
  mProject::UIAction onSucceed;

 protected:
  void Awake() override;

 private:
  void Buy(int cost, int amount);
  void Close();

  engine::Subscription buy1_, buy2_, close_;
};
