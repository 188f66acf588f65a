/*
 * Turns step text into GameStep values and plays them against a game built by a StepHost. Parse
 * checks only the wording; whether a step fits the moment is decided in Run, which sends presses,
 * taps and the back key through the scene's pointer input and then advances frames so the game can
 * react. The constructor sets process-wide hooks (the wall clock, KeepForSession, the level file)
 * before the first frame, and the destructor undoes them after the host is closed. Dump reads the
 * game's singletons and the host's board, and clears the sound log as it goes.
 */
#include "game_steps.h"

#include <cstdio>
#include <ctime>

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/json_record.h"
#include "engine/key_code.h"
#include "engine/player_prefs.h"
#include "engine/pointer_input.h"
#include "engine/random.h"
#include "engine/recording_audio_backend.h"
#include "engine/audio.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "game_scene/game_scene.h"
#include "items/item.h"
#include "level_screens/in_game_booster_item.h"
#include "level_screens/in_game_tutorial1.h"
#include "level_screens/tutorial_manager.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/story_menu.h"
#include "engine/scroll_rect.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"
#include "progress/recording_notification_service.h"
#include "rewards/spin_popup.h"
#include "services/session_tracking.h"
#include "services/tracking_manager.h"
#include "sim_session.h"
#include "rankings/rank_item.h"
#include "rankings/ranking_popup.h"

namespace {

// The rows each board of the rankings popup shows, in rank order.
nlohmann::ordered_json RankingsJson() {
  // Both lists exist from the start, so without a popup the dump still has "global" and "friends",
  // just empty.
  nlohmann::ordered_json out{{"global", nlohmann::ordered_json::array()}, {"friends", nlohmann::ordered_json::array()}};
  const RankingPopup* popup = RankingPopup::Instance();
  if (popup == nullptr) return out;
  // The row index counts from 0 and the reported rank from 1, so index 0 goes out as rank 1.
  for (const bool friends : {false, true})
    for (const RankItem* row : popup->ShownRows(friends))
      out[friends ? "friends" : "global"].push_back({{"rank", row->index + 1}, {"name", row->_txtName->text},
                                                     {"level", row->TextLevel->text}, {"score", row->Entry.StatValue},
                                                     {"own", row->isOwner}});
  return out;
}

constexpr double kSettleSeconds = 120.0;
// Back lets this much game time pass before the key, so that two back steps in a row both count.
constexpr double kBackKeyGap = 0.2;  // past the screen stack's repeat guard

std::string Trim(const std::string& s) {
  // For " press A " the first kept character is at 1 and the last at 7, so 7 characters are
  // copied. Blank text has to return early, because substr throws when it starts at npos.
  const std::size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  const std::size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Accepts a whole number or fraction from 0 to 1e7 with nothing after it: "1.5x" stops after 3 of
// 4 characters and is refused. NaN fails the range comparison, and the exceptions stod throws for
// empty or overflowing text become false.
bool ParseSeconds(const std::string& text, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && out >= 0.0 && out <= 1e7;
  } catch (...) {
    return false;
  }
}

// The map's level buttons are objects "Level N"; steps and dumps call them LevelN.
std::string StepName(const std::string& objectName) {
  // Only "Level " followed by nothing but digits is shortened, so "Level 12" becomes "Level12"
  // while "Level 1a" keeps its name. The length test rejects a bare "Level ", which has no digit
  // to find fault with.
  if (objectName.rfind("Level ", 0) == 0 && objectName.size() > 6 &&
      objectName.find_first_not_of("0123456789", 6) == std::string::npos)
    return "Level" + objectName.substr(6);
  return objectName;
}

// The buttons a player can press on a screen: active and interactable.
void PressableButtons(const mProject::BaseUIMenu& screen, std::vector<engine::Button*>& out) {
  // The vector is emptied first, so a caller can pass the same one for screen after screen.
  out.clear();
  screen.gameObject().GetComponentsInChildren<engine::Button>(out);
  std::erase_if(out, [](const engine::Button* b) {
    return !b->gameObject().activeInHierarchy() || !b->enabled() || !b->IsInteractable();
  });
}

}  // namespace

// --- parsing ----------------------------------------------------------------------------

