/*
 * Builds and runs the row of pre-level booster toggles. Selection lives in the board's flags and
 * stock in the game data, so a button keeps only its type, its position and a cached canUse, and
 * reads the rest again when it redraws. InitRow must give a button its type and position before
 * its clicks and numbers mean anything. A click either flips the board's flag or, with no stock,
 * swaps the owner screen for the booster shop.
 */
#include "level_screens/start_booster_button.h"

#include <cstdio>

#include "board/game_references.h"
#include "board/item_grid.h"
#include "config_tables/database.h"
#include "config_tables/start_booster_info.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "level_screens/screen_sound.h"
#include "level_screens/sell_booster_popup.h"
#include "level_screens/start_booster_owner.h"
#include "menus/base_ui_menu.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "progress/booster_stock.h"
#include "progress/game_data.h"

// Awake subscribes to the click only if the button field is set by the time it runs, so the fields
// are wired here while the object is being built.
StartBoosterButton& StartBoosterButton::Build(engine::GameObject& parent, const std::string& name, float x, float y) {
  engine::Button& b = UiLayout::AddButton(parent, name, "ui_panel_dark", {x, y}, {220, 220});
  engine::GameObject& root = b.gameObject();
  auto& self = root.AddComponent<StartBoosterButton>();
  self.button = &b;
  self.objItem = &UiLayout::AddImage(root, "objItem", "rocket_row", {0, 10}, {150, 150});
  self.objLock = &UiLayout::AddImage(root, "objLock", "ui_lock", {0, 0}, {120, 120}).gameObject();
  self.objCheck = &UiLayout::AddImage(root, "objCheck", "ui_star", {-75, 75}, {80, 80}).gameObject();
  self.objNumber = &UiLayout::AddImage(root, "objNumber", "ui_circle", {75, -75}, {90, 90}).gameObject();
  self.txtNumber = &UiLayout::AddText(*self.objNumber, "txtNumber", "0", {0, 0}, {90, 80}, 52);
  self.txtNumber->color = UiLayout::kPanelText;
  return self;
}

StartBoosterButtons StartBoosterButton::BuildRow(engine::GameObject& parent, const std::string& prefix, float y) {
  engine::GameObject& row = UiLayout::AddRect(parent, "Boosters", {0, y}, {780, 240});
  StartBoosterButtons buttons = {};
  // The centres fall at x = -260, 0 and 260. With buttons 220 wide that leaves gaps of 40, and the
  // row spans 740 of its 780 units.
  for (std::size_t k = 0; k < buttons.size(); ++k)
    buttons[k] = &Build(row, k == 0 ? prefix : prefix + std::to_string(k), -260.0f + 260.0f * static_cast<float>(k), 0.0f);
  return buttons;
}

void StartBoosterButton::InitRow(const StartBoosterButtons& row, StartBoosterOwner* owner) {
  static constexpr BOOSTER_TYPE kTypes[] = {BOOSTER_TYPE::BEGIN_ROCKET, BOOSTER_TYPE::BEGIN_BOMB_BREAKER,
                                            BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER};
  const StartBoosterInfo* table = Database::Default().GetData<StartBoosterInfo>();
  const GameReferences* refs = GameReferences::Instance();
  for (std::size_t p = 0; p < row.size(); ++p) {
    StartBoosterButton* b = row[p];
    if (b == nullptr) continue;
    const BOOSTER_TYPE type = kTypes[p];
    // Two indices are in play: p is the place in the row and the selection flag, while k is the
    // booster type less one and picks the icon.
    const auto k = static_cast<std::size_t>(type) - 1;
    const StartBoosterInfoItem* info = table != nullptr ? table->ForType(type) : nullptr;
    b->Owner = owner;
    b->position = static_cast<int>(p);
    // Without references, or with a sprite list too short for k, the icon name is empty. Without a
    // table row the angle is 0.
    b->Init(refs != nullptr && k < refs->StartBoosterIcon1Sprites.size() ? refs->StartBoosterIcon1Sprites[k] : "",
            info != nullptr ? info->Rotation : 0.0f, type);
  }
}

void StartBoosterButton::UpdateRow(const StartBoosterButtons& row) {
  for (StartBoosterButton* b : row)
    if (b != nullptr) b->UpdateUI();
  ShowNumbers(row);
}

