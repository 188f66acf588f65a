/*
 * Steps a scene by hand at 60 frames a second and checks what its tween manager writes to
 * transforms, colours and plain values, in which frame, and in which order callbacks run. Tween
 * tests build a World, create tweens through its manager and move on by frame number, so a
 * duration of d seconds ends 60 d frames after its start. Callbacks capture test locals by
 * reference, so those must live as long as the world is stepped. The last test counts heap
 * allocations through replaced global operators, which count only while a shared flag is set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "engine/color_target.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/path.h"
#include "engine/scene.h"
#include "engine/tween_guard.h"
#include "engine/tween_handle.h"
#include "engine/tween_manager.h"

// Allocation counter for the steady-state test: a pure pass-through that only
// counts while asked to. Weak, so that another test file's replacement wins
// without a link clash; the test then sees the counter is dead and skips.
// Every form of new and delete is replaced, so that none of them pairs our
// malloc with the runtime's own delete (AddressSanitizer reports the mismatch).
namespace {
std::atomic<bool> g_countAllocations{false};
std::atomic<long> g_allocations{0};

void* CountedAllocate(std::size_t size) noexcept {
  if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which OrThrow would report as out of memory, so an empty request
  // asks for one byte.
  return std::malloc(size == 0 ? 1 : size);
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t align) noexcept {
  if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 40 bytes
  // at alignment 32 give (40 + 31) / 32 * 32 = 64.
  return std::aligned_alloc(a, (size + a - 1) / a * a);
}

// Turns a failed allocation into the exception the plain forms of new promise; the nothrow forms
// skip it and hand the null on.
void* OrThrow(void* p) {
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
}  // namespace

// Replacements of operator new and delete must be global functions, so they stand outside the
// unnamed namespace of the helpers they call.
__attribute__((weak)) void* operator new(std::size_t size) { return OrThrow(CountedAllocate(size)); }
__attribute__((weak)) void* operator new[](std::size_t size) { return OrThrow(CountedAllocate(size)); }
__attribute__((weak)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return CountedAllocate(size);
}
__attribute__((weak)) void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return CountedAllocate(size);
}
__attribute__((weak)) void* operator new(std::size_t size, std::align_val_t align) {
  return OrThrow(CountedAllocateAligned(size, align));
}
__attribute__((weak)) void* operator new[](std::size_t size, std::align_val_t align) {
  return OrThrow(CountedAllocateAligned(size, align));
}
__attribute__((weak)) void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return CountedAllocateAligned(size, align);
}
__attribute__((weak)) void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return CountedAllocateAligned(size, align);
}
// free takes memory from malloc and aligned_alloc alike, as well as null, so size and alignment
// can be ignored in all these forms.
__attribute__((weak)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace engine {
namespace {

// Reachable as a Component and as a ColorTarget; the two base pointers hold different addresses
// for the same sprite, which the target lookup test relies on.
class TestSprite final : public Component, public ColorTarget {
 public:
  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }
  Color color;
};

// One scene with its manager. scene comes first because tweens is initialised from it.
struct World {
  Scene scene;
  TweenManager& tweens = scene.Service<TweenManager>();

  Transform& NewObject(const char* name, GameObject* parent = nullptr) {
    return scene.CreateObject(name, parent).transform();
  }
  std::int64_t frame() const { return scene.time().frameCount; }
  // Goes to an absolute frame number and does nothing if that frame has been reached, so calls in
  // a test need rising numbers.
  void StepTo(std::int64_t f) {
    while (frame() < f) scene.Step();
  }
};

constexpr Ease kAllEases[] = {Ease::Linear, Ease::InQuad,  Ease::OutQuad, Ease::InOutQuad, Ease::InSine,
                              Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack, Ease::InOutBack};

// --- timing and values ---------------------------------------------------------------

TEST(TweenTest, EndsExactlyInTheFrameItsTimeIsUp) {
  struct Case {
    float duration;
    int frames;  // at 60 fps
  };
  // Frames are duration times 60: 0.25 s gives 15. A zero duration does not end at creation but in
  // the first step.
  const Case cases[] = {{0.5f, 30}, {1.0f, 60}, {0.25f, 15}, {1.0f / 60.0f, 1}, {0.0f, 1}};
  const Vec3 end{1.1f, -2.3f, 0.7f};
  for (const Case& c : cases) {
    for (const Ease ease : kAllEases) {
      SCOPED_TRACE(testing::Message() << c.duration << " s, ease " << static_cast<int>(ease));
      World w;
      Transform& t = w.NewObject("a");
      std::int64_t completedAt = -1;
      Vec3 seen;
      w.tweens.Move(t, end, c.duration).SetEase(ease, 3.0f).OnComplete([&] {
        completedAt = w.frame();
        seen = t.position();
      });
      // For the one-frame cases this runs no frame, so the check below also shows that creating a
      // tween does not write its end value.
      w.scene.RunFrames(c.frames - 1);
      EXPECT_EQ(completedAt, -1);
      EXPECT_NE(t.position(), end);
      w.scene.Step();
      EXPECT_EQ(completedAt, c.frames);
      EXPECT_EQ(seen, end);  // exact, and already in place for the callback
      EXPECT_EQ(t.position(), end);
      EXPECT_EQ(w.tweens.activeCount(), 0u);
    }
  }
}

// One frame of delay and three of tween: S and the first U come in frame 1, further updates in
// frames 2 to 4, and frame 4 adds C and K. OnKill thus follows a natural end too, and the spare
// frames would reveal anything logged after it.
TEST(TweenTest, CallbacksRunInTimelineOrder) {
  World w;
  Transform& t = w.NewObject("a");
  std::string log;
  w.tweens.LocalMoveX(t, 1.0f, 3.0f / 60.0f)
      .SetDelay(1.0f / 60.0f)
      .OnStart([&] { log += 'S'; })
      .OnUpdate([&] { log += 'U'; })
      .OnComplete([&] { log += 'C'; })
      .OnKill([&] { log += 'K'; });
  w.scene.RunFrames(10);
  // Starts as the delay runs out and the leftover time goes to the tween, so it
  // ends 1 + 3 frames in; OnUpdate also follows the final value.
  EXPECT_EQ(log, "SUUUUCK");
}

TEST(TweenTest, TimeStartsAtCreationSoATweenMadeInUpdateAdvancesNextFrame) {
  class Starter final : public Component {
   public:
    std::int64_t completedAt = -1;

   protected:
    void Update() override {
      if (scene().time().frameCount != 5) return;
      scene().Service<TweenManager>().LocalMoveX(transform(), 1.0f, 0.5f).OnComplete([this] {
        completedAt = scene().time().frameCount;
      });
    }
  };
  World w;
  auto& starter = w.NewObject("a").gameObject().AddComponent<Starter>();
  w.StepTo(5);
  EXPECT_EQ(w.tweens.activeCount(), 1u);
  EXPECT_EQ(starter.transform().localPosition.x, 0.0f);  // not advanced in its own frame
  w.StepTo(40);
  // Created in frame 5 and first advanced in frame 6, it needs 30 frames: 5 + 30 = 35. Counting
  // the creation frame as well would give 34.
  EXPECT_EQ(starter.completedAt, 35);  // like WaitForSeconds(0.5) started in frame 5
}

TEST(TweenTest, EveryKindDrivesItsOwnField) {
  World w;
  GameObject& parent = w.NewObject("parent").gameObject();
  // An offset of 10 and a scale of 2 above world: reaching world x 4 takes a local x of (4 - 10) /
  // 2 = -3, so the tween has to convert.
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localScale = {2, 2, 1};
  Transform& world = w.NewObject("world", &parent);
  Transform& axes = w.NewObject("axes");
  Transform& local = w.NewObject("local", &parent);
  Transform& scaled = w.NewObject("scaled");
  Transform& turned = w.NewObject("turned");
  Transform& spun = w.NewObject("spun");
  auto& tinted = w.NewObject("tinted").gameObject().AddComponent<TestSprite>();
  auto& faded = w.NewObject("faded").gameObject().AddComponent<TestSprite>();
  tinted.color = {1, 1, 1, 1};
  faded.color = {0.2f, 0.4f, 0.6f, 1};
  turned.localEulerAngles = {10, 0, 0};
  axes.localPosition = {1, 1, 0};
  float f = 2.0f;
  float g = 0.0f;
  Vec3 v;
  Color c;

  w.tweens.Move(world, {4, 6, 0}, 0.5f);
  // Two tweens on one transform must each leave the other axes alone, or the later write would
  // undo the earlier one.
  w.tweens.MoveX(axes, 5.0f, 0.5f);
  w.tweens.MoveY(axes, 2.0f, 0.5f).SetRelative();  // y from 1 to 3, beside the x move
  w.tweens.LocalMove(local, {1, 2, 3}, 0.5f);
  w.tweens.Scale(scaled, 3.0f, 0.5f);
  w.tweens.Rotate(turned, 90.0f, 0.5f);
  w.tweens.Rotate(spun, Vec3{0, 0, 720}, 0.5f);
  w.tweens.ColorTo(tinted, {0, 0.5f, 1, 0.5f}, 0.5f);
  w.tweens.Fade(faded, 0.0f, 0.5f);
  // The getter supplies the start value, 2, so the half-way value is 2 + 3 * 0.75 = 4.25.
  w.tweens.Float([&] { return f; }, [&](float x) { f = x; }, 5.0f, 0.5f);
  w.tweens.Float(-1.0f, 1.0f, [&](float x) { g = x; }, 0.5f);
  EXPECT_EQ(g, -1.0f);  // an explicit start is written at once
  w.tweens.Vector(Vec3{1, 1, 1}, Vec3{3, 5, 7}, [&](const Vec3& x) { v = x; }, 0.5f);
  w.tweens.ColorValue(Color::black(), Color::white(), [&](const Color& x) { c = x; }, 0.5f);

  w.StepTo(15);  // half way: the default ease, OutQuad, gives 0.75
  // OutQuad is 1 - (1 - 0.5)^2 = 0.75 here: 90 becomes 67.5, 720 becomes 540, and an alpha going
  // from 1 to 0 stands at 0.25.
  EXPECT_NEAR(turned.localEulerAngles.z, 67.5f, 1e-3f);
  EXPECT_NEAR(spun.localEulerAngles.z, 540.0f, 1e-2f);  // plain numbers, no wrapping
  EXPECT_NEAR(f, 2.0f + 3.0f * 0.75f, 1e-4f);
  EXPECT_NEAR(faded.color.a, 0.25f, 1e-4f);

  w.StepTo(30);
  EXPECT_NEAR(world.position().x, 4.0f, 1e-5f);
  EXPECT_NEAR(world.position().y, 6.0f, 1e-5f);
  EXPECT_EQ(axes.localPosition, Vec3(5, 3, 0));
  EXPECT_EQ(local.localPosition, Vec3(1, 2, 3));
  EXPECT_EQ(scaled.localScale, Vec3(3, 3, 3));
  EXPECT_EQ(turned.localEulerAngles, Vec3(10, 0, 90));  // only z turned
  EXPECT_EQ(spun.localEulerAngles, Vec3(0, 0, 720));
  EXPECT_EQ(tinted.color, Color(0, 0.5f, 1, 0.5f));
  EXPECT_EQ(faded.color, Color(0.2f, 0.4f, 0.6f, 0));  // alpha only
  EXPECT_EQ(f, 5.0f);
  EXPECT_EQ(g, 1.0f);
  EXPECT_EQ(v, Vec3(3, 5, 7));
  EXPECT_EQ(c, Color::white());
  EXPECT_EQ(w.tweens.activeCount(), 0u);
}

TEST(TweenTest, DelayThenStartsFromWhereTheTargetIsThen) {
  World w;
  Transform& t = w.NewObject("a");
  std::int64_t startedAt = -1;
  std::int64_t completedAt = -1;
  // The delay takes 15 frames and the tween 30 more, so it ends in frame 45. Its start is read in
  // frame 15, after the move to x = 4, hence 4 + 6 * 0.5 = 7 half way at frame 30.
  w.tweens.Move(t, {10, 0, 0}, 0.5f)
      .SetEase(Ease::Linear)
      .SetDelay(0.25f)
      .OnStart([&] { startedAt = w.frame(); })
      .OnComplete([&] { completedAt = w.frame(); });
  w.StepTo(10);
  t.SetPosition({4, 0, 0});  // moved by something else during the delay
  w.StepTo(14);
  EXPECT_EQ(startedAt, -1);
  EXPECT_EQ(t.position(), Vec3(4, 0, 0));
  w.StepTo(15);
  EXPECT_EQ(startedAt, 15);
  w.StepTo(30);
  EXPECT_NEAR(t.position().x, 7.0f, 1e-4f);
  w.StepTo(44);
  EXPECT_EQ(completedAt, -1);
  w.StepTo(45);
  EXPECT_EQ(completedAt, 45);
  EXPECT_EQ(t.position(), Vec3(10, 0, 0));
}

TEST(TweenTest, FromWritesAtOnceAndHoldsThroughTheDelay) {
  World w;
  auto& sprite = w.NewObject("a").gameObject().AddComponent<TestSprite>();
  // From replaces the start that would be read from the sprite. 0.5 s of delay and 0.5 s of linear
  // fade give 0 at frame 30, 0.5 at 45 and 1 at 60.
  w.tweens.Fade(sprite, 1.0f, 0.5f).From(0.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  EXPECT_EQ(sprite.color.a, 0.0f);
  w.StepTo(30);
  EXPECT_NEAR(sprite.color.a, 0.0f, 1e-5f);
  w.StepTo(45);
  EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4f);
  w.StepTo(60);
  EXPECT_EQ(sprite.color.a, 1.0f);
}

TEST(TweenTest, SpeedBasedDurationIsTakenFromTheDistanceAtStart) {
  World w;
  Transform& t = w.NewObject("a");
  std::int64_t completedAt = -1;
  // With SetSpeedBased the 10 means units per second. The distance at creation is 5, but at the
  // end of the delay it is 10, so the duration becomes 1 s and the tween ends at 30 + 60 = 90. The
  // reference is read at frame 30, while the tween is still running.
  Tween& tween = w.tweens.Move(t, {3, 4, 0}, 10.0f)
                     .SetSpeedBased()
                     .SetEase(Ease::Linear)
                     .SetDelay(0.5f)
                     .OnComplete([&] { completedAt = w.frame(); });
  w.StepTo(10);
  t.SetPosition({3, -6, 0});  // 10 units from the end, not 5
  w.StepTo(30);
  EXPECT_NEAR(tween.duration(), 1.0f, 1e-6f);
  w.StepTo(89);
  EXPECT_EQ(completedAt, -1);
  w.StepTo(90);
  EXPECT_EQ(completedAt, 90);
  EXPECT_EQ(t.position(), Vec3(3, 4, 0));
}

TEST(TweenTest, LoopsRestartAndYoyo) {
  struct Probe {
    int frame;
    float x;
  };
  // doneFrame is 15 times the loops played; final is where the last loop ends, so an even number
  // of Yoyo loops finishes back at 0.
  struct Case {
    LoopType type;
    int loops;
    int doneFrame;
    float final;
    Probe probes[2];
  };
  // 0.25 s a loop (15 frames), x from 0 to 1, linear.
  const Case cases[] = {
      {LoopType::Restart, 3, 45, 1.0f, {{15, 0.0f}, {20, 1.0f / 3.0f}}},
      {LoopType::Restart, 0, 15, 1.0f, {{5, 1.0f / 3.0f}, {10, 2.0f / 3.0f}}},  // 0 plays once
      {LoopType::Yoyo, 2, 30, 0.0f, {{15, 1.0f}, {20, 2.0f / 3.0f}}},
      {LoopType::Yoyo, 3, 45, 1.0f, {{25, 1.0f / 3.0f}, {35, 1.0f / 3.0f}}},
  };
  // On a loop border the next loop already counts: Restart shows 0 at frame 15, not 1. Yoyo runs
  // its second loop backwards, so frame 20 gives 1 - 5/15 = 2/3 and frame 25 gives 1/3, while
  // frame 35 is 5 frames into the third, forward again.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " x" << c.loops);
    World w;
    Transform& t = w.NewObject("a");
    int completes = 0;
    std::int64_t completedAt = -1;
    w.tweens.LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
      ++completes;
      completedAt = w.frame();
    });
    // Probes must be listed by rising frame, since StepTo cannot go back.
    for (const Probe& p : c.probes) {
      w.StepTo(p.frame);
      EXPECT_NEAR(t.localPosition.x, p.x, 1e-4f) << "frame " << p.frame;
    }
    w.StepTo(c.doneFrame - 1);
    EXPECT_EQ(completes, 0);
    w.StepTo(c.doneFrame + 30);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(completedAt, c.doneFrame);
    EXPECT_EQ(t.localPosition.x, c.final);
  }
}

TEST(TweenTest, InfiniteLoopsRunUntilKilled) {
  World w;
  Transform& t = w.NewObject("a");
  int completes = 0;
  TweenHandle h = w.tweens.LocalMoveX(t, 1.0f, 0.25f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { ++completes; });
  w.StepTo(600);
  ASSERT_TRUE(h.IsActive());
  EXPECT_EQ(h.get()->completedLoops(), 40);
  EXPECT_NEAR(t.localPosition.x, 0.0f, 1e-4f);  // an even number of legs done
  w.StepTo(607);
  EXPECT_NEAR(t.localPosition.x, 7.0f / 15.0f, 1e-3f);
  // Completes without a step. An endless tween has no last loop, so it jumps to the end of the
  // current one; loop 41 runs forward, which gives 1.
  h.Complete();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(t.localPosition.x, 1.0f);
  EXPECT_FALSE(h.IsActive());
}

TEST(TweenTest, IndependentTweensIgnoreTheTimeScale) {
  World w;
  Transform& scaled = w.NewObject("scaled");
  Transform& independent = w.NewObject("independent");
  Transform& ignoring = w.NewObject("ignoring");
  w.tweens.LocalMoveX(scaled, 1.0f, 0.5f).SetEase(Ease::Linear);
  w.tweens.LocalMoveX(independent, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  w.tweens.LocalMoveX(ignoring, 1.0f, 0.5f).SetEase(Ease::Linear).SetIgnoreTimeScale();
  // For 30 frames the scaled clock stands still while the other two finish. At scale 2 the scaled
  // tween then needs 15 frames for its 0.5 s: at frame 44 it has 28/60 s, at 45 it is done.
  w.scene.time().timeScale = 0.0f;
  w.StepTo(30);
  EXPECT_EQ(scaled.localPosition.x, 0.0f);
  EXPECT_EQ(independent.localPosition.x, 1.0f);
  EXPECT_EQ(ignoring.localPosition.x, 1.0f);
  w.scene.time().timeScale = 2.0f;
  w.StepTo(44);
  EXPECT_LT(scaled.localPosition.x, 1.0f);
  w.StepTo(45);
  EXPECT_EQ(scaled.localPosition.x, 1.0f);
}

// --- killing -----------------------------------------------------------------------------

TEST(TweenTest, KillByTargetWithAndWithoutCompleting) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "complete" : "kill");
    World w;
    Transform& a = w.NewObject("a");
    Transform& b = w.NewObject("b");
    auto& sprite = a.gameObject().AddComponent<TestSprite>();
    int completes = 0;
    int kills = 0;
    int starts = 0;
    const auto count = [&](Tween& t) -> Tween& {
      return t.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; }).OnStart([&] { ++starts; });
    };
    float value = 0.0f;
    count(w.tweens.LocalMove(a, {1, 0, 0}, 1.0f));
    count(w.tweens.Scale(a, 2.0f, 1.0f));
    count(w.tweens.Fade(sprite, 0.0f, 1.0f));                           // found through the object
    count(w.tweens.Float(0, 1, [&](float x) { value = x; }, 1.0f)).SetLink(a.gameObject());
    count(w.tweens.LocalMove(a, {0, 9, 0}, 1.0f).SetDelay(5.0f));        // not started yet
    count(w.tweens.LocalMove(b, {1, 0, 0}, 1.0f));
    w.StepTo(10);
    const Vec3 before = a.localPosition;
    EXPECT_TRUE(w.tweens.IsTweening(&a.gameObject()));
    // Five tweens belong to a: move, scale, the fade of its sprite, the linked value and the
    // delayed move. The call returns how many it ended; the tween on b stays.
    EXPECT_EQ(w.tweens.Kill(&a.gameObject(), complete), 5);
    EXPECT_FALSE(w.tweens.IsTweening(&a.gameObject()));
    EXPECT_TRUE(w.tweens.IsTweening(&b.gameObject()));
    EXPECT_EQ(kills, 5);
    EXPECT_EQ(completes, complete ? 5 : 0);
    // By frame 10 five tweens have started, b's included; the delayed one starts only if it is
    // completed.
    EXPECT_EQ(starts, complete ? 6 : 5);  // completing starts the delayed one first
    if (complete) {
      EXPECT_EQ(a.localPosition, Vec3(0, 9, 0));  // the later tween wrote last
      EXPECT_EQ(a.localScale, Vec3(2, 2, 2));
      EXPECT_EQ(sprite.color.a, 0.0f);
      EXPECT_EQ(value, 1.0f);
    } else {
      EXPECT_EQ(a.localPosition, before);
    }
    const Vec3 after = a.localPosition;
    w.StepTo(120);
    EXPECT_EQ(a.localPosition, after);  // nothing touches it any more
    // The tween on b runs out by itself in frame 60 and adds one completion and one kill in both
    // variants.
    EXPECT_EQ(completes, complete ? 6 : 1);
    EXPECT_EQ(kills, 6);
    EXPECT_EQ(b.localPosition, Vec3(1, 0, 0));
  }
}

TEST(TweenTest, TargetsAreNamedByObjectColourTargetOrId) {
  World w;
  Transform& a = w.NewObject("a");
  auto& sprite = a.gameObject().AddComponent<TestSprite>();
  const int id = 0;
  w.tweens.Fade(sprite, 0.0f, 1.0f);
  w.tweens.Move(a, {1, 1, 0}, 1.0f);
  w.tweens.Float(0, 1, [](float) {}, 1.0f).SetTarget(&id);
  EXPECT_TRUE(w.tweens.IsTweening(&sprite));
  // Both base pointers must lead to the fade although their addresses differ.
  EXPECT_TRUE(w.tweens.IsTweening(static_cast<const ColorTarget*>(&sprite)));
  EXPECT_TRUE(w.tweens.IsTweening(static_cast<const Component*>(&sprite)));
  EXPECT_TRUE(w.tweens.IsTweening(&a));  // a Transform stands for its object
  EXPECT_FALSE(w.tweens.IsTweening(static_cast<const void*>(nullptr)));
  // Naming the sprite ends its fade but leaves the move on the same object, which the next line
  // then finds.
  EXPECT_EQ(w.tweens.Kill(static_cast<const ColorTarget*>(&sprite)), 1);
  EXPECT_EQ(w.tweens.Kill(&a), 1);
  EXPECT_EQ(w.tweens.Kill(&id), 1);
  EXPECT_EQ(w.tweens.Kill(&id), 0);
  EXPECT_EQ(w.tweens.activeCount(), 0u);
}

TEST(TweenTest, KillInHierarchyEndsTheTweensOfATreeOnly) {
  World w;
  Transform& root = w.NewObject("root");
  Transform& child = w.NewObject("child", &root.gameObject());
  Transform& grandchild = w.NewObject("grandchild", &child.gameObject());
  Transform& outside = w.NewObject("outside");
  auto& sprite = grandchild.gameObject().AddComponent<TestSprite>();
  auto& outsideSprite = outside.gameObject().AddComponent<TestSprite>();
  const int id = 0;
  w.tweens.Move(root, {1, 0, 0}, 1.0f);
  w.tweens.Scale(child, 2.0f, 1.0f).SetDelay(0.5f);
  w.tweens.Fade(sprite, 0.0f, 1.0f).SetLink(outside.gameObject());  // still its sprite's
  w.tweens.Float(0, 1, [](float) {}, 1.0f).SetLink(grandchild.gameObject());
  w.tweens.Move(outside, {1, 0, 0}, 1.0f);
  w.tweens.Fade(outsideSprite, 0.0f, 1.0f);
  w.tweens.Float(0, 1, [](float) {}, 1.0f).SetTarget(&id);
  w.scene.Step();

  // The delayed scale of child, the fade of grandchild's sprite and the value linked to grandchild
  // make 3.
  EXPECT_EQ(w.tweens.KillInHierarchy(child.gameObject()), 3);
  EXPECT_TRUE(w.tweens.IsTweening(&root));
  EXPECT_EQ(w.tweens.KillInHierarchy(root.gameObject()), 1);
  EXPECT_EQ(w.tweens.activeCount(), 3u) << "the outside object's and the id's tweens are left";
  EXPECT_TRUE(w.tweens.IsTweening(&outsideSprite));
}

TEST(TweenTest, ReservedRecordsCoverThatManyTweensAtOnce) {
  World w;
  Transform& a = w.NewObject("a");
  w.tweens.Reserve(150);
  // Reserve may give more than asked, so the size it reached is kept as the baseline; 150 live
  // tweens must fit without growing it.
  const std::size_t pool = w.tweens.poolSize();
  EXPECT_GE(pool, 150u);
  for (int k = 0; k < 150; ++k) w.tweens.LocalMoveX(a, static_cast<float>(k), 1.0f);
  EXPECT_EQ(w.tweens.poolSize(), pool);
  w.tweens.Reserve(10);
  EXPECT_EQ(w.tweens.poolSize(), pool) << "reserving less keeps what is there";
}

TEST(TweenTest, HandlesStaySafeAfterTheirTweenEnded) {
  World w;
  Transform& a = w.NewObject("a");
  TweenHandle first = w.tweens.LocalMoveX(a, 1.0f, 0.5f);
  EXPECT_TRUE(first.IsActive());
  w.StepTo(30);
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(first.get(), nullptr);
  const std::size_t pool = w.tweens.poolSize();
  TweenHandle second = w.tweens.LocalMoveX(a, 2.0f, 0.5f);  // takes the freed record
  EXPECT_EQ(w.tweens.poolSize(), pool);
  // The record now belongs to second. The old handle must notice that and do nothing, or x would
  // jump to 2 here.
  first.Kill(true);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(a.localPosition.x, 1.0f);
  second.Kill(true);
  EXPECT_EQ(a.localPosition.x, 2.0f);
  EXPECT_FALSE(TweenHandle().IsActive());
  TweenHandle().Kill();
}

// --- changes from inside callbacks ----------------------------------------------------

TEST(TweenTest, OnCompleteChainsTweensThatStartNextFrame) {
  World w;
  Transform& t = w.NewObject("a");
  std::vector<std::int64_t> done;
  done.reserve(3);
  // Next creates a leg whose OnComplete calls Next again; three entries in done stop it. The
  // callback captures this, so the chain object must outlive its tweens. A new leg is created in
  // the frame the last one ended and first advances one frame later: frame 22 is 7 frames into the
  // leg created in 15.
  struct Chain {
    World& w;
    Transform& t;
    std::vector<std::int64_t>& done;
    void Next() {
      if (done.size() == 3) return;
      const float to = static_cast<float>(done.size() + 1);
      w.tweens.LocalMoveX(t, to, 0.25f).SetEase(Ease::Linear).OnComplete([this] {
        done.push_back(w.frame());
        Next();
      });
    }
  } chain{w, t, done};
  chain.Next();
  w.StepTo(22);
  EXPECT_NEAR(t.localPosition.x, 1.0f + 7.0f / 15.0f, 1e-4f);  // second leg: from the first one's end, since frame 16
  w.StepTo(100);
  EXPECT_EQ(done, (std::vector<std::int64_t>{15, 30, 45}));
  EXPECT_EQ(t.localPosition.x, 3.0f);
}

TEST(TweenTest, KilledFromItsOwnCallbacksRunsNothingMore) {
  World w;
  Transform& a = w.NewObject("a");
  int updates = 0;
  int completes = 0;
  int kills = 0;
  // Declared ahead of the assignment so that the callback can capture it; it is filled before the
  // first step runs that callback.
  TweenHandle self;
  self = w.tweens.LocalMoveX(a, 1.0f, 0.5f)
             .OnUpdate([&] {
               if (++updates == 3) self.Kill();
             })
             .OnComplete([&] { ++completes; })
             .OnKill([&] { ++kills; });
  w.StepTo(3);
  // The third update is in frame 3 and killed the tween there, so x must keep this value.
  const float frozen = a.localPosition.x;
  TweenHandle early;
  int earlyUpdates = 0;
  // OnStart comes before the first write, so a kill there leaves b where it was.
  early = w.tweens.LocalMoveX(w.NewObject("b"), 5.0f, 0.5f).OnStart([&] { early.Kill(); }).OnUpdate([&] {
    ++earlyUpdates;
  });
  w.StepTo(60);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(a.localPosition.x, frozen);
  EXPECT_EQ(earlyUpdates, 0);
  EXPECT_EQ(w.scene.Find("b")->transform().localPosition.x, 0.0f);  // killed before writing anything
}

TEST(TweenTest, KillingOwnTargetFromOnCompleteDoesNotCompleteTwice) {
  for (const bool complete : {false, true}) {
    World w;
    Transform& a = w.NewObject("a");
    int shortCompletes = 0;
    int longCompletes = 0;
    int kills = 0;
    w.tweens.LocalMoveX(a, 1.0f, 0.25f)
        .OnComplete([&] {
          ++shortCompletes;
          // The short tween is itself among a's tweens and is completing right now; with complete
          // set, the call must finish only the scale and not run this callback again.
          w.tweens.Kill(&a.gameObject(), complete);
        })
        .OnKill([&] { ++kills; });
    w.tweens.Scale(a, 3.0f, 1.0f).OnComplete([&] { ++longCompletes; }).OnKill([&] { ++kills; });
    w.StepTo(120);
    EXPECT_EQ(shortCompletes, 1);
    EXPECT_EQ(longCompletes, complete ? 1 : 0);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(a.localScale.x == 3.0f, complete);
  }
}

TEST(TweenTest, ACallbackKillsLaterTweensBeforeTheyUpdate) {
  World w;
  Transform& a = w.NewObject("a");
  Transform& b = w.NewObject("b");
  Transform& c = w.NewObject("c");
  int bUpdates = 0;
  int cCompletes = 0;
  // The tween on a was created first and advances first: its update in frame 5 kills b before b's
  // turn, so b stops at 4 updates.
  w.tweens.LocalMoveX(a, 1.0f, 1.0f).OnUpdate([&] {
    if (w.frame() == 5) {
      w.tweens.Kill(&b.gameObject());
      w.tweens.KillAll(true);  // completes the rest, a included, from inside a's update
    }
  });
  w.tweens.LocalMoveX(b, 1.0f, 1.0f).OnUpdate([&] { ++bUpdates; });
  w.tweens.LocalMoveX(c, 1.0f, 1.0f).OnComplete([&] { ++cCompletes; });
  w.StepTo(4);
  const float bAt = b.localPosition.x;
  w.StepTo(100);
  EXPECT_EQ(bUpdates, 4);
  EXPECT_EQ(b.localPosition.x, bAt);
  EXPECT_EQ(cCompletes, 1);
  EXPECT_EQ(a.localPosition.x, 1.0f);
  EXPECT_EQ(c.localPosition.x, 1.0f);
  EXPECT_EQ(w.tweens.activeCount(), 0u);
}

// --- destroyed targets -----------------------------------------------------------------------

TEST(TweenTest, DestroyingAnObjectEndsItsTweensSilently) {
  for (const bool fromCallback : {false, true}) {
    SCOPED_TRACE(fromCallback ? "from a callback" : "between frames");
    World w;
    Transform& a = w.NewObject("a");
    auto& sprite = a.gameObject().AddComponent<TestSprite>();
    int setterCalls = 0;
    int kills = 0;
    w.tweens.LocalMoveX(a, 1.0f, 1.0f).OnUpdate([&] {
      if (fromCallback && w.frame() == 5) w.scene.DestroyImmediate(a.gameObject());
    });
    w.tweens.Scale(a, 2.0f, 1.0f).OnKill([&] { ++kills; });
    w.tweens.Fade(sprite, 0.0f, 1.0f).OnKill([&] { ++kills; });
    w.tweens.Float(0, 1, [&](float) { ++setterCalls; }, 1.0f).SetLink(a.gameObject()).OnKill([&] { ++kills; });
    Transform& other = w.NewObject("other");
    w.tweens.LocalMoveX(other, 1.0f, 1.0f);
    w.StepTo(4);
    // Called after frame 4, so both variants have lost the object by the end of frame 5.
    if (!fromCallback) w.scene.Destroy(a.gameObject());  // goes at the end of the next frame
    w.StepTo(5);
    EXPECT_EQ(w.tweens.activeCount(), 1u);
    // Taken only now, because in the deferred variant frame 5 may still call the setter.
    const int calls = setterCalls;
    w.StepTo(120);
    EXPECT_EQ(setterCalls, calls);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(other.localPosition.x, 1.0f);
  }
}

TEST(TweenTest, AnObjectGetsOneDisabledGuard) {
  World w;
  Transform& a = w.NewObject("a");
  auto& sprite = a.gameObject().AddComponent<TestSprite>();
  for (int i = 0; i < 3; ++i) {
    w.tweens.Move(a, {1, 0, 0}, 0.1f);
    w.tweens.Fade(sprite, 0.5f, 0.1f);
    // Ten frames outlast the 6 frame tweens, so each round starts with none alive and must reuse
    // the guard.
    w.scene.RunFrames(10);
  }
  int guards = 0;
  for (const auto& c : a.gameObject().components())
    if (dynamic_cast<TweenGuard*>(c.get()) != nullptr) {
      ++guards;
      EXPECT_FALSE(c->enabled());
    }
  EXPECT_EQ(guards, 1);
}

// --- paths ----------------------------------------------------------------------------

const Vec3 kStart{0, 0, 0};
const Vec3 kPoints[] = {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}};

TEST(TweenPathTest, PassesThroughEveryKnotAndKeepsItsStorage) {
  for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
    Path p;
    p.Build(kStart, kPoints, type, 10);
    // The start counts as knot 0, so three points give four knots and kPoints[i] sits at knot i +
    // 1.
    ASSERT_EQ(p.knotCount(), 4u);
    EXPECT_EQ(p.PointAtDistance(p.KnotDistance(0)), kStart);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(p.PointAtDistance(p.KnotDistance(i + 1)), kPoints[i]);
    EXPECT_EQ(p.PointAt(0.0f), kStart);
    EXPECT_EQ(p.PointAt(1.0f), kPoints[2]);
    EXPECT_EQ(p.PointAt(-0.5f), kStart);
    EXPECT_EQ(p.PointAt(1.5f), kPoints[2]);
    if (type == PathType::Linear) {
      EXPECT_EQ(p.length(), 6.0f);
      EXPECT_EQ(p.PointAtDistance(3.0f), Vec3(2, 1, 0));
      EXPECT_EQ(p.sampleCount(), 4u);
    } else {
      EXPECT_GT(p.length(), 6.0f);  // bends outwards at the corners
      EXPECT_LT(p.length(), 7.0f);
      // Three segments of 10 samples plus the start; the linear path above keeps just its knots.
      EXPECT_EQ(p.sampleCount(), 31u);
      const std::size_t capacity = p.sampleCapacity();
      p.Build({1, 1, 0}, kPoints, type, 10);
      EXPECT_EQ(p.sampleCapacity(), capacity);
    }
  }
  Path empty;
  // No points and no samples per segment: the path is the start alone, and progress 0.5 must still
  // give that point.
  empty.Build({1, 2, 3}, {}, PathType::CatmullRom, 0);
  EXPECT_EQ(empty.length(), 0.0f);
  EXPECT_EQ(empty.PointAt(0.5f), Vec3(1, 2, 3));
}

TEST(TweenPathTest, SpeedBasedPathMovesAtConstantSpeedThroughEveryPoint) {
  World w;
  Transform& t = w.NewObject("a");
  Path reference;
  // Gives the length for the expected frame count: between 6 and 7 units, so 120 to 140 frames at
  // 3 units a second.
  reference.Build(kStart, kPoints, PathType::CatmullRom, 10);
  constexpr float kSpeed = 3.0f;
  constexpr float kStep = kSpeed / 60.0f;
  std::int64_t completedAt = -1;
  w.tweens.MovePath(t, kPoints, kSpeed).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] {
    completedAt = w.frame();
  });
  std::vector<Vec3> trail{kStart};
  // The limit makes a tween that never completes fail instead of hang.
  while (completedAt < 0 && w.frame() < 1000) {
    w.scene.Step();
    trail.push_back(t.position());
  }
  // A last partial step still takes a whole frame, hence ceil; the 1e-3 keeps rounding noise from
  // turning 120.0001 into 121.
  const auto expectedFrames = static_cast<std::int64_t>(std::ceil(reference.length() / kSpeed * 60.0f - 1e-3f));
  EXPECT_EQ(completedAt, expectedFrames);
  EXPECT_EQ(trail.back(), kPoints[2]);
  for (std::size_t i = 1; i + 1 < trail.size(); ++i) {  // the last step is the remainder
    const float step = Vec3::Distance(trail[i - 1], trail[i]);
    EXPECT_LE(step, kStep + 1e-4f);
    EXPECT_GE(step, kStep * 0.97f);  // chords cut the bends a little
  }
  for (const Vec3& knot : kPoints) {
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& p : trail) nearest = std::min(nearest, Vec3::Distance(p, knot));
    // Positions lie about kStep apart, so a knot passed between two frames is at most half a step
    // from the nearer one.
    EXPECT_LE(nearest, kStep * 0.5f + 1e-4f);
  }
}

TEST(TweenPathTest, LocalRelativePathWithEasedProgress) {
  World w;
  GameObject& parent = w.NewObject("parent").gameObject();
  parent.transform().localPosition = {100, 0, 0};
  Transform& t = w.NewObject("child", &parent);
  t.localPosition = {5, 5, 0};
  // SetRelative makes the points offsets from (5, 5, 0), so the path ends at (7, 7, 0); the last
  // argument keeps it in the parent's space, which adds 100 to the world x.
  w.tweens.MovePath(t, {{2, 0, 0}, {2, 2, 0}}, 1.0f, PathType::Linear, 1, true).SetRelative().SetEase(Ease::InQuad);
  w.StepTo(30);
  // Half the time, a quarter of the way (InQuad) along a 4-unit path: 1 unit along the first leg.
  EXPECT_NEAR(t.localPosition.x, 6.0f, 1e-4f);
  EXPECT_NEAR(t.localPosition.y, 5.0f, 1e-4f);
  w.StepTo(60);
  EXPECT_EQ(t.localPosition, Vec3(7, 7, 0));
  EXPECT_EQ(t.position(), Vec3(107, 7, 0));
}

// --- static view and pooling ----------------------------------------------------------

TEST(TweenTest, StaticViewReachesTheActiveScene) {
  World w;
  Transform& a = w.NewObject("a");
  EXPECT_EQ(&Tweens::manager(), &w.tweens);
  Tweens::LocalMoveX(a, 1.0f, 0.5f);
  EXPECT_TRUE(Tweens::IsTweening(&a));
  EXPECT_EQ(Tweens::Kill(&a.gameObject(), true), 1);
  EXPECT_EQ(a.localPosition.x, 1.0f);
}

bool AllocationCounterWorks() {
  g_allocations = 0;
  g_countAllocations = true;
  // A direct call to operator new, with its result in a volatile, cannot be optimised away as a
  // new expression may be.
  void* volatile p = ::operator new(32);
  g_countAllocations = false;
  ::operator delete(p);
  return g_allocations > 0;
}

TEST(TweenTest, SteadyStateAllocatesNothing) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "another operator new replacement is in this binary";
  World w;
  constexpr int kObjects = 8;
  std::vector<Transform*> objects;
  std::vector<TestSprite*> sprites;
  for (int i = 0; i < kObjects; ++i) {
    Transform& t = w.NewObject("piece");
    objects.push_back(&t);
    sprites.push_back(&t.gameObject().AddComponent<TestSprite>());
  }
  int completes = 0;
  float value = 0.0f;
  const Vec3 route[] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  // One round of mixed work per piece: eased, delayed, linked, path and looping tweens, one killed
  // by handle and the rest by object, completing for even pieces and not for odd ones. The final
  // move then starts on records just freed, so reuse is exercised along with creation.
  const auto cycle = [&] {
    for (int i = 0; i < kObjects; ++i) {
      Transform& t = *objects[static_cast<std::size_t>(i)];
      TestSprite& s = *sprites[static_cast<std::size_t>(i)];
      w.tweens.Move(t, {1, 2, 0}, 0.2f).SetEase(Ease::OutBack).OnComplete([&completes, &w, &t] {
        ++completes;
        w.tweens.Scale(t, 1.5f, 0.1f).SetLoops(2, LoopType::Yoyo);
      });
      w.tweens.Fade(s, 0.0f, 0.3f).SetDelay(0.05f).OnKill([&completes] { ++completes; });
      w.tweens.Float([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 0.25f)
          .SetLink(t.gameObject());
      w.tweens.MovePath(t, route, 4.0f, PathType::CatmullRom, 8, true).SetSpeedBased().SetDelay(0.3f);
      TweenHandle doomed = w.tweens.Rotate(t, 90.0f, 1.0f);
      w.tweens.LocalMoveY(t, 3.0f, 2.0f).SetDelay(1.0f);
      w.scene.RunFrames(2);
      doomed.Kill();
      w.tweens.Kill(&t.gameObject(), i % 2 == 0);
      w.tweens.Move(t, {0, 0, 0}, 0.1f).SetDelay(0.05f);
    }
    // Two seconds, longer than any tween still alive at this point, so each cycle ends with none
    // left.
    w.scene.RunFrames(120);
  };
  // Warm-up: storage grows to the size these cycles need, and the same cycles are counted
  // afterwards.
  for (int i = 0; i < 3; ++i) cycle();
  ASSERT_EQ(w.tweens.activeCount(), 0u);
  const std::size_t pool = w.tweens.poolSize();

  g_allocations = 0;
  g_countAllocations = true;
  for (int i = 0; i < 3; ++i) cycle();
  // Switched off before the checks, which may allocate themselves.
  g_countAllocations = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_EQ(w.tweens.poolSize(), pool);
  EXPECT_EQ(w.tweens.activeCount(), 0u);
  EXPECT_GT(completes, 0);
}

}  // namespace
}  // namespace engine