std::optional<std::vector<GameStep>> GameSteps::Parse(const std::string& text, std::string& problem) {
  // Splits on ';' and reads each piece as a verb and the rest as its argument. The first bad piece
  // ends the parse with nothing returned, so a script never runs in part because of a typing error
  // further on. Empty pieces are skipped, so "wait 1;;dump;" gives two steps and empty text gives
  // an empty list.
  std::vector<GameStep> steps;
  std::size_t at = 0;
  while (at <= text.size()) {
    // Without another ';' the search gives npos, which min cuts to the end of the text. The next
    // start is then one past the size, and that ends the loop.
    const std::size_t end = std::min(text.find(';', at), text.size());
    const std::string raw = Trim(text.substr(at, end - at));
    at = end + 1;
    if (raw.empty()) continue;
    GameStep step;
    step.text = raw;
    // Only the first space divides, so a button name may hold spaces of its own. A verb without a
    // space gets an empty argument, which fails for the verbs that need one.
    const std::size_t space = raw.find(' ');
    const std::string verb = raw.substr(0, space);
    const std::string arg = space == std::string::npos ? "" : Trim(raw.substr(space + 1));
    bool ok = true;
    if (verb == "wait") {
      step.kind = GameStep::Kind::Wait;
      ok = ParseSeconds(arg, step.seconds);
    } else if (verb == "reopen") {
      step.kind = GameStep::Kind::Reopen;
      ok = ParseSeconds(arg, step.seconds);
    } else if (verb == "press") {
      step.kind = GameStep::Kind::Press;
      step.name = arg;
      ok = !arg.empty();
    } else if (verb == "tap") {
      step.kind = GameStep::Kind::Tap;
      const std::size_t comma = arg.find(',');
      try {
        // Both numbers must use up their side of the comma: for "3,4" the comma is at 1, a is 1
        // and b is 3 - 1 - 1 = 1. "3 ,4" is refused because stoi stops at the space before the
        // comma. Without a comma both calls read the whole argument, and the npos test then
        // refuses it.
        std::size_t a = 0, b = 0;
        step.i = std::stoi(arg.substr(0, comma), &a);
        step.j = std::stoi(arg.substr(comma + 1), &b);
        ok = comma != std::string::npos && a == comma && b == arg.size() - comma - 1 && step.i >= 0 && step.j >= 0;
      } catch (...) {
        ok = false;
      }
    } else if (verb == "scroll") {
      step.kind = GameStep::Kind::Scroll;
      // The position travels in the seconds field. ParseSeconds already rules out negatives, so
      // only the upper end is left to check.
      ok = ParseSeconds(arg, step.seconds) && step.seconds <= 1.0;
    } else if (verb == "back" || verb == "dump" || verb == "close") {
      step.kind = verb == "back" ? GameStep::Kind::Back : verb == "dump" ? GameStep::Kind::Dump : GameStep::Kind::Close;
      ok = arg.empty();
    } else {
      ok = false;
    }
    if (!ok) {
      problem = "step '" + raw + "' is not one of: wait SECONDS, press NAME, tap I,J, scroll Y (0..1), back, dump, close, reopen SECONDS";
      return std::nullopt;
    }
    steps.push_back(step);
  }
  return steps;
}

// Reads the fixed UTC form by hand and counts days arithmetically. For 2026-05-01T08:00:00Z the
// result is 20574 days * 86400 + 8 * 3600 = 1777622400.
std::optional<std::int64_t> GameSteps::ParseWallClock(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char z = 0;
  // All seven conversions have to succeed, the last one being the letter Z, so a time without a
  // zone mark is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 || z != 'Z')
    return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || y < 1970) return std::nullopt;
  // Days from the civil date (proleptic Gregorian), so no time zone takes part.
  const int yy = y - (mo <= 2 ? 1 : 0);
  // Years are counted from March, which puts the leap day at the end of the year; January and
  // February belong to the year before. The calendar repeats every 400 years, or 146097 days, so
  // only the place inside that era needs leap-year care. May 2026 gives era 5 and year 26 of it.
  const int era = yy / 400;
  const int yoe = yy - era * 400;
  // The months from March on are numbered 0 to 11, and (153 * m + 2) / 5 is the number of days
  // before month m. For May m is 2, giving 308 / 5 = 61, the days of March and April.
  const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the number of days from 1 March of year 0 to 1 January 1970. In the example 5 *
  // 146097 + 9557 - 719468 = 20574.
  const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
  return days * 86400 + h * 3600 + mi * 60 + s;
}

