// The sprite cache's painted sizes: the window's frames paint none (a size
// waits for the spare time, drawn meanwhile from a larger painting), and a
// drawing whose exact sizes keep turning over stops being painted exactly.
#include <gtest/gtest.h>

#include <memory>

#include <SDL.h>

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

}  // namespace
}  // namespace platform
