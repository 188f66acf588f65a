// meadow-sim: the game without a window. Commands:
//   show (--level N | --level-file PATH) [--seed S]
//       start a level and print the board as JSON once taps are accepted
//   play (--level N | --level-file PATH) [--seed S] [--boosters rocket,bomb,disc] [--coins N]
//        --taps "STEP;STEP;..."
//       apply the steps in order, each once the board has settled, and print the
//       JSON of show plus "taps": per tap i, j, accepted (a move was spent),
//       created (the ITEM_TYPE of the power-up the tap's own group made in the
//       tapped cell, 0: none; never one that fell there) and score (the level
//       score once that tap has settled); a tap on a power-up fires it. A
//       step is a tap "i,j", an in-level booster aimed at a cell ("hammer@i,j",
//       "boulder@i,j", "tornado@i,j", "reset@i,j"; its entry also names the
//       booster) or "buy5", the out-of-moves offer's buy button. Boosters the
//       run uses are granted when the stock is short; --coins sets the coins
//       first. A won level runs to its win screen.
//   session [--seed S] [--wall-clock ISO8601] [--level-file PATH] (--steps "..." | --steps-file FILE)
//           [--record FILE] [--ads none|house|fill] [--backend URL [--social-token-file F]]
//   session --replay FILE [--steps "..." | --steps-file FILE]
//       the whole game as a player drives it (see game_steps.h); every dump
//       step prints one JSON line. --record writes every input of the run with
//       its frame (input_recording.h); --replay plays such a file back on the
//       game it started from (seed, calendar, level, level file and the
//       store as they were, in memory), then carries out the steps.
//       --backend URL: the game backend to sign in to (none by default: no
//       network); each answer arrives in the frame after its request.
//       --social-token-file F: a social access token (as meadow-backend
//       add-user prints it) that the next social login uses.
//   map --out DIR
//       write the level map's zone blocks (Zone0.json ..) into DIR
//   tables --out DIR
//       write the shipped tables (BlockConfigInfo, BgConfigInfor, StartBoosterInfo, TargetData,
//       TutorialInfo, PopupContent, LevelRef) into DIR
//   import-sheet, export-sheet: a table from and to its designers' sheet (sheet_commands.h)
//   new-level --rows R --cols C --moves M [--seed S] [--goal COLOR:AMOUNT ...] --out PATH
//       write a box-only level with random boxes
//   bot (--level N | --levels A-B | --level-file PATH) [--plays K] [--seed S] [--jobs J]
//       [--policy random|greedy]
//       play each level K times without boosters and print per level its
//       wins, win rate, stars, means of moves left, score and taps, and the
//       stuck plays (see level_bot.h)
//   design-levels [--levels A-B] [--jobs J] [--out DIR] [--docs DIR]
//       design, lay out and fit with the bot every level of the range the
//       tutorials do not own, and draw docs/levels.md and docs/difficulty.png
//   levels-check [--levels A-B] [--jobs J]
//       measure the shipped levels with the bot; exit 1 naming any out of
//       bounds (see level_designer.h)
//   prefs get KEY
//       print the stored value of KEY (exit 1 when there is none)
// Every command takes --data-dir DIR: the game's persistent data (preference
// store and files) lives on disk in DIR; without it, in memory. The runner's
// own switches (the start banner's) stay out of that store.
// A level file is a regular file within engine::Resources::kMaxFileBytes with
// a board of at most LevelInfo::kMaxSide a side (LevelInfo::Validate).
// Exit status: 0 done, 1 bad input (one line on stderr names it), 2 bad usage,
// 3 the board did not settle within 120 s of game time around a tap (named),
// 4 a step could not be carried out (named, with what was there instead).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <optional>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "board/item_grid.h"
#include "progress/game_data.h"
#include "config_tables/default_tables.h"
#include "config_tables/sheet_tables.h"
#include "config_tables/target_data.h"
#include "engine/data_folder.h"
#include "engine/player_prefs.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "game_steps.h"
#include "input_recorder.h"
#include "input_recording.h"
#include "input_replayer.h"
#include "level_bot.h"
#include "level_designer.h"
#include "menus/zone_layout.h"
#include "scratch_data_folder.h"
#include "sheet_commands.h"
#include "services/ads_manager.h"
#include "board/game_controller.h"
#include "sim_session.h"
#include "engine/http_client.h"
#include "rankings/ranking_manager.h"
#include "rankings/social_network.h"