namespace {
// The wheel as the player sees it: spins, the advertisement spin ("ready"
// or the time left on its countdown) and the segment of the last turn.
nlohmann::ordered_json WheelJson() {
  using nlohmann::ordered_json;
  // Without saved game data there is no wheel to describe and the dump shows null.
  const GameData* data = GameData::Instance();
  if (data == nullptr) return nullptr;
  ordered_json adSpin = "ready";
  // The countdown matters only when no advertisement spin is left. If its timer does not exist,
  // the text is empty rather than "ready".
  if (data->NumOfAdsSpin() <= 0) {
    const CountdownManager* countdowns = CountdownManager::Instance();
    adSpin = countdowns != nullptr && countdowns->SpinCountdown != nullptr ? countdowns->SpinCountdown->GetTime() : "";
  }
  // Stays null unless lastPicked is a valid index into the configured segments, so neither a
  // negative value nor one past the list is looked up.
  ordered_json picked = nullptr;
  if (const SpinPopup* wheel = SpinPopup::I;
      wheel != nullptr && wheel->lastPicked >= 0 &&
      wheel->lastPicked < static_cast<int>(wheel->_spinConfig.Items.size())) {
    const SpinItemInfo& item = wheel->_spinConfig.Items[static_cast<std::size_t>(wheel->lastPicked)];
    picked = {{"segment", wheel->lastPicked}, {"type", SpinItemTypeName(item.Type)}, {"value", item.RewardValue}};
  }
  return {{"spins", data->NumFreeSpin()}, {"adSpin", adSpin}, {"picked", picked}};
}
}  // namespace

// --- the hosts ---------------------------------------------------------------------------

SimStepHost::SimStepHost() = default;
// Defined here and not in the header, where SimSession is only declared: destroying the unique_ptr
// needs the complete type.
SimStepHost::~SimStepHost() = default;
// The new session is built before the assignment drops an old one. GameSteps::Open therefore calls
// Close first, so that two games are never alive together.
void SimStepHost::Open() { session_ = std::make_unique<SimSession>(true); }
void SimStepHost::Close() { session_.reset(); }
// This and board() dereference the session unchecked, so they may be called only between Open and
// Close. References from them die with the session.
engine::Scene& SimStepHost::scene() { return session_->scene(); }
itemGrid& SimStepHost::board() { return session_->board(); }

// --- the game ---------------------------------------------------------------------------

GameSteps::GameSteps(StepHost& host, std::uint64_t seed, std::int64_t wallClock, std::optional<LevelInfo> levelFile,
                     int startLevel, StepObserver* observer)
    : host_(host),
      seed_(seed),
      wallClock_(wallClock),
      levelFile_(std::move(levelFile)),
      startLevel_(startLevel),
      observer_(observer) {
  // The clock and KeepForSession must be in place before Open, since the game may read the clock
  // while it is built and the tracking manager reads the switch when it starts.
  WallClock::Use(wallClock_);
  RecordingNotificationService::Clear();  // what an earlier run of this process left
  TrackingManager::KeepForSession = true;  // the dumps report the events
  Open();
}

GameSteps::~GameSteps() {
  // The game ends first, while the clock and the level file it may still use exist. LevelFile
  // points into this object's levelFile_ and must not outlive it.
  host_.Close();
  GameController::LevelFile = nullptr;
  TrackingManager::KeepForSession = false;
  WallClock::Reset();
}

// Starts one life of the game, for the constructor and for each reopen. The generator is seeded
// before the host builds anything, so every life begins with the same random sequence. The
// observer is told before the first frame, so it can attach before the game has run at all.
void GameSteps::Open() {
  host_.Close();
  engine::Random::InitState(seed_);
  host_.Open();
  if (observer_ != nullptr) observer_->Opened(host_.scene());
  // The level file and the current level have to be set before the first Step below, which starts
  // the interface that may use them. startLevel counts from 1 and the stored index from 0, so 5
  // becomes index 4; 0 leaves the saved level alone.
  GameController::LevelFile = levelFile_ ? &*levelFile_ : nullptr;
  if (GameData* data = GameData::Instance(); data != nullptr && startLevel_ > 0)
    data->SetCurLevelIndex(startLevel_ - 1);
  startLevel_ = 0;  // a reopen comes back to whatever was saved
  // The first frame starts the interface: the splash, or the editor's level.
  host_.scene().Step();
  closed_ = false;
}

