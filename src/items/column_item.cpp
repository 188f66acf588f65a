#include "items/column_item.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

namespace {
const engine::TemplateRegistrar kColumnItem("Prefabs/Items/ColumnRocket", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("rocket_column").sortingLayerName = "Item";
  root.AddComponent<ColumnItem>();
});
}  // namespace
