// itemGrid: pre-level boosters, in-level boosters and five extra moves.
//
// Index:
//   pre-level boosters
//   firing an in-level booster
//   hammer, boulder, tornado, reset
//   five extra moves
#include "board/busy_while_alive.h"
#include "board/game_config.h"
#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "items/base_booster.h"
#include "items/game_pool.h"
#include "items/item.h"
#include "items/normal_item.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "progress/game_data.h"
#include "services/sound_ext.h"
#include "services/tracking_manager.h"

namespace {
constexpr double kBoulderPace = 0.09;  // seconds from one row to the next
constexpr double kTornadoPace = 0.08;  // seconds from one column to the next
constexpr float kBoulderExitY = -10.0f;
constexpr float kTornadoOverrun = 5.0f;  // cell widths past the last column

struct StartBooster {
  int (GameData::*stock)() const;
  void (GameData::*setStock)(int);
  Item* (NormalItem::*change)();
  const char* name;
};
// In the order they are placed: rocket, bomb, disc (UseStartBoosters' order).
constexpr StartBooster kStartBoosters[] = {
    {&GameData::NumberOfBeginRocket, &GameData::SetNumberOfBeginRocket, &NormalItem::ChangeToRocket, "Rocket"},
    {&GameData::NumberOfBombBreaker, &GameData::SetNumberOfBombBreaker, &NormalItem::ChangeToBomb, "Bomb"},
    {&GameData::NumberOfRainBowBreaker, &GameData::SetNumberOfRainBowBreaker, &NormalItem::ChangeToDisco, "Disco"},
};

// Takes one from a stock; false (nothing taken) when the stock is empty.
bool Spend(int (GameData::*stock)() const, void (GameData::*setStock)(int)) {
  GameData* data = GameData::Instance();
  if (data == nullptr || (data->*stock)() <= 0) return false;
  (data->*setStock)((data->*stock)() - 1);
  return true;
}

void PlaceTool(const engine::TemplateRef& tool, const engine::Vec3& from, const engine::Vec3& to) {
  if (GamePool::BoardPool == nullptr) return;
  engine::GameObject* o = GamePool::BoardPool->Spawn(tool.path);
  if (auto* booster = o != nullptr ? o->GetComponent<BaseBooster>() : nullptr) booster->Init(from, to);
}
}  // namespace

// --- pre-level boosters ---------------------------------------------------------------

void itemGrid::BeginBooster() {
  for (std::size_t k = 0; k < std::size(kStartBoosters) && k < UseStartBoosters.size(); ++k) {
    if (!UseStartBoosters[k]) continue;
    UseStartBoosters[k] = false;
    const StartBooster& b = kStartBoosters[k];
    if (!Spend(b.stock, b.setStock)) {
      engine::Log::Warning(std::string("pre-level booster ") + b.name + " chosen without stock; not placed");
      continue;
    }
    // Read afresh for each pick, so a box an earlier booster changed is not
    // picked again.
    pickedBoxes_.clear();
    for (const Node* n : nodes)
      if (n->item != nullptr && n->item->isNormal && n->item->Moveable()) pickedBoxes_.push_back(n->item);
    if (pickedBoxes_.empty()) continue;
    Item* box = pickedBoxes_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pickedBoxes_.size())))];
    if (auto* normal = dynamic_cast<NormalItem*>(box)) (normal->*b.change)();
    if (TrackingManager* tracking = Tracking()) tracking->TrackingUseBooster(b.name, TrackingManager::LevelView());
  }
}

// --- firing an in-level booster ------------------------------------------------------------