// Carries out one step. Refused means that the step did not fit what was on screen, Unsettled that
// the board was still moving when the time limit ran out; both put the reason in problem.
GameSteps::Outcome GameSteps::Run(const GameStep& step, const std::function<void(const nlohmann::ordered_json&)>& out,
                                  std::string& problem) {
  // This reference is good only until a reopen closes the host. The Reopen case does not touch it
  // after that, and Open asks the host for the new scene.
  engine::Scene& scene = host_.scene();
  switch (step.kind) {
    case GameStep::Kind::Wait: scene.RunFor(step.seconds); return Outcome::Done;
    case GameStep::Kind::Press:
      if (!Press(step.name, problem)) return Outcome::Refused;
      return Outcome::Done;
    case GameStep::Kind::Tap: return Tap(step.i, step.j, problem);
    case GameStep::Kind::Scroll: return Scroll(step.seconds, problem) ? Outcome::Done : Outcome::Refused;
    case GameStep::Kind::Back: Back(); return Outcome::Done;
    case GameStep::Kind::Dump: out(Dump()); return Outcome::Done;
    case GameStep::Kind::Close:
      // The observer hears of the close before the pause changes anything. The scene itself stays
      // alive, so a later dump still has a game to read. closed_ keeps a second close, or the
      // reopen that follows, from pausing again.
      if (observer_ != nullptr) observer_->Closing(scene);
      if (!closed_) PauseGame(true);
      closed_ = true;
      return Outcome::Done;
    case GameStep::Kind::Reopen:
      // The observer needs the old scene, so it is called before the host closes it.
      if (observer_ != nullptr) observer_->Reopening(scene, step.seconds);
      if (!closed_) PauseGame(true);
      // The game goes before the time away passes, as a closed app's does.
      host_.Close();
      // The calendar moves in whole seconds: "reopen 2.9" advances it by 2. It must move before
      // Open, so that the new game starts at the later time.
      wallClock_.Advance(static_cast<std::int64_t>(step.seconds));
      Open();
      return Outcome::Done;
  }
  return Outcome::Done;
}

// Looks for the button by its step name, first in the tutorial overlay, then from the top layer
// down and, within a layer, from the last menu in the list to the first. It clicks the middle of
// the first match through the pointer input and runs one frame to have the click handled. A true
// result means the click was sent, not that this button received it.
bool GameSteps::Press(const std::string& name, std::string& problem) {
  using mProject::CanvasManager;
  std::vector<engine::Button*> buttons;
  // The tutorial overlay sits over every screen while it shows.
  if (const TutorialManager* tutorial = TutorialManager::Instance(); tutorial != nullptr && tutorial->IsShown()) {
    // Here a button only has to be active and have a rectangle. If none matches, the search goes
    // on to the screens below.
    tutorial->gameObject().GetComponentsInChildren<engine::Button>(buttons);
    for (engine::Button* b : buttons) {
      const auto* rect = b->GetComponent<engine::RectTransform>();
      if (!b->gameObject().activeInHierarchy() || rect == nullptr || StepName(b->gameObject().name()) != name) continue;
      host_.scene().Service<engine::PointerInput>().Tap(rect->GetWorldRect().center());
      host_.scene().Step();
      return true;
    }
  }
  for (int layer = mProject::kUILayerCount - 1; layer >= 0; --layer) {
    const auto& shown = CanvasManager::OpenedMenus(static_cast<mProject::eUILayer>(layer));
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      PressableButtons(**it, buttons);
      for (engine::Button* b : buttons) {
        // The name is compared in its short form, so "Level3" finds the object "Level 3". A match
        // without a rectangle has no point to click, and the search continues.
        if (StepName(b->gameObject().name()) != name) continue;
        const auto* rect = b->GetComponent<engine::RectTransform>();
        if (rect == nullptr) continue;
        host_.scene().Service<engine::PointerInput>().Tap(rect->GetWorldRect().center());
        host_.scene().Step();
        return true;
      }
    }
  }
  // The search went through every open menu, but the message lists the pressable buttons of the
  // front one only.
  const mProject::BaseUIMenu* front = CanvasManager::GetCurrentMenu();
  std::string names;
  if (front != nullptr) {
    PressableButtons(*front, buttons);
    for (const engine::Button* b : buttons) names += (names.empty() ? "" : ", ") + StepName(b->gameObject().name());
  }
  problem = "no button '" + name + "' to press; the front screen " +
            (front != nullptr ? "'" + front->UIIdentifier + "' shows: " + (names.empty() ? "none" : names) : "is none");
  return false;
}

