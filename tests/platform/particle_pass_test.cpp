// Particles drawn as plain copies look as they do drawn as quads: rings,
// soft glows and smoke, turned pieces and small sparks, blending or adding
// light, faded, cut by the view's edge. Copies blended straight into the
// frame's surface are the pixels of copies through the texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "platform/sdl/particle_pass.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/text_cache.h"
#include "platform/software_frame.h"

namespace platform {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Frame {
  SDL_Surface* surface;
  ~Frame() { SDL_FreeSurface(surface); }
  Uint8 At(int x, int y, int channel) const {
    return static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x * 4 + channel];
  }
};

struct Case {
  const char* name;
  const char* sprite;
  bool additive;
  float size;  // view pixels high
  float x, y;  // view pixels from the top left
  engine::Color color;
  int count = 1;        // emitted at once, within radius of the centre
  float radius = 0.0f;  // view pixels
  float turn = 0.0f;    // each turned by up to this many degrees
};

class ParticleFrame : public ::testing::Test {
 protected:
  void SetUp() override { MakeTarget(SDL_PIXELFORMAT_ARGB8888); }
  void TearDown() override {
    pass_.reset();
    soft_.reset();
    target_ = nullptr;
    renderer_ = nullptr;
  }
  // A software renderer drawing into a surface of that format.
  void MakeTarget(Uint32 format) {
    TearDown();
    soft_ = std::make_unique<test::SoftwareFrame>(kWidth, kHeight, format);
    ASSERT_TRUE(soft_->ok());
    target_ = soft_->surface;
    renderer_ = soft_->renderer;
    pass_ = std::make_unique<ParticlePass>(renderer_, *soft_->sprites);
  }

  // The case's particles, just emitted.
  engine::ParticleSystem& Emit(const Case& c) {
    engine::GameObject& o = scene_.CreateObject("fx");
    o.SetActive(false);
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.sprite = c.sprite;
    p.additive = c.additive;
    p.bursts = {{0.0f, c.count}};
    p.maxParticles = c.count;
    p.shapeRadius = c.radius;
    p.startRotationMax = c.turn;
    p.startSize = p.endSize = c.size;
    p.startColor = c.color;
    o.transform().SetPosition({c.x, static_cast<float>(kHeight) - c.y, 0.0f});
    o.SetActive(true);
    return p;
  }
  // The particles over a background with some colour in it (blending and
  // adding differ there).
  // direct: the copies blended straight into the surface.
  Frame Picture(const engine::ParticleSystem& p, bool copies, bool direct = false) {
    SDL_SetRenderDrawColor(renderer_, 40, 90, 140, 255);
    SDL_RenderClear(renderer_);
    pass_->SetCopies(copies);
    pass_->SetFrameSurface(direct ? target_ : nullptr);
    const ParticlePass::ViewMap map{nullptr, 0.0f, static_cast<float>(kHeight), 1.0f, {}, 1.0f, kWidth, kHeight};
    EXPECT_EQ(pass_->Draw(p, map), static_cast<int>(p.particleCount()));
    SDL_RenderFlush(renderer_);
    return Frame{SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_RGBA32, 0)};
  }

  engine::Scene scene_;
  std::unique_ptr<test::SoftwareFrame> soft_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<ParticlePass> pass_;
};

class ParticlePassTest : public ParticleFrame, public ::testing::WithParamInterface<Case> {};

