/*
 * Builds the in-level booster buttons and turns a tap into an armed or disarmed booster on the
 * board. OnBoosterClick first takes over from the button tapped before, then hands on to ClickDone
 * when there is stock or to ShowBuyPopup when there is none; the popup's purchase action leads
 * back into OnBoosterClick. The buttons share curBooster and the list All, while the armed type
 * itself is held by the board. Stock is read from the game data each time it is needed, so no
 * button keeps a count of its own.
 */
#include "level_screens/in_game_booster_item.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "board/game_controller.h"
#include "board/game_references.h"
#include "board/item_grid.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "level_screens/screen_number.h"
#include "level_screens/screen_sound.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "progress/game_data.h"

namespace {

// The name goes into both the object name and the drawing name: SINGLE_BREAKER gives
// "boosterHammer" and "ui_booster_hammer". Changing a word here changes both.
const char* BoosterName(BOOSTER_TYPE type) {
  switch (type) {
    case BOOSTER_TYPE::SINGLE_BREAKER: return "Hammer";
    case BOOSTER_TYPE::COLUMN_BREAKER: return "Boulder";
    case BOOSTER_TYPE::ROW_BREAKER: return "Tornado";
    case BOOSTER_TYPE::RESET_BREAKER: return "Reset";
    default: return "None";
  }
}

std::string DrawingOf(BOOSTER_TYPE type) {
  std::string name = std::string("ui_booster_") + BoosterName(type);
  // tolower is defined only for unsigned char values and EOF, hence the cast before the call.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

InGameBoosterItem& InGameBoosterItem::Build(engine::GameObject& parent, BOOSTER_TYPE type, engine::Vec2 position) {
  // The root takes the presses over the whole button (a clear rectangle); the
  // pictures are children so the glow can sit behind the background.
  engine::Button& button = UiLayout::AddButton(parent, ObjectName(type), "", position, kSize);
  // The cast relies on AddButton using an Image as its target graphic. Zero alpha makes the
  // rectangle invisible while it still serves as the press area.
  auto& clear = static_cast<engine::Image&>(*button.targetGraphic);
  clear.color = {1.0f, 1.0f, 1.0f, 0.0f};
  engine::GameObject& root = button.gameObject();
  auto& item = root.AddComponent<InGameBoosterItem>();
  item.boosterType = type;
  item.button = &button;
  item.objEffect = &UiLayout::AddImage(root, "objEffect", "ui_booster_glow", {0, 0}, {236, 236}).gameObject();
  item.objEffect->SetActive(false);
  item.imgBackground = &UiLayout::AddImage(root, "imgBackground", "ui_booster_back", {0, 0}, {170, 170});
  item.imgIcon = &UiLayout::AddImage(root, "imgIcon", DrawingOf(type), {0, 4}, {120, 120});
  item.imgIcon->preserveAspect = true;
  engine::Image& badge = UiLayout::AddImage(root, "Badge", "ui_circle", {58, -58}, {72, 72});
  badge.color = {0.9f, 0.22f, 0.2f, 1.0f};
  item.txtAmount = &UiLayout::AddText(badge.gameObject(), "txtAmount", "0", {0, 0}, {72, 60}, 42);
  item.txtAmount->bestFit = true;
  return item;
}

std::string InGameBoosterItem::ObjectName(BOOSTER_TYPE type) { return std::string("booster") + BoosterName(type); }

// Without game data the stock counts as 0, which sends a tap to the shop popup.
int InGameBoosterItem::Stock(BOOSTER_TYPE type) {
  const GameData* data = GameData::Instance();
  if (data == nullptr) return 0;
  switch (type) {
    case BOOSTER_TYPE::SINGLE_BREAKER: return data->NumberOfSingleBreaker();
    case BOOSTER_TYPE::COLUMN_BREAKER: return data->NumOfColumnBreaker();
    case BOOSTER_TYPE::ROW_BREAKER: return data->NumOfRowBreaker();
    case BOOSTER_TYPE::RESET_BREAKER: return data->NumberOfResetBreaker();
    default: return 0;
  }
}

// Without game data, or for a type that is not an in-level booster, the value is dropped silently.
void InGameBoosterItem::SetStock(BOOSTER_TYPE type, int value) {
  GameData* data = GameData::Instance();
  if (data == nullptr) return;
  switch (type) {
    case BOOSTER_TYPE::SINGLE_BREAKER: data->SetNumberOfSingleBreaker(value); break;
    case BOOSTER_TYPE::COLUMN_BREAKER: data->SetNumOfColumnBreaker(value); break;
    case BOOSTER_TYPE::ROW_BREAKER: data->SetNumOfRowBreaker(value); break;
    case BOOSTER_TYPE::RESET_BREAKER: data->SetNumberOfResetBreaker(value); break;
    default: break;
  }
}

InGameBoosterItem* InGameBoosterItem::Find(BOOSTER_TYPE type) {
  // All also holds buttons of a hidden display, so activity has to be tested; the first match in
  // order of waking is returned.
  for (InGameBoosterItem* item : All)
    if (item != nullptr && item->boosterType == type && item->gameObject().activeInHierarchy()) return item;
  return nullptr;
}

void InGameBoosterItem::Awake() {
  All.push_back(this);
  normalIcon_ = DrawingOf(boosterType);
  activeIcon_ = normalIcon_ + "_on";
  if (button != nullptr) click_ = button->onClick.Subscribe([this] { OnBoosterClick(); });
}

void InGameBoosterItem::OnEnable() {
  board = itemGrid::Instance();
  // Refreshes the number and resets the look together, so an active look does not outlast a stock
  // change or a level start.
  const auto refresh = [this] {
    UpdateAmount();
    SetNormalState();
  };
  stockChanged_ = GameData::OnNumBoosterChanged.Subscribe(refresh);
  gameStarted_ = GameController::OnGameStarted.Subscribe(refresh);
  // Stock may have changed while the button was disabled and not subscribed, so it is read once
  // now.
  refresh();
  isInited = true;
}

void InGameBoosterItem::OnDisable() {
  stockChanged_.Reset();
  gameStarted_.Reset();
}

void InGameBoosterItem::OnDestroy() {
  // The button beside it is destroyed first: its event must not outlive the link to it.
  click_.Reset();
  if (curBooster == this) curBooster = nullptr;
  // Find walks this list and would otherwise read a destroyed button.
  std::erase(All, this);
}

const std::string& InGameBoosterItem::Icon(bool active) const {
  const GameReferences* refs = GameReferences::Instance();
  // The icon lists start at 0 and the types at 1. A type of 0 would wrap to a huge index, fail the
  // size test and fall back to the drawing names.
  const auto index = static_cast<std::size_t>(static_cast<int>(boosterType) - 1);
  if (refs != nullptr) {
    const std::vector<std::string>& set = active ? refs->OnBoosterIcon1Sprites : refs->StartBoosterIcon1Sprites;
    if (index < set.size() && !set[index].empty()) return set[index];
  }
  return active ? activeIcon_ : normalIcon_;
}

void InGameBoosterItem::UpdateAmount() {
  if (txtAmount != nullptr) ShowNumber(*txtAmount, Stock(boosterType));
}

void InGameBoosterItem::SetNormalState() {
  active_ = false;
  if (imgBackground != nullptr) imgBackground->color = engine::Color::white();
  if (objEffect != nullptr) objEffect->SetActive(false);
  if (imgIcon != nullptr) imgIcon->sprite = Icon(false);
}

void InGameBoosterItem::SetActiveState() {
  active_ = true;
  if (imgBackground != nullptr) imgBackground->color = kActiveBackground;
  if (objEffect != nullptr) objEffect->SetActive(true);
  if (imgIcon != nullptr) imgIcon->sprite = Icon(true);
}

void InGameBoosterItem::OnBoosterClick() {
  // OnEnable may have run before there was a board, so the lookup is repeated at the tap.
  if (board == nullptr) board = itemGrid::Instance();
  // With the hammer armed, a tap on the tornado returns the hammer to normal and clears the board,
  // so ClickDone finds NONE and arms the tornado. A second tap on the tornado skips this block,
  // and ClickDone finds it armed and disarms it.
  if (curBooster != nullptr && curBooster != this) {
    curBooster->SetNormalState();
    if (board != nullptr) board->booster = BOOSTER_TYPE::NONE;
  }
  curBooster = this;
  PlayScreenSound(scene(), "click");
  // The takeover above is already done at this point: a tap the board is not ready for still
  // clicks, becomes curBooster and disarms another button's booster.
  if (board == nullptr || board->state != GAME_STATE::WAITING_USER_SWAP || board->lockSwap) return;
  if (Stock(boosterType) < 1)
    ShowBuyPopup();
  else
    ClickDone();
}

void InGameBoosterItem::ClickDone() {
  if (board == nullptr) return;
  // OnBoosterClick has cleared a booster armed by another button, so after a tap one still armed
  // here counts as this button's own.
  if (board->booster != BOOSTER_TYPE::NONE) {
    board->booster = BOOSTER_TYPE::NONE;
    SetNormalState();
    return;
  }
  board->booster = boosterType;
  SetActiveState();
}

void InGameBoosterItem::ShowBuyPopup() {
  const std::string path = std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UISellBoosterPopup;
  // Checked before the push, so a missing template costs only a warning.
  if (!engine::TemplateRegistry::Has(path)) {
    engine::Log::Warning("booster ", ObjectName(boosterType), ": no shop popup at '", path, "' to buy more");
    return;
  }
  // The purchase action captures this, so the button must still exist when the popup calls it.
  mProject::CanvasManager::Push(GlobalInfo::UISellBoosterPopup, {static_cast<int>(boosterType) - 1, nullptr, [this] {
                                                                   // The order matters: raising the event resets every
                                                                   // enabled button to its normal look, so raising it
                                                                   // after the tap would wipe the active look just set.
                                                                   // In the repeated tap curBooster is already this
                                                                   // button, and the new stock leads to ClickDone.
                                                                   GameData::OnNumBoosterChanged.Raise();
                                                                   OnBoosterClick();
                                                                 }});
}
