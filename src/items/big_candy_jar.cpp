/*
 * Brings both kinds of hit together in OnDestroyNeighbor, where the countClick stamp admits one
 * per tap. There index picks the effect, sound and sprite of the hit, and the third hit removes
 * the block and reports to the goals. The static object registers one animator controller shared
 * by three templates.
 */
#include "items/big_candy_jar.h"

#include <string>

#include "board/item_grid.h"
#include "engine/animator.h"
#include "engine/animator_controller.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/game_pool.h"

void BigCandyJar::OnEnable() {
  BigItem::OnEnable();
  index = 0;
  if (image != nullptr && !sprites.empty()) image->sprite = sprites[0];
  if (RootAnim != nullptr) RootAnim->Play("Normal");
}

void BigCandyJar::DestroyItem(bool /*destroyNeighbor*/) {
  // Set ahead of the stamp check, so it happens even when the jar then ignores the hit.
  if (board != nullptr) board->isDrop = true;
  OnDestroyNeighbor(color);
}

void BigCandyJar::OnDestroyNeighbor(int /*itemColor*/) {
  if (countClick == itemGrid::countClick || !isLive) return;
  if (RootAnim != nullptr) RootAnim->Play("Hit");
  // Index is read before it grows: the first hit uses entry 0, the third entry 2.
  if (static_cast<std::size_t>(index) < explosiveEf.size() && GamePool::EffectPool != nullptr &&
      !explosiveEf[static_cast<std::size_t>(index)].empty())
    GamePool::EffectPool->Spawn(explosiveEf[static_cast<std::size_t>(index)].path, GetCenterPoint());
  ++index;
  countClick = itemGrid::countClick;
  // Remove can send this object back to the pool, so the board is kept in a local for the goal
  // update after it.
  itemGrid* b = board;
  if (b != nullptr) {
    static const char* const kHits[] = {"CandyJarHit1", "CandyJarHit2", "CandyJarHit3"};
    // Index is now 1 to 3 and maps to sounds 0 to 2; larger values would fall back to the last
    // one.
    b->PlaySound(kHits[index <= 3 ? index - 1 : 2], 0.1f);
  }
  if (index > 2) {
    isLive = false;
    Remove();
    if (b != nullptr) b->UpdateTargetTypeAll(TARGET_TYPE::CANDY, true);
    return;
  }
  if (image != nullptr && static_cast<std::size_t>(index) < sprites.size())
    image->sprite = sprites[static_cast<std::size_t>(index)];
}

namespace {
struct JarTemplates {
  JarTemplates() {
    engine::AnimatorControllerRegistry::Register(
        "CandyJar", {.states = {{"Normal", 1.0f, true, {}}, {"Hit", 0.25f, false, {}}}, .defaultState = "Normal"});
    for (const char* name : {"Candy", "Candy2", "Candy3"}) {
      std::string base = name;
      // Sprite names start in lower case: "Candy2" gives "candy2", "candy2_2" and "candy2_3".
      base[0] = 'c';
      engine::TemplateRegistry::Register(std::string("Prefabs/Items/") + name, [base](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>(base).sortingLayerName = "Item";
        root.AddComponent<engine::Animator>("CandyJar");
        auto& jar = root.AddComponent<BigCandyJar>();
        jar.sprites = {base, base + "_2", base + "_3"};
        jar.explosiveEf = {engine::TemplateRef("Effects/jar1"), engine::TemplateRef("Effects/jar2"),
                           engine::TemplateRef("Effects/jar3")};
      });
    }
  }
};
const JarTemplates kJarTemplates;
}  // namespace
