#include "items/move_follow_target.h"

#include "engine/template_registry.h"
#include "items/auto_despawn_effect.h"

namespace {
// The glow that follows a power-up made from a group, for half a second.
const engine::TemplateRegistrar kCombineEffect("Effects/CombineEffect", [](engine::GameObject& root) {
  root.AddComponent<MoveFollowTarget>();
  root.AddComponent<AutoDespawnEffect>()._duration = 0.5f;
});
}  // namespace
