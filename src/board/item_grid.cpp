/*
 * Builds a level's board layer by layer, answers queries about its cells and items, and times the
 * board's tutorial steps. StartGame clears the last level's state, takes goals, moves and size
 * from StageLoader, and only then generates the board, because every layer pass relies on them.
 * Cells are stored row by row in nodes, and GetNode is the bounds-checked way in. Cells and the
 * pieces on them are spawned from the board pool rather than owned here. The tutorial routines
 * share canTouch, canPressSetting and tutorialPending_ to hold off input while they wait.
 */
#include "board/item_grid.h"

#include <algorithm>

#include "board/game_controller.h"
#include "board/node.h"
#include "board/stage_loader.h"
#include "board/tile.h"
#include "config_tables/bg_config_infor.h"
#include "config_tables/block_config_info.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "items/above_of_item.h"
#include "items/cage.h"
#include "items/char_controller.h"
#include "items/game_pool.h"
#include "items/item.h"
#include "items/special_item.h"
#include "items/normal_item.h"
#include "level_screens/in_game_tutorial1.h"
#include "level_screens/start_anim_finsh_popup.h"
#include "level_screens/tutorial_manager.h"
#include "level_screens/ui_tutorial1.h"
#include "progress/game_data.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "services/tracking_manager.h"

// The grid built last becomes the current instance.
itemGrid::itemGrid() { instance_ = this; }
itemGrid::~itemGrid() {
  // Clears the pointer only if it is still this grid's, so destroying an old grid after a new one
  // is built leaves the new one registered.
  if (instance_ == this) instance_ = nullptr;
}

// Sets the total rather than adding to it, then tells the listeners, even when the value is
// unchanged.
void itemGrid::SetScore(int value) {
  _score = value;
  // A score goal is what the score still lacks of its amount, so it can be met.
  for (std::size_t k = 0; k < _targetInfors.size() && k < Targets.size(); ++k) {
    if (_targetInfors[k].Type != TARGET_TYPE::SCORE) continue;
    // With an amount of 1000, a score of 300 leaves 700, and a score of 1200 leaves 0, never a
    // negative count.
    const int lacking = std::max(0, _targetInfors[k].TargetAmount - value);
    // Goals already at this value raise no event, so a met score goal stays quiet as the score
    // climbs.
    if (lacking == Targets[k]) continue;
    Targets[k] = lacking;
    GameController::OnUpdateTarget.Raise(static_cast<int>(k), false);
  }
  OnTotalScoreChanged.Raise();
  GameController::OnScoreChanged.Raise(value);
}

// --- queries ----------------------------------------------------------------------------

Node* itemGrid::GetNode(int r, int c) const {
  // The column needs its own check: on a board 9 wide, row 0 and column 9 would give index 9, the
  // first cell of row 1.
  if (r < 0 || c < 0 || r >= row || c >= column) return nullptr;
  const auto index = static_cast<std::size_t>(c + r * column);
  // The size check also covers a cleared list, as after StopGame, when row and column still hold
  // the old size.
  return index < nodes.size() ? nodes[index] : nullptr;
}

// Centres the grid across its parent and shifts it down by one unit. With 9 columns the first cell
// lies 4 widths left of the middle; with 9 rows it lies 4 heights up, less that unit.
engine::Vec3 itemGrid::CalculateFirstNodePosition() const {
  return engine::Vec3{-Width * static_cast<float>(column - 1) * 0.5f, Height * static_cast<float>(row - 1) * 0.5f,
                      0.0f} +
         engine::Vec3{0.0f, -1.0f, 0.0f};
}

engine::Vec3 itemGrid::NodeLocalPosition(int i, int j) {
  // A zero vector stands for "not worked out yet". The result depends on row and column, so
  // StartGame sets it back to zero whenever the size may change.
  if (firstNodePosition == engine::Vec3::zero()) firstNodePosition = CalculateFirstNodePosition();
  // i counts rows downwards, hence the minus, and j counts columns to the right.
  return firstNodePosition + engine::Vec3{Width * static_cast<float>(j), -Height * static_cast<float>(i), 0.0f};
}

