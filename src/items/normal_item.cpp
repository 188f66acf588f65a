#include "items/normal_item.h"

#include <cctype>
#include <string>

#include "engine/animator.h"
#include "engine/animator_controller.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

NormalItem::NormalItem() {
  isNormal = true;
  moveSpeed = 14.0f;
  scale1 = 1.0f;
  scale2 = 1.0f;
  score = 0;
}

namespace {
struct BoxTemplates {
  BoxTemplates() {
    engine::AnimatorControllerRegistry::Register(
        "Box", {.states = {{"Idle", 1.0f, true, {}}, {"Shake", 0.15f, false, {}}}, .defaultState = "Idle"});
    const char* const names[] = {"Blue", "Green", "Yellow", "Pink", "Red"};
    for (const char* colour : names) {
      std::string sprite = "box_" + std::string(colour);
      for (char& c : sprite) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      engine::TemplateRegistry::Register(std::string("Prefabs/Items/") + colour + "Box",
                                         [sprite](engine::GameObject& root) {
                                           root.AddComponent<engine::SpriteRenderer>(sprite).sortingLayerName = "Item";
                                           root.AddComponent<engine::Animator>("Box");
                                           root.AddComponent<NormalItem>();
                                         });
    }
  }
};
const BoxTemplates kBoxTemplates;
}  // namespace
