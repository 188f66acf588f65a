#include "menus/zone_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float kPi = 3.14159265358979f;

// Rounded to a tenth, so the stored files stay short and stable.
float Tidy(float v) { return std::round(v * 10.0f) / 10.0f; }

// A small generator of our own: the files must not depend on a library's
// distributions.
class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float Next() {  // 0..1
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

struct Decoration {
  const char* sprite;
  float width, height;
};

// What grows in each zone's ground, by theme (zone index mod 4).
constexpr const char* kGrounds[] = {"map_ground_meadow", "map_ground_forest", "map_ground_autumn", "map_ground_snow"};
constexpr Decoration kMeadow[] = {{"map_tree", 230, 270}, {"map_bush", 170, 115}, {"map_flowers", 160, 95},
                                  {"map_rock", 130, 90},  {"map_pond", 320, 170}, {"map_flowers", 160, 95}};
constexpr Decoration kForest[] = {{"map_pine", 190, 290}, {"map_tree", 230, 270}, {"map_pine", 190, 290},
                                  {"map_bush", 170, 115}, {"map_mushroom", 95, 105}, {"map_rock", 130, 90}};
constexpr Decoration kAutumn[] = {{"map_tree_autumn", 230, 270}, {"map_bush_autumn", 170, 115},
                                  {"map_mushroom", 95, 105},     {"map_rock", 130, 90},
                                  {"map_tree_autumn", 230, 270}, {"map_pond", 320, 170}};
constexpr Decoration kSnow[] = {{"map_pine_snow", 190, 290}, {"map_snowman", 150, 200}, {"map_rock_snow", 130, 90},
                                {"map_pine_snow", 190, 290}, {"map_bush_snow", 170, 115}, {"map_rock_snow", 130, 90}};

float DistanceToSegment(float px, float py, const ZoneButton& a, const ZoneButton& b) {
  const float dx = b.X - a.X, dy = b.Y - a.Y;
  const float len2 = dx * dx + dy * dy;
  const float t = len2 > 0.0f ? std::clamp(((px - a.X) * dx + (py - a.Y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
  const float ex = a.X + dx * t - px, ey = a.Y + dy * t - py;
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

std::string ZoneLayout::ResourcePath(int zone) { return "Map/Zone" + std::to_string(zone); }

ZoneButton ZoneLayout::MapPosition(int n) {
  const int zone = n / kButtonsPerZone, i = n % kButtonsPerZone;
  const float step = kBlockHeight / static_cast<float>(kButtonsPerZone);
  const float y = static_cast<float>(zone) * kBlockHeight - (kSegmentHeight * 0.5f + 100.0f) +
                  step * (static_cast<float>(i) + 0.5f);
  // Two waves of different lengths: the road winds without repeating itself.
  const float x = 270.0f * std::sin(y / 640.0f + 0.6f) + 80.0f * std::sin(y / 215.0f);
  return {Tidy(x), Tidy(y)};
}

int ZoneLayout::SegmentOf(float y, float extendBottom) {
  const float s = std::trunc((y + kSegmentHeight * 0.5f + 200.0f - extendBottom) / kSegmentHeight);
  return static_cast<int>(std::clamp(s, 0.0f, static_cast<float>(kSegments - 1)));
}

ZoneLayout ZoneLayout::Build(int zone) {
  ZoneLayout out;
  out.ZoneIndex = zone;
  const float base = static_cast<float>(zone) * kBlockHeight;
  const int first = zone * kButtonsPerZone;

  for (int i = 0; i < kButtonsPerZone; ++i) {
    const int n = first + i;
    const ZoneButton p = MapPosition(n);
    ZoneButton b{p.X, Tidy(p.Y - base)};
    if (n + 1 < kZoneCount * kButtonsPerZone) {
      const ZoneButton next = MapPosition(n + 1);
      const float dx = next.X - p.X, dy = next.Y - p.Y;
      b.RoadLength = Tidy(std::sqrt(dx * dx + dy * dy));
      b.RoadAngle = Tidy(std::atan2(dy, dx) * 180.0f / kPi);
    }
    out.Buttons.push_back(b);
  }

  // The ground of each segment; segment 0 reaches down over the block's
  // bottom extension (and the first block over the lead-in) to meet the
  // block below; the last block's top segment reaches over its ExtendTop.
  if (zone == kZoneCount - 1) out.ExtendTop = kLeadOut;
  const int theme = zone % 4;
  for (int s = 0; s < kSegments; ++s) {
    float below = 0.0f, above = 0.0f;
    if (s == 0) below = out.ExtendBottom + (zone == 0 ? kLeadIn : 0.0f);
    if (s == kSegments - 1) above = out.ExtendTop;
    out.Pictures.push_back(
        {s, kGrounds[theme], 0.0f, Tidy((above - below) * 0.5f), kWidth, kSegmentHeight + below + above});
  }

  // Scenery beside the road, never on it or on a button's stars.
  const Decoration* kinds = theme == 0 ? kMeadow : theme == 1 ? kForest : theme == 2 ? kAutumn : kSnow;
  std::vector<ZoneButton> path;  // block space, one button either side of the block
  for (int n = std::max(0, first - 1); n <= std::min(kZoneCount * kButtonsPerZone - 1, first + kButtonsPerZone); ++n) {
    const ZoneButton p = MapPosition(n);
    path.push_back({p.X, p.Y - base});
  }
  for (int s = 0; s < kSegments; ++s) {
    Lcg rng(static_cast<std::uint32_t>(zone * kSegments + s + 1));
    std::vector<ZonePicture> placed;
    for (int attempt = 0; attempt < 60 && placed.size() < 7; ++attempt) {
      const Decoration& d = kinds[static_cast<int>(rng.Next() * 6.0f) % 6];
      const float x = rng.Range(-kWidth * 0.5f + d.width * 0.35f, kWidth * 0.5f - d.width * 0.35f);
      const float y = rng.Range(-kSegmentHeight * 0.5f + d.height * 0.5f, kSegmentHeight * 0.5f - d.height * 0.5f);
      const float by = y + kSegmentHeight * static_cast<float>(s);
      const float reach = std::max(d.width, d.height) * 0.5f;
      bool clear = true;
      for (std::size_t k = 1; k < path.size() && clear; ++k)
        clear = DistanceToSegment(x, by, path[k - 1], path[k]) > reach + kRoadWidth * 0.5f + 40.0f;
      for (const ZoneButton& b : path)  // the button and its stars above it
        clear = clear && std::hypot(x - b.X, by - b.Y - 40.0f) > reach + 140.0f;
      for (const ZonePicture& other : placed)
        clear = clear && std::hypot(x - other.X, y - other.Y) > (reach + std::max(other.Width, other.Height) * 0.5f) * 0.8f;
      if (clear) placed.push_back({s, d.sprite, Tidy(x), Tidy(y), d.width, d.height});
    }
    // Farther up is farther back: drawn first.
    std::stable_sort(placed.begin(), placed.end(), [](const ZonePicture& a, const ZonePicture& b) { return a.Y > b.Y; });
    out.Pictures.insert(out.Pictures.end(), placed.begin(), placed.end());
  }
  return out;
}
