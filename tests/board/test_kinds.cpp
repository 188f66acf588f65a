/*
 * Supplies the behaviour of the item kinds used by board tests and registers a template for each
 * of them. Registration happens in the constructor of a static object, before any test runs.
 * UseTestKind then points palette rows at one of those templates by name, and boards built from
 * that palette get the test kind.
 */
#include "board/test_kinds.h"

#include <algorithm>
#include <string>

#include "board/item_grid.h"
#include "config_tables/block_config_info.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

void TestStamped::OnDestroyNeighbor(int /*itemColor*/) {
  if (countClick == itemGrid::countClick) return;  // already hit by this tap
  countClick = itemGrid::countClick;
  ++hits;
}

void TestJam::OnEnable() {
  Item::OnEnable();
  if (itemGrid* grid = itemGrid::Instance()) grid->mushroomList.push_back(this);
}

void TestJam::OnDisable() {
  // Mirrors OnEnable, so the board's list does not keep a pointer to a jam that is disabled or
  // gone.
  if (itemGrid* grid = itemGrid::Instance()) std::erase(grid->mushroomList, this);
  Item::OnDisable();
}

void TestJam::OnDestroyItem() {
  if (board != nullptr) ++board->numOfMushroomCleared;
  Item::OnDestroyItem();
}

void UseTestKind(BlockConfigInfo& palette, ITEM_TYPE type, const char* name, bool movable, bool aroundCanBreak,
                 bool big) {
  // Goes through the whole palette without stopping at the first match, so every row of the type
  // is changed.
  for (BlockConfigInfoItem& row : palette.Items) {
    if (row.ItemType != type) continue;
    row.PrefabName = std::string("Test/") + name;
    row.isMovable = movable;
    row.AroundCanBreak = aroundCanBreak;
    row.isBig = big;
  }
}

namespace {
template <class Kind>
void Register(const char* name) {
  // The path must end in the same "Test/" plus name that UseTestKind writes into PrefabName.
  engine::TemplateRegistry::Register(std::string("Prefabs/Items/Test/") + name, [](engine::GameObject& root) {
    root.AddComponent<engine::SpriteRenderer>("test").sortingLayerName = "Item";
    root.AddComponent<Kind>();
  });
}

struct TestKinds {
  TestKinds() {
    Register<TestObstacle>("Obstacle");
    Register<TestStamped>("Stamped");
    Register<TestCounting>("Counting");
    Register<TestBig>("Big");
    Register<TestBlank>("Blank");
    Register<TestJam>("Jam");
  }
};
const TestKinds kTestKinds;
}  // namespace
