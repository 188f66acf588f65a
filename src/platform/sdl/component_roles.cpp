/*
 * Gives a component its drawing role by a chain of dynamic_casts and remembers the answer in an
 * open-addressed hash table, keyed by the address of the dynamic type's type_info.
 */
#include "platform/sdl/component_roles.h"

#include <cstdint>

#include "engine/shake_impulse.h"
#include "engine/canvas.h"
#include "engine/particle_system.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/text_renderer.h"

namespace platform {

// The first cast that succeeds decides, so a class derived from one of these takes its base's
// role.
ComponentRoles::Role ComponentRoles::Classify(const engine::Component& c) {
  if (dynamic_cast<const engine::SpriteRenderer*>(&c) != nullptr) return Role::Sprite;
  if (dynamic_cast<const engine::TextRenderer*>(&c) != nullptr) return Role::Text;
  if (dynamic_cast<const engine::ParticleSystem*>(&c) != nullptr) return Role::Particles;
  if (dynamic_cast<const engine::ShakeImpulse*>(&c) != nullptr) return Role::Shake;
  if (dynamic_cast<const engine::SkeletonAnimation*>(&c) != nullptr) return Role::Skeleton;
  if (dynamic_cast<const engine::Canvas*>(&c) != nullptr) return Role::Canvas;
  return Role::None;
}

ComponentRoles::Role ComponentRoles::Of(const engine::Component& c) {
  // Type records are unique within the program, so their addresses are keys;
  // a type seen through two records would only take two slots.
  const std::type_info* type = &typeid(c);
  // Shifting drops low bits that alignment leaves mostly alike, and the mask wraps because kSlots
  // is a power of two: 0x2010 gives 513, then slot 1.
  std::size_t at = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1);
  for (std::size_t probe = 0; probe < kSlots; ++probe, at = (at + 1) & (kSlots - 1)) {
    Slot& slot = slots_[at];
    if (slot.type == type) return slot.role;
    if (slot.type == nullptr) {
      slot.type = type;
      slot.role = Classify(c);
      return slot.role;
    }
  }
  return Classify(c);
}

}  // namespace platform