TEST_P(ParticlePassTest, CopiedParticlesLookAsTheirQuads) {
  const Case& c = GetParam();
  const engine::ParticleSystem& p = Emit(c);
  const Frame quad = Picture(p, false);
  for (const bool direct : {false, true}) {
    SCOPED_TRACE(direct ? "blended straight into the frame" : "copied through the texture");
    const Frame copy = Picture(p, true, direct);
    ASSERT_NE(quad.surface, nullptr);
    ASSERT_NE(copy.surface, nullptr);
    // Where each painted (off the background) and how much colour it put
    // there: edges may land a pixel over or be softer (a small painting blown
    // up by a blend), the shape and the ink stay.
    const int background[] = {40, 90, 140};
    int both = 0, either = 0;
    double ink[2][3] = {}, total = 0.0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        bool painted[2] = {false, false};
        for (int k = 0; k < 3; ++k) {
          const int a = quad.At(x, y, k) - background[k], b = copy.At(x, y, k) - background[k];
          painted[0] = painted[0] || std::abs(a) > 24;
          painted[1] = painted[1] || std::abs(b) > 24;
          ink[0][k] += a;
          ink[1][k] += b;
          total += std::abs(a - b);
        }
        both += painted[0] && painted[1] ? 1 : 0;
        either += painted[0] || painted[1] ? 1 : 0;
      }
    EXPECT_GT(either, 200) << "the particle painted next to nothing";
    EXPECT_GT(both, either * 0.75) << both << " pixels painted by both of " << either;
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(ink[1][k], ink[0][k], std::max(0.08 * std::fabs(ink[0][k]), 40.0 * 255.0)) << "channel " << k;
    EXPECT_LT(total / (kWidth * kHeight * 3.0), 2.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, ParticlePassTest,
    ::testing::Values(Case{"RingBlended", "effect_ring", false, 220.0f, 160.0f, 120.0f, {1.0f, 0.5f, 0.8f, 1.0f}},
                      Case{"RingFadedOffTheLeftEdge", "effect_ring", false, 300.0f, 20.0f, 100.0f,
                           {1.0f, 0.9f, 0.3f, 0.4f}},
                      Case{"GlowAddingLight", "effect_glow", true, 180.0f, 200.0f, 140.0f, {1.0f, 0.7f, 0.2f, 0.9f}},
                      Case{"GlowBeyondTheView", "effect_glow", false, 900.0f, 160.0f, 120.0f,
                           {0.7f, 0.6f, 1.0f, 0.8f}},
                      Case{"SmokeInTheCorner", "effect_smoke", false, 90.0f, 300.0f, 225.0f,
                           {0.55f, 0.55f, 0.6f, 0.5f}},
                      Case{"ShardsTurned", "effect_shard", false, 26.0f, 100.0f, 60.0f, {0.9f, 0.2f, 0.2f, 1.0f}, 6,
                           40.0f, 360.0f},
                      Case{"StarsTurnedAndFaded", "effect_star", false, 40.0f, 250.0f, 60.0f, {1.0f, 1.0f, 1.0f, 0.6f},
                           5, 50.0f, 360.0f},
                      Case{"ShardsTurnedOverTheRightEdge", "effect_shard", false, 30.0f, 320.0f, 120.0f,
                           {0.3f, 0.8f, 0.3f, 1.0f}, 12, 12.0f, 360.0f},
                      Case{"ShardsTurnedOverTheBottomEdge", "effect_shard", false, 30.0f, 160.0f, 240.0f,
                           {0.3f, 0.8f, 0.3f, 1.0f}, 12, 12.0f, 360.0f},
                      Case{"SmallSparksAddingLight", "effect_spark", true, 12.0f, 60.0f, 180.0f,
                           {1.0f, 0.95f, 0.7f, 1.0f}, 12, 40.0f}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// Where the copies may land: the renderer's viewport and clip rect (the
// clip relative to the viewport; none when empty), over a background with
// a bright patch (additive light saturates there).
struct FrameCase {
  const char* name;
  Case particles;  // x, y from the viewport's top left
  Uint32 format;
  SDL_Rect viewport{0, 0, kWidth, kHeight};
  SDL_Rect clip{0, 0, 0, 0};
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class DirectBlendTest : public ParticleFrame, public ::testing::WithParamInterface<FrameCase> {
 protected:
  // The particles between a box drawn before them and one after (so the
  // order of the renderer's queued drawing shows), through the texture or
  // straight into the frame.
  Frame Draw(const engine::ParticleSystem& p, const FrameCase& c, bool direct) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const bool bright = x > kWidth / 2 && y < kHeight / 2;
        const Uint32 colour = bright ? SDL_MapRGBA(target_->format, 250, 245, 235, 255)
                                     : SDL_MapRGBA(target_->format, x * 255 / kWidth, y * 255 / kHeight, 120, 255);
        static_cast<Uint32*>(target_->pixels)[y * target_->pitch / 4 + x] = colour;
      }
    SDL_RenderSetViewport(renderer_, &c.viewport);
    if (c.clip.w > 0) SDL_RenderSetClipRect(renderer_, &c.clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 200, 30, 30, 160);
    const SDL_Rect before{0, 0, kWidth, 70}, after{0, kHeight - 80, kWidth, 80};
    SDL_RenderFillRect(renderer_, &before);
    pass_->SetFrameSurface(direct ? target_ : nullptr);
    const int runs = pass_->directRuns();
    const ParticlePass::ViewMap map{nullptr, 0.0f, static_cast<float>(kHeight), 1.0f, {}, 1.0f, c.viewport.w,
                                    c.viewport.h};
    pass_->Draw(p, map);
    EXPECT_EQ(pass_->directRuns() > runs, direct) << "the run went the way asked";
    SDL_SetRenderDrawColor(renderer_, 30, 30, 200, 120);
    SDL_RenderFillRect(renderer_, &after);
    SDL_RenderFlush(renderer_);
    return Frame{SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_RGBA32, 0)};
  }
};

TEST_P(DirectBlendTest, BlendedStraightIntoTheFrameAsCopiesAre) {
  const FrameCase& c = GetParam();
  MakeTarget(c.format);
  const engine::ParticleSystem& p = Emit(c.particles);
  const Frame copied = Draw(p, c, false);
  const Frame direct = Draw(p, c, true);
  ASSERT_NE(copied.surface, nullptr);
  ASSERT_NE(direct.surface, nullptr);
  // The offscreen frame's byte order blends to the bit; the other rounds
  // a little differently in SDL's vector code.
  const int tolerance = c.format == SDL_PIXELFORMAT_RGBA32 || c.particles.additive ? 0 : 2;
  int worst = 0, off = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      for (int k = 0; k < 4; ++k) {
        const int d = std::abs(copied.At(x, y, k) - direct.At(x, y, k));
        off += d > tolerance ? 1 : 0;
        if (d > worst) worst = d;
      }
  EXPECT_EQ(off, 0) << "channels off by more than " << tolerance << ", the worst by " << worst;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DirectBlendTest,
    ::testing::Values(
        FrameCase{"FadedRingOverTheLeftEdge",
                  {"", "effect_ring", false, 300.0f, 20.0f, 100.0f, {1.0f, 0.9f, 0.3f, 0.4f}},
                  SDL_PIXELFORMAT_RGBA32},
        FrameCase{"GlowAddingLightOverBrightPixels",
                  {"", "effect_glow", true, 200.0f, 230.0f, 70.0f, {1.0f, 0.7f, 0.2f, 0.9f}},
                  SDL_PIXELFORMAT_RGBA32},
        FrameCase{"ShardsTurnedOverAnInsetViewsEdges",
                  {"", "effect_shard", false, 30.0f, 240.0f, 190.0f, {0.3f, 0.8f, 0.3f, 1.0f}, 24, 30.0f, 360.0f},
                  SDL_PIXELFORMAT_RGBA32,
                  {30, 20, 250, 190}},
        // Nearly faded out: most of a soft glow's texels then blend nothing.
        FrameCase{"GlowNearlyFadedOut",
                  {"", "effect_glow", false, 200.0f, 160.0f, 120.0f, {1.0f, 0.8f, 0.4f, 0.06f}},
                  SDL_PIXELFORMAT_RGBA32},
        FrameCase{"SmokeInAClipRect",
                  {"", "effect_smoke", false, 160.0f, 120.0f, 90.0f, {0.55f, 0.55f, 0.6f, 0.7f}},
                  SDL_PIXELFORMAT_RGBA32,
                  {20, 10, 280, 220},
                  {40, 30, 130, 100}},
        FrameCase{"RingBlendedInTheOtherByteOrder",
                  {"", "effect_ring", false, 220.0f, 160.0f, 120.0f, {1.0f, 0.5f, 0.8f, 0.8f}},
                  SDL_PIXELFORMAT_ARGB8888},
        // Opaque bodies: a white tint fading them (a trail's ghost), one
        // leaving them whole, one colouring them.
        FrameCase{"FadedBoxesUntinted",
                  {"", "box_red", false, 40.0f, 160.0f, 120.0f, {1.0f, 1.0f, 1.0f, 0.42f}, 8, 50.0f},
                  SDL_PIXELFORMAT_RGBA32},
        FrameCase{"WholeBoxesUntinted",
                  {"", "box_blue", false, 40.0f, 160.0f, 120.0f, {1.0f, 1.0f, 1.0f, 1.0f}, 8, 50.0f},
                  SDL_PIXELFORMAT_RGBA32},
        FrameCase{"FadedBoxesTinted",
                  {"", "box_green", false, 40.0f, 160.0f, 120.0f, {0.9f, 0.6f, 1.0f, 0.3f}, 8, 50.0f},
                  SDL_PIXELFORMAT_RGBA32},
        FrameCase{"SparksAddingLightInTheOtherByteOrder",
                  {"", "effect_spark", true, 14.0f, 200.0f, 80.0f, {1.0f, 0.95f, 0.7f, 1.0f}, 16, 60.0f},
                  SDL_PIXELFORMAT_ARGB8888}),
    [](const ::testing::TestParamInfo<FrameCase>& param) { return std::string(param.param.name); });

// A copy told what the next drawing covers opaquely leaves those pixels out:
// once that drawing is down the frame is the one it would have been. Turned
// copies too, and covers over the copy's edge or past it.
TEST_F(ParticleFrame, PixelsHiddenByTheNextDrawingAreLeftOut) {
  MakeTarget(SDL_PIXELFORMAT_RGBA32);
  struct Cover {
    const char* name;
    SDL_Rect rect;
    float degrees;
  };
  const Cover covers[] = {{"inside", {140, 100, 30, 24}, 0.0f},   {"over the left edge", {90, 90, 50, 40}, 0.0f},
                          {"over it all", {60, 60, 200, 120}, 0.0f}, {"beside it", {250, 20, 30, 30}, 0.0f},
                          {"inside, turned", {145, 105, 20, 20}, 30.0f}};
  const auto draw = [&](const Cover& c, bool told) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        static_cast<Uint32*>(target_->pixels)[y * target_->pitch / 4 + x] =
            SDL_MapRGBA(target_->format, x * 255 / kWidth, y * 255 / kHeight, 120, 255);
    pass_->SetFrameSurface(target_);
    for (int k = 0; k < 3; ++k)  // overlapping, as a trail's ghosts do
      EXPECT_TRUE(pass_->Copy("box_red", 150.0f + 6.0f * k, 110.0f + 3.0f * k, 40.0f, 40.0f, c.degrees,
                              {255, 200, 255, static_cast<Uint8>(90 + 40 * k)}, kWidth, kHeight,
                              told ? &c.rect : nullptr));
    pass_->Flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 20, 200, 40, 255);
    SDL_RenderFillRect(renderer_, &c.rect);
    SDL_RenderFlush(renderer_);
    return std::vector<Uint32>(static_cast<const Uint32*>(target_->pixels),
                               static_cast<const Uint32*>(target_->pixels) + kWidth * kHeight);
  };
  for (const Cover& c : covers) {
    const std::vector<Uint32> whole = draw(c, false), cut = draw(c, true);
    EXPECT_EQ(std::count_if(whole.begin(), whole.end(), [](Uint32 v) { return v != 0; }), kWidth * kHeight);
    int off = 0;
    for (std::size_t k = 0; k < whole.size(); ++k) off += whole[k] != cut[k] ? 1 : 0;
    EXPECT_EQ(off, 0) << c.name;
  }
}