namespace {

struct Args {
  std::string command;
  std::vector<std::string> positional;
  std::map<std::string, std::vector<std::string>> options;

  bool Has(const std::string& k) const { return options.count(k) > 0; }
  std::string Get(const std::string& k, const std::string& fallback = "") const {
    const auto it = options.find(k);
    return it == options.end() || it->second.empty() ? fallback : it->second.back();
  }
};

const char* UsageText() {
  static const std::string text =
      "usage: meadow-sim show (--level N | --level-file PATH) [--seed S]\n"
      "       meadow-sim play (--level N | --level-file PATH) [--seed S] [--boosters rocket,bomb,disc]\n"
      "                       [--coins N] --taps \"STEP;STEP;...\"   STEP: i,j | hammer@i,j | boulder@i,j |\n"
      "                       tornado@i,j | reset@i,j | buy5\n"
      "       meadow-sim session [--tutorials on|off] [--seed S] [--wall-clock 2026-01-01T00:00:00Z] [--level-file PATH]\n"
      "                       [--ads none|house|fill] [--backend http://127.0.0.1:8765 [--social-token-file FILE]]\n"
      "                       (--steps \"STEP; ...\" | --steps-file FILE)   STEP: wait S | press NAME |\n"
      "                       tap I,J | back | dump | close | reopen S   [--record FILE]\n"
      "       meadow-sim session --replay FILE [--steps \"STEP; ...\" | --steps-file FILE]\n"
      "       meadow-sim bot (--level N | --levels A-B | --level-file PATH) [--plays K] [--seed S] [--jobs J]\n"
      "                       [--policy random|greedy]\n"
      "       meadow-sim tables --out DIR\n"
      "       meadow-sim map --out DIR\n"
      "       meadow-sim import-sheet --table NAME (--csv FILE | --doc KEY --sheet ID [--host HOST]) [--out DIR]\n"
      "       meadow-sim export-sheet --table NAME [--list Items|ItemsOvers] [--from DIR]\n"
      "       meadow-sim new-level --rows R --cols C --moves M [--seed S] [--goal COLOR:AMOUNT] --out PATH\n"
      "       meadow-sim design-levels [--levels A-B] [--jobs J] [--out DIR] [--docs DIR]\n"
      "       meadow-sim levels-check [--levels A-B] [--jobs J]\n"
      "       meadow-sim prefs get KEY\n"
      "every command also takes --data-dir DIR (default: in memory); --help prints this\n"
      "a level file: a regular file of at most " +
      std::to_string(engine::Resources::kMaxFileBytes >> 20) + " MiB, a board of at most " +
      std::to_string(LevelInfo::kMaxSide) + " x " + std::to_string(LevelInfo::kMaxSide) + "\n";
  return text.c_str();
}

int Usage(const std::string& why) {
  std::cerr << "meadow-sim: " << why << "\n" << UsageText();
  return 2;
}

bool ParseInt(const std::string& text, long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text << "\n";
  return static_cast<bool>(out);
}

// Reads the level the options name and starts it in the session; 0 when it
// runs, else the exit status (the problem already printed).
int StartLevel(const Args& args, SimSession& session) {
  long long seed = 1;
  if (args.Has("--seed") && !ParseInt(args.Get("--seed"), seed)) return Usage("--seed needs a number");
  std::string problem;
  std::optional<LevelInfo> level;
  long long number = 1;
  if (args.Has("--level-file")) {
    level = SimSession::ReadLevelFile(args.Get("--level-file"), problem);
  } else if (args.Has("--level")) {
    if (!ParseInt(args.Get("--level"), number) || number < 1) return Usage("--level needs a level number");
    level = SimSession::ReadLevelAsset(static_cast<int>(number), problem);
  } else {
    return Usage(args.command + " needs --level or --level-file");
  }
  if (!level) {
    std::cerr << problem << "\n";
    return 1;
  }
  if (!session.Start(*level, static_cast<int>(number), static_cast<std::uint64_t>(seed))) {
    std::cerr << "level did not become ready for taps within 30 s of game time\n";
    return 1;
  }
  return 0;
}

int Show(const Args& args) {
  SimSession session;  // the scene must exist to read the tables
  if (const int status = StartLevel(args, session); status != 0) return status;
  std::cout << session.BoardJson().dump() << "\n";
  return 0;
}

// One step of play's --taps: a tap, a booster aimed at a cell, or buy5.
struct Step {
  BOOSTER_TYPE booster = BOOSTER_TYPE::NONE;  // NONE: a plain tap
  bool buy5 = false;
  int i = 0;
  int j = 0;
  std::string text;  // as written, for messages
};

constexpr std::pair<const char*, BOOSTER_TYPE> kBoosterSteps[] = {{"hammer", BOOSTER_TYPE::SINGLE_BREAKER},
                                                                  {"boulder", BOOSTER_TYPE::COLUMN_BREAKER},
                                                                  {"tornado", BOOSTER_TYPE::ROW_BREAKER},
                                                                  {"reset", BOOSTER_TYPE::RESET_BREAKER}};

const char* BoosterStepName(BOOSTER_TYPE type) {
  for (const auto& [name, booster] : kBoosterSteps)
    if (booster == type) return name;
  return "";
}

// "i,j;hammer@i,j;buy5;..." into steps; false when malformed. An empty text is no steps.
bool ParseSteps(const std::string& text, std::vector<Step>& steps) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(';', at), text.size());
    Step step;
    step.text = text.substr(at, end - at);
    at = end + 1;
    if (step.text == "buy5") {
      step.buy5 = true;
      steps.push_back(step);
      continue;
    }
    std::string cell = step.text;
    if (const std::size_t sign = cell.find('@'); sign != std::string::npos) {
      const std::string name = cell.substr(0, sign);
      for (const auto& [known, booster] : kBoosterSteps)
        if (name == known) step.booster = booster;
      if (step.booster == BOOSTER_TYPE::NONE) return false;
      cell = cell.substr(sign + 1);
    }
    const std::size_t comma = cell.find(',');
    long long i = 0, j = 0;
    if (comma == std::string::npos || !ParseInt(cell.substr(0, comma), i) || !ParseInt(cell.substr(comma + 1), j) ||
        i < 0 || j < 0 || i > 1000 || j > 1000)
      return false;
    step.i = static_cast<int>(i);
    step.j = static_cast<int>(j);
    steps.push_back(step);
  }
  return true;
}

