/*
 * Runs the two level commands over a range of levels, one level at a time. Both read their options
 * through ReadOptions, which returns 2 on bad usage, and both measure with LevelTuner, send
 * progress and problems to stderr and print one JSON result on stdout. Designing takes each level
 * from its design through tuning to a level file and a report record, and stops with 1 at the
 * first error it cannot work around. Checking writes no files and carries on past bad levels.
 * Levels out of bounds fail a check, but a design run just counts them.
 */
#include "level_designer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "board/game_config.h"
#include "engine/json_record.h"
#include "engine/resources.h"
#include "level_design.h"
#include "level_report.h"
#include "level_tuner.h"
#include "sim_session.h"

namespace {
// An empty out or docs means the option was not given; ReadOptions then fills in the default
// folder.
struct Range {
  int first = 1;
  int last = GameConfig::MaxLevel;
  int jobs = 1;
  std::string out;
  std::string docs;
};

// Digits only, so signs and spaces are refused, and at most six of them, which keeps std::stoi
// within int.
std::optional<int> Number(const std::string& text) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(text);
}

// 0 when the options read, else the exit status (the problem printed).
int ReadOptions(const LevelDesigner::Options& options, const char* command, bool writes, Range& r) {
  const auto usage = [command](const std::string& why) {
    std::cerr << "meadow-sim " << command << ": " << why << "\n";
    return 2;
  };
  for (const auto& [key, value] : options) {
    if (key == "--levels") {
      const auto dash = value.find('-');
      const auto a = dash == std::string::npos ? Number(value) : Number(value.substr(0, dash));
      // A lone number is a range of one level. "5-" leaves an empty second half and "1-2-3" leaves
      // "2-3"; Number refuses both.
      const auto b = dash == std::string::npos ? a : Number(value.substr(dash + 1));
      if (!a || !b || *a < 1 || *b < *a || *b > GameConfig::MaxLevel)
        return usage("--levels needs A-B with 1 <= A <= B <= " + std::to_string(GameConfig::MaxLevel));
      r.first = *a, r.last = *b;
    } else if (key == "--jobs") {
      const auto j = Number(value);
      if (!j || *j < 1 || *j > 64) return usage("--jobs needs 1 to 64");
      r.jobs = *j;
    } else if (writes && key == "--out") {
      r.out = value;
    } else if (writes && key == "--docs") {
      r.docs = value;
    } else if (key != "--data-dir") {
      // With writes false, --out and --docs also end up here. --data-dir is accepted but not read
      // in this function.
      return usage("unknown option " + key);
    }
  }
  const std::filesystem::path assets(engine::Resources::Root());
  if (r.out.empty()) r.out = (assets / "Level").string();
  if (r.docs.empty()) r.docs = (assets.parent_path() / "docs").string();
  return 0;
}

bool AssetExists(int level) {
  return std::filesystem::is_regular_file(engine::Resources::FilePath(LevelInfo::ResourcePath(level)));
}
}  // namespace

