/*
 * Keeps one process-wide map from path to builder and runs those builders to make object trees.
 * Both Instantiate forms and InstantiateInactive end in Build, which looks up the builder, lets it
 * fill a new root under an inactive holder in the target scene, and then moves the finished root
 * to its real parent. The holder belongs to the scene as a service, while the map is shared by all
 * scenes.
 */
#include "engine/template_registry.h"

#include <map>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Function-local so registrars in other translation units can run first.
std::map<std::string, TemplateRegistry::Builder, std::less<>>& Builders() {
  // The transparent std::less<> lets find take a string_view without building a std::string.
  static std::map<std::string, TemplateRegistry::Builder, std::less<>> builders;
  return builders;
}

// An inactive holder in each scene where new instances are built.
class TemplateStaging final : public SceneService {
 public:
  explicit TemplateStaging(Scene& scene) : holder_(&scene.CreateObject("<templates>")) {
    holder_->SetActive(false);
  }
  GameObject& holder() { return *holder_; }

 private:
  GameObject* holder_;
};

}  // namespace

void TemplateRegistry::Register(std::string path, Builder builder) {
  Builders()[std::move(path)] = std::move(builder);
}

void TemplateRegistry::Unregister(std::string_view path) {
  auto& builders = Builders();
  if (auto it = builders.find(path); it != builders.end()) builders.erase(it);
}

bool TemplateRegistry::Has(std::string_view path) { return Builders().find(path) != Builders().end(); }

// Returns a copy, so the caller can still register it again after the map entry is replaced or
// erased.
TemplateRegistry::Builder TemplateRegistry::Find(std::string_view path) {
  const auto it = Builders().find(path);
  return it != Builders().end() ? it->second : Builder();
}

GameObject* TemplateRegistry::Instantiate(std::string_view path, GameObject* parent) {
  // A parent decides the scene; the active scene counts only when there is no parent.
  Scene* scene = parent != nullptr ? &parent->scene() : Scene::Active();
  if (scene == nullptr) {
    Log::Error("template '", path, "' instantiated without a scene");
    return nullptr;
  }
  return Instantiate(*scene, path, parent);
}

namespace {
GameObject* Build(Scene& scene, std::string_view path, GameObject* parent, bool active) {
  const auto& builders = Builders();
  const auto it = builders.find(path);
  if (it == builders.end()) {
    Log::Warning("missing template: ", path);
    return nullptr;
  }
  // "Prefabs/Items/BlueBox" names the root "BlueBox"; a path with no slash is used whole.
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  GameObject& staging = scene.Service<TemplateStaging>().holder();
  GameObject& root = scene.CreateObject(std::string(name), &staging);
  // Registering other paths leaves this map iterator valid, so a builder may do so, or instantiate
  // other templates, while it runs.
  it->second(root);
  // Must come before SetParent: once under an active parent, a root still marked active would wake
  // its components.
  if (!active) root.SetActive(false);
  root.SetParent(parent, false);
  return &root;
}
}  // namespace

GameObject* TemplateRegistry::Instantiate(Scene& scene, std::string_view path, GameObject* parent) {
  return Build(scene, path, parent, true);
}

GameObject* TemplateRegistry::InstantiateInactive(Scene& scene, std::string_view path, GameObject* parent) {
  return Build(scene, path, parent, false);
}

}  // namespace engine