// --boosters rocket,bomb,disc into the board's pre-level flags.
bool ParseStartBoosters(const std::string& text, std::vector<bool>& flags) {
  static constexpr const char* kNames[] = {"rocket", "bomb", "disc"};
  flags.assign(3, false);
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(',', at), text.size());
    const std::string name = text.substr(at, end - at);
    bool known = false;
    for (std::size_t k = 0; k < 3; ++k)
      if (name == kNames[k]) flags[k] = known = true;
    if (!known) return false;
    at = end + 1;
  }
  return true;
}

// The stock a run spends, granted when the saved data holds less.
void GrantStock(const std::vector<bool>& startBoosters, const std::vector<Step>& steps) {
  GameData& data = *GameData::Instance();
  const auto atLeast = [](int have, int need, auto set) {
    if (have < need) set(need);
  };
  const auto count = [&steps](BOOSTER_TYPE type) {
    return static_cast<int>(std::count_if(steps.begin(), steps.end(), [type](const Step& s) { return s.booster == type; }));
  };
  atLeast(data.NumberOfBeginRocket(), startBoosters[0] ? 1 : 0, [&](int v) { data.SetNumberOfBeginRocket(v); });
  atLeast(data.NumberOfBombBreaker(), startBoosters[1] ? 1 : 0, [&](int v) { data.SetNumberOfBombBreaker(v); });
  atLeast(data.NumberOfRainBowBreaker(), startBoosters[2] ? 1 : 0, [&](int v) { data.SetNumberOfRainBowBreaker(v); });
  atLeast(data.NumberOfSingleBreaker(), count(BOOSTER_TYPE::SINGLE_BREAKER),
          [&](int v) { data.SetNumberOfSingleBreaker(v); });
  atLeast(data.NumOfColumnBreaker(), count(BOOSTER_TYPE::COLUMN_BREAKER), [&](int v) { data.SetNumOfColumnBreaker(v); });
  atLeast(data.NumOfRowBreaker(), count(BOOSTER_TYPE::ROW_BREAKER), [&](int v) { data.SetNumOfRowBreaker(v); });
  atLeast(data.NumberOfResetBreaker(), count(BOOSTER_TYPE::RESET_BREAKER),
          [&](int v) { data.SetNumberOfResetBreaker(v); });
}

