/*
 * Pins down when a scene calls the hooks of its components, and in what order, as objects are
 * created, switched on and off, and destroyed, even in the middle of a frame. Components write
 * their hooks into a shared journal; a test clears it, steps the scene and compares the entries.
 * Hooks such as Awake and OnEnable run inside the call that causes them, while Start, Update and
 * LateUpdate wait for a step. The last two tests cover how transforms combine and how children are
 * ordered and found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace {

using engine::GameObject;
using engine::Scene;

// Writes every hook it receives into a shared journal as "name:Hook".
class Recorder : public engine::Component {
 public:
  // The journal is held by reference, so it has to be declared before the scene: locals are
  // destroyed in reverse order.
  Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
  std::vector<std::string>& journal_;
  std::string name_;
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, HooksRunInEngineOrder) {
  Journal j;  // outlives the scene, whose teardown still writes to it
  Scene scene;
  GameObject& o = scene.CreateObject("o");
  // The object is active, so Awake and OnEnable run before AddComponent returns; Start waits for
  // the first step.
  o.AddComponent<Recorder>(j, "a");
  EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"}));

  j.clear();
  scene.Step();
  EXPECT_EQ(j, (Journal{"a:Start", "a:Update", "a:LateUpdate"}));

  j.clear();
  scene.Step();
  EXPECT_EQ(j, (Journal{"a:Update", "a:LateUpdate"}));

  j.clear();
  o.SetActive(false);
  o.SetActive(true);
  scene.Step();
  EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"})) << "Start runs once";

  j.clear();
  scene.Destroy(o);
  EXPECT_TRUE(j.empty()) << "destruction waits for the end of the frame";
  scene.Step();
  // The object still gets its full last frame, and OnDisable comes before OnDestroy.
  EXPECT_EQ(j, (Journal{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(scene.Find("o"), nullptr);
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
  Journal j;
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent);
  parent.SetActive(false);
  child.AddComponent<Recorder>(j, "c");
  scene.Step();
  EXPECT_TRUE(j.empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());

  // Both hooks run inside SetActive, with no step needed. The child's own flag was true all along;
  // only its parent held it back.
  parent.SetActive(true);
  EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable"}));
}

TEST(Lifecycle, DisabledComponentAwakesButIsNotUpdated) {
  Journal j;
  Scene scene;
  GameObject& o = scene.CreateObject("o");
  // Switched off first so that the component can be disabled before it wakes; on an active object
  // AddComponent would already have called OnEnable.
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>(j, "r");
  r.SetEnabled(false);
  o.SetActive(true);
  scene.Step();
  // Awake needs only an active object, whereas OnEnable, Start and the updates need the component
  // to be enabled as well.
  EXPECT_EQ(j, (Journal{"r:Awake"}));
  j.clear();
  r.SetEnabled(true);
  scene.Step();
  EXPECT_EQ(j, (Journal{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

// Adds a Recorder to its object during its own Update.
class Spawner : public engine::Component {
 public:
  explicit Spawner(Journal& j) : j_(j) {}
  void Update() override {
    // Adds a component while the scene is inside its update pass, so the scene must cope with
    // gaining one there. done_ keeps this to a single time.
    if (!done_) gameObject().AddComponent<Recorder>(j_, "late");
    done_ = true;
  }

 private:
  Journal& j_;
  bool done_ = false;
};

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  Journal j;
  Scene scene;
  scene.CreateObject("o").AddComponent<Spawner>(j);
  scene.Step();
  // No LateUpdate either, although that pass of the same frame was still to come: a component that
  // has not started is left out of it.
  EXPECT_EQ(j, (Journal{"late:Awake", "late:OnEnable"}));
  j.clear();
  scene.Step();
  EXPECT_EQ(j, (Journal{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST(Lifecycle, DestroyingParentDestroysChildrenOnce) {
  Journal j;
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent);
  child.AddComponent<Recorder>(j, "c");
  // The child is now due for destruction twice, once by itself and once as part of its parent.
  scene.Destroy(child);
  scene.Destroy(parent);
  j.clear();
  scene.Step();
  // Counts one hook instead of comparing the journal, which also holds the child's last updates.
  EXPECT_EQ(std::count(j.begin(), j.end(), "c:OnDestroy"), 1);
  EXPECT_EQ(scene.rootCount(), 0u);
}

// An object whose deferred destruction is overtaken by an immediate one goes
// once; the deferred one finds nothing left to do (and no freed object to
// look at, at the end of the frame or when the scene goes).
TEST(Lifecycle, DestroyImmediateOvertakesAPendingDestroy) {
  Journal j;
  {
    // Scoped so that the scene's own teardown is over before the journal is counted; c relies on
    // this, as no step follows its destruction.
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    a.AddComponent<Recorder>(j, "a");
    scene.Destroy(a);
    scene.DestroyImmediate(a);
    GameObject& b = scene.CreateObject("b");
    b.AddComponent<Recorder>(j, "b");
    scene.Destroy(b);
    scene.DestroyImmediate(b);
    scene.CreateObject("kept");
    scene.Step();
    EXPECT_EQ(scene.rootCount(), 1u);
    GameObject& c = scene.CreateObject("c");
    c.AddComponent<Recorder>(j, "c");
    scene.Destroy(c);
    scene.DestroyImmediate(c);
  }  // the scene goes with nothing of c left pending
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:OnDestroy"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "b:OnDestroy"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "c:OnDestroy"), 1);
}

// Updates in the order components were last enabled, whatever was removed
// before them: checked against a plain list over many random toggles, with
// enough removals between frames to close the scene's holes several times.
TEST(Lifecycle, UpdateOrderIsEnableOrderThroughManyRemovals) {
  constexpr int kCount = 60;
  std::vector<std::string> j;
  Scene scene;
  std::vector<Recorder*> parts;
  std::vector<int> model;  // indexes in the order they were last enabled
  for (int i = 0; i < kCount; ++i) {
    parts.push_back(&scene.CreateObject("o").AddComponent<Recorder>(j, std::to_string(i)));
    model.push_back(i);
  }
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t range) {
    // A fixed seed repeats the same toggles in every run, and unsigned overflow wraps by
    // definition. The shift below drops the low bits, which repeat with short periods in a
    // generator of this kind.
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % range;
  };
  for (int frame = 0; frame < 40; ++frame) {
    // From 0 to 59 toggles, and the same component may be picked more than once in a frame.
    const int toggles = static_cast<int>(next(kCount));
    for (int t = 0; t < toggles; ++t) {
      const int i = static_cast<int>(next(kCount));
      Recorder& r = *parts[static_cast<std::size_t>(i)];
      if (r.enabled()) {
        // Disabling takes the index out wherever it stands and enabling adds it at the back, which
        // is the order the scene has to reproduce.
        model.erase(std::find(model.begin(), model.end(), i));
        r.SetEnabled(false);
      } else {
        model.push_back(i);
        r.SetEnabled(true);
      }
    }
    j.clear();
    scene.Step();
    std::vector<std::string> updates;
    // The ending is 7 characters long, so "12:Update" gives "12". The colon is part of it, which
    // keeps "12:LateUpdate" out.
    for (const std::string& line : j)
      if (line.ends_with(":Update")) updates.push_back(line.substr(0, line.size() - 7));
    std::vector<std::string> expected;
    for (const int i : model) expected.push_back(std::to_string(i));
    // Stops at the first wrong frame, as the later ones would only repeat the difference.
    ASSERT_EQ(updates, expected) << "frame " << frame;
  }
}

TEST(Lifecycle, ComponentsGoneBeforeTheirFirstFrameNeverStart) {
  Journal j;
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  GameObject& c = scene.CreateObject("c");
  a.AddComponent<Recorder>(j, "a");
  b.AddComponent<Recorder>(j, "b");
  auto& late = c.AddComponent<Recorder>(j, "c");
  late.SetEnabled(false);
  late.SetEnabled(true);  // back at the end of the start list
  // Both components ahead of c leave while still waiting for Start; c must nevertheless be
  // started, and only once.
  scene.DestroyImmediate(b);
  scene.DestroyImmediate(a);
  // Drops the entries from adding, toggling and destroying, so only the frame itself is compared.
  j.clear();
  scene.Step();
  EXPECT_EQ(j, (Journal{"c:Start", "c:Update", "c:LateUpdate"}));
}

// Enables and disables from inside Update, of components before and after it.
class Toggler : public engine::Component {
 public:
  // Filled by the test and emptied after use, so the changes apply to one frame. The components
  // are not owned and must still exist at that point.
  std::vector<std::pair<engine::Component*, bool>> onUpdate;  // component, enabled

 protected:
  void Update() override {
    for (auto& [c, on] : onUpdate) c->SetEnabled(on);
    onUpdate.clear();
  }
};

TEST(Lifecycle, ChangesDuringTheUpdatePassTakeEffectNextFrame) {
  Journal j;
  Scene scene;
  GameObject& o = scene.CreateObject("o");
  auto& early = o.AddComponent<Recorder>(j, "early");
  auto& toggler = o.AddComponent<Toggler>();
  auto& later = o.AddComponent<Recorder>(j, "later");
  auto& fresh = o.AddComponent<Recorder>(j, "fresh");
  fresh.SetEnabled(false);
  // Starts everything except fresh, which is disabled and so still has its Start ahead of it.
  scene.Step();

  j.clear();
  // early has already updated when this runs, and going off and on moves it to the back. later is
  // disabled before its turn and gets no Update. fresh is enabled too late to start in this frame.
  toggler.onUpdate = {{&early, false}, {&early, true}, {&later, false}, {&fresh, true}};
  scene.Step();
  EXPECT_EQ(j, (Journal{"early:Update", "early:OnDisable", "early:OnEnable", "later:OnDisable", "fresh:OnEnable",
                        "early:LateUpdate"}))
      << "a component started already goes on with LateUpdate; a new one waits for the next Start pass";

  j.clear();
  scene.Step();
  EXPECT_EQ(j, (Journal{"fresh:Start", "early:Update", "fresh:Update", "early:LateUpdate", "fresh:LateUpdate"}))
      << "re-enabled components update after the others, in the order they were enabled";
}

TEST(Lifecycle, APassCallsOnlyTheComponentsThatOverrideItsHook) {
  // Overrides a single hook, so it should stay on the LateUpdate pass and drop off the others.
  struct Ticker : engine::Component {
    int late = 0;
    void LateUpdate() override { ++late; }
  };
  Journal j;  // outlives the scene, whose end the recorder writes down
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  a.AddComponent<Recorder>(j, "a");  // Update and LateUpdate
  Ticker& ticker = scene.CreateObject("t").AddComponent<Ticker>();
  scene.CreateObject("idle").AddComponent<engine::Component>();
  scene.RunFrames(2);  // each base hook, once called, takes its component off that pass
  // Index 0 matches Update, which only the recorder overrides; index 1 matches LateUpdate, which
  // the recorder and the ticker share. Nothing in this scene stays on index 2.
  EXPECT_EQ(scene.HookedCount(0), 1u);
  EXPECT_EQ(scene.HookedCount(1), 2u);
  EXPECT_EQ(scene.HookedCount(2), 0u);
  // Disabled and enabled again, an idle hook stays off and the others come back.
  ticker.SetEnabled(false);
  // Deactivating the object takes its component off the pass just as disabling the component does,
  // which leaves the count at 0.
  a.SetActive(false);
  EXPECT_EQ(scene.HookedCount(1), 0u);
  ticker.SetEnabled(true);
  a.SetActive(true);
  scene.Step();
  EXPECT_EQ(scene.HookedCount(0), 1u);
  EXPECT_EQ(scene.HookedCount(1), 2u);
  // Two frames before the switch and one after it.
  EXPECT_EQ(ticker.late, 3);
}

TEST(Transform, WorldPositionComposesParents) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localScale = {2, 2, 1};
  parent.transform().localEulerAngles = {0, 0, 90};
  GameObject& child = scene.CreateObject("child", &parent);
  child.transform().localPosition = {1, 0, 0};

  // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by the
  // parent's position to (10, 2).
  const engine::Vec3 world = child.transform().position();
  EXPECT_NEAR(world.x, 10.0f, 1e-5f);
  EXPECT_NEAR(world.y, 2.0f, 1e-5f);

  // Takes a world position and has to undo the parent's transform to store it: the world origin
  // becomes (0, 5) in the parent's space.
  child.transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child.transform().position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(child.transform().position().y, 0.0f, 1e-5f);

  child.SetParent(nullptr);  // keeps the world position
  EXPECT_NEAR(child.transform().localPosition.x, 0.0f, 1e-5f);
  EXPECT_EQ(child.parent(), nullptr);
}

TEST(Transform, SiblingOrderAndPaths) {
  Scene scene;
  GameObject& root = scene.CreateObject("root");
  GameObject& a = scene.CreateObject("a", &root);
  GameObject& b = scene.CreateObject("b", &root);
  scene.CreateObject("leaf", &b);
  EXPECT_EQ(b.GetSiblingIndex(), 1);
  // Moves b to index 0, which pushes a from 0 to 1.
  b.SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0), &b);
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  // Each part of the path names a child of the object before it, and a part that matches nothing
  // gives null.
  EXPECT_EQ(scene.Find("root/b/leaf"), b.GetChild(0));
  EXPECT_EQ(scene.Find("root/x"), nullptr);
}

}  // namespace
