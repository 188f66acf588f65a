/*
 * Lays out the debug screen and carries out its buttons. The registered template builds the panel
 * and stores its buttons and status text in the DebugPanel component; Awake then subscribes one
 * action to each button, so those pointers must be set before it runs. The grants and level resets
 * work on GameData, while moves, win and loss work on the board that WaitingBoard returns. Most
 * actions report through Say.
 */
#include "debug/debug_panel.h"

#include <string>

#include "board/board_enums.h"
#include "board/game_config.h"
#include "board/game_controller.h"
#include "board/item_grid.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/main_menu.h"
#include "menus/screen_safe_area.h"
#include "menus/ui_layout.h"
#include "progress/booster_stock.h"
#include "progress/game_data.h"

namespace {

// GrantBoosters walks this list, so a booster type left out of it gets nothing from the button.
constexpr BOOSTER_TYPE kStockedBoosters[] = {BOOSTER_TYPE::BEGIN_ROCKET,   BOOSTER_TYPE::SINGLE_BREAKER,
                                             BOOSTER_TYPE::COLUMN_BREAKER, BOOSTER_TYPE::ROW_BREAKER,
                                             BOOSTER_TYPE::RESET_BREAKER,  BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER,
                                             BOOSTER_TYPE::BEGIN_BOMB_BREAKER};

// Two columns of buttons, top down.
engine::Button& AddAction(engine::GameObject& panel, const char* name, const char* label, int slot,
                          const char* sprite = "ui_button_blue") {
  // The integer division picks the row and the remainder the column: slot 5 lands at x = 215, y =
  // 220 - 150 * 2 = -80.
  const float x = slot % 2 == 0 ? -215.0f : 215.0f, y = 220.0f - 150.0f * static_cast<float>(slot / 2);
  engine::Button& button = UiLayout::AddButton(panel, name, sprite, {x, y}, {400, 120});
  UiLayout::AddText(button.gameObject(), "Label", label, {0, 0}, {380, 100}, 44);
  return button;
}

// Constructing this constant is what registers the builder, under the UI path plus kIdentifier; no
// other code here refers to it by name.
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + DebugPanel::kIdentifier, [](engine::GameObject& root) {
      // Within the screen's safe area, so no notch covers a button.
      root.AddComponent<engine::RectTransform>().Stretch();
      root.AddComponent<ScreenSafeArea>();
      auto& panelRoot = root.AddComponent<DebugPanel>();
      panelRoot._UILayer = mProject::eUILayer::AlwaysOnTop;
      engine::GameObject& panel = UiLayout::AddRect(root, "Panel", {0, 0}, {940, 900});
      panel.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      UiLayout::AddText(panel, "txtTitle", "Debug", {0, 350}, {700, 100}, 70).color = UiLayout::kPanelText;
      panelRoot.ButtonCoins = &AddAction(panel, "ButtonCoins", "+1000 coins", 0);
      panelRoot.ButtonLives = &AddAction(panel, "ButtonLives", "Full lives", 1);
      panelRoot.ButtonBoosters = &AddAction(panel, "ButtonBoosters", "+3 boosters", 2);
      panelRoot.ButtonMoves = &AddAction(panel, "ButtonMoves", "+5 moves", 3);
      panelRoot.ButtonUnlock = &AddAction(panel, "ButtonUnlock", "Unlock levels", 4);
      panelRoot.ButtonReset = &AddAction(panel, "ButtonReset", "Reset levels", 5, "ui_button_red");
      panelRoot.ButtonWin = &AddAction(panel, "ButtonWin", "Win level", 6, "ui_button_green");
      panelRoot.ButtonLose = &AddAction(panel, "ButtonLose", "Lose level", 7, "ui_button_red");
      panelRoot.txtStatus = &UiLayout::AddText(panel, "txtStatus", "", {0, -350}, {860, 80}, 40);
      panelRoot.txtStatus->color = UiLayout::kPanelText;
      panelRoot.ButtonClose = &UiLayout::AddButton(panel, "ButtonClose", "ui_close", {410, 390}, {110, 110});
    });

// The running level's board, when it waits for a tap; else null.
itemGrid* WaitingBoard() {
  // The null test has to come before the read of state. A null result makes GrantMoves, ForceWin
  // and ForceLose return false with a message and change nothing.
  itemGrid* board = itemGrid::Instance();
  if (!GameController::IsPlaying || board == nullptr || board->state != GAME_STATE::WAITING_USER_SWAP) return nullptr;
  return board;
}

}  // namespace

