/*
 * Keeps the end point and colour of a beam and registers the effect template it is spawned from.
 * SetColor tints the sprite, while SetEnd stores the point and moves the sparks along with it.
 * Both can be called again while the beam is in use.
 */
#include "items/rain_bow_laser.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/transform.h"
#include "items/effect_looks.h"

namespace {
const engine::TemplateRegistrar kLineRainbow(RainBowLaser::Template.path, [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("effect_line").sortingLayerName = "Effect";
  root.AddComponent<RainBowLaser>();
  // Sparks crackling off the beam's head as it reaches its box.
  EffectLooks::Add(root, {{.sprite = "effect_spark", .burst = 4, .rate = 30.0f, .duration = 0.6f, .speedMin = 0.5f,
                           .speedMax = 2.0f, .radius = 0.15f, .drag = 2.0f, .sizeStart = 0.35f, .sizeEnd = 0.05f,
                           .colorStart = {1.0f, 1.0f, 1.0f, 1.0f}, .colorEnd = {0.8f, 0.6f, 1.0f, 0.0f},
                           .life = 0.3f, .lifeRandom = 0.3f, .order = 1}});
});
}  // namespace

void RainBowLaser::SetColor(int colorIndex) {
  // The sign is tested before the cast, since -1 as an unsigned number would be huge. With five
  // colours, index 4 is red and 5 falls back to white.
  const bool known = colorIndex >= 0 && static_cast<std::size_t>(colorIndex) < Colors.size();
  mainColor_ = known ? Colors[static_cast<std::size_t>(colorIndex)] : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->color = mainColor_;
}

void RainBowLaser::OnEnable() {
  // The child is looked up until it is found and then kept, so later spawns skip the search.
  if (head_ == nullptr)
    if (engine::GameObject* sparks = gameObject().Find("Particles")) head_ = &sparks->transform();
  // A reused beam starts with no length, its end on its own position, and not at the end point of
  // its last use.
  SetEnd(transform().position());
}

void RainBowLaser::SetEnd(const engine::Vec3& end) {
  end_ = end;
  if (head_ != nullptr) head_->SetPosition(end);
}
