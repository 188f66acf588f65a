// Sprite copies written straight into the frame are the pixels of SDL's
// copies: boxes as painted, at a painted step and at an exact size, a nine-sliced panel laid out, a picture
// of every alpha; over the frame's left and top edges, inside a viewport
// and a clip rect, between drawing queued before and after. Where the
// renderer's pixels are not the frame's, the copy is left to SDL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/sdl/frame_copy.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/text_cache.h"
#include "platform/software_frame.h"

namespace platform {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

enum class Kind { BoxAsPainted, BoxAtAStep, Box, Panel, EveryAlpha };

struct CopyCase {
  const char* name;
  Kind kind;
  float x, y;  // the copy's top left, view pixels
  SDL_Rect viewport{0, 0, kWidth, kHeight};
  SDL_Rect clip{0, 0, 0, 0};  // relative to the viewport; none when empty
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

class FrameCopyTest : public ::testing::TestWithParam<CopyCase> {
 protected:
  void SetUp() override {
    soft_ = std::make_unique<test::SoftwareFrame>(kWidth, kHeight, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(soft_->ok());
    frame_ = soft_->surface;
    renderer_ = soft_->renderer;
    sprites_ = soft_->sprites.get();
    copy_ = std::make_unique<FrameCopy>(renderer_);
    copy_->SetFrameSurface(frame_);
  }
  void TearDown() override {
    copy_.reset();
    if (own_.texture != nullptr) SDL_DestroyTexture(own_.texture);
    soft_.reset();
  }

  // The source the renderer copies for that kind, its pixels kept: sizes
  // held long enough to be painted exactly.
  const SpriteTextures::Source* Picture(Kind kind) {
    if (kind == Kind::EveryAlpha) return EveryAlpha();
    if (kind == Kind::BoxAsPainted) return &sprites_->Get("box_blue");
    if (kind == Kind::BoxAtAStep) {
      // Painted at the step just above 45.1 pixels, 45 high: the copy is cut down to it.
      const SpriteTextures::Source& step = sprites_->Sized(sprites_->Get("box_green"), "box_green", {45.1f, 45.1f});
      return step.rect.w == 45 && step.rect.h == 45 ? &step : nullptr;
    }
    const char* name = kind == Kind::Box ? "box_red" : "board_frame";
    const SpriteTextures::Source& base = sprites_->Get(name);
    const SpriteTextures::Source* found = nullptr;
    for (int frame = 0; frame <= SpriteTextures::kExactAfterFrames; ++frame) {
      sprites_->BeginFrame();
      found = kind == Kind::Box ? &sprites_->Sized(base, name, {57.0f, 57.0f})
                                : sprites_->Sliced(base, name, 150, 90, {22, 22, 22, 22});
    }
    return found;
  }
  // A picture of every alpha over colours of every kind, clear and opaque
  // runs among them.
  const SpriteTextures::Source* EveryAlpha() {
    constexpr int w = 96, h = 64;
    std::vector<std::uint8_t> rgba(w * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = &rgba[(y * w + x) * 4];
        p[0] = static_cast<std::uint8_t>(x * 255 / w);
        p[1] = static_cast<std::uint8_t>(y * 255 / h);
        p[2] = static_cast<std::uint8_t>((x * 7 + y * 13) & 255);
        const int a = (x * 4 + y * 3) & 255;
        p[3] = static_cast<std::uint8_t>(x < 10 ? 0 : x > 40 && x < 70 ? 255 : a);
      }
    own_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(own_.texture, nullptr, rgba.data(), w * 4);
    own_.rect = {0, 0, w, h};
    kept_ = FrameCopy::Keep(std::move(rgba), w, h);
    own_.picture = kept_.get();
    return &own_;
  }

  // The copy between a box drawn before it and one after, over a varied
  // background, through SDL or straight into the frame.
  std::vector<std::uint8_t> Draw(const SpriteTextures::Source& src, const CopyCase& c, bool direct) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        static_cast<Uint32*>(frame_->pixels)[y * frame_->pitch / 4 + x] =
            SDL_MapRGBA(frame_->format, x * 255 / kWidth, y * 255 / kHeight, (x ^ y) & 255, 128 + (x & 127));
    SDL_RenderSetViewport(renderer_, &c.viewport);
    if (c.clip.w > 0) SDL_RenderSetClipRect(renderer_, &c.clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 200, 30, 30, 160);
    const SDL_Rect before{0, 0, kWidth, 60}, after{0, kHeight - 70, kWidth, 70};
    SDL_RenderFillRect(renderer_, &before);
    const SDL_FRect dst{c.x, c.y, static_cast<float>(src.rect.w), static_cast<float>(src.rect.h)};
    if (direct) {
      const int copies = copy_->copies();
      EXPECT_TRUE(copy_->Copy(*src.picture, src.rect, dst));
      EXPECT_EQ(copy_->copies(), copies + 1);
    } else {
      SDL_SetTextureColorMod(src.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(src.texture, 255);
      SDL_SetTextureBlendMode(src.texture, src.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderCopyF(renderer_, src.texture, &src.rect, &dst);
    }
    SDL_SetRenderDrawColor(renderer_, 30, 30, 200, 120);
    SDL_RenderFillRect(renderer_, &after);
    SDL_RenderFlush(renderer_);
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
      std::memcpy(&pixels[y * kWidth * 4], static_cast<std::uint8_t*>(frame_->pixels) + y * frame_->pitch,
                  kWidth * 4);
    return pixels;
  }

  std::unique_ptr<test::SoftwareFrame> soft_;
  SDL_Surface* frame_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SpriteTextures* sprites_ = nullptr;
  std::unique_ptr<FrameCopy> copy_;
  SpriteTextures::Source own_;
  std::unique_ptr<FrameCopy::Picture> kept_;
};

TEST_P(FrameCopyTest, WrittenStraightIntoTheFrameAsSdlCopiesIt) {
  const CopyCase& c = GetParam();
  ASSERT_TRUE(FrameCopy::BlendIsSdls()) << "SDL blends otherwise on this machine: every copy goes through it";
  const SpriteTextures::Source* src = Picture(c.kind);
  ASSERT_NE(src, nullptr);
  ASSERT_NE(src->picture, nullptr) << "the software renderer keeps the pixels of what it copies unscaled";
  const std::vector<std::uint8_t> sdl = Draw(*src, c, false);
  const std::vector<std::uint8_t> ours = Draw(*src, c, true);
  int off = 0, first = -1;
  for (std::size_t k = 0; k < sdl.size(); ++k)
    if (sdl[k] != ours[k]) {
      ++off;
      if (first < 0) first = static_cast<int>(k);
    }
  EXPECT_EQ(off, 0) << "channels differ, the first at pixel (" << first / 4 % kWidth << ", " << first / 4 / kWidth
                    << ") channel " << first % 4;
}

INSTANTIATE_TEST_SUITE_P(
    Copies, FrameCopyTest,
    ::testing::Values(CopyCase{"BoxAsPainted", Kind::BoxAsPainted, 120.0f, 40.0f},
                      CopyCase{"BoxAtAStep", Kind::BoxAtAStep, 100.3f, 30.8f},
                      CopyCase{"Box", Kind::Box, 120.0f, 40.0f},
                      CopyCase{"BoxOverTheLeftAndTopEdges", Kind::Box, -23.0f, -17.0f},
                      CopyCase{"BoxAtAFractionOverTheLeftEdge", Kind::Box, -20.6f, 50.4f},
                      CopyCase{"PanelLaidOut", Kind::Panel, 80.0f, 70.0f},
                      CopyCase{"PanelInAViewportAndAClipRect", Kind::Panel, -30.0f, 20.0f, {25, 15, 260, 200},
                               {10, 30, 120, 90}},
                      CopyCase{"EveryAlphaOverTheBackground", Kind::EveryAlpha, 150.0f, 100.0f},
                      CopyCase{"EveryAlphaOverAnInsetViewsEdges", Kind::EveryAlpha, -40.5f, 160.7f,
                               {30, 20, 250, 200}},
                      CopyCase{"EveryAlphaInAClipRect", Kind::EveryAlpha, 60.0f, 40.0f, {0, 0, kWidth, kHeight},
                               {70, 50, 60, 40}},
                      CopyCase{"EveryAlphaOutsideTheClipRect", Kind::EveryAlpha, 200.0f, 150.0f,
                               {0, 0, kWidth, kHeight}, {10, 10, 50, 50}}),
    [](const ::testing::TestParamInfo<CopyCase>& param) { return std::string(param.param.name); });

// A target texture set, a scale or a copy at another size: the renderer's
// pixels are not the frame's, so the copy is SDL's and nothing is written.
TEST_F(FrameCopyTest, LeavesToSdlWhatItsPixelsWouldNotMatch) {
  const SpriteTextures::Source* src = EveryAlpha();
  const SDL_FRect dst{10.0f, 10.0f, static_cast<float>(src->rect.w), static_cast<float>(src->rect.h)};
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 64, 64);
  ASSERT_NE(target, nullptr);
  SDL_SetRenderTarget(renderer_, target);
  EXPECT_FALSE(copy_->Copy(*src->picture, src->rect, dst));
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetScale(renderer_, 2.0f, 2.0f);
  EXPECT_FALSE(copy_->Copy(*src->picture, src->rect, dst));
  SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
  EXPECT_FALSE(copy_->Copy(*src->picture, src->rect, {10.0f, 10.0f, dst.w + 3.0f, dst.h}));
  EXPECT_EQ(copy_->copies(), 0);
  EXPECT_TRUE(copy_->Copy(*src->picture, src->rect, dst));
  SDL_DestroyTexture(target);
  // A frame in another byte order is not written either.
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  copy_->SetFrameSurface(other);
  EXPECT_FALSE(copy_->Copy(*src->picture, src->rect, dst));
  copy_->SetFrameSurface(nullptr);
  SDL_FreeSurface(other);
}

}  // namespace
}  // namespace platform
