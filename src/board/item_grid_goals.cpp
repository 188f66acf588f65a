// itemGrid: goals, collection at the bottom, and the end of a level.
//
// Index:
//   goal counters
//   collecting at the bottom
//   won or lost
//   the finishing show
//   the win screen, stars and saving
#include <cmath>
#include <numbers>

#include "board/busy_while_alive.h"
#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "board/stage_loader.h"
#include "board/tile.h"
#include "common/configuration.h"
#include "config_tables/block_config_info.h"
#include "engine/game_object.h"
#include "items/char_controller.h"
#include "engine/random.h"
#include "engine/time.h"
#include "items/big_item.h"
#include "items/game_pool.h"
#include "items/item.h"
#include "items/normal_item.h"
#include "level_screens/game_play_top_menu.h"
#include "level_screens/start_anim_finsh_popup.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "progress/game_data.h"
#include "services/tracking_manager.h"

namespace {
// The finishing show's pacing.
constexpr double kBeforeBanner = 0.5;     // the last blast settles before "Well done!"
constexpr double kBannerSeconds = 3.5;    // how long "Well done!" stays
constexpr double kAfterBanner = 0.5;
constexpr float kStarFlight = 0.2f;       // a move's star from the moves counter to its box
constexpr double kBetweenRockets = 0.08;
constexpr double kAfterFiring = 1.0;      // the last power-up's sweep runs out
constexpr double kBeforeWinScreen = 0.5;
constexpr double kAfterFinishBanner = 0.4;
constexpr int kSkipPointsPerCell = 10;    // a skipped move or power-up is worth a row of items

bool StillOnBoard(const Item* item) { return item != nullptr && item->gameObject().activeInHierarchy(); }
}  // namespace

// --- goal counters ------------------------------------------------------------------

void itemGrid::UpdateTargetTypeAll(TARGET_TYPE targetType, bool isSound) {
  for (std::size_t k = 0; k < _targetInfors.size() && k < Targets.size(); ++k) {
    if (_targetInfors[k].Type != targetType || Targets[k] <= 0) continue;
    Targets[k] -= 1;
    GameController::OnUpdateTarget.Raise(static_cast<int>(k), isSound);
    ChangeCharAniToCollect();
  }
}

void itemGrid::ChangeCharAniToCollect() { CharController::OnCharPlayAnim.Raise(eCharState::Collection); }

int itemGrid::GetTargetInfo(TARGET_TYPE targetType) const {
  for (std::size_t k = 0; k < _targetInfors.size(); ++k)
    if (_targetInfors[k].Type == targetType) return static_cast<int>(k);
  return 0;
}

void itemGrid::CheckCollectItemImmediately(Item* item) {
  if (item == nullptr || item->isCollected) return;
  const BlockConfigInfo* palette = StageLoader::Palette();
  const BlockConfigInfoItem* row_ = palette != nullptr ? palette->FindItemByType(item->type) : nullptr;
  if (row_ == nullptr) return;
  // The first open goal of its kind, preferring one of its own colour: the
  // collectibles share one goal kind and tell their goals apart by colour.
  std::size_t pick = Targets.size();
  for (std::size_t k = 0; k < _targetInfors.size() && k < Targets.size(); ++k) {
    if (_targetInfors[k].Type != row_->TargetType || Targets[k] <= 0) continue;
    if (pick == Targets.size()) pick = k;
    if (_targetInfors[k].Color == item->color) {
      pick = k;
      break;
    }
  }
  if (pick == Targets.size()) return;
  Targets[pick] -= 1;
  item->isCollected = true;
  GameController::OnUpdateTarget.Raise(static_cast<int>(pick), true);
  ChangeCharAniToCollect();
  CheckWin();
}

void itemGrid::collectMilk() { UpdateTargetTypeAll(TARGET_TYPE::MILK, true); }

void itemGrid::CollectCage(const Cage* /*cage*/) { UpdateTargetTypeAll(TARGET_TYPE::LOCK, true); }

