/*
 * Checks how each singleton base finds, creates and forgets its instance. The manual kinds only
 * know a component that was added to a scene, while the others may search the scene or create an
 * object. Every test makes its own scene, since the instances live and die with it.
 */
#include <gtest/gtest.h>

#include "common/manual_singleton.h"
#include "common/pool_singleton.h"
#include "common/singleton.h"
#include "common/singleton_mono.h"
#include "engine/scene.h"

namespace {

class Manual : public ManualSingleton<Manual> {};
class Found : public Singleton<Found> {};
class Pooled : public PoolSingleton<Pooled> {};

}  // namespace

namespace mProject {
class Screens : public SingletonMono<Screens> {};
class ManualScreens : public ManualSingletonMono<ManualScreens> {};
}  // namespace mProject

namespace {

TEST(Singleton, ManualShapesStoreThemselvesAndCreateNothing) {
  engine::Scene scene;
  EXPECT_EQ(Manual::Instance(), nullptr);
  EXPECT_EQ(mProject::ManualScreens::Instance(), nullptr);
  auto& m = scene.CreateObject("GameData").AddComponent<Manual>();
  auto& s = scene.CreateObject("Ui").AddComponent<mProject::ManualScreens>();
  EXPECT_EQ(Manual::Instance(), &m);
  EXPECT_EQ(mProject::ManualScreens::Instance(), &s);
  // Destroying the object must also clear the stored pointer, or Instance would hand out a dead
  // component.
  scene.DestroyImmediate(m.gameObject());
  EXPECT_EQ(Manual::Instance(), nullptr);
}

TEST(Singleton, FoundOrCreatedInstancesAreNamedAfterTheirType) {
  {
    // The inner block ends this scene before the next one is made.
    engine::Scene scene;
    Found* created = Found::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject().name(), "Found (Singleton)");
    EXPECT_EQ(Found::Instance(), created);

    mProject::Screens* screens = mProject::Screens::Instance();
    EXPECT_EQ(screens->gameObject().name(), "@[Screens]");
  }
  engine::Scene scene;
  // Asks through HasInstance because Instance would create a new one and hide the answer.
  EXPECT_FALSE(Found::HasInstance()) << "the old scene's instance went with it";
  engine::GameObject& holder = scene.CreateObject("holder");
  engine::GameObject& inner = scene.CreateObject("inner", &holder);
  // The holder is switched off before the component is added, so the component starts out inactive
  // and has to be found by a search.
  holder.SetActive(false);
  auto& existing = inner.AddComponent<Found>();
  EXPECT_EQ(Found::Instance(), &existing) << "an inactive one in the scene is found too";
  // A newly created singleton object would have added a second root beside holder.
  EXPECT_EQ(scene.rootCount(), 1u);
}

TEST(Singleton, PoolSingletonAddsItsPoolOnCreation) {
  engine::Scene scene;
  auto& p = scene.CreateObject("GamePool").AddComponent<Pooled>();
  ASSERT_NE(Pooled::Pool(), nullptr);
  EXPECT_EQ(&Pooled::Pool()->gameObject(), &p.gameObject());
  EXPECT_EQ(Pooled::Instance(), &p);
}

}  // namespace
