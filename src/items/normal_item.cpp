/*
 * Gives the colour box its looks, its goal arrival and its change into a power-up. Looks are
 * sprite names in trangthai, chosen by SetHintLook and put back to plain on each enable. The
 * ChangeTo methods pick a template and leave the swap to SpawnNextItem, which fills the cell
 * before the box goes back to the pool. The templates at the end build the children and names that
 * Awake and SetHintLook depend on.
 */
#include "items/normal_item.h"

#include <cctype>
#include <string>

#include "board/game_references.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "engine/animation_clip_player.h"
#include "engine/animator.h"
#include "engine/animator_controller.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"
#include "items/game_pool.h"

NormalItem::NormalItem() { isNormal = true; }

void NormalItem::Awake() {
  // The base runs first, so the box's own speed, scales and score below have the last word.
  Item::Awake();
  moveSpeed = 14.0f;
  scale1 = 1.0f;
  scale2 = 1.0f;
  score = 0;
  if (landing == nullptr) landing = GetComponent<engine::AnimationClipPlayer>();
  if (Outer == nullptr)
    if (engine::GameObject* outline = gameObject().Find("Outer")) Outer = outline->GetComponent<engine::SpriteRenderer>();
  // Room for the longest look, so changing looks in play allocates nothing.
  if (image != nullptr) image->sprite.reserve(32);
}

void NormalItem::OnPoolBuild() {
  Item::OnPoolBuild();
  if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->sprite.reserve(32);
}

void NormalItem::SetHintLook(int look) {
  // An index outside 0 to 3 is ignored and the current look stays.
  if (look < 0 || look >= static_cast<int>(trangthai.size())) return;
  hintLook_ = look;
  // An empty name keeps the current picture, though hintLook_ has already changed. Assigning
  // copies into the string's reserved room.
  if (image != nullptr && !trangthai[static_cast<std::size_t>(look)].empty() &&
      image->sprite != trangthai[static_cast<std::size_t>(look)])
    image->sprite.assign(trangthai[static_cast<std::size_t>(look)]);
}

void NormalItem::OnEnable() {
  Item::OnEnable();
  SetHintLook(kPlainLook);
  if (image != nullptr) image->sortingOrder = 0;
  if (Outer != nullptr) {
    // A fade begun by SetCollectionState may still be running from the last use; left alive, it
    // would bring the outline back after it is hidden here.
    if (engine::Scene* s = engine::Scene::Active()) s->Service<engine::TweenManager>().Kill(Outer);
    Outer->color.a = 0.0f;  // hidden
  }
}

// --- hooks -----------------------------------------------------------------------

void NormalItem::SpawnDestroyEffect() {
  if (!isDestroyWithFx) return;  // removed silently: no effect, no sound
  Item::SpawnDestroyEffect();
  // Rate-limited: a group that goes in one frame makes one sound.
  if (isSound && board != nullptr && board->DelayMatchedBlockSound <= 0.0f)
    board->PlaySound("blocksMatched", kMatchedSoundGap);
}

void NormalItem::RemoveFromBoard() {
  // Copied first, so the call after the base removal does not depend on what that leaves in board.
  itemGrid* b = board;
  Item::RemoveFromBoard();
  if (b != nullptr) b->SetIsDrop(0.01f);
}

void NormalItem::RunEffectOnDropCompleted() {
  if (landing != nullptr) landing->Play();
}

bool NormalItem::OnCollect(int targetIndex, int targetColor, Callback callBack) {
  // Parked in a member so that the lambda captures only this and stays small. There is one slot: a
  // second call before the arrival would replace the first callback.
  arrival_ = std::move(callBack);
  return Item::OnCollect(targetIndex, targetColor, [this] {
    itemGrid* b = board;
    // Moved out before it is called, so the slot is free should the callback lead to a new use of
    // this box. The board is copied above for the same reason.
    const Callback arrived = std::move(arrival_);
    if (arrived) arrived();
    if (b != nullptr) b->CheckFirstCollectItem();
  });
}

void NormalItem::SetCollectionState() {
  Item::SetCollectionState();
  if (Outer == nullptr) return;
  // Starts from white at zero alpha, so the fade of 0.1 s changes opacity alone.
  Outer->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
  scene().Service<engine::TweenManager>().Fade(*Outer, 1.0f, 0.1f).SetEase(engine::Ease::Linear);
}

// --- turning into a power-up ----------------------------------------------------------