// While a target texture is set (a cached picture being drawn), the copies
// go there, not into the frame's surface behind it.
TEST_F(ParticleFrame, ATargetTextureTakesTheCopiesNotTheFrame) {
  MakeTarget(SDL_PIXELFORMAT_RGBA32);
  const engine::ParticleSystem& p =
      Emit({"", "effect_glow", false, 180.0f, 160.0f, 120.0f, {1.0f, 0.7f, 0.2f, 0.9f}});
  SDL_FillRect(target_, nullptr, SDL_MapRGBA(target_->format, 17, 34, 51, 255));
  SDL_Texture* picture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
  ASSERT_NE(picture, nullptr);
  SDL_SetRenderTarget(renderer_, picture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  pass_->SetFrameSurface(target_);
  const ParticlePass::ViewMap map{nullptr, 0.0f, static_cast<float>(kHeight), 1.0f, {}, 1.0f, kWidth, kHeight};
  EXPECT_EQ(pass_->Draw(p, map), 1);
  EXPECT_EQ(pass_->directRuns(), 0);
  std::vector<Uint32> drawn(static_cast<std::size_t>(kWidth * kHeight));
  ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, drawn.data(), kWidth * 4), 0);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(picture);
  const Uint32 black = SDL_MapRGBA(target_->format, 0, 0, 0, 255);
  EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [&](Uint32 c) { return c != black; }), 2000)
      << "the glow is in the picture";
  const Uint32 frame = SDL_MapRGBA(target_->format, 17, 34, 51, 255);
  int touched = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) touched += static_cast<Uint32*>(target_->pixels)[y * target_->pitch / 4 + x] != frame;
  EXPECT_EQ(touched, 0) << "pixels of the frame behind the picture changed";
}