int Play(const Args& args) {
  constexpr double kSettleSeconds = 120.0;
  std::vector<Step> steps;
  if (!args.Has("--taps")) return Usage("play needs --taps \"i,j;i,j;...\"");
  if (!ParseSteps(args.Get("--taps"), steps))
    return Usage("--taps is \"STEP;STEP;...\" with STEP i,j, hammer@i,j, boulder@i,j, tornado@i,j, reset@i,j or buy5 "
                 "(rows and columns from 0)");
  std::vector<bool> startBoosters(3, false);
  if (args.Has("--boosters") && !ParseStartBoosters(args.Get("--boosters"), startBoosters))
    return Usage("--boosters is a list of rocket, bomb and disc, separated by commas");
  long long coins = -1;
  if (args.Has("--coins") && (!ParseInt(args.Get("--coins"), coins) || coins < 0 || coins > 1'000'000'000))
    return Usage("--coins needs a number from 0 to 1000000000");
  SimSession session;
  GrantStock(startBoosters, steps);
  if (coins >= 0) GameData::Instance()->SetCoin(static_cast<int>(coins));
  session.board().UseStartBoosters = startBoosters;
  if (const int status = StartLevel(args, session); status != 0) return status;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const Step& step = steps[k];
    if (!step.buy5 && (step.i >= session.board().row || step.j >= session.board().column))
      return Usage("tap " + std::to_string(k + 1) + " (" + step.text + ") is off the board");
  }
  if (!session.Settle(kSettleSeconds)) {
    std::cerr << "the board did not settle within 120 s of game time before tap 1\n";
    return 3;
  }
  nlohmann::ordered_json results = nlohmann::ordered_json::array();
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const Step& step = steps[k];
    const std::string where = "tap " + std::to_string(k + 1) + " (" + step.text + ")";
    if (step.buy5) {
      std::string front;
      const int movesBefore = session.board().moveLeft;
      if (!session.BuyFiveMoves(kSettleSeconds, front)) {
        if (!front.empty() || session.board().IsSettled()) {
          std::cerr << where << ": no out-of-moves offer to buy from; the front screen is "
                    << (front.empty() ? "none" : front) << "\n";
          return 4;
        }
        std::cerr << where << ": the board did not settle within 120 s of game time\n";
        return 3;
      }
      results.push_back({{"step", "buy5"},
                         {"accepted", session.board().moveLeft > movesBefore},
                         {"score", session.board().Score()}});
      continue;
    }
    SimSession::TapResult result;
    bool settled = false;
    if (step.booster == BOOSTER_TYPE::NONE) {
      settled = session.Tap(step.i, step.j, result, kSettleSeconds);
    } else {
      bool armed = false;
      settled = session.UseBooster(step.booster, step.i, step.j, result, kSettleSeconds, armed);
      if (!armed) {
        std::cerr << where << ": no " << BoosterStepName(step.booster) << " in stock\n";
        return 4;
      }
    }
    if (!settled) {
      std::cerr << where << ": the board did not settle within 120 s of game time\n";
      return 3;
    }
    nlohmann::ordered_json entry = SimSession::TapJson(result);
    if (step.booster != BOOSTER_TYPE::NONE) entry["booster"] = BoosterStepName(step.booster);
    results.push_back(entry);
  }
  nlohmann::ordered_json out = session.BoardJson();
  out["taps"] = results;
  std::cout << out.dump() << "\n";
  return 0;
}

