/*
 * Sells one kind of booster in two pack sizes for coins. Init unpacks the parameters and passes
 * them to ShowPopup, which copies the booster's table row into info and keeps the caller's two
 * actions; the buy buttons then work from that copy. Buy checks and takes the coins, BuySuccess
 * adds the stock and reports it, and Close ends both the bought and the cancelled path. Too few
 * coins leave the popup open with a notice.
 */
#include "level_screens/sell_booster_popup.h"

#include <string>
#include <utility>

#include "board/board_enum_names.h"
#include "board/game_references.h"
#include "config_tables/database.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "level_screens/screen_sound.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "progress/booster_stock.h"
#include "progress/game_data.h"
#include "services/tracking_manager.h"

namespace {
// Returns the button and hands its price label back through cost, where ShowPopup later replaces
// the "0".
engine::Button& PackButton(engine::GameObject& root, const char* name, const char* pack, float x,
                           engine::Text*& cost) {
  engine::Button& b = UiLayout::AddButton(root, name, "ui_button_green", {x, -260}, {340, 200});
  UiLayout::AddText(b.gameObject(), "txtPack", pack, {0, 45}, {320, 80}, 50);
  UiLayout::AddImage(b.gameObject(), "Coin", "ui_coin", {-80, -40}, {70, 70});
  cost = &UiLayout::AddText(b.gameObject(), "txtCost", "0", {40, -40}, {200, 80}, 50);
  return b;
}

const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UISellBoosterPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {880, 1000};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<SellBoosterPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      popup.Title = &UiLayout::AddText(root, "Title", "", {0, 400}, {760, 110}, 76);
      popup.Title->color = UiLayout::kPanelText;
      popup.imgIcon = &UiLayout::AddImage(root, "imgIcon", "", {0, 200}, {220, 220});
      popup.txtDescription = &UiLayout::AddText(root, "txtDescription", "", {0, 0}, {780, 160}, 46);
      popup.txtDescription->color = UiLayout::kPanelText;
      popup.txtNotEnough = &UiLayout::AddText(root, "txtNotEnough", SellBoosterPopup::kNotEnoughCoin, {0, -100},
                                              {760, 80}, 44);
      popup.txtNotEnough->color = {0.8f, 0.15f, 0.1f, 1.0f};
      // The pack labels are fixed text, while the amounts granted come from kPackSmall and
      // kPackLarge, so a change to one needs the other.
      popup.buttonBuy1 = &PackButton(root, "buttonBuy1", "x3", -190, popup.txtCost1);
      popup.buttonBuy2 = &PackButton(root, "buttonBuy2", "x10", 190, popup.txtCost2);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {380, 440}, {110, 110});
    });
}  // namespace

void SellBoosterPopup::Awake() {
  if (buttonBuy1 != nullptr) buy1_ = buttonBuy1->onClick.Subscribe([this] { ButtonBuy1Click(); });
  if (buttonBuy2 != nullptr) buy2_ = buttonBuy2->onClick.Subscribe([this] { ButtonBuy2Click(); });
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { OnButtonBackClick(); });
}

// Without a first parameter, or with a null one, only the notice is hidden and the texts, info and
// actions stay as they were.
void SellBoosterPopup::Init(const mProject::UIParams& initParams) {
  if (txtNotEnough != nullptr) txtNotEnough->gameObject().SetActive(false);
  if (initParams.empty() || initParams[0].IsNull()) return;
  // A missing parameter or one that isn't an action becomes an empty action, which is tested
  // before it is called.
  const auto action = [&](std::size_t k) {
    return k < initParams.size() && initParams[k].IsAction() ? initParams[k].AsAction() : mProject::UIAction{};
  };
  ShowPopup(initParams[0].AsInt(), action(1), action(2));
}

void SellBoosterPopup::ShowPopup(int index, mProject::UIAction onClose, mProject::UIAction onSuccess) {
  onClosed = std::move(onClose);
  onSucceed = std::move(onSuccess);
  const StartBoosterInfo* table = Database::Default().GetData<StartBoosterInfo>();
  // The index counts from zero and the enum value is one higher: index 0 looks up the type with
  // value 1. The icon list below uses the index unshifted.
  const StartBoosterInfoItem* row = table != nullptr ? table->ForType(static_cast<BOOSTER_TYPE>(index + 1)) : nullptr;
  info = row != nullptr ? *row : StartBoosterInfoItem{};
  if (Title != nullptr) Title->text = info.Name;
  if (txtDescription != nullptr) txtDescription->text = info.Description;
  if (txtCost1 != nullptr) txtCost1->text = std::to_string(info.Cost1);
  if (txtCost2 != nullptr) txtCost2->text = std::to_string(info.Cost2);
  const GameReferences* refs = GameReferences::Instance();
  // An index outside the icon list leaves the sprite as it is.
  if (imgIcon != nullptr && refs != nullptr && index >= 0 &&
      static_cast<std::size_t>(index) < refs->StartBoosterIcon2Sprites.size())
    imgIcon->sprite = refs->StartBoosterIcon2Sprites[static_cast<std::size_t>(index)];
  if (txtNotEnough != nullptr) txtNotEnough->gameObject().SetActive(false);
}

void SellBoosterPopup::ButtonBuy1Click() { Buy(info.Cost1, StartBoosterInfo::kPackSmall); }
void SellBoosterPopup::ButtonBuy2Click() { Buy(info.Cost2, StartBoosterInfo::kPackLarge); }

// Having exactly the price is enough: 100 coins against a cost of 100 pass the check and leave 0.
// A refusal changes neither coins nor stock.
void SellBoosterPopup::Buy(int cost, int amount) {
  PlayScreenSound(scene(), "click");
  GameData* data = GameData::Instance();
  // A row without a booster (none found) sells nothing.
  if (data == nullptr || info.Type == BOOSTER_TYPE::NONE || data->Coin() < cost) {
    ShowNotEnoughCoin();
    return;
  }
  data->SetCoin(data->Coin() - cost);
  PlayScreenSound(scene(), "coinPay");
  BuySuccess(amount);
}

// Expects the coins to be taken already. The stock is raised before onSucceed runs, so the
// caller's action can read the new count. A purchase also goes through Close, so the caller gets
// onSucceed first and onClosed after it.
void SellBoosterPopup::BuySuccess(int amount) {
  if (TrackingManager* tracking = Tracking())
    tracking->TrackingBuyBooster(BoosterTypeName(info.Type), TrackingManager::LevelView());
  if (GameData* data = GameData::Instance()) AddBoosterStock(*data, info.Type, amount);
  // Called through a local copy, so the running function outlives any change to the member during
  // the call.
  const mProject::UIAction succeeded = onSucceed;
  if (succeeded) succeeded();
  Close();
}

void SellBoosterPopup::ShowNotEnoughCoin() {
  if (txtNotEnough != nullptr) txtNotEnough->gameObject().SetActive(true);
}

void SellBoosterPopup::OnButtonBackClick() {
  PlayScreenSound(scene(), "click");
  Close();
}

void SellBoosterPopup::Close() {
  // Taken first: the action may push screens that reuse this one.
  const mProject::UIAction closed = std::exchange(onClosed, nullptr);
  // Both actions are cleared before Pop, so neither is left over for a later closing.
  onSucceed = nullptr;
  Pop();
  if (closed) closed();
}
