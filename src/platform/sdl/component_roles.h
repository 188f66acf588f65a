// What a component is to the renderer's world walk (a sprite, a text, a
// particle system, a shake, a skeleton, a canvas or nothing it draws), found
// once per dynamic type: the walk meets every component of the scene every
// frame, and a chain of failed dynamic_casts per component was a tenth of a
// busy frame. A fixed table, so a type first met in play allocates nothing;
// should it ever fill, the chain answers directly.
#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

namespace engine {
class Component;
}

namespace platform {

class ComponentRoles {
 public:
  enum class Role : std::uint8_t { None, Sprite, Text, Particles, Shake, Skeleton, Canvas };

  Role Of(const engine::Component& c);

  static Role Classify(const engine::Component& c);

 private:
  static constexpr std::size_t kSlots = 512;  // a power of two, far more than the game's types
  struct Slot {
    const std::type_info* type = nullptr;
    Role role = Role::None;
  };
  std::array<Slot, kSlots> slots_{};
};

}  // namespace platform