std::vector<Item*> itemGrid::GetListItems() const {
  std::vector<Item*> out;
  out.reserve(nodes.size());
  // Empty cells give null entries, so the result has one entry for each node and callers must
  // check them.
  for (const Node* n : nodes) out.push_back(n->item);
  return out;
}

// Leaves out cells without a tile and pass-through cells. Tiles of type NONE are kept.
std::vector<Node*> itemGrid::GetListNodes() const {
  std::vector<Node*> out;
  for (Node* n : nodes)
    if (n->tile != nullptr && n->tile->type != TILE_TYPE::PASS_THROUGH) out.push_back(n);
  return out;
}

std::vector<Item*> itemGrid::GetListItemsInLastRow() const {
  std::vector<Item*> out;
  for (int j = 0; j < column; ++j)
    if (const Node* n = GetNode(row - 1, j)) out.push_back(n->item);
  return out;
}

// Filters the given list, not the board, and accepts null entries, so the result of GetListItems
// can be passed straight in.
std::vector<Item*> itemGrid::GetListCookies(const std::vector<Item*>& items) const {
  std::vector<Item*> out;
  for (Item* it : items)
    if (it != nullptr && it->isNormal && it->Moveable()) out.push_back(it);
  return out;
}

namespace {
// Collects a square of cells, its centre included, row by row and clipped at the board's edges.
// Radius 1 gives up to 9 entries and radius 3 up to 49; in a corner, radius 1 gives 4 if the board
// is at least 2 by 2. What get returns is stored unchecked, so item lists can hold nulls. A null
// centre leaves the list empty.
template <class T, class Get>
void Square(const itemGrid& g, const Node* center, int radius, Get get, std::vector<T>& out) {
  out.clear();
  if (center == nullptr) return;
  for (int i = center->i - radius; i <= center->i + radius; ++i)
    for (int j = center->j - radius; j <= center->j + radius; ++j)
      if (Node* n = g.GetNode(i, j)) out.push_back(get(n));
}
}  // namespace

std::vector<Item*> itemGrid::ItemAround(const Node* node) const {
  std::vector<Item*> out;
  ItemAround(node, out);
  return out;
}

// Refills the caller's list, so repeated calls can reuse its memory; the overload above allocates
// a new one each time.
void itemGrid::ItemAround(const Node* node, std::vector<Item*>& out) const {
  Square<Item*>(*this, node, 1, [](Node* n) { return n->item; }, out);
}

std::vector<Node*> itemGrid::NodeAround(const Node* node) const {
  std::vector<Node*> out;
  Square<Node*>(*this, node, 1, [](Node* n) { return n; }, out);
  return out;
}

std::vector<Item*> itemGrid::ItemComboBomBom(const Node* node) const {
  std::vector<Item*> out;
  ItemComboBomBom(node, out);
  return out;
}

void itemGrid::ItemComboBomBom(const Node* node, std::vector<Item*>& out) const {
  Square<Item*>(*this, node, 3, [](Node* n) { return n->item; }, out);
}

namespace {
// Draws without repeats from the normal items that are not dropping and whose cell has canAdd set.
// Both lists are cleared first and must be different vectors. If fewer boxes qualify than asked
// for, all of them come back, up to the limit of 1000 draws.
void DrawRandomBoxes(const std::vector<Node*>& nodes, int number, std::vector<Item*>& candidates,
                     std::vector<Item*>& out) {
  candidates.clear();
  out.clear();
  for (const Node* n : nodes)
    if (n->item != nullptr && n->item->isNormal && !n->item->dropping && n->canAdd) candidates.push_back(n->item);
  for (int draws = 0; draws < 1000 && static_cast<int>(out.size()) < number && !candidates.empty(); ++draws) {
    const int k = engine::Random::Range(0, static_cast<int>(candidates.size()));
    out.push_back(candidates[static_cast<std::size_t>(k)]);
    // Removing the drawn box keeps it from being picked twice and leaves the rest equally likely.
    candidates.erase(candidates.begin() + k);
  }
}
}  // namespace

