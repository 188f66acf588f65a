// Templates (prefabs): factories that build an object tree with its authored
// values, registered under a resource path ("Prefabs/Items/BlueBox").
//
// Register a template beside the class it builds:
//   static const engine::TemplateRegistrar kBox("Prefabs/Items/BlueBox", [](engine::GameObject& root) {
//     root.AddComponent<NormalItem>().color = 0;
//   });
// Instantiate builds the whole tree inactive and then activates it, so every
// component's Awake sees its siblings, as with a loaded prefab. The instance is
// named after the last segment of the path. A missing template is logged with
// its path and yields null.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

class GameObject;
class Scene;

class TemplateRegistry {
 public:
  using Builder = std::function<void(GameObject& root)>;

  // A second registration under the same path replaces the first (tests use it).
  static void Register(std::string path, Builder builder);
  static void Unregister(std::string_view path);
  static bool Has(std::string_view path);
  // The builder registered at path (empty when none), so a test that stands
  // in for a template can put the game's own back.
  static Builder Find(std::string_view path);

  // Under parent (the scene's root when null), active unless the builder left
  // the root inactive.
  static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
  static GameObject* Instantiate(Scene& scene, std::string_view path, GameObject* parent = nullptr);
  // Built and left inactive, so no hook has run yet (pools activate on spawn).
  static GameObject* InstantiateInactive(Scene& scene, std::string_view path, GameObject* parent);
};

struct TemplateRegistrar {
  TemplateRegistrar(std::string path, TemplateRegistry::Builder builder) {
    TemplateRegistry::Register(std::move(path), std::move(builder));
  }
};

}  // namespace engine
