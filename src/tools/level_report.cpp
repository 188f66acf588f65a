#include "level_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "board/board_enum_names.h"
#include "board/game_config.h"
#include "engine/png_codec.h"
#include "engine/texture_2d.h"
#include "level_family.h"

namespace {
constexpr const char* kColourNames[] = {"blue", "green", "yellow", "pink", "red"};

std::string Fixed(double v, int digits = 2) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

std::string OverName(int over) {
  switch (static_cast<WAFFLE_TYPE>(over)) {
    case WAFFLE_TYPE::WAFFLE_1: return "waffle";
    case WAFFLE_TYPE::Spider: return "spider";
    case WAFFLE_TYPE::SpiderWeb: return "spider web";
    default: return "over-layer " + std::to_string(over);
  }
}

// Straight lines and dots on the chart; y grows upwards.
void Line(engine::Texture2D& t, int x0, int y0, int x1, int y1, const engine::Color& c) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    t.SetPixel(x0, y0, c);
    t.SetPixel(x0, y0 + 1, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}
void Dot(engine::Texture2D& t, int x, int y, const engine::Color& c) {
  for (int a = -2; a <= 2; ++a)
    for (int b = -2; b <= 2; ++b) t.SetPixel(x + a, y + b, c);
}
}  // namespace

LevelReport::Entry LevelReport::Describe(int number, const LevelInfo& level, const LevelTuner::Measure& m,
                                         const std::string& source) {
  Entry e;
  e.level = number;
  e.source = source;
  if (const int k = LevelFamily::TaughtOn(number); k >= 0 && source == "designed")
    e.teaches = LevelFamily::All()[static_cast<std::size_t>(k)].name;
  e.rows = level.NumRow;
  e.cols = level.NumCol;
  e.moves = level.NumOfMove;
  for (const int w : level.ItemsWeight) e.colours += w > 0 ? 1 : 0;
  for (const ItemTargetInfo& g : level.Targets) {
    std::string text = std::to_string(g.TargetAmount) + " ";
    if (g.TargetType == TARGET_TYPE::ITEM || g.TargetType == TARGET_TYPE::ICECOLOR)
      text += std::string(kColourNames[std::clamp(g.Color, 0, 4)]) + " ";
    text += TargetTypeName(g.TargetType);
    e.goals.push_back(text);
  }
  std::map<std::string, int> counts;
  int holes = 0;
  for (const LevelInfoItem& row : level.RowItems)
    for (const CellBoardInfo& c : row.Cells) {
      if (c.SlotIndex == -1) ++holes;
      if (c.SlotIndex > REDBOX || c.SlotIndex == BLANK) {
        if (c.SlotIndex != BLANK) ++counts[ItemTypeName(static_cast<ITEM_TYPE>(c.SlotIndex))];
      }
      if (c.Over1Index >= 1) ++counts[OverName(c.Over1Index)];
      if (c.Over2Index == 0) ++counts["cage"];
    }
  for (const auto& [name, n] : counts) e.obstacles.push_back(std::to_string(n) + " " + name);
  if (holes > 0) e.shape = std::to_string(holes) + " holes";
  if (level.Stars.size() >= 3) {
    int sum = 0;
    for (std::size_t k = 0; k < 3; ++k) e.stars.push_back(sum += level.Stars[k]);
  }
  e.greedy = m.greedy;
  e.random = m.random;
  e.stuck = m.stuck;
  return e;
}

std::vector<LevelReport::Entry> LevelReport::Read(const std::string& jsonPath) {
  std::vector<Entry> out;
  std::ifstream in(jsonPath, std::ios::binary);
  if (!in) return out;
  const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
  if (!all.is_array()) return out;
  for (const auto& j : all) {
    if (!j.is_object()) continue;
    Entry e;
    e.level = j.value("level", 0);
    e.source = j.value("source", "");
    e.teaches = j.value("teaches", "");
    e.shape = j.value("shape", "");
    e.rows = j.value("rows", 0);
    e.cols = j.value("cols", 0);
    e.moves = j.value("moves", 0);
    e.colours = j.value("colours", 0);
    e.goals = j.value("goals", std::vector<std::string>{});
    e.obstacles = j.value("obstacles", std::vector<std::string>{});
    e.stars = j.value("stars", std::vector<int>{});
    e.greedy = j.value("greedy", 0.0);
    e.random = j.value("random", 0.0);
    e.stuck = j.value("stuck", 0);
    if (e.level >= 1 && e.level <= GameConfig::MaxLevel) out.push_back(std::move(e));
  }
  return out;
}