std::vector<Item*> itemGrid::GetRandomItems(int number) const {
  std::vector<Item*> candidates, out;
  DrawRandomBoxes(nodes, number, candidates, out);
  return out;
}

// Uses pickedBoxes_ as working space to save an allocation, so out must not be that member.
void itemGrid::GetRandomItems(int number, std::vector<Item*>& out) { DrawRandomBoxes(nodes, number, pickedBoxes_, out); }

std::vector<Item*> itemGrid::GetAllSpecialItems() const {
  std::vector<Item*> out;
  GetAllSpecialItems(out);
  return out;
}

void itemGrid::GetAllSpecialItems(std::vector<Item*>& out) const {
  out.clear();
  for (const Node* n : nodes)
    if (n->item != nullptr && IsPowerUpType(n->item->type)) out.push_back(n->item);
}

// Returns the first match in node order, from the top row down and left to right, or null if there
// is none.
Item* itemGrid::FindItemWithType(ITEM_TYPE type) const {
  for (const Node* n : nodes)
    if (n->item != nullptr && n->item->type == type) return n->item;
  return nullptr;
}

// --- level start and board generation ----------------------------------------------------

void itemGrid::StartGame() {
  IsPlaying = true;
  isWined = false;
  StartTime = engine::Time::time();
  if (TrackingManager* tracking = Tracking()) tracking->TrackingLevelPlaying(TrackingManager::LevelView());
  canPressSetting = true;
  _score = 0;
  // A count left over from the last level would stall routines such as DelayShowTutorial, which
  // waits until droppingCount is zero.
  droppingCount = spawnFlyCount = collectingCount = runningCount = 0;
  SetScore(0);
  IsCombining = false;
  combines_.clear();
  isDrop = false;
  delayDrop = 0.0f;
  DelayMatchedBlockSound = 0.0f;
  canTouch = true;
  canPressSetting = true;
  countClick = 0;
  ListTutorialItems.clear();  // the last level's items went back to the pool
  // A step the last level left open closes with it.
  if (TutorialManager* overlay = TutorialManager::Instance(); overlay != nullptr && overlay->inGameTutorial1 != nullptr)
    overlay->inGameTutorial1->Hide();
  isNextStep = false;
  isFirstTouch = false;
  tutorialPending_ = false;
  mushroomList.clear();
  numOfMushroomCleared = 0;
  canSpawnMushroom = true;
  itemClick = first = boost = bombomItm = nullptr;
  stuckLogged_ = false;
  star = 0;
  bonus = 0;
  doneFinishAnimation = false;
  completing_ = false;
  breakWinState = false;
  movesInFlight_ = 0;
  flyingStar_ = nullptr;

  StageLoader* loader = StageLoader::instance();
  // Arms CheckFirstCollectItem, which shows the goal step once, on stage 1 only.
  if (loader != nullptr && loader->Stage == 1) isFirstTouch = true;
  add5moves = false;
  nodes.clear();  // the cells went back to the pool when the last level stopped
  booster = BOOSTER_TYPE::NONE;
  // The board stays in this state until the branch below or DelayStart opens it for swaps.
  state = GAME_STATE::PREPARING_LEVEL;
  // Without a loader, four default goals stand in, matching the four entries of Targets.
  _targetInfors = loader != nullptr ? loader->TargetInfos : std::vector<TargetInfo>(4);
  moveLeft = loader != nullptr ? loader->moves : 0;
  Targets.assign(4, 0);
  // A goal slot of type NONE counts as met whatever amount it carries. Score goals start at their
  // full amount here and shrink in SetScore.
  for (std::size_t k = 0; k < _targetInfors.size() && k < Targets.size(); ++k)
    Targets[k] = _targetInfors[k].Type == TARGET_TYPE::NONE ? 0 : _targetInfors[k].TargetAmount;
  row = loader != nullptr ? loader->row : 0;
  column = loader != nullptr ? loader->column : 0;
  // Drops the cached origin, which belonged to the last board's size, before GenerateBoard places
  // cells by it.
  firstNodePosition = engine::Vec3::zero();

  // Comes after row, column and the origin are set, and before FindSpecialHint, which looks at the
  // items it places.
  GenerateBoard();
  BeginBooster();
  StartHint();
  FindSpecialHint();

  float tutorialDelay = 0.0f;
  if (engine::PlayerPrefs::GetInt("showStartAnim", 0) == 1) {
    // The flag works for one start only: it skips the banner and DelayStart, and the next level
    // opens with both again unless the flag is set anew.
    engine::PlayerPrefs::SetInt("showStartAnim", 0);
    state = GAME_STATE::WAITING_USER_SWAP;
  } else {
    // The banner plays by itself; taps wait for DelayStart, not for it.
    mProject::BaseUIMenu* pushed = mProject::CanvasManager::Push(GlobalInfo::UIStartAnimFinshPopup);
    if (auto* banner = dynamic_cast<StartAnimFinshPopup*>(pushed)) banner->ShowStart([] {});
    StartRoutine(DelayStart());
    // One second more than DelayStart's 3.5, so the board is already waiting for a swap when the
    // tutorial step appears.
    tutorialDelay = 4.5f;
  }
  StartRoutine(CheckInGameTutorial(tutorialDelay));
}


