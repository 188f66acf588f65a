// Particles drawn as plain copies look as they do drawn as quads: rings,
// soft glows and smoke, turned pieces and small sparks, blending or adding
// light, faded, cut by the view's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "platform/sdl/particle_pass.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/text_cache.h"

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

class ParticlePassTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr);
    text_ = std::make_unique<TextCache>(renderer_);
    sprites_ = std::make_unique<SpriteTextures>(renderer_, *text_);
    pass_ = std::make_unique<ParticlePass>(renderer_, *sprites_);
  }
  void TearDown() override {
    pass_.reset();
    sprites_.reset();
    text_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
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
  Frame Picture(const engine::ParticleSystem& p, bool copies) {
    SDL_SetRenderDrawColor(renderer_, 40, 90, 140, 255);
    SDL_RenderClear(renderer_);
    pass_->SetCopies(copies);
    const ParticlePass::ViewMap map{nullptr, 0.0f, static_cast<float>(kHeight), 1.0f, {}, 1.0f, kWidth, kHeight};
    EXPECT_EQ(pass_->Draw(p, map), static_cast<int>(p.particleCount()));
    SDL_RenderFlush(renderer_);
    return Frame{SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_RGBA32, 0)};
  }

  engine::Scene scene_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<SpriteTextures> sprites_;
  std::unique_ptr<ParticlePass> pass_;
};

TEST_P(ParticlePassTest, CopiedParticlesLookAsTheirQuads) {
  const Case& c = GetParam();
  const engine::ParticleSystem& p = Emit(c);
  const Frame quad = Picture(p, false);
  const Frame copy = Picture(p, true);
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

}  // namespace
}  // namespace platform
