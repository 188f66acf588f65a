// The hidden debug panel, the screen "Debug/DebugPanel" on the AlwaysOnTop
// layer: development shortcuts that go through the game's own operations.
// Only DebugShortcut shows it (F10); nothing in the game pushes it.
//
//   GrantCoins      + kCoins coins (GameData)
//   GrantLives      lives back to the most (GameData)
//   GrantBoosters   + kBoosters of every booster with a stock (BoosterStock)
//   GrantMoves      + kMoves moves on the running level (the board's moveLeft,
//                   announced as a booster's moves are)
//   UnlockAllLevels every level opened (GameData::UnlockLevel); a debug unlock
//                   is no win, so it hands out no character reward
//   ResetLevels     every level closed again but the first (GameData)
//   ForceWin        the running level's goals met: the board's own win path
//                   (finishing show, win screen, stars saved)
//   ForceLose       the running level out of moves with the offer used: the
//                   board's own loss path (lose screen, a life taken)
// The level actions do nothing unless a level is being played and its board
// waits for a tap; win and loss close the panel so their screens show.
// The back key closes the panel.
#pragma once

#include "engine/event.h"
#include "menus/base_ui_menu.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DebugPanel : public mProject::BaseUIMenu {
 public:
  static constexpr const char* kIdentifier = "Debug/DebugPanel";
  static constexpr int kCoins = 1000;
  static constexpr int kBoosters = 3;
  static constexpr int kMoves = 5;

  void GrantCoins();
  void GrantLives();
  void GrantBoosters();
  bool GrantMoves();
  void UnlockAllLevels();
  void ResetLevels();
  bool ForceWin();
  bool ForceLose();

  void HandleSafeChoice() override { Pop(); }

  engine::Button* ButtonCoins = nullptr;
  engine::Button* ButtonLives = nullptr;
  engine::Button* ButtonBoosters = nullptr;
  engine::Button* ButtonMoves = nullptr;
  engine::Button* ButtonUnlock = nullptr;
  engine::Button* ButtonReset = nullptr;
  engine::Button* ButtonWin = nullptr;
  engine::Button* ButtonLose = nullptr;
  engine::Button* ButtonClose = nullptr;
  engine::Text* txtStatus = nullptr;  // what the last action did

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Say(const char* what);

  engine::Subscription clicks_[9];
};
