/*
 * Registers a template made of one sprite on the "Above" layer and an AboveOfItem subclass with no
 * code of its own, so the layer's behaviour comes from the base class and the values set here.
 */
#include "items/spider_web_item.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

namespace {
const engine::TemplateRegistrar kSpiderWeb("Prefabs/AboveItem/SpiderWeb", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("spider_web").sortingLayerName = "Above";
  auto& web = root.AddComponent<SpiderWebItem>();
  web.blockCanDrop = false;
  web.canClickThough = false;
  web.lockMatched = true;
  web.isNeighborBreak = true;
  web.targetType = TARGET_TYPE::SpiderWeb;
  web.explosiveEf = {engine::TemplateRef("Effects/ExplosionWeb")};
});
}  // namespace
