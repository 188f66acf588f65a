// A scene object: a name, an active flag, a Transform, children and components.
// The scene owns root objects, each object owns its children and components.
// Objects are created through Scene::CreateObject or a template and are meant
// to be reused through pools rather than destroyed during play.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace engine {

class Scene;

namespace detail {
// Whether a component is a T, asked of dynamic_cast once per dynamic type
// (and thread): the frame's walks look up components on every object, and a
// failing dynamic_cast walks the class tree comparing type names. A fixed
// table, so a type first met in play allocates nothing; once full, the cast
// answers directly.
template <class T>
bool IsA(const Component& c) {
  struct Slot {
    const std::type_info* type;
    bool yes;
  };
  static constexpr std::size_t kSlots = 128;  // a power of two
  thread_local std::array<Slot, kSlots> slots{};
  // Type records are unique within the program, so their addresses are keys.
  const std::type_info* type = &typeid(c);
  std::size_t at = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1);
  for (std::size_t probe = 0; probe < kSlots; ++probe, at = (at + 1) & (kSlots - 1)) {
    Slot& slot = slots[at];
    if (slot.type == type) return slot.yes;
    if (slot.type == nullptr) {
      slot = {type, dynamic_cast<const T*>(&c) != nullptr};
      return slot.yes;
    }
  }
  return dynamic_cast<const T*>(&c) != nullptr;
}
}  // namespace detail

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Hierarchy. parent() is null for root objects.
  GameObject* parent() const;
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  // Room for count children, so parenting that many here allocates nothing.
  void ReserveChildren(std::size_t count) { children_.reserve(count); }
  GameObject* GetChild(std::size_t index) const { return children_[index].get(); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
  bool IsChildOf(const GameObject& ancestor) const;
  // Finds a descendant by a "child/grandchild" path of names.
  GameObject* Find(std::string_view path) const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Component, Plain>) {
      for (const auto& c : components_)
        if (detail::IsA<Plain>(*c)) return static_cast<T*>(c.get());
    } else {
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent())
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Free-form labels the game may use to tell objects apart.
  std::string tag;
  int layer = 0;

 private:
  friend class Scene;
  friend class Transform;

  friend class Component;
  void AttachComponent(std::unique_ptr<Component> component);
  void RefreshComponent(Component& c);
  std::size_t SiblingCount() const;
  std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
  void RefreshActive(bool parentActive);
  void Activate();
  void Deactivate();
  void NotifyDestroy();

  Scene* scene_;
  GameObject* parent_ = nullptr;  // the scene's hidden root for root objects
  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