void StartBoosterButton::ShowNumbers(const StartBoosterButtons& row) {
  const GameData* data = GameData::Instance();
  if (data == nullptr) return;
  // The order must match kTypes in InitRow, because the amounts are handed out by place in the row
  // and not by the button's boosterType.
  const int stock[] = {data->NumberOfBeginRocket(), data->NumberOfBombBreaker(), data->NumberOfRainBowBreaker()};
  for (std::size_t k = 0; k < row.size(); ++k)
    if (row[k] != nullptr) row[k]->SetNumber(stock[k]);
}

void StartBoosterButton::Awake() {
  if (button != nullptr) click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void StartBoosterButton::Init(const std::string& sprite, float angle, BOOSTER_TYPE type) {
  // Set before UpdateUI, which looks up the stock by this type.
  boosterType = type;
  if (objItem != nullptr) {
    objItem->sprite = sprite;
    objItem->transform().localEulerAngles = {0.0f, 0.0f, angle};
    objItem->gameObject().SetActive(true);
  }
  if (objLock != nullptr) objLock->SetActive(false);
  UpdateUI();
}

int StartBoosterButton::Stock() const {
  const GameData* data = GameData::Instance();
  return data != nullptr ? BoosterStock(*data, boosterType) : 0;
}

bool StartBoosterButton::Selected() const {
  const itemGrid* board = itemGrid::Instance();
  const auto k = static_cast<std::size_t>(position);
  // A missing board or a position outside the flags counts as not selected. A negative position
  // becomes a huge unsigned value and fails the same bound check.
  return board != nullptr && k < board->UseStartBoosters.size() && board->UseStartBoosters[k];
}

void StartBoosterButton::UpdateUI() {
  canUse = (boosterType == BOOSTER_TYPE::BEGIN_ROCKET || boosterType == BOOSTER_TYPE::BEGIN_BOMB_BREAKER ||
            boosterType == BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER) &&
           Stock() > 0;
}

// The amount only decides between the buy label and the normal display. For a non-zero amount
// UpdateCheckUI reads the stock again, so the number shown comes from the game data and not from
// the argument.
void StartBoosterButton::SetNumber(int amount) {
  if (amount == 0) {
    if (objCheck != nullptr) objCheck->SetActive(false);
    if (txtNumber != nullptr) txtNumber->text = kBuyText;
    return;
  }
  UpdateCheckUI();
}

void StartBoosterButton::UpdateCheckUI() {
  const bool selected = Selected();
  if (objCheck != nullptr) objCheck->SetActive(selected);
  if (txtNumber == nullptr) return;
  // A selected booster is shown as already taken, though the stock itself is unchanged: with 3 in
  // stock the label reads 3 unselected and 2 selected. With none in stock and no selection it
  // reads "+".
  const int stock = Stock();
  if (stock <= 0 && !selected) {
    txtNumber->text = kBuyText;
    return;
  }
  // Sixteen characters hold a 32-bit int with its sign and terminator, so snprintf's return value
  // is the real length of the text.
  char digits[16];
  const int length = std::snprintf(digits, sizeof digits, "%d", selected ? stock - 1 : stock);
  txtNumber->text.assign(digits, static_cast<std::size_t>(length));
}

bool StartBoosterButton::canShowBooster() const { return Stock() == 0; }

void StartBoosterButton::OnClick() {
  PlayScreenSound(scene(), "click");
  // The stock may have changed since the last redraw, so canUse is worked out again before it
  // decides what the click does.
  UpdateUI();
  if (canUse) {
    if (itemGrid* board = itemGrid::Instance()) {
      const auto k = static_cast<std::size_t>(position);
      if (k < board->UseStartBoosters.size()) board->UseStartBoosters[k] = !board->UseStartBoosters[k];
    }
    UpdateCheckUI();
    return;
  }
  if (!canShowBooster()) return;
  // The purchase action captures this pointer rather than the button. It can run after the owner
  // has been popped at the end of this method, so the owner object has to outlive the shop's use
  // of it.
  StartBoosterOwner* owner = Owner;
  mProject::BaseUIMenu* pushed = mProject::CanvasManager::Push(GlobalInfo::UISellBoosterPopup);
  // The shop takes a zero-based row, hence the type less one. Its close action pushes the start
  // screen whichever kind of screen the owner was.
  if (auto* sell = dynamic_cast<SellBoosterPopup*>(pushed))
    sell->ShowPopup(static_cast<int>(boosterType) - 1, [] { mProject::CanvasManager::Push(GlobalInfo::UIStartPopup); },
                    [owner] {
                      if (owner != nullptr) owner->UpdateBoosterState();
                    });
  if (owner != nullptr) owner->OwnerScreen().Pop();
}
