/*
 * Builds the out-of-moves offer and routes its two buttons. Buying is left to the board, which is
 * asked for the extra moves before the popup closes; closing goes through a confirmation popup
 * whose two answers lead back to the offer or on to the lose screen.
 */
#include "level_screens/out_of_move_popup.h"

#include <string>

#include "board/game_config.h"
#include "board/item_grid.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "level_screens/screen_sound.h"
#include "menus/ui_layout.h"

namespace {
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIOutOfMovePopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {860, 820};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<OutOfMovePopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      UiLayout::AddText(root, "txtTitle", "Out of moves!", {0, 300}, {780, 120}, 76).color = UiLayout::kPanelText;
      UiLayout::AddText(root, "txtOffer", "+5 moves", {0, 120}, {780, 120}, 70).color = UiLayout::kPanelText;
      popup.buttonBuyMove = &UiLayout::AddButton(root, "buttonBuyMove", "ui_button_green", {0, -150}, {480, 160});
      engine::GameObject& buy = popup.buttonBuyMove->gameObject();
      UiLayout::AddImage(buy, "Coin", "ui_coin", {-130, 0}, {90, 90});
      // The price label is written when the template is built, from the GameConfig constant.
      UiLayout::AddText(buy, "txtCost", std::to_string(GameConfig::CoinOfAddFiveMove), {40, 0}, {260, 110}, 60);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {370, 350}, {110, 110});
    });
}  // namespace

void OutOfMovePopup::Awake() {
  if (buttonBuyMove != nullptr) buy_ = buttonBuyMove->onClick.Subscribe([this] { BuyMove(); });
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { OnButtonBackClick(); });
}

void OutOfMovePopup::BuyMove() {
  PlayScreenSound(scene(), "click");
  if (itemGrid* board = itemGrid::Instance()) board->PlayOnWhenAdd5Moves();
  Pop();
}

void OutOfMovePopup::OnButtonBackClick() {
  PlayScreenSound(scene(), "click");
  // The first action is for cancelling, the second for confirming. Both call static functions and
  // capture nothing, so they hold no pointer to this popup, which is popped right after.
  mProject::CanvasManager::Push(GlobalInfo::UIAreYouSurePopup,
                                {[] { OnCloseClicked(); }, [] { OnSureClicked(); }});
  Pop();
}

void OutOfMovePopup::OnCloseClicked() { mProject::CanvasManager::Push(GlobalInfo::UIOutOfMovePopup); }

// The empty parameter list matters: LosePopup::Init then takes a life and hides the lives group,
// whereas {false} would do the opposite of both.
void OutOfMovePopup::OnSureClicked() { mProject::CanvasManager::Push(GlobalInfo::UILosePopup, {}); }