// --- collecting at the bottom ----------------------------------------------------------

void itemGrid::CollectCollectible() {
  bool wanted = false;
  for (const TargetInfo& t : _targetInfors) wanted = wanted || t.Type == TARGET_TYPE::COLLECTIBLE;
  if (!wanted || row <= 0) return;
  const std::vector<int>& columns = StageLoader::instance()->collectibleCollectColumnMarkers;
  bool collected = false;
  for (int j = 0; j < column; ++j) {
    Node* cell = GetNode(row - 1, j);
    Item* item = cell != nullptr ? cell->item : nullptr;
    if (item == nullptr || !item->IsCollectible()) continue;
    if (std::find(columns.begin(), columns.end(), j) == columns.end()) continue;
    // An ice cube that still has hit points to lose stays, and asks for no
    // fall pass: else every pass would ask for the next and the board would
    // never settle.
    if (item->type == IceCube && item->HitPoints() > 1) continue;
    isDrop = true;
    int index = 0;
    for (std::size_t k = 0; k < _targetInfors.size() && k < Targets.size(); ++k)
      if (_targetInfors[k].Type == TARGET_TYPE::COLLECTIBLE && _targetInfors[k].Color == item->color && Targets[k] > 0)
        index = static_cast<int>(k);
    auto arrive = [this, index](Item* counted) {
      return [this, index, counted] {
        Targets[static_cast<std::size_t>(index)] -= 1;
        GameController::OnUpdateTarget.Raise(index, true);
        ChangeCharAniToCollect();
        counted->isCollected = true;
        CheckWin();
        if (counted->gameObject().activeInHierarchy()) counted->ReturnToPool();
      };
    };
    Item* leaving = item;
    if (item->type == BLANK) {
      // The bottom of a big item: the whole item leaves, its four cells at once.
      Node* host = item->host;
      auto* big = host != nullptr ? dynamic_cast<BigItem*>(host->item) : nullptr;
      if (big == nullptr) continue;
      for (Node* covered : {host, big->clientNodeRight, big->clientNodeBottom, big->clientNodeBottomRight}) {
        if (covered == nullptr) continue;
        if (covered->tile != nullptr) covered->tile->type = TILE_TYPE::DARD_TILE;
        Item* placeholder = covered->item;
        covered->item = nullptr;
        if (placeholder != nullptr && placeholder != big) {
          placeholder->host = nullptr;
          if (placeholder->gameObject().activeInHierarchy()) placeholder->ReturnToPool();
        }
      }
      big->clientNodeRight = big->clientNodeBottom = big->clientNodeBottomRight = nullptr;
      PlaySound("TennisBall");
      leaving = big;
      index = 0;
      for (std::size_t k = 0; k < _targetInfors.size() && k < Targets.size(); ++k)
        if (_targetInfors[k].Type == TARGET_TYPE::COLLECTIBLE && _targetInfors[k].Color == big->color &&
            Targets[k] > 0)
          index = static_cast<int>(k);
    } else if (item->type == PANDA_CAKE) {
      item->StartRoutine(item->CollectLastRow());
      collected = true;
      continue;
    } else if (item->type == IceCube) {
      PlaySound("fish");
      cell->item = nullptr;
    } else {
      PlaySound("TennisBall");
      cell->item = nullptr;
    }
    collected = true;
    const int color = leaving->color;
    // A collectible no goal takes (its colour matches none) leaves all the same.
    if (!leaving->OnCollect(index, color, arrive(leaving)) && leaving->gameObject().activeInHierarchy())
      leaving->ReturnToPool();
  }
  if (collected) DestroyMatches({}, false, true);
}

// --- won or lost ----------------------------------------------------------------------

bool itemGrid::IsLevelCompleted() const {
  const StageLoader* loader = StageLoader::instance();
  if (loader != nullptr && loader->autowin) return true;
  for (const int remaining : Targets)
    if (remaining > 0) return false;
  return true;
}