void itemGrid::DestroyBoosterItems(Item* boosterItem) {
  // A tap on a cell under a layer that blocks taps comes here directly: the
  // same moments as any tap are refused.
  if (boosterItem == nullptr || runningCount > 0 || tapsHeld_ > 0 || IsCombining ||
      state != GAME_STATE::WAITING_USER_SWAP || moveLeft <= 0)
    return;
  switch (booster) {
    case BOOSTER_TYPE::SINGLE_BREAKER:
      if (!Spend(&GameData::NumberOfSingleBreaker, &GameData::SetNumberOfSingleBreaker)) return;
      StartRoutine(UseHammerBooster(boosterItem));
      break;
    case BOOSTER_TYPE::COLUMN_BREAKER:
      if (!Spend(&GameData::NumOfColumnBreaker, &GameData::SetNumOfColumnBreaker)) return;
      boost = boosterItem;
      PlaySound("boulder");
      StartRoutine(UseBoulderBooster(boosterItem));
      break;
    case BOOSTER_TYPE::ROW_BREAKER:
      if (!Spend(&GameData::NumOfRowBreaker, &GameData::SetNumOfRowBreaker)) return;
      boost = boosterItem;
      PlaySound("tornado");
      StartRoutine(UseTornadoBooster(boosterItem));
      break;
    case BOOSTER_TYPE::RESET_BREAKER:
      if (!Spend(&GameData::NumberOfResetBreaker, &GameData::SetNumberOfResetBreaker)) return;
      StartRoutine(UseResetBooster());
      break;
    default:
      return;
  }
  booster = BOOSTER_TYPE::NONE;
  GameController::OnUseBoosterCompleted.Raise();
  GameData::OnNumBoosterChanged.Raise();
  moveLeft -= 1;
  GameController::OnNumMoveChanged.Raise();
}

// --- hammer, boulder, tornado, reset --------------------------------------------------------

engine::Routine itemGrid::UseHammerBooster(Item* boosterItem) {
  boost = boosterItem;
  PlaceTool(Hammer, boosterItem->transform().position(), engine::Vec3::zero());
  co_await engine::NextFrame();
}

engine::Routine itemGrid::UseBoulderBooster(Item* boosterItem) {
  const BusyWhileAlive busy(runningCount);
  const int j = boosterItem->node != nullptr ? boosterItem->node->j : 0;
  const Node* top = GetNode(0, j);
  const Node* bottom = GetNode(row - 1, j);
  if (top != nullptr && bottom != nullptr)
    PlaceTool(Rock, top->transform().position(), {bottom->transform().position().x, kBoulderExitY, 0.0f});
  for (int i = 0; i < row; ++i) {
    Node* cell = GetNode(i, j);
    if (cell != nullptr && cell->item != nullptr) {
      cell->canAdd = false;
      cell->item->DestroyItem(false);
    }
    co_await engine::WaitForSeconds(kBoulderPace);
  }
  SetIsDrop(0.01f);
}

engine::Routine itemGrid::UseTornadoBooster(Item* boosterItem) {
  const BusyWhileAlive busy(runningCount);
  const int i = boosterItem->node != nullptr ? boosterItem->node->i : 0;
  const Node* left = GetNode(i, 0);
  const Node* right = GetNode(i, column - 1);
  if (left != nullptr && right != nullptr)
    PlaceTool(Tornado, left->transform().position(),
              right->transform().position() + engine::Vec3{kTornadoOverrun * Width, 0.0f, 0.0f});
  for (int j = 0; j < column; ++j) {
    Node* cell = GetNode(i, j);
    if (cell != nullptr && cell->item != nullptr) {
      cell->canAdd = false;
      cell->item->DestroyItem(false);
    }
    co_await engine::WaitForSeconds(kTornadoPace);
  }
  SetIsDrop(0.01f);
}

engine::Routine itemGrid::UseResetBooster() {
  if (TrackingManager* tracking = Tracking())
    tracking->TrackingUseBooster(TrackingManager::kResetBoosterName, TrackingManager::LevelView());
  co_await ResetBooster();
  // A shuffle moves nothing into an empty cell, so no fall pass follows it:
  // the end check a last move needs is made here.
  CheckWin();
}

// --- five extra moves -------------------------------------------------------------------------

void itemGrid::PlayOnWhenAdd5Moves() {
  GameData* data = GameData::Instance();
  if (data == nullptr || data->Coin() < GameConfig::CoinOfAddFiveMove) {
    mProject::CanvasManager::Push(GlobalInfo::UIOutOfMovePopup);
    return;
  }
  GameController* controller = GameController::Instance();
  if (controller != nullptr) controller->ResumeBackgroundMusic();
  data->SetCoin(data->Coin() - GameConfig::CoinOfAddFiveMove);
  PlaySound("coinPay");
  state = GAME_STATE::WAITING_USER_SWAP;
  moveLeft = 5;
  GameController::OnNumMoveChanged.Raise();
  SoundExt::StopSoundOne("gameOver");
  if (TrackingManager* tracking = Tracking()) tracking->TrackingUseCurrency("Add_Five_Move", TrackingManager::LevelView());
}