std::string LevelReport::Chart(const std::vector<Entry>& entries) {
  constexpr int kW = 960, kH = 360, kLeft = 20, kBottom = 20;
  constexpr int kPlotW = kW - 2 * kLeft, kPlotH = kH - 2 * kBottom;
  engine::Texture2D t(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) t.SetPixel(x, y, engine::Color::white());
  const auto px = [&](int level) { return kLeft + (level - 1) * (kPlotW - 1) / (GameConfig::MaxLevel - 1); };
  const auto py = [&](double rate) { return kBottom + static_cast<int>(std::lround(rate * (kPlotH - 1))); };
  const engine::Color grid(0.88f, 0.88f, 0.88f), bound(0.95f, 0.6f, 0.6f), axis(0.3f, 0.3f, 0.3f);
  for (int level = 10; level <= GameConfig::MaxLevel; level += 10) Line(t, px(level), py(0), px(level), py(1), grid);
  for (const double r : {0.25, 0.5, 0.75, 1.0}) Line(t, px(1), py(r), px(GameConfig::MaxLevel), py(r), grid);
  Line(t, px(1), py(LevelTuner::kMinGreedy), px(GameConfig::MaxLevel), py(LevelTuner::kMinGreedy), bound);
  Line(t, px(1), py(LevelTuner::kMaxRandom), px(GameConfig::MaxLevel), py(LevelTuner::kMaxRandom), bound);
  Line(t, px(1), py(0), px(GameConfig::MaxLevel), py(0), axis);
  Line(t, px(1), py(0), px(1), py(1), axis);
  std::vector<const Entry*> measured;
  for (const Entry& e : entries)
    if (e.source != "missing") measured.push_back(&e);
  std::sort(measured.begin(), measured.end(), [](const Entry* a, const Entry* b) { return a->level < b->level; });
  const engine::Color greedy(0.15f, 0.35f, 0.85f), random(0.95f, 0.55f, 0.1f);
  for (std::size_t k = 1; k < measured.size(); ++k) {
    const Entry& a = *measured[k - 1];
    const Entry& b = *measured[k];
    if (b.level != a.level + 1) continue;
    Line(t, px(a.level), py(a.random), px(b.level), py(b.random), random);
    Line(t, px(a.level), py(a.greedy), px(b.level), py(b.greedy), greedy);
  }
  // The hard level of every run stands out as a dot.
  for (const Entry* e : measured)
    if (e->level % 10 == 0) Dot(t, px(e->level), py(e->greedy), greedy);
  t.Apply();
  return engine::PngCodec::Encode(t);
}

std::string LevelReport::Markdown(const std::vector<Entry>& entries) {
  std::ostringstream md;
  md << "# Levels\n\n"
     << "Generated by `meadow-sim design-levels` (src/tools/level_designer.cpp); do not edit by hand.\n\n"
     << "Win rates are the level bot's over " << LevelTuner::kPlays
     << " plays each (greedy and random policies, seed 1): every level is won by the greedy bot in at least "
     << Fixed(LevelTuner::kMinGreedy * 100, 0) << "% of its plays and by the random bot in at most "
     << Fixed(LevelTuner::kMaxRandom * 100, 0)
     << "%. Within each run of ten levels the aimed greedy rate falls from about 0.9 to about 0.4, and the tenth "
        "level is the run's hard one. Stars are the cumulative score thresholds, set from the greedy bot's winning "
        "scores (one star at their median, three at their best decile).\n\n"
     << "![Greedy (blue) and random (orange) win rates by level; red lines at the bounds](difficulty.png)\n\n"
     << "## Obstacle families in teaching order\n\n| Family | Taught on |\n|---|---|\n";
  const auto& all = LevelFamily::All();
  for (std::size_t k = 0; k < all.size(); ++k)
    md << "| " << all[k].name << " | " << LevelFamily::TeachingLevel(static_cast<int>(k)) << " |\n";
  md << "\n## All levels\n\n"
     << "| Level | Columns x rows | Shape | Moves | Colours | Goals | Obstacles | Stars | Greedy | Random | Notes |\n"
     << "|---|---|---|---|---|---|---|---|---|---|---|\n";
  std::vector<Entry> sorted = entries;
  std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.level < b.level; });
  const auto join = [](const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : ", ") + p;
    return s.empty() ? std::string("-") : s;
  };
  for (const Entry& e : sorted) {
    if (e.source == "missing") {
      md << "| " << e.level << " | | | | | | | | | | tutorial level, not shipped yet |\n";
      continue;
    }
    std::string stars;
    for (const int s : e.stars) stars += (stars.empty() ? "" : " / ") + std::to_string(s);
    std::string notes = e.source == "tutorial" ? "tutorial (hand-made)" : "";
    if (!e.teaches.empty()) notes += (notes.empty() ? "" : "; ") + std::string("teaches ") + e.teaches;
    if (e.level % 10 == 0) notes += (notes.empty() ? "" : "; ") + std::string("hard");
    if (e.stuck > 0) notes += (notes.empty() ? "" : "; ") + std::to_string(e.stuck) + " stuck plays";
    md << "| " << e.level << " | " << e.cols << " x " << e.rows << " | " << (e.shape.empty() ? "-" : e.shape)
       << " | " << e.moves << " | " << e.colours << " | " << join(e.goals) << " | " << join(e.obstacles) << " | "
       << stars << " | " << Fixed(e.greedy) << " | " << Fixed(e.random) << " | " << notes << " |\n";
  }
  return md.str();
}

bool LevelReport::Write(const std::vector<Entry>& entries, const std::string& docsDir, std::string& problem) {
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  std::vector<Entry> sorted = entries;
  std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.level < b.level; });
  for (const Entry& e : sorted)
    all.push_back({{"level", e.level},     {"source", e.source}, {"teaches", e.teaches}, {"shape", e.shape},
                   {"rows", e.rows},       {"cols", e.cols},     {"moves", e.moves},     {"colours", e.colours},
                   {"goals", e.goals},     {"obstacles", e.obstacles}, {"stars", e.stars},
                   {"greedy", e.greedy},   {"random", e.random}, {"stuck", e.stuck}});
  const auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream out(docsDir + "/" + name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) problem = docsDir + "/" + name + ": cannot write the file";
    return static_cast<bool>(out);
  };
  return write("levels.json", all.dump(1) + "\n") && write("levels.md", Markdown(sorted)) &&
         write("difficulty.png", Chart(sorted));
}