// World particles land where the camera puts their points on the screen:
// drawn through a letterboxed camera off the origin, a shard is the one
// drawn in screen pixels at the point WorldToScreenPoint gives.
TEST_F(ParticleFrame, WorldParticlesLandWhereTheCameraShowsThem) {
  MakeTarget(SDL_PIXELFORMAT_RGBA32);
  scene_.Service<engine::Screen>().SetResolution(kWidth, kHeight);
  engine::GameObject& eye = scene_.CreateObject("Main Camera");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.orthographicSize = 7.3f;
  camera.rect = {0.1f, 0.05f, 0.8f, 0.9f};
  eye.transform().SetPosition({3.7f, -1.9f, -10.0f});
  engine::ParticleSystem& p = Emit({"", "effect_shard", false, 20.0f, 0.0f, 0.0f, {0.9f, 0.3f, 0.2f, 1.0f}});
  p.startRotationMax = 0.0f;
  const engine::Vec3 world{5.13f, 0.77f, 0.0f};
  p.gameObject().transform().SetPosition(world);
  const auto draw = [&](const ParticlePass::ViewMap& map) {
    SDL_SetRenderDrawColor(renderer_, 40, 90, 140, 255);
    SDL_RenderClear(renderer_);
    pass_->SetFrameSurface(target_);
    EXPECT_EQ(pass_->Draw(p, map), 1);
    SDL_RenderFlush(renderer_);
    return std::vector<Uint32>(static_cast<const Uint32*>(target_->pixels),
                               static_cast<const Uint32*>(target_->pixels) + kWidth * kHeight);
  };
  const std::vector<Uint32> seen =
      draw({&camera, 5.0f, static_cast<float>(kHeight) - 3.0f, 1.0f, {}, 1.0f, kWidth, kHeight});
  const engine::Vec3 s = camera.WorldToScreenPoint(world);
  p.gameObject().transform().SetPosition({s.x, s.y, 0.0f});
  const std::vector<Uint32> placed = draw({nullptr, 5.0f, static_cast<float>(kHeight) - 3.0f, 1.0f, {}, 1.0f,
                                           kWidth, kHeight});
  const Uint32 background = SDL_MapRGBA(target_->format, 40, 90, 140, 255);
  EXPECT_GT(std::count_if(seen.begin(), seen.end(), [&](Uint32 c) { return c != background; }), 100);
  EXPECT_TRUE(seen == placed);
}

