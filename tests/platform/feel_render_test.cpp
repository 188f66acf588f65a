// The game's feel as drawn: a broken box scatters pieces of its colour, a
// blast shakes the view of the board (not the board), and pictures made for
// tests do not shake unless asked to; boxes flying to their goal leave
// trails, drawn as particles are on the software renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "items/game_pool.h"
#include "items/item.h"
#include "platform/pixel_distance.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/offscreen_app.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sprite_art.h"

namespace platform {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

using test::Distance;

void ClearParticles(engine::GameObject& o) {
  for (const auto& c : o.components())
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get())) p->Clear(false);
  for (std::size_t i = 0; i < o.childCount(); ++i) ClearParticles(*o.GetChild(i));
}

class FeelRenderTest : public ::testing::Test {
 protected:
  void StartLevel(int level, std::uint64_t seed, bool shake = false) {
    app = std::make_unique<OffscreenApp>(kWidth, kHeight);
    ASSERT_EQ(app->error(), "");
    AppOptions options;
    options.level = level;
    options.seed = seed;
    options.shake = shake;
    std::string problem;
    ASSERT_TRUE(app->Start(options, problem)) << problem;
  }
  SDL_Point PixelOf(const engine::Vec3& world) {
    const engine::Vec3 s = engine::Camera::MainOf(app->session().scene())->WorldToScreenPoint(world);
    return {static_cast<int>(std::lround(s.x)), kHeight - static_cast<int>(std::lround(s.y))};
  }
  // Runs until every queued tap went in.
  void RunUntilTapped() {
    for (int k = 0; k < 600 && app->pendingTaps() > 0; ++k) app->RunFrames(1, false);
    ASSERT_EQ(app->pendingTaps(), 0u);
  }
  // Pixels of box colour `colour` in the square of `half` pixels around p.
  int ColourPixels(const SDL_Surface& frame, SDL_Point p, int half, int colour) {
    int n = 0;
    for (int y = p.y - half; y <= p.y + half; ++y)
      for (int x = p.x - half; x <= p.x + half; ++x)
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight &&
            Distance(Screenshot::Pixel(frame, x, y), SpriteArt::BoxColor(colour)) < 0.45f)
          ++n;
    return n;
  }

  std::unique_ptr<OffscreenApp> app;
};

TEST_F(FeelRenderTest, ABrokenBoxScattersPiecesOfItsColourAroundItsCell) {
  StartLevel(1, 5);
  app->RunFrames(2, false);
  const itemGrid& board = app->session().board();
  // A pair of a colour no goal takes: those break where they are (a goal's
  // boxes fly off to it whole).
  const auto isGoal = [&](int type) {
    return std::any_of(board._targetInfors.begin(), board._targetInfors.end(),
                       [&](const TargetInfo& t) { return t.Color == type - BLUEBOX; });
  };
  const Node* cell = nullptr;
  for (const Node* n : board.nodes) {
    const Node* right = board.GetNode(n->i, n->j + 1);
    if (n->item != nullptr && right != nullptr && right->item != nullptr && n->item->type == right->item->type &&
        n->item->type >= BLUEBOX && n->item->type <= REDBOX && !isGoal(n->item->type)) {
      cell = n;
      break;
    }
  }
  ASSERT_NE(cell, nullptr) << "level 1 with this seed has no pair to tap";
  const int colour = cell->item->type - BLUEBOX;
  // The pair's two cells: both empty once the group goes, until the boxes
  // above fall in.
  const engine::Vec3 left = cell->transform().position();
  const engine::Vec3 right = board.GetNode(cell->i, cell->j + 1)->transform().position();
  const int half = static_cast<int>(std::abs(PixelOf(right).x - PixelOf(left).x) * 0.45f);
  const auto pieces = [&](const SDL_Surface& frame) {
    return ColourPixels(frame, PixelOf(left), half, colour) + ColourPixels(frame, PixelOf(right), half, colour);
  };

  app->QueueTaps({{cell->i, cell->j}});
  RunUntilTapped();
  struct Surface {
    SDL_Surface* s;
    ~Surface() { SDL_FreeSurface(s); }
  };
  // In the frames after the tap (the pieces fly for about half a second).
  int shown = 0;
  for (const int frames : {1, 4}) {
    SCOPED_TRACE(frames);
    app->RunFrames(frames);
    const Surface with{app->Capture()};
    ASSERT_NE(with.s, nullptr);
    shown = pieces(*with.s);
    EXPECT_GT(shown, 60) << "no pieces of the box's colour where it broke";
  }
  // The same frame without its particles: the colour there was theirs (the
  // score that pops up there is in the group's colour too).
  ClearParticles(GamePool::EffectPool->gameObject());
  app->Draw();
  const Surface without{app->Capture()};
  EXPECT_LT(pieces(*without.s) * 2, shown);
}

