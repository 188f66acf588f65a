// Effects spawned from the effect pool: the destroy effect of each item type
// and a cache of effect templates by bare name ("Effects/" + name).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "board/board_enums.h"
#include "common/manual_singleton.h"
#include "engine/math.h"
#include "engine/template_ref.h"

namespace engine {
class GameObject;
}

class EffectManager : public ManualSingleton<EffectManager> {
 public:
  // The destroy effect resource of an item type, filled when created.
  static inline std::map<ITEM_TYPE, std::string> ItemExplosiveEffect;

  // "Effects/" + name if registered, else empty; cached (empty answers too)
  // for the life of the process.
  static engine::TemplateRef GetEffect(std::string_view efName);
  static engine::GameObject* SpawnEffect(std::string_view efName, const engine::Vec3& position);
  // Spawned at position with an AutoDespawnEffect (added if missing) of liveTime.
  static engine::GameObject* SpawnEffect(const engine::TemplateRef& effect, const engine::Vec3& position,
                                         float liveTime);
  // Builds idle box-breaking effects until each colour has perColour, so the
  // first big blasts of play take them from the pool instead of building.
  static void PrewarmBoxEffects(int perColour);
  static constexpr int kBoxEffectsIdle = 16;  // a colour disc's worth of one colour

 protected:
  void Awake() override;
};
