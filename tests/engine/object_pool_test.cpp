/*
 * Checks the object pool inside a live scene, the template registry that builds what the pool
 * hands out, and the JSON asset loader. The pool tests share a fixture that registers one
 * template, whose Token counts its hook calls so that a test can tell a reused instance from a
 * newly built one. Instances go out through Spawn and come back through Despawn, and delays and
 * tweens advance when the test steps the scene. The last test stands apart and loads asset files
 * it writes itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/color_target.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/object_pool.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"

namespace {

using engine::GameObject;
using engine::ObjectPool;
using engine::Scene;
using engine::TemplateRegistry;

// Counts its hooks and resets its per-use state on enable, as pooled items do.
class Token : public engine::Component {
 public:
  int awakes = 0, enables = 0, disables = 0;
  int hits = 0;
  bool sawSibling = false;
  void Awake() override;
  void OnEnable() override {
    ++enables;
    hits = 0;
  }
  void OnDisable() override { ++disables; }
};

class Sibling : public engine::Component {};

// The tint of the template's child, for colour tweens.
class Glow final : public engine::Component, public engine::ColorTarget {
 public:
  engine::Color GetColor() const override { return color; }
  void SetColor(const engine::Color& c) override { color = c; }
  engine::Color color;
};

void Token::Awake() {
  ++awakes;
  // Looked up here and not later, so the flag is true only if the whole object was put together
  // before its Awake ran.
  sawSibling = GetComponent<Sibling>() != nullptr;
}

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TemplateRegistry::Register("Prefabs/Test/Token", [](GameObject& root) {
      // Token goes on before Sibling, so an Awake run straight from AddComponent would find no
      // sibling and leave sawSibling false.
      root.AddComponent<Token>();
      root.AddComponent<Sibling>();
      // A scale other than 1 lets a test tell the authored transform from a default one.
      root.transform().localScale = {2, 2, 1};
      scene_child(root);
    });
  }
  // The registry is static and outlives the fixture, so the template has to be taken out again or
  // it would leak into later tests.
  void TearDown() override { TemplateRegistry::Unregister("Prefabs/Test/Token"); }
  static void scene_child(GameObject& root) { root.scene().CreateObject("glow", &root).AddComponent<Glow>(); }

  // Must stay the first member: the two references below are initialised from objects this scene
  // creates.
  Scene scene;
  ObjectPool& pool = scene.CreateObject("pool").AddComponent<ObjectPool>();
  GameObject& board = scene.CreateObject("board");
};

TEST_F(PoolTest, InstantiateBuildsTheWholeTreeBeforeAwake) {
  GameObject* o = TemplateRegistry::Instantiate("Prefabs/Test/Token", &board);
  ASSERT_NE(o, nullptr);
  // The object is named after the last part of the template path.
  EXPECT_EQ(o->name(), "Token");
  EXPECT_EQ(o->parent(), &board);
  EXPECT_TRUE(o->GetComponent<Token>()->sawSibling);
  EXPECT_NE(o->Find("glow"), nullptr);
}

TEST_F(PoolTest, SpawnReusesDespawnedInstancesAndResetsThem) {
  GameObject* first = pool.Spawn("Prefabs/Test/Token", &board);
  ASSERT_NE(first, nullptr);
  Token* token = first->GetComponent<Token>();
  EXPECT_TRUE(pool.IsSpawned(*first));
  EXPECT_EQ(first->parent(), &board);
  // Dirties the instance in two ways: hits is cleared by the component's own OnEnable, the scale
  // has to be restored by the pool.
  token->hits = 3;
  first->transform().localScale = {0, 0, 0};  // shrunk away before going back

  pool.Despawn(*first);
  EXPECT_FALSE(pool.IsSpawned(*first));
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->parent(), &pool.gameObject());

  GameObject* again = pool.Spawn("Prefabs/Test/Token", engine::Vec3{3, 4, 0}, &board);
  EXPECT_EQ(again, first);
  EXPECT_EQ(token->awakes, 1);
  // One enable for each of the two spawns, while awakes stays at 1 because nothing was rebuilt.
  EXPECT_EQ(token->enables, 2);
  EXPECT_EQ(token->hits, 0) << "OnEnable ran on spawn";
  EXPECT_EQ(again->transform().localScale, (engine::Vec3{2, 2, 1})) << "authored transform restored";
  EXPECT_EQ(again->transform().position(), (engine::Vec3{3, 4, 0}));

  // The first instance is still out, so nothing is idle and another has to be built.
  GameObject* second = pool.Spawn("Prefabs/Test/Token");
  EXPECT_NE(second, first);
  EXPECT_EQ(pool.spawnedCount(), 2u);
}

TEST_F(PoolTest, OnlySpawnsThatFindNothingIdleCountAsBuilds) {
  // Two reserved instances cover two spawns, and the third finds none idle and counts as the one
  // build.
  pool.ReserveIdle("Prefabs/Test/Token", 2);
  EXPECT_EQ(pool.spawnBuilds(), 0u) << "reserving is not spawning";
  GameObject* a = pool.Spawn("Prefabs/Test/Token");
  pool.Spawn("Prefabs/Test/Token");
  EXPECT_EQ(pool.spawnBuilds(), 0u);
  pool.Spawn("Prefabs/Test/Token");
  EXPECT_EQ(pool.spawnBuilds(), 1u);
  pool.Despawn(*a);
  pool.Spawn("Prefabs/Test/Token");
  EXPECT_EQ(pool.spawnBuilds(), 1u) << "a despawned instance comes back";
  EXPECT_EQ(pool.DescribeSpawnBuilds(), "Prefabs/Test/Token x1");
}

TEST_F(PoolTest, DespawnAllAndDelayedDespawn) {
  GameObject* a = pool.Spawn("Prefabs/Test/Token", &board);
  GameObject* b = pool.Spawn("Prefabs/Test/Token", &board);
  pool.Spawn("Prefabs/Test/Token", &board);
  pool.Despawn(*a, 0.5f);
  // The 0.5 s delay ends on the 30th frame of 1/60 s, so 29 frames leave the instance out and one
  // more Step takes it back.
  scene.RunFrames(29);
  EXPECT_TRUE(pool.IsSpawned(*a));
  scene.Step();
  EXPECT_FALSE(pool.IsSpawned(*a));

  pool.DespawnAll();
  EXPECT_EQ(pool.spawnedCount(), 0u);
  // One instance came back by its timer and two through DespawnAll, which makes three idle.
  EXPECT_EQ(pool.despawnedCount("Prefabs/Test/Token"), 3u);
  EXPECT_FALSE(b->activeSelf());
}

TEST_F(PoolTest, ADelayedDespawnMissesALaterUseOfTheSameInstance) {
  GameObject* first = pool.Spawn("Prefabs/Test/Token", &board);
  pool.Despawn(*first, 0.5f);
  // Ten frames leave the 0.5 s timer still pending when the instance goes back and is handed out
  // again.
  scene.RunFrames(10);
  pool.Despawn(*first);  // early, by other code
  GameObject* again = pool.Spawn("Prefabs/Test/Token", &board);
  ASSERT_EQ(again, first);
  scene.RunFor(1.0);
  EXPECT_TRUE(pool.IsSpawned(*again)) << "the old timer belonged to the last use";

  pool.Despawn(*again, 0.5f);
  scene.RunFor(0.5);
  EXPECT_FALSE(pool.IsSpawned(*again)) << "this use's own timer still works";
}

TEST_F(PoolTest, DespawnEndsTheTweensOfTheInstanceAndItsChildren) {
  engine::TweenManager& tweens = scene.Service<engine::TweenManager>();
  GameObject* fx = pool.Spawn("Prefabs/Test/Token", engine::Vec3{0, 0, 0}, &board);
  Glow& glow = *fx->Find("glow")->GetComponent<Glow>();
  int completions = 0, kills = 0;
  tweens.Move(fx->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
  tweens.Fade(glow, 0.0f, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
  // Still waiting out its delay when the instance is despawned, so tweens that have not started
  // must be ended too.
  tweens.Scale(glow.transform(), 3.0f, 1.0f).SetDelay(0.5f).OnComplete([&] { ++completions; });
  tweens.Move(board.transform(), {0, 1, 0}, 1.0f).OnComplete([&] { ++completions; });  // not the instance's
  scene.RunFrames(10);

  pool.Despawn(*fx);
  // Ending a tween early runs OnKill but not OnComplete, which is why completions is 1 at the end.
  EXPECT_EQ(kills, 1);
  GameObject* again = pool.Spawn("Prefabs/Test/Token", engine::Vec3{-2, 0, 0}, &board);
  ASSERT_EQ(again, fx);
  // The local position is compared because the board is still moving and carries the world
  // position along.
  const engine::Vec3 placed = again->transform().localPosition;
  // The fade has already run for ten frames, so alpha is set by hand; a tween left alive would
  // pull it down again.
  glow.color.a = 1.0f;
  scene.RunFor(2.0);
  EXPECT_EQ(again->transform().localPosition, placed);
  EXPECT_EQ(board.transform().position(), (engine::Vec3{0, 1, 0}));
  EXPECT_EQ(glow.color.a, 1.0f);
  EXPECT_EQ(glow.transform().localScale, (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(completions, 1) << "the board's tween alone completed";
}

TEST_F(PoolTest, MistakesAreLoggedAndIgnored) {
  engine::LogCapture log;
  EXPECT_EQ(pool.Spawn("Prefabs/Test/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Test/Missing"));

  GameObject* a = pool.Spawn("Prefabs/Test/Token");
  pool.Despawn(*a);
  pool.Despawn(*a);
  // The board never came from the pool, so handing it in must change nothing either.
  pool.Despawn(board);
  EXPECT_EQ(pool.despawnedCount("Prefabs/Test/Token"), 1u) << "a double despawn must not list it twice";
}

TEST(Resources, LoadsCachesAndReportsMissingAssets) {
  const std::string root = ::testing::TempDir() + "/meadow_assets_test";
  std::filesystem::create_directories(root + "/Level");
  std::ofstream(root + "/Level/LevelInfo1.json") << R"({"row": 9, "column": 8})";
  // Cut off in the middle, so the file is found but does not parse, a different failure from a
  // missing one.
  std::ofstream(root + "/Level/Broken.json") << R"({"row": )";
  engine::Resources::SetRoot(root);

  const auto* level = engine::Resources::LoadJson("Level/LevelInfo1");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ((*level)["column"], 8);
  // With the file gone, only the cache can answer the second load, and it must give the same
  // pointer.
  std::filesystem::remove(root + "/Level/LevelInfo1.json");
  EXPECT_EQ(engine::Resources::LoadJson("Level/LevelInfo1"), level) << "cached";

  engine::LogCapture log;
  EXPECT_EQ(engine::Resources::LoadJson("Level/LevelInfo999"), nullptr);
  // The log names the full path, with the root and the .json ending that the caller left out.
  EXPECT_TRUE(log.Contains(root + "/Level/LevelInfo999.json"));
  EXPECT_EQ(engine::Resources::LoadJson("Level/Broken"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken.json"));

  std::filesystem::remove_all(root);
  // The root is shared by the whole program, so it is pointed back at the usual test assets.
  engine::Resources::SetRoot(MEADOW_TEST_ASSETS_DIR);
}

}  // namespace