Item* NormalItem::ChangeToRocket() {
  const GameReferences* refs = GameReferences::Instance();
  if (refs == nullptr || refs->Rockets.size() < 2) return nullptr;
  // Range leaves out its upper bound, so this draws 0 or 1. The template and the type must agree:
  // entry 1 is the column rocket, entry 0 the row one.
  return engine::Random::Range(0, 2) == 1 ? SpawnNextItem(refs->Rockets[1], ITEM_COLUMN)
                                          : SpawnNextItem(refs->Rockets[0], ITEM_ROW);
}

Item* NormalItem::ChangeToBomb() {
  const GameReferences* refs = GameReferences::Instance();
  return refs != nullptr ? SpawnNextItem(refs->Bomb, ITEM_BOMB) : nullptr;
}

Item* NormalItem::ChangeToDisco() {
  const GameReferences* refs = GameReferences::Instance();
  if (refs == nullptr || refs->Rainbows.empty()) return nullptr;
  const int pick = engine::Random::Range(0, static_cast<int>(refs->Rainbows.size()));
  return SpawnNextItem(refs->Rainbows[static_cast<std::size_t>(pick)], NONE);
}

Item* NormalItem::SpawnNextItem(const engine::TemplateRef& itemTemplate, ITEM_TYPE nextType) {
  if (node == nullptr || itemTemplate.empty() || GamePool::BoardPool == nullptr) return nullptr;
  Node* cell = node;
  engine::GameObject* o = GamePool::BoardPool->Spawn(itemTemplate.path, &cell->gameObject());
  Item* created = o != nullptr ? o->GetComponent<Item>() : nullptr;
  if (created == nullptr) {
    // An object without an Item component cannot fill the cell, so it goes straight back to the
    // pool.
    if (o != nullptr) GamePool::BoardPool->Despawn(*o);
    return nullptr;
  }
  cell->item = created;
  created->node = cell;
  if (nextType != NONE) created->type = nextType;
  created->board = board;
  // Uses the box's own position, not the cell's, so the new piece appears where the box was even
  // if that was off centre.
  created->transform().SetPosition(transform().position());
  // Comes last: the cell, board and position are read from the box above, and the cell already
  // names its replacement.
  ReturnToPool();
  return created;
}

// --- templates --------------------------------------------------------------------------

namespace {
struct BoxTemplates {
  BoxTemplates() {
    // The Shake state's 0.15 s equals Item::w, the shared shake length; change them together.
    engine::AnimatorControllerRegistry::Register(
        "Box", {.states = {{"Idle", 1.0f, true, {}}, {"Shake", 0.15f, false, {}}}, .defaultState = "Idle"});
    const char* const names[] = {"Blue", "Green", "Yellow", "Pink", "Red"};
    for (const char* colour : names) {
      std::string sprite = "box_" + std::string(colour);
      // tolower is undefined for negative char values, hence the cast. "Blue" gives "box_blue".
      for (char& c : sprite) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      engine::TemplateRegistry::Register(
          std::string("Prefabs/Items/") + colour + "Box", [sprite](engine::GameObject& root) {
            root.AddComponent<engine::SpriteRenderer>(sprite).sortingLayerName = "Item";
            root.AddComponent<engine::Animator>("Box");
            auto& bounce = root.AddComponent<engine::AnimationClipPlayer>();
            // With automatic play off, the clip waits for RunEffectOnDropCompleted.
            bounce.AddClip("Landing", 0.2f);
            bounce.playAutomatically = false;
            // Awake finds this child by the name "Outer". Order 1 draws it over the box, which
            // OnEnable puts at 0.
            auto& outline = root.scene().CreateObject("Outer", &root).AddComponent<engine::SpriteRenderer>("box_outer");
            outline.sortingLayerName = "Item";
            outline.sortingOrder = 1;
            auto& box = root.AddComponent<NormalItem>();
            // The order must match LookForGroup: for blue, box_blue_rocket, box_blue_bomb,
            // box_blue_disc, then plain box_blue. The longest name, box_yellow_rocket, has 17
            // characters and fits the 32 reserved.
            for (std::size_t k = 0; k < box.trangthai.size(); ++k)
              box.trangthai[k] = sprite + (k == 0 ? "_rocket" : k == 1 ? "_bomb" : k == 2 ? "_disc" : "");
          });
    }
  }
};
const BoxTemplates kBoxTemplates;
}  // namespace
