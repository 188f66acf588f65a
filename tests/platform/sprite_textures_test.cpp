// The sprite cache's painted sizes: the window's frames paint none (a size
// waits for the spare time, drawn meanwhile from a larger painting), a
// drawing whose exact sizes keep turning over stops being painted exactly,
// a still picture holds its sizes, and a nine-slice layout that holds is
// laid out once, corners kept.
#include <gtest/gtest.h>

#include <memory>

#include <SDL.h>

#include "platform/sdl/art_stretch.h"
#include "platform/sdl/sprite_art.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/text_cache.h"

namespace platform {
namespace {

class SpriteTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr);
    text_ = std::make_unique<TextCache>(renderer_);
    sprites_ = std::make_unique<SpriteTextures>(renderer_, *text_);
    sprites_->LoadAll();
  }
  void TearDown() override {
    sprites_.reset();
    text_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }

  // One frame's copy of the box at pixels x pixels; the painting it is drawn from.
  const SpriteTextures::Source& Copy(float wide, float high) {
    sprites_->BeginFrame();
    return sprites_->Sized(sprites_->Get("box_blue"), "box_blue", {wide, high});
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<SpriteTextures> sprites_;
};

TEST_F(SpriteTexturesTest, FramesPaintingInSpareTimeDrawFromALargerPaintingUntilTheSizeIsPainted) {
  sprites_->SetPaintInSpareTime(true);
  const SpriteTextures::Source& base = sprites_->Get("box_blue");
  ASSERT_NE(base.texture, nullptr);
  ASSERT_GT(base.rect.h, 60);

  EXPECT_EQ(&Copy(40, 40), &base) << "nothing painted in the frame: the drawing stands in";
  EXPECT_EQ(&Copy(40, 40), &base) << "asked again, still waiting";
  EXPECT_EQ(sprites_->sizedPaintings(), 0u);
  EXPECT_EQ(sprites_->wantedCount(), 1u) << "one size wanted, however often asked";

  EXPECT_FALSE(sprites_->WarmUp(1.0)) << "the spare time paints it";
  EXPECT_EQ(sprites_->sizedPaintings(), 1u);
  const SpriteTextures::Source& forty = Copy(40, 40);
  EXPECT_GE(forty.rect.h, 40);
  EXPECT_LT(forty.rect.h, 48) << "painted within a step of the copy";

  EXPECT_EQ(&Copy(20, 20), &forty) << "a smaller size waits on the nearest larger painting";
  sprites_->WarmUp(1.0);
  EXPECT_LT(Copy(20, 20).rect.h, 24);
}

// A box at rest is painted once at its exact size. An idle animation that
// holds each of more sizes than a drawing keeps for a while would paint one
// every few frames for ever: once its sizes turn over it keeps to the steps,
// until it has stood still for a while.
TEST_F(SpriteTexturesTest, ExactSizesThatKeepTurningOverStopBeingPainted) {
  constexpr int kHold = SpriteTextures::kExactAfterFrames + 2;
  const auto hold = [&](float size, int frames) {
    const SpriteTextures::Source* last = nullptr;
    for (int k = 0; k < frames; ++k) last = &Copy(size, size);
    return last;
  };
  EXPECT_EQ(hold(50, kHold)->rect.w, 50) << "at rest: exactly its size";
  const auto atRest = sprites_->sizedPaintings();
  EXPECT_EQ(atRest, 2u) << "its step while the size had not held yet, then the size";
  hold(50, kHold);
  EXPECT_EQ(sprites_->sizedPaintings(), atRest) << "and no more";

  // Breathing through six sizes, round and round.
  for (int round = 0; round < 5; ++round)
    for (float size = 51; size <= 56; ++size) hold(size, kHold);
  const auto breathing = sprites_->sizedPaintings() - atRest;
  // Four exact sizes and the steps they are drawn from since (at most two).
  EXPECT_LE(breathing, 6u) << "painted again and again while it breathes";

  hold(60, SpriteTextures::kSettleFrames + kHold);
  EXPECT_EQ(Copy(60, 60).rect.w, 60) << "still again for long enough: exact once more";
}

// A still picture copied in place of its items holds the sizes it was
// drawn with: sizes drawn every frame beside it do not push them out (each
// would be painted again, and the picture redrawn with it, over and over).
TEST_F(SpriteTexturesTest, AStillPicturesSizesHoldWhileItIsCopied) {
  constexpr int kHold = SpriteTextures::kExactAfterFrames + 2;
  SpriteTextures::Holds holds;
  sprites_->Record(&holds);
  for (int k = 0; k < kHold; ++k) Copy(40, 40);  // the picture, drawn until its size settles
  sprites_->Record(nullptr);
  ASSERT_EQ(Copy(40, 40).rect.w, 40);
  EXPECT_EQ(holds.size(), 1u) << "a size asked again and again is held once";

  const SpriteTextures::Source& base = sprites_->Get("box_blue");
  for (int k = 0; k < 3 * kHold; ++k) {
    sprites_->BeginFrame();
    sprites_->Hold(holds);  // the picture copied
    for (float size = 41; size <= 44; ++size) sprites_->Sized(base, "box_blue", {size, size});
  }
  const auto painted = sprites_->sizedPaintings();
  EXPECT_EQ(Copy(40, 40).rect.w, 40) << "the picture's size kept its exact copy";
  EXPECT_EQ(sprites_->sizedPaintings(), painted);
}