TEST_F(FeelRenderTest, TrailsOfBoxesFlyingToTheirGoalLookTheSameDrawnAsParticleCopies) {
  StartLevel(1, 5);
  app->RunFrames(2, false);
  const itemGrid& board = app->session().board();
  // A pair of a colour a goal takes: those fly off to it.
  const Node* cell = nullptr;
  for (const Node* n : board.nodes) {
    const Node* right = board.GetNode(n->i, n->j + 1);
    const bool goal = n->item != nullptr &&
                      std::any_of(board._targetInfors.begin(), board._targetInfors.end(),
                                  [&](const TargetInfo& t) { return t.Color == n->item->type - BLUEBOX; });
    if (goal && right != nullptr && right->item != nullptr && n->item->type == right->item->type) {
      cell = n;
      break;
    }
  }
  ASSERT_NE(cell, nullptr) << "level 1 with this seed has no pair of a goal's colour";
  app->QueueTaps({{cell->i, cell->j}});
  RunUntilTapped();
  app->RunFrames(8);  // on their way, their trails behind them
  struct Surface {
    SDL_Surface* s;
    ~Surface() { SDL_FreeSurface(s); }
  };
  const auto frame = [&](bool copies) {
    app->renderer().SetParticleCopies(copies);
    app->Draw();
    return Surface{app->Capture()};
  };
  const Surface quads = frame(false), copies = frame(true);
  int apart = 0, samples = 0;
  for (int y = 0; y < kHeight; y += 2)
    for (int x = 0; x < kWidth; x += 2, ++samples)
      apart += Distance(Screenshot::Pixel(*quads.s, x, y), Screenshot::Pixel(*copies.s, x, y)) > 0.1f;
  EXPECT_LT(apart, samples / 200) << "trails missing, misplaced or of another size";
}

TEST_F(FeelRenderTest, ABombShakesTheViewOfTheBoardOnlyWhenAskedTo) {
  for (const bool shake : {false, true}) {
    SCOPED_TRACE(shake ? "with --shake on" : "a picture");
    StartLevel(3, 1, shake);
    // The group leaves a bomb in the tapped cell; the second tap fires it.
    app->QueueTaps({{7, 0}, {7, 0}});
    RunUntilTapped();
    const engine::Vec3 camera = engine::Camera::MainOf(app->session().scene())->transform().position();
    std::vector<engine::Vec3> cells;
    for (const Node* n : app->session().board().nodes) cells.push_back(n->transform().position());
    float largest = 0.0f;
    for (int k = 0; k < 20; ++k) {
      app->RunFrames(1);
      largest = std::max(largest, app->renderer().shakeOffset().Length());
    }
    if (shake)
      EXPECT_GT(largest, 2.0f) << "view pixels";
    else
      EXPECT_EQ(largest, 0.0f);
    EXPECT_EQ(engine::Camera::MainOf(app->session().scene())->transform().position(), camera);
    std::size_t k = 0;
    for (const Node* n : app->session().board().nodes) EXPECT_EQ(n->transform().position(), cells[k++]);
    app->RunFrames(90, false);
    app->RunFrames(1);
    EXPECT_EQ(app->renderer().shakeOffset().Length(), 0.0f) << "the shake dies down";
  }
}

}  // namespace
}  // namespace platform
