/*
 * Drives one headless game by owning a scene, feeding input to the board inside it and stepping
 * the scene's clock until the board comes to rest. Level text passes through one shared check,
 * whether it came from a file, an asset or memory, before a session starts it. A play runs Start,
 * then taps, boosters or bought moves, then EndLevel before another Start on the same scene.
 * Outcomes are read back from the board's move count, score and cells, and from the screens
 * currently shown. The controller, preferences, random generator and screen manager are reached
 * through static access, so their state is not confined to one session.
 */
#include "sim_session.h"

#include <algorithm>

#include "board/board_enum_names.h"
#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "board/stage_loader.h"
#include "board/tile.h"
#include "common/player_store.h"
#include "config_tables/block_config_info.h"
#include "engine/data_folder.h"
#include "engine/json_record.h"
#include "engine/player_prefs.h"
#include "engine/pointer_event.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sqlite_preference_store.h"
#include "game_scene/game_scene.h"
#include "items/above_of_item.h"
#include "items/cage.h"
#include "items/item.h"
#include "items/normal_item.h"
#include "items/special_item.h"
#include "level_screens/out_of_move_popup.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "engine/button.h"
#include "progress/game_data.h"
#include "run_only_keys_store.h"

// The scene must exist before the body runs, because building the game fills it and hands back the
// board. The session keeps that board as a plain pointer and never deletes it.
SimSession::SimSession(bool startInterface) : scene_(std::make_unique<engine::Scene>()) {
  board_ = BuildGameScene(*scene_, startInterface).board;
}

SimSession::~SimSession() {
  // A level left running would keep the controller's static flag set for the
  // next session in this process (the bot makes one per play).
  if (GameController::IsPlaying) {
    // This body runs before scene_ is destroyed, so the level stops while the session's scene
    // still exists. The flag is cleared even when there is no controller to stop.
    if (GameController* controller = GameController::Instance()) controller->StopGame();
    GameController::IsPlaying = false;
  }
}

namespace {
// The game's one-shot switch that skips the start banner.
constexpr const char* kSkipBannerKey = "showStartAnim";

// Kinds whose colour means something on the board: boxes, colour discs,
// coloured ice and coloured balloons. Other kinds carry a table colour of 0
// that only matches their goals.
bool HasColour(ITEM_TYPE type) {
  // The three ranges are inclusive and rest on the order of ITEM_TYPE, so a kind inserted between
  // two endpoints counts as coloured from then on.
  return (type >= BLUEBOX && type <= REDBOX) || (type >= ITEM_BONGBAYBLUE && type <= ITEM_BONGBAYRED) ||
         (type >= BLUERAINBOW && type <= ICERED);
}

// Parsing, the item table and the level's own validation are tried in that order, and the first
// failure ends the check. The problem text is written only on failure and starts with the caller's
// name for the source.
std::optional<LevelInfo> Checked(const std::string& text, const std::string& where, std::string& problem) {
  std::string error;
  std::optional<LevelInfo> level = engine::JsonRecord::FromJson<LevelInfo>(text, &error);
  if (!level) {
    problem = where + ": " + error;
    return std::nullopt;
  }
  const BlockConfigInfo* palette = StageLoader::Palette();
  if (palette == nullptr) {
    problem = where + ": the item table " + engine::Resources::FilePath(BlockConfigInfo::kResourcePath) +
              " is missing or broken";
    return std::nullopt;
  }
  // Validate answers with an empty string for a good level, so any text at all is a rejection.
  if (const std::string bad = level->Validate(*palette); !bad.empty()) {
    problem = where + ": " + bad;
    return std::nullopt;
  }
  return level;
}
}  // namespace

bool SimSession::UsePlayerStore(std::string* error) {
  std::string why;
  // An empty folder path skips Open and leaves why empty, which is how the error below comes to
  // read "no data folder". On failure the preference store already in use stays in place.
  auto store = engine::DataFolder::Path().empty() ? nullptr
                                                  : engine::SqlitePreferenceStore::Open(PlayerStore::kFileName, &why);
  if (store == nullptr) {
    if (error != nullptr) *error = why.empty() ? "no data folder" : why;
    return false;
  }
  // The opened store is moved into the wrapper, which is told by name that the banner switch must
  // not reach it.
  engine::PlayerPrefs::Use(
      std::make_unique<RunOnlyKeysStore>(std::move(store), std::vector<std::string>{kSkipBannerKey}));
  return true;
}