// A 6 x 6 picture with corners of 2: each of its nine parts one colour (its
// number in the red channel), laid out at 10 x 7 with corners 1, 4, 1, 2.
TEST(NineSlicedTest, CornersKeepTheirPixelsAndTheRestStretchesBetweenThem) {
  ArtImage from;
  from.width = from.height = 6;
  from.border = 2;
  from.rgba.resize(6 * 6 * 4);
  const auto part = [](int v, int size) { return v < 2 ? 0 : v < size - 2 ? 1 : 2; };
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      std::uint8_t* p = &from.rgba[static_cast<std::size_t>(y * 6 + x) * 4];
      p[0] = static_cast<std::uint8_t>(10 * (part(y, 6) * 3 + part(x, 6)));
      p[3] = 255;
    }
  const std::vector<std::uint8_t> to = NineSliced(from, 10, 7, 1, 4, 1, 2);
  ASSERT_EQ(to.size(), 10u * 7u * 4u);
  const int columns[] = {1, 5, 4}, rows[] = {1, 4, 2};  // the parts' sizes in the layout
  int y = 0;
  for (int row = 0; row < 3; ++row)
    for (int r = 0; r < rows[row]; ++r, ++y) {
      int x = 0;
      for (int col = 0; col < 3; ++col)
        for (int c = 0; c < columns[col]; ++c, ++x) {
          SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
          const std::uint8_t* p = &to[static_cast<std::size_t>(y * 10 + x) * 4];
          // Within a part, away from its seams, the part's own colour.
          const bool inner = (c > 0 || col == 0) && (c < columns[col] - 1 || col == 2) && (r > 0 || row == 0) &&
                             (r < rows[row] - 1 || row == 2);
          if (inner) {
            EXPECT_EQ(p[0], 10 * (row * 3 + col));
          }
          EXPECT_EQ(p[3], 255);
        }
    }
}

TEST_F(SpriteTexturesTest, ANineSliceLayoutThatHoldsIsOneCopyLaidOutAhead) {
  const SpriteTextures::Source& panel = sprites_->Get("ui_hud_panel");
  ASSERT_GT(panel.border, 0);
  const SpriteTextures::Corners corners{20, 21, 20, 20};
  const SpriteTextures::Source* laid = nullptr;
  for (int k = 0; k < SpriteTextures::kExactAfterFrames; ++k) {
    sprites_->BeginFrame();
    laid = sprites_->Sliced(panel, "ui_hud_panel", 300, 120, corners);
    if (k + 1 < SpriteTextures::kExactAfterFrames) {
      EXPECT_EQ(laid, nullptr) << "a layout that has not held yet";
    }
  }
  ASSERT_NE(laid, nullptr);
  EXPECT_EQ(laid->rect.w, 300);
  EXPECT_EQ(laid->rect.h, 120);
  EXPECT_EQ(laid->border, 0) << "drawn whole from now on";
  sprites_->BeginFrame();
  EXPECT_EQ(sprites_->Sliced(panel, "ui_hud_panel", 300, 120, {20, 20, 20, 20}), nullptr) << "other corners";
}

// The opaque core of a picture is copied without blending: every pixel in
// it must be opaque, and a mostly opaque picture should have most of itself
// there (a ring has none).
TEST(OpaqueCoreTest, HoldsOnlyOpaquePixelsAndMostOfAMostlyOpaquePicture) {
  const struct {
    const char* sprite;
    double least;  // share of the picture the core covers at least
  } cases[] = {{"box_blue", 0.5}, {"ui_hud_panel", 0.5}, {"ui_booster_back", 0.4}, {"effect_ring", 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprite);
    const auto image = SpriteArt::Draw(c.sprite);
    ASSERT_TRUE(image);
    const SDL_Rect core = SpriteTextures::OpaqueCore(image->rgba, image->width, image->height);
    ASSERT_GE(core.x, 0);
    ASSERT_GE(core.y, 0);
    ASSERT_LE(core.x + core.w, image->width);
    ASSERT_LE(core.y + core.h, image->height);
    int clear = 0;
    for (int y = core.y; y < core.y + core.h; ++y)
      for (int x = core.x; x < core.x + core.w; ++x)
        clear += image->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image->width) + static_cast<std::size_t>(x)) * 4 + 3] != 255;
    EXPECT_EQ(clear, 0);
    EXPECT_GE(static_cast<double>(core.w) * core.h, c.least * image->width * image->height);
  }
}

}  // namespace
}  // namespace platform