int LevelDesigner::DesignCommand(const Options& options) {
  Range r;
  if (const int status = ReadOptions(options, "design-levels", true, r)) return status;
  std::error_code ec;
  // The error code keeps this from throwing; if the folder cannot be made, opening the first level
  // file in it fails and ends the run.
  std::filesystem::create_directories(r.out, ec);
  std::filesystem::create_directories(r.docs, ec);
  std::vector<LevelReport::Entry> entries;
  // Keeps the earlier records of levels outside the range; those inside are left out because the
  // loop adds fresh ones, which would otherwise be duplicates.
  for (LevelReport::Entry& e : LevelReport::Read(r.docs + "/levels.json"))
    if (e.level < r.first || e.level > r.last) entries.push_back(std::move(e));
  const auto started = std::chrono::steady_clock::now();
  int outside = 0;
  for (int n = r.first; n <= r.last; ++n) {
    const auto t0 = std::chrono::steady_clock::now();
    std::string problem;
    if (LevelDesign::OwnedByTutorials(n)) {
      // An absent tutorial level is recorded as missing and the run goes on, while one that exists
      // but cannot be read ends the command.
      if (!AssetExists(n)) {
        LevelReport::Entry missing;
        missing.level = n;
        missing.source = "missing";
        entries.push_back(missing);
        std::fprintf(stderr, "level %d: tutorial level, not shipped yet\n", n);
        continue;
      }
      const auto level = SimSession::ReadLevelAsset(n, problem);
      if (!level) {
        std::cerr << problem << "\n";
        return 1;
      }
      const LevelTuner::Measure m = LevelTuner::MeasureLevel(*level, n, r.jobs);
      outside += LevelTuner::InBounds(m) ? 0 : 1;
      entries.push_back(LevelReport::Describe(n, *level, m, "tutorial"));
      std::fprintf(stderr, "level %d: tutorial, greedy %.2f random %.2f %s\n", n, m.greedy, m.random,
                   LevelTuner::Problem(m).c_str());
      // This skips the write at the end of the loop body, so a tutorial record reaches disk with
      // the next designed level or the final write.
      continue;
    }
    LevelDesign design = LevelDesign::ForLevel(n);
    LevelTuner::Tuned tuned;
    if (!LevelTuner::Tune(design, r.jobs, tuned, problem)) {
      // The kind of failure is told by how the message ends, so text added after kNoWinnableLayout
      // would turn this fallback into a hard stop.
      if (!problem.ends_with(LevelTuner::kNoWinnableLayout)) {
        std::cerr << problem << "\n";
        return 1;
      }
      // Families the bot cannot beat here give way to boxes (on a teaching
      // level the suite's family check then fails).
      std::cerr << problem << "; boxes only\n";
      design.families.clear();
      // A level whose goals were all obstacles has none left once its families go. At most one
      // colour has weight 0, so colour 1 is on the board whenever colour 0 is not: level 15 drops
      // colour 0 and gets 12 boxes of colour 1.
      if (design.boxGoals.empty()) design.boxGoals.push_back({12, design.weights[0] > 0 ? 0 : 1, TARGET_TYPE::ITEM});
      if (!LevelTuner::Tune(design, r.jobs, tuned, problem)) {
        std::cerr << problem << "\n";
        return 1;
      }
    }
    const std::string file = r.out + "/LevelInfo" + std::to_string(n) + ".json";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << engine::JsonRecord::ToJson(tuned.level, true) << "\n";
    // A stream that failed to open ignores what is sent to it, so this one test also catches a
    // file that could not be opened.
    if (!out) {
      std::cerr << file << ": cannot write the level\n";
      return 1;
    }
    outside += LevelTuner::InBounds(tuned.measure) ? 0 : 1;
    LevelReport::Entry e = LevelReport::Describe(n, tuned.level, tuned.measure, "designed");
    // The design's shape name goes first, with whatever shape text Describe gave in brackets after
    // it.
    if (!design.shape.empty()) e.shape = design.shape + (e.shape.empty() ? "" : " (" + e.shape + ")");
    entries.push_back(std::move(e));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::fprintf(stderr, "level %d: moves %d greedy %.2f (aim %.2f) random %.2f scale %.2f %.1fs %s\n", n,
                 tuned.level.NumOfMove, tuned.measure.greedy, design.aim, tuned.measure.random, tuned.scale, seconds,
                 LevelTuner::Problem(tuned.measure).c_str());
    // The records so far, so that a stopped run keeps what it measured.
    if (!LevelReport::Write(entries, r.docs, problem)) {
      std::cerr << problem << "\n";
      return 1;
    }
  }
  std::string problem;
  // Needed even though the loop writes too: a range such as 1-6 holds only tutorial levels, which
  // skip the write there.
  if (!LevelReport::Write(entries, r.docs, problem)) {
    std::cerr << problem << "\n";
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The level count is the size of the range, so missing tutorial levels are included.
  std::cout << nlohmann::ordered_json{{"levels", r.last - r.first + 1}, {"outside", outside}, {"seconds", seconds}}.dump()
            << "\n";
  return 0;
}

// Goes through the whole range whatever it finds, so one run reports every bad level; the exit
// status is settled at the end.
int LevelDesigner::CheckCommand(const Options& options) {
  Range r;
  if (const int status = ReadOptions(options, "levels-check", false, r)) return status;
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  nlohmann::ordered_json outside = nlohmann::ordered_json::array();
  for (int n = r.first; n <= r.last; ++n) {
    std::string problem;
    const auto level = SimSession::ReadLevelAsset(n, problem);
    if (!level) {
      std::cerr << "level " << n << ": " << problem << "\n";
      // An unreadable level is listed in outside alone, as there is no measure to put in levels.
      outside.push_back(n);
      continue;
    }
    const LevelTuner::Measure m = LevelTuner::MeasureLevel(*level, n, r.jobs);
    // An empty text means the level is within bounds; the same test sets ok below.
    const std::string why = LevelTuner::Problem(m);
    if (!why.empty()) {
      std::cerr << "level " << n << ": " << why << "\n";
      outside.push_back(n);
    }
    levels.push_back({{"level", n}, {"greedy", m.greedy}, {"random", m.random}, {"stuck", m.stuck}, {"ok", why.empty()}});
  }
  std::cout << nlohmann::ordered_json{{"levels", levels}, {"outside", outside}}.dump() << "\n";
  return outside.empty() ? 0 : 1;
}