void itemGrid::Awake() {
  if (BgConfigInfo == nullptr) BgConfigInfo = engine::Resources::Load<BgConfigInfor>(BgConfigInfor::kResourcePath);
}

void itemGrid::GenerateBoard() {
  // Repeats the load from Awake in case the table is still null when a board is generated.
  if (BgConfigInfo == nullptr) BgConfigInfo = engine::Resources::Load<BgConfigInfor>(BgConfigInfor::kResourcePath);
  nodes.reserve(static_cast<std::size_t>(row * column));
  for (int i = 0; i < row; ++i) {
    for (int j = 0; j < column; ++j) {
      // Cells hang under the grid, so the positions set below are relative to it.
      engine::GameObject* o = GamePool::BoardPool->Spawn(NodePrefab.path, &gameObject());
      Node* n = o != nullptr ? o->GetComponent<Node>() : nullptr;
      if (n == nullptr) continue;  // no cell template: logged by the pool
      const engine::Vec3 p = NodeLocalPosition(i, j);
      // Each row lies 0.001 deeper than the one above, so row 8 has z 0.008 and the rows keep
      // distinct depths.
      o->transform().localPosition = {p.x, p.y, static_cast<float>(i) / 1000.0f};
      o->SetName("Node " + std::to_string(NodeOrder(i, j)));
      // Set anew for every cell, because a pooled one may carry values from an earlier board, and
      // the layer passes below need them.
      n->grid = this;
      n->i = i;
      n->j = j;
      nodes.push_back(n);
    }
  }
  // Each layer is a full pass over the cells. Borders wait until every cell has had its tile, and
  // items come after tiles and covers, when CanStoreItem is asked.
  GenerateTileLayer();
  GenerateTileBorder();
  GenerateBreakableLayer();
  GenerateItemLayer();
  if (StageLoader* loader = StageLoader::instance(); loader != nullptr && loader->haveLock) GenerateCageLayer();
}

