#include "items/move_follow_target.h"

#include "engine/template_registry.h"
#include "items/auto_despawn_effect.h"
#include "items/effect_looks.h"

namespace {
// The glow that follows a power-up made from a group, for half a second.
const engine::TemplateRegistrar kCombineEffect("Effects/CombineEffect", [](engine::GameObject& root) {
  root.AddComponent<MoveFollowTarget>();
  root.AddComponent<AutoDespawnEffect>()._duration = 0.5f;
  EffectLooks::Add(root, {{.sprite = "effect_star", .rate = 24.0f, .duration = 0.5f, .speedMin = 0.3f,
                           .speedMax = 1.0f, .radius = 0.35f, .sizeStart = 0.3f, .sizeEnd = 0.0f,
                           .colorStart = {1.0f, 1.0f, 1.0f, 1.0f}, .colorEnd = {1.0f, 0.9f, 0.5f, 0.0f},
                           .life = 0.3f, .spin = 200.0f}});
});
}  // namespace