// A turned box covers the turned rectangle it stands for and nothing past
// it, at any turn and size (small ones from a painting several times their
// size, big ones over the view's edge), straight into the frame or through
// the texture: a row's run cut short leaves a gap inside, a bound too wide
// paints outside.
TEST(ParticleBlitTest, ATurnedBoxCoversItsRectangleAndNothingPastIt) {
  constexpr int kSide = 200;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  struct Turn {
    float x, y, halfWidth, halfHeight, degrees;
  };
  const Turn turns[] = {{100.0f, 100.0f, 6.5f, 6.5f, 33.0f},      {100.3f, 99.6f, 7.0f, 4.0f, 89.99f},
                        {100.0f, 100.0f, 6.5f, 9.0f, 90.0f},      {100.5f, 100.5f, 6.0f, 6.0f, 180.0f},
                        {100.0f, 100.0f, 5.0f, 8.0f, -270.0f},    {100.0f, 100.0f, 6.5f, 6.5f, 0.01f},
                        {99.7f, 100.2f, 3.0f, 1.5f, 151.0f},      {100.0f, 100.0f, 70.0f, 45.0f, 17.0f},
                        {10.0f, 190.0f, 40.0f, 40.0f, -62.0f},    {100.0f, 100.0f, 90.0f, 90.0f, 44.0f}};
  const Uint32 background = SDL_MapRGBA(target->format, 0, 255, 0, 255);
  for (const bool direct : {true, false})
    for (const Turn& t : turns) {
      SCOPED_TRACE(::testing::Message() << (direct ? "straight into the frame, " : "through the texture, ")
                                        << t.halfWidth << " x " << t.halfHeight << " turned " << t.degrees);
      SDL_FillRect(target, nullptr, background);
      {
        ParticleBlit blit(renderer);
        blit.SetTarget(direct ? target : nullptr);
        ASSERT_TRUE(blit.Add("box_red", t.x, t.y, t.halfWidth, t.halfHeight, t.degrees, {255, 255, 255, 255}, false,
                             kSide, kSide));
        blit.Flush();
        EXPECT_EQ(blit.directRuns(), direct ? 1 : 0);
      }
      SDL_RenderFlush(renderer);
      // Each pixel's centre in the box's own frame (turned clockwise on the view).
      const float rad = -t.degrees * 0.017453292519943295f, cs = std::cos(rad), sn = std::sin(rad);
      int gaps = 0, outside = 0;
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
          const float dx = static_cast<float>(x) + 0.5f - t.x, dy = static_cast<float>(y) + 0.5f - t.y;
          const float across = std::fabs(dx * cs + dy * sn), down = std::fabs(-dx * sn + dy * cs);
          const bool painted = static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x] != background;
          // Inside: clear of the rounded corners and soft edges.
          if (across < 0.8f * t.halfWidth - 0.5f && down < 0.8f * t.halfHeight - 0.5f && !painted) ++gaps;
          if ((across > t.halfWidth + 1.0f || down > t.halfHeight + 1.0f) && painted) ++outside;
        }
      EXPECT_EQ(gaps, 0) << "pixels inside left unpainted";
      EXPECT_EQ(outside, 0) << "pixels painted past its edges";
    }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// In the window's frames nothing is painted: a sprite's painting the first
// particle of it wants is left for the spare time, and that particle is the
// caller's to draw; once painted, particles of it are copies.
TEST(ParticleBlitTest, APaintingAFrameWantsWaitsForTheSpareTime) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    ParticleBlit blit(renderer);
    blit.SetPaintInSpareTime(true);
    const SDL_Color white{255, 255, 255, 255};
    EXPECT_FALSE(blit.Add("box_blue", 32, 32, 10, 10, 0, white, false, 64, 64)) << "painted in a frame";
    EXPECT_FALSE(blit.Add("box_blue", 32, 32, 10, 10, 0, white, false, 64, 64));
    blit.Flush();
    while (blit.WarmUp(1.0)) {
    }
    EXPECT_TRUE(blit.Add("box_blue", 32, 32, 10, 10, 0, white, false, 64, 64)) << "painted in the spare time";
    blit.Flush();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace platform