// Gives each cell its tile from the level's layer data. A cell beyond the end of that data is
// treated as NONE, so a short layer does not read out of range.
void itemGrid::GenerateTileLayer() {
  const StageLoader* loader = StageLoader::instance();
  for (Node* n : nodes) {
    const auto order = static_cast<std::size_t>(n->OrderOnBoard());
    const TILE_TYPE type = order < loader->tileLayerData.size() ? loader->tileLayerData[order] : TILE_TYPE::NONE;
    const engine::TemplateRef* prefab = &NoneTilePrefab;
    const char* name = "Tile-None";
    switch (type) {
      case TILE_TYPE::NONE: break;
      // Uses the same template as NONE; only the object's name and the type stored on the tile
      // tell them apart.
      case TILE_TYPE::PASS_THROUGH: name = "Tile-Through"; break;
      case TILE_TYPE::LIGHT_TILE: prefab = &LightTilePrefab, name = "Tile-Light"; break;
      case TILE_TYPE::DARD_TILE: prefab = &DarkTilePrefab, name = "Tile-Dark"; break;
    }
    engine::GameObject* o = GamePool::BoardPool->Spawn(prefab->path, &n->gameObject());
    Tile* tile = o != nullptr ? o->GetComponent<Tile>() : nullptr;
    if (tile == nullptr) continue;
    o->SetName(name);
    o->SetAsFirstSibling();
    o->transform().localPosition = {};
    tile->type = type;
    tile->node = n;
    // Links both ways, tile to cell and cell to tile; SetBorder and GetListNodes rely on the
    // cell's side.
    n->tile = tile;
  }
}

void itemGrid::GenerateTileBorder() {
  for (Node* n : nodes)
    if (n->tile != nullptr) n->tile->SetBorder(n->i, n->j);
}

// Puts covers over cells, with the template looked up in the palette by the number of the
// WAFFLE_TYPE. Without a palette the whole layer is left out.
void itemGrid::GenerateBreakableLayer() {
  const StageLoader* loader = StageLoader::instance();
  const BlockConfigInfo* palette = StageLoader::Palette();
  if (palette == nullptr) return;
  for (Node* n : nodes) {
    const auto order = static_cast<std::size_t>(n->OrderOnBoard());
    const WAFFLE_TYPE type =
        order < loader->breakableLayerData.size() ? loader->breakableLayerData[order] : WAFFLE_TYPE::NONE;
    const BlockConfigInfoItem* row_ = palette->FindOverById(static_cast<int>(type));
    // A type with no palette row, or below with no template path, leaves its cell uncovered and
    // the pass goes on.
    if (row_ == nullptr) continue;
    const std::string path = BlockConfigInfo::OverTemplatePath(*row_);
    if (path.empty()) continue;
    engine::GameObject* o = GamePool::BoardPool->Spawn(path, &n->gameObject());
    AboveOfItem* layer = o != nullptr ? o->GetComponent<AboveOfItem>() : nullptr;
    if (layer == nullptr) continue;
    o->SetName("Waffle");
    o->transform().localPosition = {};
    layer->type = type;
    layer->node = n;
    n->above = layer;
  }
}

void itemGrid::GenerateItemLayer() {
  const StageLoader* loader = StageLoader::instance();
  for (Node* n : nodes) {
    // Cells that cannot hold an item are skipped whatever the level data says for them.
    if (!n->CanStoreItem()) continue;
    const auto order = static_cast<std::size_t>(n->OrderOnBoard());
    n->GenerateItem(order < loader->itemLayerData.size() ? loader->itemLayerData[order] : NONE, 0);
  }
}

// Locks only the cells marked LOCK_1. Cells past the end of the data stay unlocked, and
// GenerateBoard skips this pass altogether when the level has no locks.
void itemGrid::GenerateCageLayer() {
  const StageLoader* loader = StageLoader::instance();
  for (Node* n : nodes) {
    const auto order = static_cast<std::size_t>(n->OrderOnBoard());
    if (order >= loader->lockLayerData.size() || loader->lockLayerData[order] != LOCK_TYPE::LOCK_1) continue;
    engine::GameObject* o = GamePool::BoardPool->Spawn(Lock1.path, &n->gameObject());
    Cage* cage = o != nullptr ? o->GetComponent<Cage>() : nullptr;
    if (cage == nullptr) continue;
    o->SetName("Lock");
    // The lock sits slightly below the cell's centre.
    o->transform().localPosition = {0.0f, -0.105f, 0.0f};
    cage->type = LOCK_TYPE::LOCK_1;
    cage->node = n;
    n->cage = cage;
  }
}