std::optional<LevelInfo> SimSession::ReadLevelFile(const std::string& path, std::string& problem) {
  std::string why;
  const std::optional<std::string> text = engine::Resources::ReadFile(path, why);
  if (!text) {
    problem = path + ": " + why;
    return std::nullopt;
  }
  return Checked(*text, path, problem);
}

std::optional<LevelInfo> SimSession::ReadLevelText(const std::string& text, const std::string& where,
                                                   std::string& problem) {
  // Text of exactly the limit passes. The shift turns bytes into whole MiB for the message, so
  // 2097152 would print as 2.
  if (text.size() > engine::Resources::kMaxFileBytes) {
    problem = where + ": larger than " + std::to_string(engine::Resources::kMaxFileBytes >> 20) +
              " MiB, the limit of a data file";
    return std::nullopt;
  }
  return Checked(text, where, problem);
}

std::optional<LevelInfo> SimSession::ReadLevelAsset(int level, std::string& problem) {
  const std::string file = engine::Resources::FilePath(LevelInfo::ResourcePath(level));
  return ReadLevelFile(file, problem);
}

bool SimSession::Start(const LevelInfo& level, int levelNumber, std::uint64_t seed, double maxSeconds) {
  // Seeding comes before StartGame so that random draws made while the level is set up already
  // follow the given seed.
  engine::Random::InitState(seed);
  // Level numbers count from 1 and the stored index from 0, so level 12 is stored as 11.
  if (GameData* data = GameData::Instance()) data->SetCurLevelIndex(levelNumber - 1);
  // The switch is one-shot, so it has to be set again for every start and before StartGame.
  engine::PlayerPrefs::SetInt(kSkipBannerKey, 1);  // no start banner
  GameController::Instance()->StartGame(false, &level);
  return scene_->RunUntil([this] { return board_->state == GAME_STATE::WAITING_USER_SWAP; }, maxSeconds);
}

void SimSession::EndLevel() {
  // Layers are emptied from the highest index down to 0, and only then is the level stopped.
  for (int layer = mProject::kUILayerCount - 1; layer >= 0; --layer)
    mProject::CanvasManager::PopAllLayer(static_cast<mProject::eUILayer>(layer));
  if (GameController::IsPlaying) GameController::Instance()->StopGame();
}

bool SimSession::Settle(double maxSeconds) {
  return scene_->RunUntil([this] { return board_->IsSettled(); }, maxSeconds);
}

// The result is filled in two stages. Coordinates, the score before the tap and a refused,
// nothing-created outcome go in first; accepted and the final score are set only once the board
// settles, so a timeout leaves those two at their starting values.
bool SimSession::Tap(int i, int j, TapResult& result, double maxSeconds) {
  result = TapResult{i, j, false, NONE, board_->Score()};
  // Acceptance is judged by the move count alone: 20 before and 19 after is accepted, while a tap
  // that leaves it at 20 is not, whatever else it changed.
  const int movesBefore = board_->moveLeft;
  Node* cell = board_->GetNode(i, j);
  Item* tapped = cell != nullptr ? cell->item : nullptr;
  if (tapped != nullptr) {
    engine::PointerEventData click;
    click.worldPosition = tapped->transform().position();
    click.pointerPress = &tapped->gameObject();
    static_cast<engine::IPointerClickHandler&>(*tapped).OnPointerClick(click);
  }
  // The group check runs in the item's next update, so at least one frame.
  const double end = scene_->time().unscaledTime + maxSeconds;
  // The tap's group marks the tapped box with the power-up it turns into;
  // the box leaves its cell as that power-up takes its place. Anything that
  // reaches the cell once the box has gone (by turning, or by falling) came
  // from elsewhere.
  bool tappedInCell = tapped != nullptr;
  ITEM_TYPE turnsInto = NONE;
  // In a do-while, continue jumps to the condition, so both continues below still let the loop end
  // when the board settles.
  do {
    // The deadline is tested before each step, so a board that settles on the final step still
    // succeeds, while a maxSeconds of 0 returns false without stepping.
    if (scene_->time().unscaledTime >= end) return false;
    scene_->Step();
    if (!tappedInCell) continue;
    // A null cell is never read here, because it leaves tapped null and tappedInCell false from
    // the start.
    Item* now = cell->item;
    if (now == tapped) {
      turnsInto = tapped->next;  // read only while it is the tapped box: pooled items are reused
      continue;
    }
    // Runs once per tap, on the first frame the cell no longer holds the tapped box. If the box
    // was last marked to become a bomb and a bomb is there now, created is the bomb; if a plain
    // box is there instead, created stays NONE.
    tappedInCell = false;
    if (turnsInto != NONE && IsPowerUpType(turnsInto) && now != nullptr && now->type == turnsInto)
      result.created = turnsInto;
  } while (!board_->IsSettled());
  result.accepted = board_->moveLeft < movesBefore;
  result.score = board_->Score();
  return true;
}

