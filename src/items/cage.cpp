/*
 * Registers a template pairing a Cage with a sprite on the "Above" layer; type and node keep their
 * defaults.
 */
#include "items/cage.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

namespace {
const engine::TemplateRegistrar kLock1("Prefabs/Play/Lock1", [](engine::GameObject& root) {
  root.AddComponent<Cage>();
  root.AddComponent<engine::SpriteRenderer>("cage").sortingLayerName = "Above";
});
}  // namespace