void itemGrid::CheckWin() {
  if (state == GAME_STATE::OPENING_POPUP) return;
  if (IsLevelCompleted()) {
    StartRoutine(PreWinAutoPlay());
    return;
  }
  if (moveLeft <= 0 && runningCount <= 0 && droppingCount <= 0 && spawnFlyCount <= 0 && collectingCount <= 0)
    ShowGameover();
}

void itemGrid::ShowGameover() {
  if (state == GAME_STATE::OPENING_POPUP) return;
  state = GAME_STATE::OPENING_POPUP;
  if (!add5moves) {
    add5moves = true;
    mProject::CanvasManager::Push(GlobalInfo::UIOutOfMovePopup);
  } else {
    mProject::CanvasManager::Push(GlobalInfo::UILosePopup);
    if (TrackingManager* tracking = Tracking())
      tracking->TrackingPlayingTime(TrackingManager::LevelView(), engine::Time::time() - StartTime,
                                    TrackingManager::ResultType::Gameover);
  }
  if (GameController* controller = GameController::Instance()) controller->StopBackgroundMusic();
  PlaySound("gameOver");
}

// --- the finishing show ----------------------------------------------------------------

engine::Routine itemGrid::PreWinAutoPlay() {
  if (state == GAME_STATE::OPENING_POPUP || !IsPlaying) co_return;
  const BusyWhileAlive busy(finishing_);
  for (Node* n : nodes) n->canAdd = true;
  IsPlaying = false;
  state = GAME_STATE::OPENING_POPUP;

  const auto moving = [this] {
    return spawnFlyCount > 0 || droppingCount > 0 || runningCount > 0 || collectingCount > 0 || IsCombining || isDrop;
  };
  while (moving()) co_await engine::NextFrame();
  CollectCollectible();
  co_await FindHint(false);
  GenItemMushroom();
  FindSpecialHint();

  if (!isWined) {
    isWined = true;
    co_await engine::WaitForSeconds(kBeforeBanner);
    GameController* controller = GameController::Instance();
    if (controller != nullptr) controller->StopBackgroundMusic();
    doneFinishAnimation = false;
    PlaySound("wellDone");
    mProject::BaseUIMenu* banner = mProject::CanvasManager::Push(GlobalInfo::UICompletePopup);
    co_await engine::WaitForSeconds(kBannerSeconds);
    mProject::CanvasManager::PopSelf(banner);
    co_await engine::WaitForSeconds(kAfterBanner);
    GameController::OnShowSkillFinish.Raise(true);
  }

  // Moves to rockets, one box each while boxes last.
  GetRandomItems(moveLeft, showItems_);
  const bool anyBox = !showItems_.empty();
  for (Item* box : showItems_) {
    const BusyWhileAlive flying(movesInFlight_);  // taken from the moves, not yet a rocket
    moveLeft -= 1;
    GameController::OnNumMoveChanged.Raise();
    engine::GameObject* star_ = GetEffect(StarGold.path);
    flyingStar_ = star_;
    PlaySound("blockIntoItem");
    if (star_ != nullptr) {
      const engine::Vec3 from = GamePlayTopMenu::GetTxtNumOfMovePosition();
      const engine::Vec3 to = box->transform().position();
      const engine::Vec3 arc{1.0f, 1.0f, 0.0f};
      for (float t = 0.0f; t < kStarFlight; t += engine::Time::deltaTime()) {
        const float p = t / kStarFlight;
        star_->transform().SetPosition(from + (to - from) * p + arc * std::sin(std::numbers::pi_v<float> * p));
        co_await engine::NextFrame();
      }
      GamePool::EffectPool->Despawn(*star_);
      flyingStar_ = nullptr;
    }
    auto* normal = dynamic_cast<NormalItem*>(box);
    if (normal != nullptr && StillOnBoard(box) && box->node != nullptr) {
      if (Item* rocket = normal->ChangeToRocket()) {
        rocket->ScaleAppear();
        if (engine::GameObject* glow = GetEffect("Effects/GlowStars"))
          glow->transform().SetPosition(rocket->transform().position());
      }
    }
    co_await engine::WaitForSeconds(kBetweenRockets);
  }

  // Every power-up fires, one a frame, in random order.
  for (;;) {
    GetAllSpecialItems(showItems_);
    std::erase_if(showItems_, [](const Item* p) { return p->isActiveSpecial; });
    if (showItems_.empty()) break;
    Item* next_ = showItems_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(showItems_.size())))];
    StartRoutine(next_->SimpleActiveSpecialItem(next_, true));
    co_await engine::NextFrame();
  }
  co_await engine::WaitForSeconds(kAfterFiring);
  while (moving()) co_await engine::NextFrame();
  co_await FindHint(false);

  // Fewer boxes than moves: another round on the refilled board. A board that
  // offered no box at all cannot use its moves, and goes on to the win screen.
  if (moveLeft > 0 && anyBox) {
    for (Node* n : nodes) n->canAdd = true;
    IsPlaying = true;
    state = GAME_STATE::DESTROYING_ITEMS;
    StartRoutine(PreWinAutoPlay());
    co_return;
  }
  co_await engine::WaitForSeconds(kBeforeWinScreen);
  co_await ShowCompletePopup();
}