bool SimSession::UseBooster(BOOSTER_TYPE booster, int i, int j, TapResult& result, double maxSeconds, bool& armed) {
  const GameData* data = GameData::Instance();
  int stock = 0;
  switch (booster) {
    case BOOSTER_TYPE::SINGLE_BREAKER: stock = data->NumberOfSingleBreaker(); break;
    case BOOSTER_TYPE::COLUMN_BREAKER: stock = data->NumOfColumnBreaker(); break;
    case BOOSTER_TYPE::ROW_BREAKER: stock = data->NumOfRowBreaker(); break;
    case BOOSTER_TYPE::RESET_BREAKER: stock = data->NumberOfResetBreaker(); break;
    default: break;
  }
  // A booster kind outside the switch keeps a stock of 0 and so is never armed. In that case the
  // board and result are left untouched.
  armed = stock > 0;
  if (!armed) return false;
  board_->booster = booster;
  // The outcome is held in a variable so the booster can be cleared before returning, on a timeout
  // as well.
  const bool settled = Tap(i, j, result, maxSeconds);
  board_->booster = BOOSTER_TYPE::NONE;
  return settled;
}

bool SimSession::BuyFiveMoves(double maxSeconds, std::string& front) {
  const mProject::BaseUIMenu* shown = mProject::CanvasManager::GetCurrentMenu();
  front = shown != nullptr ? shown->UIIdentifier : "";
  // The cast yields null for a null screen as well as for a different one, so one test covers
  // both.
  const auto* offer = dynamic_cast<const OutOfMovePopup*>(shown);
  if (offer == nullptr || offer->buttonBuyMove == nullptr) return false;
  // Clearing the name here lets the caller tell a board that did not settle from an offer that was
  // not there.
  front.clear();
  offer->buttonBuyMove->onClick.Raise();
  // One frame passes after the press before Settle first looks at the board.
  scene_->Step();
  return Settle(maxSeconds);
}

std::string SimSession::Result() {
  using mProject::CanvasManager;
  // The order sets the priority: with several of these screens up, a win is reported first.
  // "playing" is the fallback, so it also comes back when no level is running.
  if (CanvasManager::IsSpecificUIShown(GlobalInfo::UIWinPopup) != nullptr) return "won";
  if (CanvasManager::IsSpecificUIShown(GlobalInfo::UIOutOfMovePopup) != nullptr) return "out_of_moves";
  if (CanvasManager::IsSpecificUIShown(GlobalInfo::UILosePopup) != nullptr) return "lost";
  return "playing";
}

nlohmann::ordered_json SimSession::TapJson(const TapResult& result) {
  // The power-up is written as its enum number, not as a name.
  return {{"i", result.i}, {"j", result.j}, {"accepted", result.accepted}, {"created", static_cast<int>(result.created)},
          {"score", result.score}};
}

namespace {
// What each cell shows of a tap's outcome: a box its group's look, a power-up
// "glow" while it touches another; null for anything else.
nlohmann::ordered_json HintsJson(const itemGrid& g) {
  static constexpr const char* kLooks[] = {"rocket", "bomb", "disc", "plain"};
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (int i = 0; i < g.row; ++i) {
    nlohmann::ordered_json row = nlohmann::ordered_json::array();
    for (int j = 0; j < g.column; ++j) {
      const Node* n = g.GetNode(i, j);
      const Item* item = n != nullptr ? n->item : nullptr;
      if (const auto* box = dynamic_cast<const NormalItem*>(item))
        row.push_back(kLooks[std::clamp(box->hintLook(), 0, 3)]);
      else if (const auto* power = dynamic_cast<const SpecialItem*>(item); power != nullptr && power->glowing())
        row.push_back("glow");
      else
        row.push_back(nullptr);
    }
    rows.push_back(row);
  }
  return rows;
}
}  // namespace