// Checks that a level is running and the cell exists before it waits, so a hopeless tap is refused
// at once and uses no game time. Only the upper bounds are tested, because Parse has already
// turned negative cells away.
GameSteps::Outcome GameSteps::Tap(int i, int j, std::string& problem) {
  itemGrid& board = host_.board();
  if (!GameController::IsPlaying || board.nodes.empty()) {
    const mProject::BaseUIMenu* front = mProject::CanvasManager::GetCurrentMenu();
    problem = "no level is being played; the front screen is " + (front != nullptr ? "'" + front->UIIdentifier + "'" : std::string("none"));
    return Outcome::Refused;
  }
  if (i >= board.row || j >= board.column) {
    problem = "cell (" + std::to_string(i) + "," + std::to_string(j) + ") is off the board of " +
              std::to_string(board.row) + " x " + std::to_string(board.column);
    return Outcome::Refused;
  }
  // A player taps once the board has settled and the start or finish banner,
  // which covers it, has gone.
  const auto ready = [&board] {
    return board.IsSettled() && !board.IsTutorialPending() &&
           mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIStartAnimFinshPopup) == nullptr;
  };
  // Runs frames until the condition holds or kSettleSeconds of game time have passed. The message
  // spells out the 120 s, so the two have to change together.
  if (!host_.scene().RunUntil(ready, kSettleSeconds)) {
    problem = "the board did not settle within 120 s of game time";
    return Outcome::Unsettled;
  }
  const Node* cell = board.GetNode(i, j);
  const engine::Camera* camera = engine::Camera::MainOf(host_.scene());
  // The cell's world position goes through the main camera to a screen point, so the click takes
  // the same way as a player's. Without a node or a camera no click is sent, but a frame still
  // runs and the step counts as done.
  if (cell != nullptr && camera != nullptr) {
    const engine::Vec3 at = camera->WorldToScreenPoint(cell->transform().position());
    host_.scene().Service<engine::PointerInput>().Tap({at.x, at.y});
  }
  host_.scene().Step();
  return Outcome::Done;
}

bool GameSteps::Scroll(double position, std::string& problem) {
  StoryMenu* map = StoryMenu::Instance;
  if (map == nullptr || map->Scroll == nullptr || !map->gameObject().activeInHierarchy()) {
    const mProject::BaseUIMenu* front = mProject::CanvasManager::GetCurrentMenu();
    problem = "no level map is shown; the front screen is " +
              (front != nullptr ? "'" + front->UIIdentifier + "'" : std::string("none"));
    return false;
  }
  // Setting the position alone would leave movement from an earlier scroll in force, so it is
  // stopped before the frames run.
  map->Scroll->SetVerticalNormalizedPosition(static_cast<float>(position));
  map->Scroll->StopMovement();
  // One frame brings the segments in view on, the next starts what they hold.
  host_.scene().Step();
  host_.scene().Step();
  return true;
}

void GameSteps::Back() {
  engine::Scene& scene = host_.scene();
  scene.RunFor(kBackKeyGap);
  engine::PointerInput& input = scene.Service<engine::PointerInput>();
  // Key down and key up are handled in separate frames, so the game sees the key held for one
  // whole frame and released in the next.
  input.KeyDown(engine::KeyCode::Escape);
  scene.Step();
  input.KeyUp(engine::KeyCode::Escape);
  scene.Step();
}

// --- the dump ---------------------------------------------------------------------------