int Session(const Args& args) {
  const bool replaying = args.Has("--replay");
  if (replaying && args.Has("--record")) return Usage("--record and --replay exclude each other");
  if (replaying)
    for (const char* fixed : {"--seed", "--wall-clock", "--level-file", "--data-dir"})
      if (args.Has(fixed)) return Usage(std::string(fixed) + " comes from the recording with --replay");
  long long seed = 1;
  if (args.Has("--seed") && !ParseInt(args.Get("--seed"), seed)) return Usage("--seed needs a number");
  if (args.Has("--tutorials")) {
    const std::string tutorials = args.Get("--tutorials");
    if (tutorials != "on" && tutorials != "off") return Usage("--tutorials is on or off");
    // Recordings do not carry the switch yet: a replay would play another game.
    if (tutorials == "on" && (args.Has("--record") || args.Has("--replay")))
      return Usage("--tutorials on excludes --record and --replay");
    GameController::DefaultUseTutorial = tutorials == "on";
  }
  const std::string wallText = args.Get("--wall-clock", "2026-01-01T00:00:00Z");
  const auto wallClock = GameSteps::ParseWallClock(wallText);
  if (!wallClock) return Usage("--wall-clock is a UTC time like 2026-05-01T08:00:00Z");
  std::string text;
  if (args.Has("--steps-file")) {
    std::ifstream in(args.Get("--steps-file"), std::ios::binary);
    if (!in) {
      std::cerr << args.Get("--steps-file") << ": cannot read the file\n";
      return 1;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    std::replace(text.begin(), text.end(), '\n', ';');
  } else if (args.Has("--steps")) {
    text = args.Get("--steps");
  } else if (!replaying) {
    return Usage("session needs --steps \"STEP; STEP; ...\" or --steps-file FILE");
  }
  std::string problem;
  const auto steps = GameSteps::Parse(text, problem);
  if (!steps) return Usage(problem);
  std::optional<LevelInfo> level;
  std::optional<InputRecording> recording;
  std::optional<ScratchDataFolder> scratch;  // a replay's data, outliving its game
  if (replaying) {
    const std::string file = args.Get("--replay");
    recording = InputRecording::Read(file, problem);
    auto recorded = recording ? InputReplayer::RecordedLevel(*recording, file, problem) : std::nullopt;
    if (!recorded) {
      std::cerr << problem << "\n";
      return 1;
    }
    level = std::move(*recorded);
    if (recording->persistent) scratch.emplace();
    if (!InputReplayer::UseRecordedData(*recording, file, problem)) {
      std::cerr << problem << "\n";
      return 1;
    }
  } else if (args.Has("--level-file")) {
    level = SimSession::ReadLevelFile(args.Get("--level-file"), problem);
    if (!level) {
      std::cerr << problem << "\n";
      return 1;
    }
  }
  if (args.Has("--ads")) {
    const auto ads = AdsManager::ParseBackend(args.Get("--ads"));
    if (!ads) return Usage("--ads is none, house or fill");
    AdsManager::Backend = *ads;
  }
  if (args.Has("--backend")) {
    const std::string url = args.Get("--backend");
    if (!engine::HttpClient::Allowed(url)) return Usage("--backend is an https address, or http on 127.0.0.1");
    RankingManager::BackendAddress = url;
    engine::HttpClient::SetLockstep(true);
  }
  if (args.Has("--social-token-file")) {
    std::ifstream in(args.Get("--social-token-file"), std::ios::binary);
    std::string token;
    if (!in || !std::getline(in, token) || token.empty()) {
      std::cerr << args.Get("--social-token-file") << ": no token in the file\n";
      return 1;
    }
    SocialNetwork::OfferLogin(token);
  }
  std::unique_ptr<InputRecorder> recorder;
  if (args.Has("--record")) {
    InputRecording header;
    header.by = "meadow-sim session";
    header.seed = static_cast<std::uint64_t>(seed);
    header.wallClock = *wallClock;
    if (args.Has("--level-file")) {
      header.levelFile = args.Get("--level-file");
      header.levelText = engine::Resources::ReadFile(*header.levelFile, problem).value_or("");
    }
    if (args.Has("--data-dir")) header.dataDir = args.Get("--data-dir");
    if (args.Has("--ads")) header.ads = args.Get("--ads");
    InputRecorder::SnapshotData(header);
    recorder = std::make_unique<InputRecorder>(args.Get("--record"), header);
    if (!recorder->ok()) {
      std::cerr << recorder->error() << "\n";
      return 1;
    }
  }
  SimStepHost host;
  std::optional<InputReplayer> replayer;
  if (recording) replayer.emplace(*recording, host);
  GameSteps game(host, recording ? recording->seed : static_cast<std::uint64_t>(seed),
                 recording ? recording->wallClock : *wallClock, std::move(level), recording ? recording->level : 0,
                 replayer ? static_cast<StepObserver*>(&*replayer) : recorder.get());
  if (replayer) {
    replayer->Follow(game);
    replayer->RunToEnd();
  }
  const auto print = [](const nlohmann::ordered_json& line) { std::cout << line.dump() << "\n"; };
  int status = 0;
  for (std::size_t k = 0; k < steps->size(); ++k) {
    const GameStep& step = (*steps)[k];
    const GameSteps::Outcome outcome = game.Run(step, print, problem);
    if (outcome == GameSteps::Outcome::Done) continue;
    std::cerr << "step " << k + 1 << " (" << step.text << "): " << problem << "\n";
    status = outcome == GameSteps::Outcome::Unsettled ? 3 : 4;
    break;
  }
  if (recorder) {
    recorder->End(host.scene());
    if (!recorder->ok()) {
      std::cerr << recorder->error() << "\n";
      return status != 0 ? status : 1;
    }
  }
  return status;
}

int Tables(const Args& args) {
  const std::string dir = args.Get("--out");
  if (dir.empty()) return Usage("tables needs --out DIR");
  bool ok = true;
  for (const auto& [file, text] : sheet_tables::Shipped()) {
    std::ofstream out(dir + "/" + file, std::ios::binary | std::ios::trunc);
    out << text;
    ok = ok && static_cast<bool>(out);
  }
  if (!ok) {
    std::cerr << dir << ": cannot write the tables\n";
    return 1;
  }
  return 0;
}

int Map(const Args& args) {
  const std::string dir = args.Get("--out");
  if (dir.empty()) return Usage("map needs --out DIR");
  for (int k = 0; k < ZoneLayout::kZoneCount; ++k) {
    const std::string file = dir + "/Zone" + std::to_string(k) + ".json";
    if (!WriteText(file, engine::JsonRecord::ToJson(ZoneLayout::Build(k), true))) {
      std::cerr << file << ": cannot write the zone block\n";
      return 1;
    }
  }
  return 0;
}

int NewLevel(const Args& args) {
  long long rows = 0, cols = 0, moves = 0, seed = 1;
  if (!ParseInt(args.Get("--rows"), rows) || !ParseInt(args.Get("--cols"), cols) ||
      !ParseInt(args.Get("--moves"), moves) || rows < 1 || cols < 1 || rows > 12 || cols > 12 || moves < 1)
    return Usage("new-level needs --rows and --cols in 1..12 and --moves above 0");
  if (args.Has("--seed") && !ParseInt(args.Get("--seed"), seed)) return Usage("--seed needs a number");
  const std::string out = args.Get("--out");
  if (out.empty()) return Usage("new-level needs --out PATH");
  LevelInfo level;
  level.NumRow = static_cast<int>(rows);
  level.NumCol = static_cast<int>(cols);
  level.NumOfMove = static_cast<int>(moves);
  level.Stars = {static_cast<int>(rows * cols * 10), static_cast<int>(rows * cols * 10),
                 static_cast<int>(rows * cols * 10)};
  const auto goals = args.options.count("--goal") ? args.options.at("--goal") : std::vector<std::string>{};
  for (const std::string& g : goals) {
    const std::size_t colon = g.find(':');
    long long colour = 0, amount = 0;
    if (colon == std::string::npos || !ParseInt(g.substr(0, colon), colour) ||
        !ParseInt(g.substr(colon + 1), amount) || colour < 0 || colour > 4 || amount < 1)
      return Usage("--goal is COLOR:AMOUNT with a colour 0..4");
    level.Targets.push_back({static_cast<int>(amount), static_cast<int>(colour), TARGET_TYPE::ITEM});
  }
  if (level.Targets.size() > 4) return Usage("at most 4 goals");
  // Every cell asks for a random box; the seed only names the variant.
  (void)seed;
  for (long long i = 0; i < rows; ++i) {
    LevelInfoItem r;
    for (long long j = 0; j < cols; ++j) r.Cells.push_back({ITEM_RANDOM, -1, -1, false});
    level.RowItems.push_back(std::move(r));
  }
  if (!WriteText(out, engine::JsonRecord::ToJson(level, true))) {
    std::cerr << out << ": cannot write the level\n";
    return 1;
  }
  return 0;
}

}  // namespace

