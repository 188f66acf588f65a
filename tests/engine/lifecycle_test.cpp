#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace {

using engine::GameObject;
using engine::Scene;

// Writes every hook it receives into a shared journal as "name:Hook".
class Recorder : public engine::Component {
 public:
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

  parent.SetActive(true);
  EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable"}));
}

TEST(Lifecycle, DisabledComponentAwakesButIsNotUpdated) {
  Journal j;
  Scene scene;
  GameObject& o = scene.CreateObject("o");
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>(j, "r");
  r.SetEnabled(false);
  o.SetActive(true);
  scene.Step();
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
  scene.Destroy(child);
  scene.Destroy(parent);
  j.clear();
  scene.Step();
  EXPECT_EQ(std::count(j.begin(), j.end(), "c:OnDestroy"), 1);
  EXPECT_EQ(scene.rootCount(), 0u);
}

TEST(Transform, WorldPositionComposesParents) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localScale = {2, 2, 1};
  parent.transform().localEulerAngles = {0, 0, 90};
  GameObject& child = scene.CreateObject("child", &parent);
  child.transform().localPosition = {1, 0, 0};

  const engine::Vec3 world = child.transform().position();
  EXPECT_NEAR(world.x, 10.0f, 1e-5f);
  EXPECT_NEAR(world.y, 2.0f, 1e-5f);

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
  b.SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0), &b);
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  EXPECT_EQ(scene.Find("root/b/leaf"), b.GetChild(0));
  EXPECT_EQ(scene.Find("root/x"), nullptr);
}

}  // namespace
