// The board's effects as particles: each starts in the frame its sound does
// and goes back to its pool when done; blasts push the camera.
#include <gtest/gtest.h>

#include <string>

#include "board/board_fixture.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/recording_audio_backend.h"
#include "engine/shake_impulse.h"
#include "items/game_pool.h"

namespace {

using BoardEffects = BoardFixture;

struct Live {
  int particles = 0;
  float shake = 0.0f;
};

// Adds to live rather than setting it, so one Live gathers the sums of the whole tree under o. An
// inactive object ends the walk for its entire subtree, which keeps effects resting in the pool
// out of the result. A shake marked showOnly is skipped, so it cannot make the sum positive.
void Count(const engine::GameObject& o, Live& live) {
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components()) {
    if (const auto* p = dynamic_cast<const engine::ParticleSystem*>(c.get()))
      live.particles += static_cast<int>(p->particleCount());
    if (const auto* s = dynamic_cast<const engine::ShakeImpulse*>(c.get()); s != nullptr && !s->showOnly)
      live.shake += s->current();
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) Count(*o.GetChild(i), live);
}

// What the effect pool shows now.
Live EffectsAlive() {
  Live live;
  // Without a pool both sums stay 0, the same answer an idle pool gives.
  if (GamePool::EffectPool != nullptr) Count(GamePool::EffectPool->gameObject(), live);
  return live;
}

int Plays(engine::Scene& scene, const char* sound) {
  return scene.Service<engine::Audio>().recording()->CountPlays(sound);
}

TEST_F(BoardEffects, AnEffectsPictureStartsInTheFrameOfItsSound) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const char* sound;
    bool shakes;
  };
  const Case cases[] = {
      {"a group of boxes", {"B B B", "G R G"}, "blocksMatched", false},
      {"a bomb", {"@ITEM_BOMB G R", "G R G"}, "bomb", true},
      {"a rocket (shaking in the finishing show only)", {"@ITEM_ROW G R", "G R G"}, "rocket", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.rows);
    scene->RunFor(0.2);
    // Particles left over from an earlier case would pass for the new effect, so the baseline has
    // to be 0.
    ASSERT_EQ(EffectsAlive().particles, 0);
    const int before = Plays(*scene, c.sound);
    ASSERT_TRUE(Tap(0, 0));
    // Frame by frame: no picture before the sound, and one with it.
    for (int frame = 0; frame < 60 && Plays(*scene, c.sound) == before; ++frame) {
      // The check comes before the step, so it looks at a finished frame whose play count is still
      // the old one. The step that plays the sound ends the loop, and that same frame is examined
      // below. The limit is 60 frames, one second.
      EXPECT_EQ(EffectsAlive().particles, 0) << "frame " << frame;
      scene->Step();
    }
    ASSERT_GT(Plays(*scene, c.sound), before);
    const Live live = EffectsAlive();
    EXPECT_GT(live.particles, 0) << "the sound played with nothing to see";
    EXPECT_EQ(live.shake > 0.0f, c.shakes);
    ASSERT_TRUE(Settle());
    scene->RunFor(1.5);
    EXPECT_EQ(EffectsAlive().particles, 0) << "every effect went back to its pool";
    GameController::Instance()->StopGame();
  }
}

}  // namespace