// A string, or the integer when the key holds one.
int PrefsGet(const Args& args) {
  const std::string& key = args.positional[1];
  const engine::PreferenceStore& store = engine::PlayerPrefs::Store();
  if (!store.HasKey(key)) {
    std::cerr << key << ": no such key\n";
    return 1;
  }
  // A key holds one kind; reading it as the other gives the default back.
  constexpr std::string_view kNotAString = "\x01";
  const std::string text = store.GetString(key, kNotAString);
  if (text != kNotAString)
    std::cout << text << "\n";
  else
    std::cout << store.GetInt(key) << "\n";
  return 0;
}

// --data-dir: the preference store and the game's files on disk in DIR.
int UseDataDir(const Args& args) {
  if (!args.Has("--data-dir")) return 0;
  const std::string dir = args.Get("--data-dir");
  engine::DataFolder::SetPath(dir);
  std::string why;
  if (!engine::DataFolder::Create(&why) || !SimSession::UsePlayerStore(&why)) {
    std::cerr << dir << ": cannot keep the game's data there: " << why << "\n";
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  for (int a = 1; a < argc; ++a)
    if (std::string_view(argv[a]) == "--help") {
      std::cout << UsageText();
      return 0;
    }
  if (argc < 2) return Usage("no command");
  Args args;
  args.command = argv[1];
  int k = 2;
  if (args.command == "prefs") {
    // prefs get KEY: two words before the options.
    for (; k < argc && std::string_view(argv[k]).rfind("--", 0) != 0 && args.positional.size() < 2; ++k)
      args.positional.emplace_back(argv[k]);
    if (args.positional.size() != 2 || args.positional[0] != "get") return Usage("prefs needs: get KEY");
  }
  for (; k < argc; ++k) {
    const std::string key = argv[k];
    if (key.rfind("--", 0) != 0) return Usage("unexpected argument '" + key + "'");
    if (k + 1 >= argc) return Usage(key + " needs a value");
    args.options[key].push_back(argv[++k]);
  }
  engine::Log::SetMinLevel(engine::LogLevel::Warning);
  if (const int failed = UseDataDir(args)) return failed;
  if (args.command == "prefs") return PrefsGet(args);
  if (args.command == "show") return Show(args);
  if (args.command == "play") return Play(args);
  if (args.command == "session") return Session(args);
  if (args.command == "tables") return Tables(args);
  if (args.command == "map") return Map(args);
  if (args.command == "import-sheet") return ImportSheetCommand(args.options, Usage);
  if (args.command == "export-sheet") return ExportSheetCommand(args.options, Usage);
  if (args.command == "new-level") return NewLevel(args);
  std::vector<std::pair<std::string, std::string>> options;
  for (const auto& [key, values] : args.options)
    for (const std::string& v : values) options.emplace_back(key, v);
  if (args.command == "bot") return LevelBot::Command(options);
  if (args.command == "design-levels") return LevelDesigner::DesignCommand(options);
  if (args.command == "levels-check") return LevelDesigner::CheckCommand(options);
  return Usage("unknown command '" + args.command + "'");
}