// Opens the board for swaps and starts the level's music after the banner's time.
// GameController::StopGame stops the grid's routines, so a level left early does not get here.
engine::Routine itemGrid::DelayStart() {
  co_await engine::WaitForSeconds(3.5);
  state = GAME_STATE::WAITING_USER_SWAP;
  if (GameController* controller = GameController::Instance()) controller->PlayInGameBackgroundMusic();
}

// --- hints and board tutorial hooks ---------------------------------------------------------

namespace {

// The levels that open with a board tutorial, and its first step.
TutorialState FirstTutorialStep(int level) {
  // Levels 1 to 6 each have a step, then every tenth level from 11 to 61. Level 12, for example,
  // falls to None and opens without a tutorial.
  switch (level) {
    case 1: return TutorialState::Level1;
    case 2: return TutorialState::Level2;
    case 3: return TutorialState::Level3;
    case 4: return TutorialState::Level4;
    case 5: return TutorialState::Level5;
    case 6: return TutorialState::Level6;
    case 11: return TutorialState::Level11;
    case 21: return TutorialState::Level21;
    case 31: return TutorialState::Level31;
    case 41: return TutorialState::Level41;
    case 51: return TutorialState::Level51;
    case 61: return TutorialState::Level61;
    default: return TutorialState::None;
  }
}

// Tutorials are a setting of the game controller; scenes without the
// interface have no overlay to show them on.
TutorialManager* TutorialOverlay() {
  const GameController* controller = GameController::Instance();
  // Null means there is no controller, tutorials are off, or the scene has no overlay, so callers
  // need a single check.
  return controller != nullptr && controller->IsUseTutorial ? TutorialManager::I() : nullptr;
}

}  // namespace

TutorialState itemGrid::TutorialStepOfLevel(int level) { return FirstTutorialStep(level); }

// Moves the tutorial on when the player's first power-up appears while a step is waiting for one.
// The item joins ListTutorialItems so that RemoveItemFromTutorial can later undo its tutorial
// state.
void itemGrid::CheckFirstCombine(Item* item) {
  if (!isNextStep || item == nullptr) return;
  TutorialManager* overlay = TutorialOverlay();
  if (overlay == nullptr) return;
  // Once per step: a second power-up of the same pass must not skip a step.
  isNextStep = false;
  ListTutorialItems.push_back(item);
  item->SetTutorialState();
  // Relies on the TutorialState values being numbered in the order the steps are shown.
  overlay->state = static_cast<TutorialState>(static_cast<int>(overlay->state) + 1);
  StartRoutine(DelayShowTutorial());
}

void itemGrid::CheckFirstCollectItem() {
  if (!isFirstTouch) return;
  // Spent before the overlay is looked up, so only the first call counts, even if nothing can be
  // shown.
  isFirstTouch = false;
  TutorialManager* overlay = TutorialOverlay();
  if (overlay == nullptr || overlay->uiTutorial1 == nullptr) return;
  overlay->state = TutorialState::Level1Goal;
  overlay->uiTutorial1->Show();
}

// Refreshes the glow of every active power-up. A group of two or more from FindSpecialMatches
// turns it on and a smaller one turns it off; hintGroup_ is reused from cell to cell.
void itemGrid::FindSpecialHint() {
  for (Node* n : nodes) {
    auto* power = n != nullptr ? dynamic_cast<SpecialItem*>(n->item) : nullptr;
    if (power == nullptr || !power->gameObject().activeInHierarchy()) continue;
    n->FindSpecialMatches(FIND_DIRECTION::NONE, 1, hintGroup_);
    power->ShowGlow(hintGroup_.size() >= 2);
  }
}

