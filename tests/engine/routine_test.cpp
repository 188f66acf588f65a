/*
 * Runs coroutine routines on a real scene and checks in which frame, and where within the frame,
 * they resume. Tests start routines through a Host component; with an active owner the body runs
 * inside StartRoutine up to its first wait, so marks made before stepping carry frame 0, and Step
 * or RunFrames then moves the clock. Routines note their progress in objects the test holds by
 * reference. Guard keeps one count for all tests here, so those that read it rely on earlier ones
 * having freed their coroutine frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;
using engine::Scene;

using Journal = std::vector<std::string>;

// A component that owns routines and records frame phases.
class Host : public engine::Component {
 public:
  explicit Host(Journal* j = nullptr) : j_(j) {}
  void Update() override {
    if (j_) j_->push_back("Update");
  }
  void LateUpdate() override {
    if (j_) j_->push_back("LateUpdate");
  }
  void FixedUpdate() override {
    if (j_) j_->push_back("FixedUpdate");
  }

 private:
  Journal* j_;
};

// Frame in which each step of a routine ran.
struct Steps {
  std::vector<std::int64_t> frames;
  void Mark() { frames.push_back(engine::Time::frameCount()); }
};

struct Fixture {
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
};

// The wait is copied into the coroutine frame, but s is a reference and must outlive every resume.
Routine WaitThen(Steps& s, engine::TimedWait wait) {
  s.Mark();
  co_await wait;
  s.Mark();
}

TEST(Routine, WaitsResumeInTheExpectedFrame) {
  struct Case {
    const char* name;
    engine::TimedWait wait;
    float timeScale;
    std::int64_t resumeFrame;  // the routine starts before frame 1
  };
  // At 60 frames a second, 0.5 s is 30 frames; 1 s at half speed needs 2 real seconds, so 120,
  // while the real-time wait takes 60. A frame adds about 0.0167 s, less than one 0.02 s fixed
  // step, so the first fixed step falls in frame 2, at 0.0333 s.
  const Case cases[] = {
      {"next frame", engine::NextFrame(), 1.0f, 1},
      {"zero seconds", engine::WaitForSeconds(0), 1.0f, 1},
      {"half a second", engine::WaitForSeconds(0.5), 1.0f, 30},
      {"one second at half speed", engine::WaitForSeconds(1.0), 0.5f, 120},
      {"real second at half speed", engine::WaitForSecondsRealtime(1.0), 0.5f, 60},
      {"end of frame", engine::WaitForEndOfFrame(), 1.0f, 1},
      {"fixed step (0.02 s)", engine::WaitForFixedUpdate(), 1.0f, 2},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.scene.time().timeScale = c.timeScale;
    Steps s;
    f.host.StartRoutine(WaitThen(s, c.wait));
    ASSERT_EQ(s.frames.size(), 1u) << c.name << ": runs at once up to its first wait";
    f.scene.RunFrames(200);
    ASSERT_EQ(s.frames.size(), 2u) << c.name;
    EXPECT_EQ(s.frames[1], c.resumeFrame) << c.name;
  }
}

TEST(Routine, TimeScaleZeroHoldsScaledWaits) {
  Fixture f;
  f.scene.time().timeScale = 0.0f;
  Steps scaled, real;
  f.host.StartRoutine(WaitThen(scaled, engine::WaitForSeconds(0.1)));
  f.host.StartRoutine(WaitThen(real, engine::WaitForSecondsRealtime(0.1)));
  // One real second, ten times the wait: the scaled clock has not moved, so only the first mark is
  // there.
  f.scene.RunFrames(60);
  EXPECT_EQ(scaled.frames.size(), 1u);
  EXPECT_EQ(real.frames.size(), 2u);
}

Routine Phases(Journal& j, engine::TimedWait wait, const char* label) {
  co_await wait;
  j.push_back(label);
}

TEST(Routine, WaitsSitAtTheirPlaceInTheFrame) {
  Journal j;
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>(&j);
  scene.time().fixedDeltaTime = 1.0f / 60.0f;  // one fixed step per frame
  scene.Step();                                // Start has run
  j.clear();
  // Started in an order that differs from the expected one, so the journal shows the phase
  // deciding and not the start order.
  host.StartRoutine(Phases(j, engine::NextFrame(), "next frame"));
  host.StartRoutine(Phases(j, engine::WaitForEndOfFrame(), "end of frame"));
  host.StartRoutine(Phases(j, engine::WaitForFixedUpdate(), "fixed step"));
  scene.Step();
  EXPECT_EQ(j, (Journal{"FixedUpdate", "fixed step", "Update", "next frame", "LateUpdate", "end of frame"}));
}

// The second wait begins inside the end-of-frame pass of frame 1; resuming it in that same pass
// would give 1, 1.
TEST(Routine, EndOfFrameWaitFromTheEndOfFrameResumesNextFrame) {
  Fixture f;
  Steps s;
  // The lambda captures nothing: the closure is a temporary gone after this statement, while
  // parameters are kept in the coroutine frame. A capture would be read through a dead closure.
  f.host.StartRoutine([](Steps& st) -> Routine {
    co_await engine::WaitForEndOfFrame();
    st.Mark();
    co_await engine::WaitForEndOfFrame();
    st.Mark();
  }(s));
  f.scene.RunFrames(3);
  EXPECT_EQ(s.frames, (std::vector<std::int64_t>{1, 2}));
}

TEST(Routine, ConditionsAreCheckedAtOnceThenOncePerFrame) {
  Fixture f;
  bool open = true;
  int checks = 0;
  Steps s;
  auto routine = [](bool& gate, int& n, Steps& st) -> Routine {
    co_await engine::WaitUntil([&] { return ++n, gate; });
    st.Mark();  // gate already open: no frame passes
    gate = false;
    co_await engine::WaitWhile([&] { return ++n, !gate; });
    st.Mark();
  };
  f.host.StartRoutine(routine(open, checks, s));
  EXPECT_EQ(s.frames, (std::vector<std::int64_t>{0}));
  // Check 1 passed and check 2 began the wait. Three frames add one check each, giving 5, and the
  // check in frame 4 sees the open gate.
  EXPECT_EQ(checks, 2);
  f.scene.RunFrames(3);
  EXPECT_EQ(checks, 5);
  open = true;
  f.scene.Step();
  EXPECT_EQ(s.frames, (std::vector<std::int64_t>{0, 4}));
}

Routine Child(Steps& s, double seconds) {
  co_await engine::WaitForSeconds(seconds);
  s.Mark();
}

TEST(Routine, AwaitingAStartedRoutineResumesWhenItEnds) {
  Fixture f;
  Steps child, parent;
  RoutineHandle h = f.host.StartRoutine(Child(child, 0.25));
  f.host.StartRoutine([](RoutineHandle target, Steps& p) -> Routine {
    co_await target;
    p.Mark();
    co_await target;  // already ended: no wait
    p.Mark();
  }(h, parent));
  // The child ends in frame 15 (0.25 s); the parent must resume in that same frame, and its second
  // wait on the ended handle costs none.
  f.scene.RunFrames(30);
  ASSERT_EQ(child.frames.size(), 1u);
  EXPECT_EQ(parent.frames, (std::vector<std::int64_t>{child.frames[0], child.frames[0]}));
  EXPECT_FALSE(h.running());
}

TEST(Routine, NestedStepsRunToTheirEnd) {
  Fixture f;
  Steps s;
  // The second child starts in frame 6, where the first ended, so its six frames lead to 12; the
  // last mark falls in that frame too.
  f.host.StartRoutine([](Steps& st) -> Routine {
    co_await Child(st, 0.1);  // 6 frames
    co_await Child(st, 0.1);
    st.Mark();
  }(s));
  f.scene.RunFrames(20);
  EXPECT_EQ(s.frames, (std::vector<std::int64_t>{6, 12, 12}));
}

// Counts live instances, to see that stopping frees a routine's locals.
struct Guard {
  static inline int alive = 0;
  Guard() { ++alive; }
  ~Guard() { --alive; }
  // A copy would be destroyed without having been counted, pushing alive too low.
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
};

// Counts before it waits, so ticks is 1 right after the start and n + 1 after n frames. The loop
// never ends, so g goes only when the coroutine frame is destroyed.
Routine Forever(int& ticks) {
  Guard g;
  for (;;) {
    ++ticks;
    co_await engine::NextFrame();
  }
}

Routine NestedForever(int& ticks) {
  Guard g;
  co_await Forever(ticks);
}

TEST(Routine, StoppingEndsTheRoutineAndFreesItsFrames) {
  Fixture f;
  int a = 0, b = 0, c = 0;
  RoutineHandle ha = f.host.StartRoutine(NestedForever(a));
  f.host.StartRoutine(Forever(b));
  auto& other = f.scene.CreateObject("other").AddComponent<Host>();
  other.StartRoutine(Forever(c));
  EXPECT_EQ(Guard::alive, 4);
  f.scene.RunFrames(2);

  f.host.StopRoutine(ha);
  EXPECT_FALSE(ha.running());
  EXPECT_EQ(Guard::alive, 2) << "both nested frames destroyed";
  // b and c go from 3 to 5 here, while a stays at the 3 it had when stopped.
  f.scene.RunFrames(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);

  f.host.StopAllRoutines();
  EXPECT_EQ(f.host.runningRoutineCount(), 0);
  EXPECT_EQ(c, 5) << "another owner's routine is untouched";
  f.scene.Step();
  EXPECT_EQ(b, 5);
  EXPECT_EQ(c, 6);
  f.scene.RunFrames(1);
  EXPECT_EQ(Guard::alive, 1);
}

TEST(Routine, DeactivatingTheOwnerStopsItsRoutinesButDisablingDoesNot) {
  Fixture f;
  int ticks = 0;
  f.host.StartRoutine(Forever(ticks));
  f.host.SetEnabled(false);
  f.scene.RunFrames(2);
  EXPECT_EQ(ticks, 3);
  f.host.gameObject().SetActive(false);
  f.scene.RunFrames(2);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(Guard::alive, 0);
  f.host.gameObject().SetActive(true);
  f.scene.RunFrames(2);
  EXPECT_EQ(ticks, 3) << "stopped routines do not come back";
}

TEST(Routine, ARoutineMayStopAllRoutinesOfItsOwnerIncludingItself) {
  Fixture f;
  int ticks = 0;
  Steps s;
  f.host.StartRoutine(Forever(ticks));
  f.host.StartRoutine([](Host& h, Steps& st) -> Routine {
    co_await engine::NextFrame();
    // Stops the routine that is executing this line, so its coroutine frame must stay alive until
    // the next wait is reached.
    h.StopAllRoutines();
    st.Mark();  // carries on to its next wait
    co_await engine::NextFrame();
    st.Mark();
  }(f.host, s));
  f.scene.RunFrames(3);
  EXPECT_EQ(s.frames, (std::vector<std::int64_t>{1}));
  EXPECT_EQ(f.scene.routines().activeCount(), 0u);
}

Routine DestroyAt(Scene& scene, engine::GameObject& doomed, Steps& st) {
  Guard g;
  co_await engine::NextFrame();
  st.Mark();
  // After this call doomed is a dangling reference and must not be touched again.
  scene.DestroyImmediate(doomed);  // frees the routine's owner under it
  st.Mark();  // carries on to its next wait, as after any stop
  co_await engine::NextFrame();
  st.Mark();
}

// Its mark must not appear: the nested step is stopped at its second wait and so never hands
// control back.
Routine AsAStep(Scene& scene, engine::GameObject& doomed, Steps& st) {
  co_await DestroyAt(scene, doomed, st);
  st.Mark();
}

TEST(Routine, ARoutineMayDestroyItsOwnerAtOnce) {
  enum class Doomed { Object, Parent };
  struct Case {
    const char* name;
    Doomed doomed;
    bool asStep;  // the destroying code is a nested step of the routine
  };
  const Case cases[] = {
      {"its object", Doomed::Object, false},
      {"its parent", Doomed::Parent, false},
      {"its object, from a nested step", Doomed::Object, true},
  };
  for (const Case& c : cases) {
    Scene scene;
    engine::GameObject& parent = scene.CreateObject("parent");
    engine::GameObject& object = scene.CreateObject("host", &parent);
    Host& host = object.AddComponent<Host>();
    Host& bystander = scene.CreateObject("bystander").AddComponent<Host>();
    int ticks = 0, otherTicks = 0;
    Steps s;
    host.StartRoutine(Forever(ticks));
    bystander.StartRoutine(Forever(otherTicks));
    engine::GameObject& doomed = c.doomed == Doomed::Object ? object : parent;
    host.StartRoutine(c.asStep ? AsAStep(scene, doomed, s) : DestroyAt(scene, doomed, s));
    // The host's Forever was started first, so it ticks at the start and again in frame 1 before
    // the destruction: 2. The bystander gets 1 + 3 = 4.
    scene.RunFrames(3);
    EXPECT_EQ(s.frames, (std::vector<std::int64_t>{1, 1})) << c.name;
    EXPECT_EQ(ticks, 2) << c.name << ": the owner's other routine ended with it";
    EXPECT_EQ(otherTicks, 4) << c.name;
    EXPECT_EQ(bystander.runningRoutineCount(), 1) << c.name;
    EXPECT_EQ(scene.routines().activeCount(), 1u) << c.name;
    EXPECT_EQ(Guard::alive, 1) << c.name << ": only the bystander's frame is left";
  }
}

TEST(Routine, RoutinesStartedDuringAPassWaitForTheNextFrame) {
  Fixture f;
  Steps s;
  f.host.StartRoutine([](Host& h, Steps& st) -> Routine {
    co_await engine::NextFrame();
    // Marks at once in frame 1; its wait begins during the running pass, which must not pick it
    // up, so the second mark comes in frame 2.
    h.StartRoutine(WaitThen(st, engine::NextFrame()));
  }(f.host, s));
  f.scene.Step();
  EXPECT_EQ(s.frames, (std::vector<std::int64_t>{1}));
  f.scene.Step();
  EXPECT_EQ(s.frames, (std::vector<std::int64_t>{1, 2}));
}

TEST(Routine, InactiveOwnerRefusesToStartAndExceptionsAreLogged) {
  Fixture f;
  engine::LogCapture log;
  Steps s;
  f.host.gameObject().SetActive(false);
  // Refused before the body runs: not even the mark ahead of the first wait is made.
  EXPECT_FALSE(f.host.StartRoutine(WaitThen(s, engine::NextFrame())).running());
  EXPECT_TRUE(s.frames.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "inactive"));

  f.host.gameObject().SetActive(true);
  f.host.StartRoutine([]() -> Routine {
    co_await engine::NextFrame();
    // Thrown after a wait, so it surfaces while the scene steps, not in StartRoutine; RunFrames
    // must return normally with the text logged.
    throw std::runtime_error("boom");
  }());
  f.scene.RunFrames(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

}  // namespace
