/*
 * Implements a board cell: it builds the cell's item from the palette, tells whether items can
 * rest in it, pass it or be refilled into it, clears what it holds and searches for connected
 * groups. Neighbours and search marks come from grid, so grid, i and j must be set before those
 * calls. A search starts a new round of marks, records its own cell and lets Spread recurse from
 * cell to cell. The marks are shared by the whole board, so one search has to finish before the
 * next begins.
 */
#include "board/node.h"

#include <iterator>
#include <string>

#include "board/item_grid.h"
#include "board/stage_loader.h"
#include "board/tile.h"
#include "common/configuration.h"
#include "config_tables/block_config_info.h"
#include "engine/game_object.h"
#include "engine/template_registry.h"
#include "items/above_of_item.h"
#include "items/cage.h"
#include "items/game_pool.h"
#include "items/item.h"

void Node::OnEnable() { canAdd = true; }
void Node::OnDisable() { ResetNode(); }

// Only forgets the four pointers: nothing goes back to a pool here, and grid, i, j and the stored
// neighbours keep their values.
void Node::ResetNode() {
  tile = nullptr;
  above = nullptr;
  item = nullptr;
  cage = nullptr;
}

Node* Node::LeftNeighbor() const { return grid->GetNode(i, j - 1); }
Node* Node::RightNeighbor() const { return grid->GetNode(i, j + 1); }
Node* Node::TopNeighbor() const { return grid->GetNode(i - 1, j); }
Node* Node::BottomNeighbor() const { return grid->GetNode(i + 1, j); }
Node* Node::TopLeftNeighbor() const { return grid->GetNode(i - 1, j - 1); }
Node* Node::TopRightNeighbor() const { return grid->GetNode(i - 1, j + 1); }
Node* Node::BottomLeftNeighbor() const { return grid->GetNode(i + 1, j - 1); }
Node* Node::BottomRightNeighbor() const { return grid->GetNode(i + 1, j + 1); }

void Node::UpdateNeighbor() {
  top = TopNeighbor();
  bottom = BottomNeighbor();
  left = LeftNeighbor();
  right = RightNeighbor();
}

int Node::OrderOnBoard() const { return grid->NodeOrder(i, j); }

Item* Node::GenerateItem(ITEM_TYPE type, int c) {
  if (type == ITEM_RANDOM) {
    GenerateRandomCookie();
    return nullptr;
  }
  return InstantiateItem(type, c);
}

void Node::GenerateRandomCookie() {
  const StageLoader* loader = StageLoader::instance();
  InstantiateItem(loader != nullptr ? loader->RandomItems() : BLUEBOX, 0);
}

namespace {
// The template path of a row, built once per item type and rebuilt only when
// the row names another template: refills create boxes every few frames.
const std::string& TemplatePath(const BlockConfigInfoItem& row) {
  struct Entry {
    std::string prefab;
    std::string path;
  };
  static Entry cache[128];
  static std::string uncached;
  const auto index = static_cast<std::size_t>(row.ItemType);
  // A type outside 0 to 127 has no cache entry. Its path goes into one shared string, so the
  // returned reference holds only until the next such call overwrites it.
  if (index >= std::size(cache)) return uncached = BlockConfigInfo::ItemTemplatePath(row);
  Entry& e = cache[index];
  // The second test retries a row whose path came out empty last time; a row without a PrefabName
  // is not retried.
  if (e.prefab != row.PrefabName || (e.path.empty() && !row.PrefabName.empty())) {
    e.prefab = row.PrefabName;
    e.path = BlockConfigInfo::ItemTemplatePath(row);
  }
  return e.path;
}
}  // namespace

void Node::OnPoolBuild() { gameObject().ReserveChildren(8); }

// The cell's item changes only on success; each failure returns null and leaves it as it was. An
// item already in the cell is not returned to its pool here, only replaced in the pointer.
Item* Node::InstantiateItem(ITEM_TYPE type, int /*h*/) {
  const BlockConfigInfo* palette = StageLoader::Palette();
  const BlockConfigInfoItem* row = palette != nullptr ? palette->FindItemByType(type) : nullptr;
  if (row == nullptr || GamePool::BoardPool == nullptr) return nullptr;
  const std::string& path = TemplatePath(*row);
  if (path.empty()) return nullptr;
  engine::GameObject* o = GamePool::BoardPool->Spawn(path, &gameObject());
  if (o == nullptr) return nullptr;
  Item* created = o->GetComponent<Item>();
  if (created == nullptr) {
    // The object has already been spawned, so it must go back or it would stay out of the pool
    // with no cell referring to it.
    GamePool::BoardPool->Despawn(*o);
    return nullptr;
  }
  created->node = this;
  created->board = grid;
  created->color = row->TargetColor;
  created->type = type;
  created->isBlank = type == BLANK;
  item = created;
  created->isMovable = row->isMovable;
  created->isBreaker = row->isBreaker;
  created->isBig = row->isBig;
  created->canThrough = row->canThrough;
  created->isAroundCanBreak = row->AroundCanBreak;
  o->transform().localPosition = {};
  return created;
}

bool Node::CanStoreItem() const {
  return tile != nullptr && (tile->type == TILE_TYPE::LIGHT_TILE || tile->type == TILE_TYPE::DARD_TILE);
}

bool Node::CanGoThrough() const { return tile != nullptr && tile->type != TILE_TYPE::NONE; }

// A BLANK filler answers for the big item covering it, reached through host; a BLANK without one
// depends on its tile being PASS_THROUGH. Other items use their own flag, and an empty cell
// answers false.
bool Node::CanThrough() const {
  if (item == nullptr) return false;
  if (item->isBig || item->type != BLANK) return item->canThrough;
  if (item->host != nullptr && item->host->item != nullptr && item->host->item->isBig)
    return item->host->item->canThrough;
  return tile != nullptr && tile->type == TILE_TYPE::PASS_THROUGH;
}