void itemGrid::SetSkipFinish() {
  if (!isWined) return;
  // Past the show, a skip cuts the finish banner short.
  if (completing_) {
    breakWinState = true;
    return;
  }
  GameController::OnShowSkillFinish.Raise(false);
  // A move already taken whose rocket is not placed yet still counts as a move.
  const int movesLeft = moveLeft + movesInFlight_;
  // The routines' busy counts go with them (each is held by a guard).
  StopAllRoutines();
  if (flyingStar_ != nullptr && GamePool::EffectPool->IsSpawned(*flyingStar_)) GamePool::EffectPool->Despawn(*flyingStar_);
  flyingStar_ = nullptr;
  GetAllSpecialItems(showItems_);
  const int powerUps = static_cast<int>(showItems_.size());
  SetScore(Score() + (movesLeft + powerUps) * column * kSkipPointsPerCell);
  StartRoutine(ShowCompletePopup());
}

// --- the win screen, stars and saving ------------------------------------------------------

engine::Routine itemGrid::ShowCompletePopup() {
  const BusyWhileAlive busy(finishing_);
  completing_ = true;
  doneFinishAnimation = false;
  mProject::BaseUIMenu* pushed = mProject::CanvasManager::Push(GlobalInfo::UIStartAnimFinshPopup);
  if (auto* banner = dynamic_cast<StartAnimFinshPopup*>(pushed))
    // Through the instance: the banner may outlive this board at shutdown.
    banner->ShowFinish([] {
      if (itemGrid* board = itemGrid::Instance()) board->doneFinishAnimation = true;
    });
  else
    doneFinishAnimation = true;
  while (!doneFinishAnimation) co_await engine::NextFrame();
  co_await engine::WaitForSeconds(kAfterFinishBanner);
  SaveLevelInfo();
  GameController::OnShowSkillFinish.Raise(false);
  PlaySound("win");
  mProject::CanvasManager::Push(GlobalInfo::UIWinPopup);
  if (TrackingManager* tracking = Tracking())
    tracking->TrackingPlayingTime(TrackingManager::LevelView(), engine::Time::time() - StartTime,
                                  TrackingManager::ResultType::Win);
}

void itemGrid::SaveLevelInfo() {
  const StageLoader* loader = StageLoader::instance();
  const int s = Score();
  if (loader == nullptr || s < loader->score_Star_1)
    star = 0;
  else if (s < loader->score_Star_2)
    star = 1;
  else if (s < loader->score_Star_3)
    star = 2;
  else
    star = 3;
  GameData* data = GameData::Instance();
  if (data == nullptr) return;
  const bool firstWin = data->RecordWin(star, s);
  const Configuration* config = Configuration::Instance();
  bonus = firstWin && config != nullptr ? config->BonusFor(star) : 0;
}
