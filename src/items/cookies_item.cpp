/*
 * Counts bites in index and changes the picture until the third bite goes on to Item::DestroyItem.
 * Neighbour hits come through OnDestroyNeighbor, which lets one per tap reach DestroyItem; calls
 * made to DestroyItem directly have no such limit. OnEnable resets the count and the picture, so a
 * reused cookie starts whole.
 */
#include "items/cookies_item.h"

#include <string>

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/above_of_item.h"

void CookiesItem::OnEnable() {
  Item::OnEnable();
  index = 0;
  if (image != nullptr && !sprites.empty()) image->sprite = sprites[0];
}

void CookiesItem::OnDestroyNeighbor(int /*itemColor*/) {
  if (countClick == itemGrid::countClick) return;
  if (!explosiveEf.empty()) GetEffect(explosiveEf.front());
  countClick = itemGrid::countClick;
  DestroyItem(false);
}

void CookiesItem::DestroyItem(bool destroyNeighbor) {
  if (!isLive) return;
  // While a layer above holds the lock, the hit goes to the base class and index stays as it is,
  // so no bite is lost.
  if (node != nullptr && node->above != nullptr && node->above->lockMatched) {
    Item::DestroyItem(destroyNeighbor);  // the layer takes it
    return;
  }
  // The old count decides: bitten is 0, 1, 2 over three bites. The first two leave index at 1 and
  // 2 and show that sprite; the third destroys the cookie and leaves HitPoints at 0.
  const int bitten = index++;
  if (bitten >= 2) {
    if (board != nullptr) board->PlaySound("CookieCrunch", 0.1f);
    Item::DestroyItem(destroyNeighbor);
    return;
  }
  if (board != nullptr) {
    board->isDrop = true;
    board->PlaySound("CookieMunch", 0.1f);
  }
  if (image != nullptr && static_cast<std::size_t>(index) < sprites.size())
    image->sprite = sprites[static_cast<std::size_t>(index)];
}

namespace {
struct CookieTemplates {
  CookieTemplates() {
    for (const char* name : {"cookies1", "cookies2", "cookies3"}) {
      // name[7] is the digit, so "cookies2" registers "Prefabs/Items/Cookies2".
      std::string prefab = std::string("Prefabs/Items/Cookies") + name[7];
      engine::TemplateRegistry::Register(prefab, [base = std::string(name)](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>(base).sortingLayerName = "Item";
        auto& cookie = root.AddComponent<CookiesItem>();
        cookie.sprites = {base, base + "_2", base + "_3"};
        cookie.explosiveEf = {engine::TemplateRef("Effects/ExplosionCookie")};
      });
    }
  }
};
const CookieTemplates kCookieTemplates;
}  // namespace
