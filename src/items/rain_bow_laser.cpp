#include "items/rain_bow_laser.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/transform.h"

namespace {
const engine::TemplateRegistrar kLineRainbow(RainBowLaser::Template.path, [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("effect_line").sortingLayerName = "Effect";
  root.AddComponent<RainBowLaser>();
});
}  // namespace

void RainBowLaser::SetColor(int colorIndex) {
  const bool known = colorIndex >= 0 && static_cast<std::size_t>(colorIndex) < Colors.size();
  mainColor_ = known ? Colors[static_cast<std::size_t>(colorIndex)] : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->color = mainColor_;
}

void RainBowLaser::OnEnable() { end_ = transform().position(); }