// k advances even for a missing button, so each action keeps its own slot, from 0 for coins to 8
// for close. That fills clicks_ exactly; another button needs a larger array.
void DebugPanel::Awake() {
  int k = 0;
  const auto wire = [&](engine::Button* button, auto&& action) {
    if (button != nullptr) clicks_[k] = button->onClick.Subscribe(action);
    ++k;
  };
  wire(ButtonCoins, [this] { GrantCoins(); });
  wire(ButtonLives, [this] { GrantLives(); });
  wire(ButtonBoosters, [this] { GrantBoosters(); });
  wire(ButtonMoves, [this] { GrantMoves(); });
  wire(ButtonUnlock, [this] { UnlockAllLevels(); });
  wire(ButtonReset, [this] { ResetLevels(); });
  wire(ButtonWin, [this] { ForceWin(); });
  wire(ButtonLose, [this] { ForceLose(); });
  wire(ButtonClose, [this] { Pop(); });
}

// Clears the message of the last action, so a panel shown again does not open with an old one.
void DebugPanel::OnEnable() { Say(""); }

void DebugPanel::Say(const char* what) {
  if (txtStatus != nullptr) txtStatus->text = what;
}

// Without a GameData this returns silently and the status line keeps its former text; the other
// actions on GameData do the same.
void DebugPanel::GrantCoins() {
  GameData* data = GameData::Instance();
  if (data == nullptr) return;
  data->SetCoin(data->Coin() + kCoins);
  Say("Coins granted");
}

void DebugPanel::GrantLives() {
  GameData* data = GameData::Instance();
  if (data == nullptr) return;
  // Sets the count instead of adding to it, so pressing the button again changes nothing more.
  data->SetLife(GameConfig::MaxLife);
  Say("Lives full");
}

void DebugPanel::GrantBoosters() {
  GameData* data = GameData::Instance();
  if (data == nullptr) return;
  for (const BOOSTER_TYPE type : kStockedBoosters) AddBoosterStock(*data, type, kBoosters);
  Say("Boosters granted");
}

bool DebugPanel::GrantMoves() {
  itemGrid* board = WaitingBoard();
  if (board == nullptr) {
    Say("No level waits for a tap");
    return false;
  }
  // Changed before the event is raised, so a listener that reads moveLeft sees the new count, for
  // example 17 after 12.
  board->moveLeft += kMoves;
  GameController::OnNumMoveChanged.Raise();
  Say("Moves granted");
  return true;
}

void DebugPanel::UnlockAllLevels() {
  GameData* data = GameData::Instance();
  if (data == nullptr) return;
  // Taken before the loop and put back after it, so whatever the unlocks write there does not
  // last, while a reward that was already waiting survives.
  const int reward = MainMenu::CharacterUnlockedIndex;
  // Passes 1 to MaxLevel - 1; MaxLevel itself is not handed to UnlockLevel.
  for (int level = 1; level < GameConfig::MaxLevel; ++level) data->UnlockLevel(level);
  MainMenu::CharacterUnlockedIndex = reward;  // no win, no character
  Say("All levels open");
}

void DebugPanel::ResetLevels() {
  GameData* data = GameData::Instance();
  if (data == nullptr) return;
  data->ResetLevels();
  Say("Levels reset");
}

bool DebugPanel::ForceWin() {
  itemGrid* board = WaitingBoard();
  if (board == nullptr) {
    Say("No level waits for a tap");
    return false;
  }
  // The goals must be at zero before CheckWin runs, since the win is left to the board's own check
  // instead of being declared here.
  for (int& remaining : board->Targets) remaining = 0;
  // The panel closes before CheckWin, so it is already gone when the board's check starts the
  // ending. The board pointer was fetched earlier and is still used after the panel has closed.
  Pop();
  board->CheckWin();
  return true;
}

bool DebugPanel::ForceLose() {
  itemGrid* board = WaitingBoard();
  if (board == nullptr) {
    Say("No level waits for a tap");
    return false;
  }
  // Both fields are set before the event and before CheckWin: with moves at 0 but add5moves still
  // false, the board could make its offer instead of ending the level.
  board->moveLeft = 0;
  board->add5moves = true;  // the out-of-moves offer counts as made: straight to the loss
  GameController::OnNumMoveChanged.Raise();
  Pop();
  board->CheckWin();
  return true;
}
