// Every sprite the game names has a drawing; border pieces follow their names.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "board/tile.h"
#include "platform/sdl/border_art.h"
#include "platform/sdl/sprite_art.h"

namespace platform {
namespace {

TEST(SpriteArt, DrawsEverySpriteTheGameNames) {
  std::vector<std::string> names = {"tile_dark", "tile_light", "waffle", "spider", "spider_web", "cage",
                                    "rocket_row", "rocket_column", "bomb", "disc_rainbow"};
  for (const char* colour : {"blue", "green", "yellow", "pink", "red"}) {
    const std::string box = std::string("box_") + colour;
    for (const char* look : {"", "_rocket", "_bomb", "_disc"}) names.push_back(box + look);
    names.push_back(std::string("disc_") + colour);
  }
  for (const std::string& piece : Tile::AllBorderNames()) names.push_back("border/" + Tile::TemplatePath("", piece));
  for (const std::string& name : names) {
    const auto image = SpriteArt::Draw(name);
    ASSERT_TRUE(image.has_value()) << name;
    EXPECT_EQ(image->rgba.size(), static_cast<std::size_t>(image->width * image->height * 4)) << name;
    EXPECT_GT(image->size.x, 0.0f) << name;
    // Something is painted: at least a tenth of the picture is not clear.
    std::size_t painted = 0;
    for (std::size_t k = 3; k < image->rgba.size(); k += 4) painted += image->rgba[k] > 0 ? 1 : 0;
    EXPECT_GT(painted * 10, image->rgba.size() / 4) << name;
  }
  EXPECT_FALSE(SpriteArt::Draw("no_such_sprite").has_value());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

using Side = BorderArt::Side;
using End = BorderArt::End;

TEST(BorderArt, ReadsTheEdgeAndBothEndsFromTheName) {
  const struct {
    const char* name;
    std::optional<BorderArt::Piece> piece;
  } cases[] = {
      {"top_top_top", BorderArt::Piece{Side::Top, End::Plain, End::Plain}},
      {"top_top_top_1", BorderArt::Piece{Side::Top, End::Plain, End::Plain}},
      {"top_left_corner_top", BorderArt::Piece{Side::Top, End::Corner, End::Plain}},
      {"bottom_left_bevel_right_corner", BorderArt::Piece{Side::Bottom, End::Bevel, End::Corner}},
      {"bottom_left_corner_right_corner_1", BorderArt::Piece{Side::Bottom, End::Corner, End::Corner}},
      {"left_top_bevel_bottom_corner", BorderArt::Piece{Side::Left, End::Bevel, End::Corner}},
      {"right_right_bottom_bevel_G3", BorderArt::Piece{Side::Right, End::Plain, End::Bevel}},
      // Ends must belong to the side: a top strip has left and right ends.
      {"top_top_bevel_top", std::nullopt},
      {"left_left_right_corner", std::nullopt},
      {"middle_top_top", std::nullopt},
      {"top_top", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(BorderArt::Parse(c.name), c.piece) << c.name;
}

// Plain and corner ends reach past the cell corner (a corner rounds its outer
// side off); a bevel leaves the outer half short of the corner.
TEST(BorderArt, EndsShapeTheStripAtTheCellCorner) {
  const float ppu = 64.0f;
  const auto alphaAt = [&](const ArtImage& image, float u, float outward) {
    // u: world units along a top strip from its left cell corner; outward up.
    const float half = BorderArt::kThickness * 0.5f;
    const int x = static_cast<int>((u + half) * ppu), y = static_cast<int>((half - outward) * ppu);
    return image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4 + 3];
  };
  const float half = BorderArt::kThickness * 0.5f;
  const ArtImage corner = BorderArt::Draw({Side::Top, End::Corner, End::Plain}, ppu);
  const ArtImage plain = BorderArt::Draw({Side::Top, End::Plain, End::Plain}, ppu);
  const ArtImage bevel = BorderArt::Draw({Side::Top, End::Bevel, End::Plain}, ppu);
  EXPECT_GT(alphaAt(corner, -half * 0.5f, -half * 0.5f), 200);  // inner half past the corner
  EXPECT_EQ(alphaAt(corner, -half * 0.9f, half * 0.9f), 0);      // the rounded outer corner
  EXPECT_GT(alphaAt(plain, -half * 0.5f, half * 0.5f), 200);    // overlaps the neighbour
  EXPECT_GT(alphaAt(plain, half * 0.5f, half * 0.5f), 200);
  EXPECT_EQ(alphaAt(bevel, half * 0.2f, half * 0.8f), 0);          // outer half cut back
  EXPECT_GT(alphaAt(bevel, half * 0.5f, -half * 0.5f), 200);       // inner half reaches the corner
  EXPECT_GT(alphaAt(corner, half * 3.0f, 0.0f), 200);              // the strip itself
}

TEST(SpriteArt, BoxColoursAreFarApart) {
  for (int a = 0; a < 5; ++a)
    for (int b = a + 1; b < 5; ++b) {
      const engine::Color x = SpriteArt::BoxColor(a), y = SpriteArt::BoxColor(b);
      const float d = std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b);
      EXPECT_GT(d, 0.4f) << SpriteArt::ColorName(a) << " vs " << SpriteArt::ColorName(b);
    }
}

TEST(SpriteArt, PlaceholderIsAMagentaAndGreyChecker) {
  const ArtImage p = SpriteArt::Placeholder("missing", {0.5f, 0.25f});
  EXPECT_EQ(p.width, 64);
  EXPECT_EQ(p.height, 32);
  std::set<std::array<std::uint8_t, 4>> colours;
  for (std::size_t k = 0; k < p.rgba.size(); k += 4) colours.insert({p.rgba[k], p.rgba[k + 1], p.rgba[k + 2], p.rgba[k + 3]});
  EXPECT_EQ(colours, (std::set<std::array<std::uint8_t, 4>>{{255, 0, 255, 255}, {128, 128, 128, 255}}));
}

}  // namespace
}  // namespace platform