engine::Routine itemGrid::CheckInGameTutorial(float delay) {
  const GameData* data = GameData::Instance();
  // Missing saved data gives level 0, which has no step, so the next line returns before it would
  // read data.
  const TutorialState step = FirstTutorialStep(data != nullptr ? data->CurLevelView() : 0);
  if (step == TutorialState::None || data->IsDoneTutorialState(step)) co_return;
  if (TutorialOverlay() == nullptr) co_return;
  // Input is held before the wait, not after it, so no tap can change the board before the step
  // marks its items.
  canTouch = false;
  canPressSetting = false;
  tutorialPending_ = true;
  co_await engine::WaitForSeconds(delay);
  tutorialPending_ = false;
  // The cells are marked first, so they are already in their tutorial state when the overlay
  // opens.
  SetItemToTutorialState();
  if (TutorialManager* overlay = TutorialOverlay(); overlay != nullptr && overlay->inGameTutorial1 != nullptr)
    overlay->inGameTutorial1->Show(step);
}

// Marks the items on the cells the level lists for its tutorial. Cells off the board or without an
// item are passed over.
void itemGrid::SetItemToTutorialState() {
  const StageLoader* loader = StageLoader::instance();
  if (loader == nullptr || !loader->HasTutorial) return;
  for (const TutorialCell& cell : loader->ListTutorialCells) {
    Node* n = GetNode(cell.Row, cell.Col);
    Item* item = n != nullptr ? n->item : nullptr;
    if (item == nullptr) continue;
    item->SetTutorialState();
    ListTutorialItems.push_back(item);
  }
}

// Emptying the list matters as much as resetting the items: they go back to the pool, and a
// pointer kept here could refer to one reused elsewhere.
void itemGrid::RemoveItemFromTutorial() {
  for (Item* item : ListTutorialItems)
    if (item != nullptr) item->RemoveTutorialState();
  ListTutorialItems.clear();
}

// Gives the board three frames for drops to begin, then waits for them to end. The step shown is
// the overlay's state at that moment, not the one at the time of the call.
engine::Routine itemGrid::DelayShowTutorial() {
  for (int k = 0; k < 3; ++k) co_await engine::WaitForEndOfFrame();
  while (droppingCount > 0) co_await engine::WaitForEndOfFrame();
  TutorialManager* overlay = TutorialOverlay();
  if (overlay != nullptr && overlay->inGameTutorial1 != nullptr) overlay->inGameTutorial1->Show(overlay->state);
}

// Holds input until the board has settled after a tap, then shows the given step or closes the
// tutorial.
engine::Routine itemGrid::DelayShowNextTutorial(TutorialState next) {
  tutorialPending_ = true;
  canTouch = false;
  canPressSetting = false;
  // The tapped group checks itself in a later update: the board only looks
  // still until then.
  for (int k = 0; k < 3; ++k) co_await engine::WaitForEndOfFrame();
  while (!IsSettled()) co_await engine::WaitForEndOfFrame();
  tutorialPending_ = false;
  TutorialManager* overlay = TutorialOverlay();
  InGameTutorial1* view = overlay != nullptr ? overlay->inGameTutorial1 : nullptr;
  // Checked again after the wait, since the tutorial may no longer be expecting a next step.
  if (view == nullptr || !view->waitingNextStep) co_return;
  // The tap may have ended the level or used the last move. The next step then has nothing to act
  // on, so the view is hidden and input is given back below.
  if (IsPlaying && state == GAME_STATE::WAITING_USER_SWAP && moveLeft > 0) {
    view->Show(next);
    co_return;
  }
  view->Hide();
  canTouch = true;
  canPressSetting = true;
}