namespace {
// The shown in-level step and the cells of the items it highlights, or null.
nlohmann::ordered_json TutorialJson(const itemGrid& board) {
  const TutorialManager* tutorial = TutorialManager::Instance();
  // No manager and no step both come out as None and give null, which means that tutorial is not
  // null further down.
  const TutorialState step = tutorial != nullptr ? tutorial->InGameStep() : TutorialState::None;
  if (step == TutorialState::None) return nullptr;
  // Each cell is written as [i, j]. Items that are gone or no longer sit on a node are left out.
  nlohmann::ordered_json cells = nlohmann::ordered_json::array();
  for (const Item* item : board.ListTutorialItems)
    if (item != nullptr && item->node != nullptr) cells.push_back({item->node->i, item->node->j});
  // A booster step first waits for its button on the display.
  const InGameTutorial1* view = tutorial->inGameTutorial1;
  const InGameBoosterItem* button = view != nullptr ? view->boosterButton : nullptr;
  return {{"step", TutorialStateName(step)},
          {"cells", cells},
          {"button", button != nullptr ? nlohmann::ordered_json(button->gameObject().name()) : nlohmann::ordered_json(nullptr)}};
}
}  // namespace

// Collects the state into one object whose members keep the order of insertion. It runs no frames,
// but it clears the recorded sound calls, so a second dump right after it lists no sounds.
nlohmann::ordered_json GameSteps::Dump() {
  using mProject::CanvasManager;
  using nlohmann::ordered_json;
  engine::Scene& scene = host_.scene();
  ordered_json out;
  out["time"] = scene.time().time;
  ordered_json screens = ordered_json::array();
  for (int layer = 0; layer < mProject::kUILayerCount; ++layer)
    for (const mProject::BaseUIMenu* m : CanvasManager::OpenedMenus(static_cast<mProject::eUILayer>(layer)))
      screens.push_back({{"path", m->UIIdentifier}, {"layer", layer}});
  out["screens"] = screens;
  const mProject::BaseUIMenu* front = CanvasManager::GetCurrentMenu();
  out["front"] = front != nullptr ? ordered_json(front->UIIdentifier) : ordered_json(nullptr);
  ordered_json buttons = ordered_json::array();
  // Texts are keyed by object name: when two active texts share a name, the later one replaces the
  // earlier. Buttons are a list and keep repeated names.
  ordered_json texts = ordered_json::object();
  if (front != nullptr) {
    std::vector<engine::Button*> pressable;
    PressableButtons(*front, pressable);
    for (const engine::Button* b : pressable) buttons.push_back(StepName(b->gameObject().name()));
    std::vector<engine::Text*> shown;
    front->gameObject().GetComponentsInChildren<engine::Text>(shown);
    for (const engine::Text* t : shown)
      if (t->gameObject().activeInHierarchy()) texts[t->gameObject().name()] = t->text;
  }
  out["buttons"] = buttons;
  out["texts"] = texts;
  // A first start has stored nothing yet: the record it will store.
  std::string stored = engine::PlayerPrefs::GetString(GameData::kPrefsKey);
  if (stored.empty() && GameData::Instance() != nullptr) stored = engine::JsonRecord::ToJson(GameData::Instance()->Data);
  // Parsing with exceptions turned off marks unreadable text as discarded, and the dump then shows
  // null for progress instead of failing.
  ordered_json progress = ordered_json::parse(stored, nullptr, false);
  out["progress"] = progress.is_discarded() ? ordered_json(nullptr) : progress;
  out["tutorial"] = TutorialJson(host_.board());
  out["board"] = GameController::IsPlaying && !host_.board().nodes.empty() ? SimSession::BoardJson(host_.board())
                                                                            : ordered_json(nullptr);
  ordered_json sounds = ordered_json::array();
  if (engine::RecordingAudioBackend* audio = scene.Service<engine::Audio>().recording()) {
    // Only Play calls are reported, but ClearLog drops the other kinds too, so the next dump
    // starts from an empty log.
    for (std::size_t k = 0; k < audio->callCount(); ++k)
      if (const engine::AudioCall& c = audio->call(k); c.kind == engine::AudioCallKind::Play) sounds.push_back(c.clip);
    audio->ClearLog();
  }
  out["sounds"] = sounds;
  SessionTracking* events = TrackingManager::Instance() != nullptr ? TrackingManager::Instance()->session() : nullptr;
  out["events"] = events != nullptr ? events->Take() : ordered_json::array();
  ordered_json notifications = ordered_json::array();
  for (const ScheduledNotification& n : RecordingNotificationService::Pending())
    notifications.push_back({{"id", n.id}, {"title", n.title}, {"text", n.text}, {"fire", WallClock::Iso8601(n.fireUnixSeconds)}});
  out["notifications"] = notifications;
  out["wheel"] = WheelJson();
  out["rankings"] = RankingsJson();
  return out;
}