// Walks up the column to see whether a new item could come down to this cell. For a cell in row 3
// it looks at rows 2, 1 and 0: a movable box there does not block, but an item that can neither
// move nor be passed does, and so does a cell whose tile is missing or NONE. Positions without a
// node are skipped.
bool Node::CanGenerateNewItem() const {
  if (!CanStoreItem()) return false;
  for (int r = i - 1; r >= 0; --r) {
    const Node* above_ = grid->GetNode(r, j);
    if (above_ == nullptr) continue;
    if (!above_->CanGoThrough()) return false;
    if (above_->item != nullptr && !above_->item->Moveable() && !above_->CanThrough()) return false;
  }
  return true;
}

void Node::RemoveItem() {
  if (item == nullptr) return;
  Item* leaving = item;
  // Cleared before the return, so that code run by ReturnToPool already finds the cell empty.
  item = nullptr;
  leaving->ReturnToPool();
}

void Node::WaffleExplode(Item* /*hitItem*/) {
  if (above != nullptr) above->DestroyItem();
}

void Node::CageExplode() {
  if (cage == nullptr) return;
  Cage* broken = cage;
  cage = nullptr;  // first: counting the goal may end the level
  if (GamePool::EffectPool != nullptr) {
    const engine::TemplateRef vines = Configuration::GetPrefab("Effects/ExplosionVines");
    const engine::Vec3 at = item != nullptr ? item->transform().position() : transform().position();
    if (!vines.empty()) GamePool::EffectPool->Spawn(vines.path, at);
  }
  if (grid != nullptr) {
    grid->CollectCage(broken);
    grid->PlaySound("cageExplode");
    grid->SetIsDrop(0.01f);  // the freed item may fall now
  }
  // Comes last because CollectCage is still handed the cage; the test covers a cage that is back
  // in the pool by this point.
  if (GamePool::BoardPool != nullptr && GamePool::BoardPool->IsSpawned(broken->gameObject()))
    GamePool::BoardPool->Despawn(broken->gameObject());
  if (item != nullptr) item->checkUpdate = true;
}

// --- the group search ----------------------------------------------------------------

namespace {
bool LockedOut(const Node* n) { return n->above != nullptr && n->above->lockMatched; }

struct JoinsBoxes {
  int color;
  bool operator()(const Node* n) const {
    const Item* it = n->item;
    return it != nullptr && it->isLive && it->isNormal && it->color == color && it->node != nullptr && !LockedOut(n);
  }
};

struct JoinsPowerUps {
  bool operator()(const Node* n) const {
    const Item* it = n->item;
    return it != nullptr && it->isLive && it->isBreaker && it->node != nullptr && !LockedOut(n);
  }
};
}  // namespace

template <class Joins>
void Node::Spread(const Joins& joins, std::vector<Item*>& counted, FIND_DIRECTION direction) {
  // Refreshed at every step, so the search does not depend on an earlier call having set the
  // neighbours.
  UpdateNeighbor();
  Node* const towardsColumn[] = {top, bottom, left, right};
  Node* const towardsRow[] = {left, right, top, bottom};
  for (Node* n : direction == FIND_DIRECTION::COLUMN ? towardsColumn : towardsRow) {
    // Visit comes last because it leaves a mark, which only joining cells should get. It refuses a
    // cell already marked, and that ends the recursion: in a 2 x 2 block of one colour each box is
    // pushed once. The depth can reach the size of the group.
    if (n == nullptr || !joins(n) || !grid->Visit(n->OrderOnBoard())) continue;
    counted.push_back(n->item);
    n->Spread(joins, counted, direction);
  }
}

void Node::FindMatches(FIND_DIRECTION direction, int matches, std::vector<Item*>& out) {
  out.clear();
  // The start cell must pass the same test as its neighbours. Its colour matches itself, so this
  // turns away items that are not live boxes and cells locked by an over-layer.
  if (item == nullptr || grid == nullptr || !JoinsBoxes{item->color}(this)) return;
  grid->BeginSearch();
  // Without this mark a neighbour would lead back here and the first box would be listed twice.
  grid->Visit(OrderOnBoard());
  out.push_back(item);
  FindMoreMatches(item->color, out, direction);
  // With matches at 2, a lone box gives a size of 1 and the list comes back empty.
  if (static_cast<int>(out.size()) < matches) out.clear();
}

void Node::FindMoreMatches(int color, std::vector<Item*>& countedNodes, FIND_DIRECTION direction) {
  Spread(JoinsBoxes{color}, countedNodes, direction);
}

void Node::FindSpecialMatches(FIND_DIRECTION direction, int matches, std::vector<Item*>& out) {
  out.clear();
  if (item == nullptr || grid == nullptr || !JoinsPowerUps{}(this)) return;
  grid->BeginSearch();
  grid->Visit(OrderOnBoard());
  out.push_back(item);
  Spread(JoinsPowerUps{}, out, direction);
  if (static_cast<int>(out.size()) < matches) out.clear();
}

// The group stays filled when the answer is false because every member is covered, so an unusable
// group is told by the return value and not by the list.
bool Node::FindHint(std::vector<Item*>& group) {
  FindMatches(FIND_DIRECTION::NONE, 2, group);
  for (const Item* member : group) {
    // The node cannot be null here, since JoinsBoxes admits no item without one.
    const AboveOfItem* layer = member->node->above;
    if (layer == nullptr || layer->canClickThough) return true;
  }
  return false;
}

namespace {
const engine::TemplateRegistrar kNodeTemplate("Prefabs/Play/Node",
                                              [](engine::GameObject& root) { root.AddComponent<Node>(); });
}  // namespace