// Not everything comes from the board passed in: star scores and collectible columns come from the
// stage loader, and the result from the screens shown, so the output is coherent only for the
// level now loaded.
nlohmann::ordered_json SimSession::BoardJson(const itemGrid& g) {
  using nlohmann::ordered_json;
  const StageLoader& loader = *StageLoader::instance();
  ordered_json out;
  out["row"] = g.row;
  out["column"] = g.column;
  out["moves"] = g.moveLeft;
  out["score"] = g.Score();
  out["state"] = GameStateName(g.state);
  ordered_json targets = ordered_json::array();
  // Goals and remaining counts are separate lists matched by index. With three goals and two
  // counts, the third goal reports 0 remaining.
  for (std::size_t k = 0; k < g._targetInfors.size(); ++k) {
    const TargetInfo& t = g._targetInfors[k];
    targets.push_back({{"Type", static_cast<int>(t.Type)},
                       {"TargetAmount", t.TargetAmount},
                       {"Color", t.Color},
                       {"Remaining", k < g.Targets.size() ? g.Targets[k] : 0}});
  }
  out["targets"] = targets;
  out["stars"] = {loader.score_Star_1, loader.score_Star_2, loader.score_Star_3};
  // Seven grids are built side by side, all indexed [i][j] with the same size, so a reader can
  // look up one cell in each of them.
  ordered_json tiles = ordered_json::array(), items = ordered_json::array(), overs = ordered_json::array(),
               cages = ordered_json::array(), borders = ordered_json::array(), hp = ordered_json::array(),
               colors = ordered_json::array();
  for (int i = 0; i < g.row; ++i) {
    ordered_json tr = ordered_json::array(), ir = ordered_json::array(), orow = ordered_json::array(),
                 cr = ordered_json::array(), br = ordered_json::array(), hr = ordered_json::array(),
                 colr = ordered_json::array();
    for (int j = 0; j < g.column; ++j) {
      const Node* n = g.GetNode(i, j);
      const Item* item = n != nullptr ? n->item : nullptr;
      // Hits or steps left (bottles, books); null for kinds that keep none.
      hr.push_back(item != nullptr && item->HitPoints() >= 0 ? ordered_json(item->HitPoints()) : ordered_json());
      // -1 marks a cell without a meaningful colour, which keeps it apart from a real colour of 0.
      colr.push_back(item != nullptr && HasColour(item->type) ? item->color : -1);
      tr.push_back(n != nullptr && n->tile != nullptr ? static_cast<int>(n->tile->type) : 0);
      ir.push_back(n != nullptr && n->item != nullptr ? static_cast<int>(n->item->type) : 0);
      orow.push_back(n != nullptr && n->above != nullptr ? static_cast<int>(n->above->type) : 0);
      cr.push_back(n != nullptr && n->cage != nullptr ? static_cast<int>(n->cage->type) : 0);
      // A cell without a tile gets an empty list, not null, so the entry is an array there too.
      br.push_back(n != nullptr && n->tile != nullptr ? ordered_json(n->tile->borderNames()) : ordered_json::array());
    }
    tiles.push_back(tr);
    items.push_back(ir);
    overs.push_back(orow);
    cages.push_back(cr);
    borders.push_back(br);
    hp.push_back(hr);
    colors.push_back(colr);
  }
  out["tiles"] = tiles;
  out["items"] = items;
  out["overs"] = overs;
  out["cages"] = cages;
  out["borders"] = borders;
  out["hp"] = hp;
  out["colors"] = colors;
  out["collectibleColumns"] = loader.collectibleCollectColumnMarkers;
  out["result"] = Result();
  out["star"] = g.star;
  out["bonus"] = g.bonus;
  out["hints"] = HintsJson(g);
  return out;
}
