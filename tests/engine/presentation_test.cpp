/*
 * Checks presentation components against the simulated clock: skeleton animations, state
 * animators, clip players, particle effects and sprite bounds. A typical test puts a component on
 * an object in its own Scene, subscribes to its signals, steps frames, then compares what was
 * raised, and when, with what the getters report. At 60 frames a second, a moment t after a start
 * falls in frame t * 60 rounded up, which is how the expected frame numbers arise. Animation and
 * sprite data live in static registries, so they are registered before the component that names
 * them is added and removed when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_clip_player.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_info.h"
#include "engine/sprite_renderer.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Lengths and times stay clear of frame boundaries (1/60 s), so each lands in
// one frame whatever the rounding of the frame steps.
class SkeletonTest : public ::testing::Test {
 protected:
  // The events of attack are listed latest first, yet the tests expect them in time order, so
  // playback must not depend on the order of the data. In frames, hit at 0.26 s is 15.6 and lands
  // in 16, the end at 0.505 s is 30.3 and lands in 31, blink at 0.51 s is 30.6 and lands in 31,
  // and idle's end at 1.005 s is 60.3 and lands in 61.
  void SetUp() override {
    SkeletonDataRegistry::Register(
        "Bee", {.animations = {{"attack", 0.505f, false, {{"end", 0.505f}, {"hit", 0.26f}, {"start", 0.0f}}},
                               {"idle", 1.005f, false, {{"blink", 0.51f}}}},
                .skins = {"blue"}});
  }
  void TearDown() override { SkeletonDataRegistry::Unregister("Bee"); }

  // Subscribes the journal before returning, so even a start raised inside the caller's first
  // SetAnimation is recorded. The handlers stay connected through subs; a test that makes several
  // bees clears it between them.
  SkeletonAnimation& NewBee() {
    SkeletonAnimation& s = scene.CreateObject("bee").AddComponent<SkeletonAnimation>("Bee");
    const auto note = [this](const char* what, std::string_view name) {
      journal.push_back(std::to_string(scene.time().frameCount - origin) + " " + what + " " + std::string(name));
    };
    subs.push_back(s.onStart.Subscribe([note](std::string_view a) { note("start", a); }));
    subs.push_back(s.onEnd.Subscribe([note](std::string_view a) { note("end", a); }));
    subs.push_back(s.onComplete.Subscribe([note](std::string_view a) { note("complete", a); }));
    subs.push_back(s.onEvent.Subscribe(
        [note](std::string_view a, std::string_view e) { note("event", std::string(a) + "/" + std::string(e)); }));
    return s;
  }

  // Declared first and therefore destroyed last: the subscriptions below go away while the
  // components they listen to still exist.
  Scene scene;
  Journal journal;  // "frame what name", frames counted from origin
  std::int64_t origin = 0;
  std::vector<Subscription> subs;
};

TEST_F(SkeletonTest, EventsAndCompletionsLandOnTheirFrames) {
  struct Case {
    const char* name;
    // A plain function pointer, so the setups are lambdas without captures and get the scene as an
    // argument.
    void (*setup)(SkeletonAnimation&, Scene&);
    int frames;
    Journal expected;
  };
  // Each setup runs before the first step, which is why start entries carry frame 0 while an event
  // at time 0 waits for frame 1. In the looping case the second hit is due at 0.505 + 0.26 = 0.765
  // s, 45.9 frames, hence 46. At time scale 2 the hit comes after 7.8 frames and the end after
  // 15.15, hence 8 and 16.
  const Case cases[] = {
      {"once: the end event fires before the completion, then it holds",
       [](SkeletonAnimation& s, Scene&) { s.SetAnimation(0, "attack", false); }, 45,
       {"0 start attack", "1 event attack/start", "16 event attack/hit", "31 event attack/end",
        "31 complete attack"}},
      {"looping completes at each loop end and restarts its events",
       [](SkeletonAnimation& s, Scene&) { s.SetAnimation(0, "attack", true); }, 61,
       {"0 start attack", "1 event attack/start", "16 event attack/hit", "31 event attack/end",
        "31 complete attack", "31 event attack/start", "46 event attack/hit", "61 event attack/end",
        "61 complete attack", "61 event attack/start"}},
      {"time scale 2 on the entry",
       [](SkeletonAnimation& s, Scene&) { s.SetAnimation(0, "attack", false).SetTimeScale(2.0f); }, 30,
       {"0 start attack", "1 event attack/start", "8 event attack/hit", "16 event attack/end",
        "16 complete attack"}},
      {"game time scale 0 freezes it",
       [](SkeletonAnimation& s, Scene& sc) {
         // With no time passing, SetAnimation still raises start, but not even the event at time 0
         // fires.
         sc.time().timeScale = 0.0f;
         s.SetAnimation(0, "attack", false);
       },
       60, {"0 start attack"}},
      {"a queued animation follows the end, with the rest of that frame",
       [](SkeletonAnimation& s, Scene&) {
         // Attack ends at frame 30.3, so idle gets the remaining 0.7 of frame 31 and blinks at
         // 30.3 + 30.6 = 60.9, in frame 61. Were that remainder dropped, the blink would slip to
         // frame 62.
         s.SetAnimation(0, "attack", false);
         s.AddAnimation(0, "idle", true);
       },
       61,
       {"0 start attack", "1 event attack/start", "16 event attack/hit", "31 event attack/end",
        "31 complete attack", "31 end attack", "31 start idle", "61 event idle/blink"}},
      {"after a loop: at the end of the loop it is in",
       [](SkeletonAnimation& s, Scene&) {
         // Without a delay the queued entry waits for the loop to finish at frame 60.3, then
         // starts within frame 61 and raises its time 0 event there too.
         s.SetAnimation(0, "idle", true);
         s.AddAnimation(0, "attack", false);
       },
       61,
       {"0 start idle", "31 event idle/blink", "61 complete idle", "61 end idle", "61 start attack",
        "61 event attack/start"}},
      {"a positive delay counts from the previous start",
       [](SkeletonAnimation& s, Scene&) {
         // 0.31 s is 18.6 frames, so the switch comes in frame 19. It cuts idle short: end is
         // raised without complete, and the blink due in frame 31 never comes.
         s.SetAnimation(0, "idle", true);
         s.AddAnimation(0, "attack", false, 0.31f);
       },
       20, {"0 start idle", "19 end idle", "19 start attack", "19 event attack/start"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scene, so what an earlier one left is undone here: the frozen case
    // leaves the time scale at 0, and the frame count keeps rising, so origin is taken anew.
    scene.time().timeScale = 1.0f;
    journal.clear();
    subs.clear();
    origin = scene.time().frameCount;
    SkeletonAnimation& s = NewBee();
    c.setup(s, scene);
    scene.RunFrames(c.frames);
    EXPECT_EQ(journal, c.expected);
    // Removes this case's bee, which would otherwise keep playing while the next case steps the
    // same scene.
    scene.DestroyImmediate(s.gameObject());
  }
}

// Replacing a track from inside its own event must end the old entry at once. The journal handler
// was subscribed first, so the hit is noted before the swap. The 40 frames run past frame 31,
// where attack would have completed, but stop short of idle's blink at about frame 47.
TEST_F(SkeletonTest, HandlersMayReplaceTheTrackThatRaised) {
  SkeletonAnimation& s = NewBee();
  Subscription swap = s.onEvent.Subscribe([&](std::string_view, std::string_view e) {
    if (e == "hit") s.SetAnimation(0, "idle", true);
  });
  TrackEntry attack = s.SetAnimation(0, "attack", false);
  int ownCompletions = 0;
  attack.SetOnComplete([&] { ++ownCompletions; });
  scene.RunFrames(40);
  EXPECT_FALSE(attack.valid()) << "a replaced entry's handle names nothing";
  EXPECT_EQ(attack.animationName(), "");
  EXPECT_EQ(ownCompletions, 0);
  EXPECT_EQ(s.currentAnimation(), "idle");
  EXPECT_EQ(journal, (Journal{"0 start attack", "1 event attack/start", "16 event attack/hit", "16 end attack",
                              "16 start idle"}))
      << "nothing more of attack after it was replaced";
}

TEST_F(SkeletonTest, HandleReadsTheEntryAndUpdateAdvancesByHand) {
  SkeletonAnimation& s = NewBee();
  s.timeScale = 2.0f;
  TrackEntry idle = s.SetAnimation(1, "idle", true);
  int loops = 0;
  idle.SetOnComplete([&] { ++loops; });
  s.Update(1.1f);  // times the skeleton's time scale
  EXPECT_EQ(idle.trackIndex(), 1);
  EXPECT_FLOAT_EQ(idle.trackTime(), 2.2f);
  EXPECT_FLOAT_EQ(idle.animationDuration(), 1.005f);
  EXPECT_TRUE(idle.isComplete());
  EXPECT_EQ(loops, 2) << "the entry's listener survives its own calls";
  EXPECT_EQ(s.currentAnimation(1), "idle");
  EXPECT_EQ(s.currentAnimation(0), "");
  EXPECT_EQ(s.GetCurrent(1), idle);
  EXPECT_TRUE(s.HasAnimation("attack"));
  EXPECT_FLOAT_EQ(s.FindAnimationDuration("attack"), 0.505f);
  EXPECT_EQ(s.FindAnimationDuration("nope"), 0.0f);
  // Clearing raises end for the entry that was playing and makes handles to it invalid.
  s.ClearTracks();
  EXPECT_FALSE(idle.valid());
  EXPECT_EQ(journal.back(), "0 end idle");
}

// An unknown name is reported by a warning and an invalid handle rather than an exception.
// SetAnimation also clears what the track was playing, so idle is gone after the failed call, and
// stepping an empty track must work. A component whose skeleton data is missing still gets created
// and answers in the same way.
TEST_F(SkeletonTest, UnknownNamesWarnAndLeaveNothingPlaying) {
  SkeletonAnimation& s = NewBee();
  s.SetAnimation(0, "idle", true);
  LogCapture log;
  const TrackEntry none = s.SetAnimation(0, "dance", true);
  EXPECT_FALSE(none.valid());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'dance' not found in skeleton 'Bee'"));
  EXPECT_EQ(s.currentAnimation(), "");
  EXPECT_FALSE(s.AddAnimation(0, "dance", false).valid());
  EXPECT_FALSE(s.SetSkin("red"));
  EXPECT_TRUE(s.SetSkin("blue"));
  EXPECT_EQ(s.skin(), "blue");
  scene.RunFrames(5);

  SkeletonAnimation& ghost = scene.CreateObject("ghost").AddComponent<SkeletonAnimation>("Ghost");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "skeleton data 'Ghost' not found"));
  EXPECT_FALSE(ghost.SetAnimation(0, "idle", true).valid());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'idle' not found in skeleton 'Ghost'"));
}

// One round uses three entries: attack, idle from frame 30.3, and attack again 0.2 s (12 frames)
// later, at 42.3. It stops at frame 50 with the last one still playing, so the next round begins
// by replacing a live entry. Twenty more rounds must not enlarge the pool.
TEST_F(SkeletonTest, EntriesAreReusedAcrossPlays) {
  SkeletonAnimation& s = NewBee();
  subs.clear();
  const auto round = [&] {
    s.SetAnimation(0, "attack", false);
    s.AddAnimation(0, "idle", true);
    s.AddAnimation(0, "attack", false, 0.2f);
    scene.RunFrames(50);
  };
  round();
  const std::size_t pool = s.entryPoolSize();
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(s.entryPoolSize(), pool);
}

// Idle is the state a new or re-enabled Animator begins in. The trigger open leads to the state
// Open; names differ in case, so the two are not interchangeable.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AnimatorControllerRegistry::Register(
        "Chest", {.states = {{"Idle", 1.0f, true, {}}, {"Open", 0.505f, false, {{"Sparkle", 0.41f}}}},
                  .triggers = {{"open", "Open"}}});
  }
  void TearDown() override { AnimatorControllerRegistry::Unregister("Chest"); }
  Scene scene;
};

// The trigger is set after frame 90. Sparkle is due 0.41 s (24.6 frames) later, in frame 115, and
// the end 30.3 frames later, in frame 121.
TEST_F(AnimatorTest, StatesRunOnTheClockAndRaiseEventsAndCompletion) {
  Animator& a = scene.CreateObject("chest").AddComponent<Animator>("Chest");
  Journal journal;
  Subscription done = a.onComplete.Subscribe(
      [&](std::string_view s) { journal.push_back(std::to_string(scene.time().frameCount) + " done " + std::string(s)); });
  Subscription ev = a.onEvent.Subscribe([&](std::string_view s, std::string_view e) {
    journal.push_back(std::to_string(scene.time().frameCount) + " " + std::string(s) + "/" + std::string(e));
  });
  EXPECT_EQ(a.currentStateName(), "Idle");
  scene.RunFrames(90);
  EXPECT_NEAR(a.normalizedTime(), 1.5f, 1e-4f) << "whole part counts loops";

  journal.clear();
  a.SetTrigger("open");
  EXPECT_TRUE(a.IsInState("Open")) << "a mapped trigger enters its state at once";
  EXPECT_FALSE(a.GetTrigger("open")) << "and is consumed";
  EXPECT_FLOAT_EQ(a.currentStateLength(), 0.505f);
  scene.RunFrames(45);
  EXPECT_EQ(journal, (Journal{"115 Open/Sparkle", "121 done Open"}));
  EXPECT_NEAR(a.normalizedTime(), 0.75f / 0.505f, 1e-4f) << "a finished state holds but its time goes on";

  LogCapture log;
  EXPECT_FALSE(a.Play("Close"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Close' not found in controller 'Chest'"));
  // A failed Play leaves the current state running, unlike SetAnimation on a skeleton, which
  // empties the track.
  EXPECT_TRUE(a.IsInState("Open"));
  journal.clear();
  // The second argument is a fraction of the state's length: 0.84 * 0.505 is about 0.424 s,
  // already past Sparkle at 0.41. The remaining 0.081 s takes 4.85 frames, so the end comes in
  // frame 135 + 5 = 140.
  EXPECT_TRUE(a.Play("Open", 0.84f));
  scene.RunFrames(5);
  EXPECT_EQ(journal, (Journal{"140 done Open"})) << "started past its event, it skips it";
}

TEST_F(AnimatorTest, ParametersAreStoredAndReEnablingResets) {
  GameObject& o = scene.CreateObject("chest");
  Animator& a = o.AddComponent<Animator>("Chest");
  a.SetBool("lit", true);
  a.SetInteger("coins", 7);
  a.SetFloat("glow", 0.25f);
  a.SetTrigger("shake");  // not mapped: stays set
  a.Play("Open");
  EXPECT_TRUE(a.GetBool("lit"));
  EXPECT_EQ(a.GetInteger("coins"), 7);
  EXPECT_FLOAT_EQ(a.GetFloat("glow"), 0.25f);
  EXPECT_TRUE(a.GetTrigger("shake"));
  a.ResetTrigger("shake");
  EXPECT_FALSE(a.GetTrigger("shake"));

  // Turning the object off and on discards the played state, its time and the stored parameters,
  // so callers must set them again afterwards.
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_EQ(a.currentStateName(), "Idle");
  EXPECT_EQ(a.normalizedTime(), 0.0f);
  EXPECT_FALSE(a.GetBool("lit"));
  EXPECT_EQ(a.GetInteger("coins"), 0);
}

// Swing lasts 30.3 frames: still playing after 30, stopped after 31. Wobble's third loop ends at
// 90.9 frames, so 91 frames add three completions to the one from swing, giving 4.
TEST(AnimationClipPlayerTest, OnceStopsAtItsEndLoopingPlaysOn) {
  Scene scene;
  AnimationClipPlayer& p = scene.CreateObject("door").AddComponent<AnimationClipPlayer>();
  p.AddClip("swing", 0.505f);
  p.AddClip("wobble", 0.505f, true);
  int completes = 0;
  Subscription done = p.onComplete.Subscribe([&](std::string_view) { ++completes; });

  ASSERT_TRUE(p.Play("swing"));
  scene.RunFrames(30);
  EXPECT_TRUE(p.IsPlaying("swing"));
  scene.Step();
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(completes, 1);

  p.Play("wobble");
  scene.RunFrames(91);
  EXPECT_TRUE(p.IsPlaying("wobble"));
  EXPECT_EQ(completes, 4);
  p.Stop();
  EXPECT_FALSE(p.isPlaying());

  LogCapture log;
  EXPECT_FALSE(p.Play("slam"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'slam' not found"));
}

TEST(ParticleSystemTest, StopsAfterItsDurationUnlessLooping) {
  Scene scene;
  // The object is inactive while its systems are set up, because a system that plays on awake
  // starts at activation and has to find its duration and lifetime in place.
  GameObject& root = scene.CreateObject("burst");
  root.SetActive(false);
  ParticleSystem& once = root.AddComponent<ParticleSystem>();
  once.duration = 0.505f;
  once.startLifetime = 0.25f;
  ParticleSystem& sparks = scene.CreateObject("sparks", &root).AddComponent<ParticleSystem>();
  sparks.loop = true;
  sparks.playOnAwake = false;
  int stops = 0;
  Subscription stopped = once.onStopped.Subscribe([&] { ++stops; });
  root.SetActive(true);
  EXPECT_TRUE(once.isPlaying()) << "plays on awake";
  EXPECT_FALSE(sparks.isPlaying());

  once.Play();  // already playing: carries on; plays the child too
  EXPECT_TRUE(sparks.isPlaying());
  scene.RunFrames(30);
  EXPECT_TRUE(once.isPlaying());
  scene.Step();
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(once.isAlive()) << "its last particles still live";
  // A particle born as late as 0.505 s dies by 0.755 s, about 45.3 frames; this brings the clock
  // to frame 47.
  scene.RunFrames(16);
  EXPECT_FALSE(once.isAlive());

  scene.RunFrames(120);
  EXPECT_TRUE(sparks.isPlaying());
  sparks.Stop();
  EXPECT_TRUE(sparks.isAlive());
  sparks.Clear();
  EXPECT_FALSE(sparks.isAlive());
}

// The 5 s lifetime outlasts the run, so the count can only grow until Clear. It goes 5, then 8
// after the burst at 0.5 s, checked on either side at 0.45 and 0.55 s. Another second at 10 per
// second would make 18, which the cap cuts to 12.
TEST(ParticleSystemTest, BurstsFireAtTheirTimesRatesEmitSteadilyAndTheCapHolds) {
  Scene scene;
  GameObject& root = scene.CreateObject("burst");
  root.SetActive(false);
  ParticleSystem& p = root.AddComponent<ParticleSystem>();
  p.duration = 2.0f;
  p.startLifetime = 5.0f;
  p.maxParticles = 12;
  p.bursts = {{0.0f, 5}, {0.5f, 3}};
  root.SetActive(true);
  EXPECT_EQ(p.particleCount(), 5u) << "a burst at 0 is there as the effect starts";
  const std::size_t room = p.particles().capacity();
  scene.RunFor(0.45);
  EXPECT_EQ(p.particleCount(), 5u);
  scene.RunFor(0.1);
  EXPECT_EQ(p.particleCount(), 8u);
  p.rateOverTime = 10.0f;
  scene.RunFor(1.0);
  EXPECT_EQ(p.particleCount(), 12u) << "ten more a second, but no more than the cap";
  EXPECT_EQ(p.particles().capacity(), room) << "the pool was sized once";

  p.Stop();
  p.Clear();
  EXPECT_EQ(p.particleCount(), 0u);
  EXPECT_FALSE(p.isAlive());
}

// Two systems with the same settings differ just in worldSpace. With no spread the flight is
// predictable: after 0.5 s, x is 2 * 0.5 = 1 and y is -0.5 * 4 * 0.25 = -0.5, while size and
// colour are halfway between start and end.
TEST(ParticleSystemTest, ParticlesFlyFallAgeAndFollowTheirSpace) {
  Scene scene;
  GameObject& root = scene.CreateObject("fx");
  root.SetActive(false);
  ParticleSystem& local = root.AddComponent<ParticleSystem>();
  GameObject& trail = scene.CreateObject("trail", &root);
  ParticleSystem& world = trail.AddComponent<ParticleSystem>();
  for (ParticleSystem* p : {&local, &world}) {
    p->bursts = {{0.0f, 1}};
    p->startSpeedMin = p->startSpeedMax = 2.0f;
    p->direction = 0.0f;
    p->spread = 0.0f;
    p->gravity = 4.0f;
    p->startLifetime = 1.0f;
    p->startSize = 1.0f;
    p->endSize = 0.0f;
    p->startColor = {1, 0, 0, 1};
    p->endColor = {0, 0, 1, 0};
  }
  world.worldSpace = true;
  root.SetActive(true);
  scene.RunFor(0.5);
  ASSERT_EQ(local.particleCount(), 1u);
  // Refers into the system's own particle list, so it is not used after the later RunFor, in which
  // the particle dies at 1 s of age.
  const ParticleSystem::Particle& q = local.particles().front();
  const Vec2 at = local.PositionOf(q);
  EXPECT_NEAR(at.x, 1.0f, 0.02f) << "2 units a second to the right";
  EXPECT_NEAR(at.y, -0.5f, 0.05f) << "falling half g t squared";
  EXPECT_NEAR(local.SizeOf(q), 0.5f, 0.02f);
  EXPECT_NEAR(local.ColorOf(q).b, 0.5f, 0.02f);

  root.transform().localPosition = {10, 0, 0};
  EXPECT_NEAR(local.PositionOf(q).x, 11.0f, 0.02f) << "local particles move with their system";
  EXPECT_NEAR(world.PositionOf(world.particles().front()).x, 1.0f, 0.02f) << "a trail stays where it was left";

  scene.RunFor(0.55);
  EXPECT_EQ(local.particleCount(), 0u) << "gone at the end of its life";
}

// Effects must not draw from the shared Random, or the numbers gameplay gets would depend on what
// is shown. The first number after seeding is noted, the seed is set again, and a second of
// randomised emission must leave that same number next in line.
TEST(ParticleSystemTest, ParticlesLeaveThePlaysRandomStreamAlone) {
  Random::InitState(42);
  const std::uint32_t first = Random::NextUInt();
  Random::InitState(42);
  Scene scene;
  GameObject& root = scene.CreateObject("fx");
  ParticleSystem& p = root.AddComponent<ParticleSystem>();
  p.bursts = {{0.0f, 8}};
  p.rateOverTime = 30.0f;
  p.spread = 360.0f;
  p.startSpeedMax = 3.0f;
  p.lifetimeRandom = 0.5f;
  p.maxParticles = 64;
  p.Play();
  scene.RunFor(1.0);
  ASSERT_GT(p.particleCount(), 8u);
  EXPECT_EQ(Random::NextUInt(), first);
}

// Runs the same effect undrawn, then drawn. Game code may wait for onStopped, so its frame must
// not depend on drawing. The -1 start values make a signal that never came fail the check at the
// end.
TEST(ParticleSystemTest, AnUndrawnSceneEmitsNothingButKeepsTheClockAndEvents) {
  int stopFrame[2] = {-1, -1};
  for (int drawn = 0; drawn < 2; ++drawn) {
    Scene scene;
    scene.particlesDrawn = drawn == 1;
    GameObject& root = scene.CreateObject("fx");
    root.SetActive(false);
    ParticleSystem& p = root.AddComponent<ParticleSystem>();
    p.duration = 0.505f;
    p.bursts = {{0.0f, 4}, {0.25f, 4}};
    p.rateOverTime = 20.0f;
    Subscription stopped = p.onStopped.Subscribe([&, drawn] { stopFrame[drawn] = scene.time().frameCount; });
    root.SetActive(true);
    scene.RunFor(0.3);
    if (drawn == 1)
      EXPECT_GE(p.particleCount(), 8u);
    else
      EXPECT_EQ(p.particleCount(), 0u);
    EXPECT_TRUE(p.isPlaying());
    scene.RunFor(0.7);
    EXPECT_FALSE(p.isPlaying());
  }
  EXPECT_GT(stopFrame[0], 0);
  EXPECT_EQ(stopFrame[0], stopFrame[1]) << "it stops on the same frame either way";
}

// The unscaled sprite is 1 by 2; the x scale of 2 makes it 2 by 2. The pivot on the left edge puts
// the centre half a width to the right, 3 + 1 = 4, and flipping mirrors that about the pivot to 3
// - 1 = 2. An explicit size is scaled too: 3 by 3 becomes 6 by 3.
TEST(SpriteRendererTest, BoundsFollowScalePivotAndFlip) {
  SpriteRegistry::Register("Items/Bar", {.size = {1.0f, 2.0f}, .pivot = {0.0f, 0.5f}});
  Scene scene;
  GameObject& o = scene.CreateObject("bar");
  o.transform().localPosition = {3, 4, 0};
  o.transform().localScale = {2, 1, 1};
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>("Items/Bar");
  EXPECT_EQ(r.bounds().center, (Vec3{4, 4, 0})) << "pivot at the left edge";
  EXPECT_EQ(r.bounds().size, (Vec3{2, 2, 0}));
  r.flipX = true;
  EXPECT_EQ(r.bounds().center, (Vec3{2, 4, 0}));
  r.size = {3, 3};
  EXPECT_EQ(r.bounds().size, (Vec3{6, 3, 0})) << "an explicit size wins";
  r.sprite = "Items/Unknown";
  // An empty size falls back to the sprite's own, and an unregistered sprite has none, so the
  // bounds collapse to zero.
  r.size = {};
  EXPECT_EQ(r.bounds().size, (Vec3{0, 0, 0}));
  SpriteRegistry::Unregister("Items/Bar");
}

}  // namespace
}  // namespace engine
