/*
 * Keeps the object tree and drives component life cycles from it. SetActive and SetParent both end
 * in RefreshActive, which recomputes the cached activeInHierarchy_ and passes changes down through
 * Activate or Deactivate. These hand each component to RefreshComponent, the one place here that
 * registers it with the scene and calls OnEnable or OnDisable. Hooks run in the middle of these
 * walks and may change the object, so loops go by index and flags are set before hooks are called.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "engine/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
  return parent_ == scene_->root_.get() ? nullptr : parent_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  // On an inactive object Awake waits for the first Activate, which checks awoken_.
  if (!activeInHierarchy_) return;
  c->awoken_ = true;
  c->Awake();
  RefreshComponent(*c);
}

void GameObject::RefreshComponent(Component& c) {
  const bool shouldLive = c.enabled_ && activeInHierarchy_ && c.awoken_ && !c.destroyed_;
  if (shouldLive == c.live_) return;
  // Set before the hook, so a nested call from OnEnable or OnDisable sees the new state and
  // doesn't repeat the transition.
  c.live_ = shouldLive;
  if (shouldLive) {
    scene_->Register(&c);
    c.OnEnable();
  } else {
    scene_->Unregister(&c);
    c.OnDisable();
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (parent_ != nullptr) RefreshActive(parent_->activeInHierarchy_);
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !pendingDestroy_;
  // Children depend on this flag and their own, so when it stays the same the walk can stop here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now)
    Activate();
  else
    Deactivate();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::Activate() {
  // Indexes, not iterators: hooks may add components to this object.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    if (!c.awoken_ && !c.destroyed_) {
      c.awoken_ = true;
      c.Awake();
    }
    RefreshComponent(c);
  }
}

void GameObject::Deactivate() {
  for (std::size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    RefreshComponent(c);
    // Runs for disabled components too, whose RefreshComponent call changed nothing.
    c.StopAllRoutines();
  }
}

// Descendants are told before their ancestors. A component already marked destroyed is skipped, so
// a repeated call does not run its hooks twice.
void GameObject::NotifyDestroy() {
  for (auto& child : children_) child->NotifyDestroy();
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    // Marking first makes RefreshComponent see the component as dead, so a live one gets OnDisable
    // before OnDestroy. One that never woke gets no OnDestroy.
    c->destroyed_ = true;
    RefreshComponent(*c);
    c->StopAllRoutines();
    if (c->awoken_) c->OnDestroy();
  }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const { return parent_->children_; }
std::size_t GameObject::SiblingCount() const { return parent_->children_.size(); }

int GameObject::GetSiblingIndex() const {
  const auto& list = SiblingList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  const int from = GetSiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == to) return;
  auto first = list.begin();
  // The objects in between shift by one place and keep their order: moving A from 0 to 2 in A B C
  // D gives B C A D.
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  GameObject* target = newParent != nullptr ? newParent : scene_->root_.get();
  assert(!target->IsChildOf(*this) && "SetParent would make an object its own ancestor");
  if (target == parent_) return;

  // The world pose has to be read while the old parent is still linked.
  const Vec3 worldPos = transform_.position();
  const float worldRot = transform_.rotationZ();
  const Vec3 worldScale = transform_.lossyScale();

  auto& from = parent_->children_;
  // From the back: pools take back the latest spawns first, which are the last children.
  const auto rit = std::find_if(from.rbegin(), from.rend(), [this](const auto& p) { return p.get() == this; });
  // A reverse iterator's base() lies one past its element, hence the step back.
  const auto it = std::prev(rit.base());
  // Ownership is taken out first, so erase drops an empty pointer and not this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = target;
  target->children_.push_back(std::move(self));

  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotationZ(worldRot);
    // World scale 2 under a parent scale of 4 becomes local scale 0.5. If any parent axis is 0,
    // the division is skipped and the world scale is used as the local one.
    const Vec3 ps = target->transform_.lossyScale();
    if (target != scene_->root_.get() && ps.x != 0 && ps.y != 0 && ps.z != 0)
      transform_.localScale = {worldScale.x / ps.x, worldScale.y / ps.y, worldScale.z / ps.z};
    else
      transform_.localScale = worldScale;
  }
  RefreshActive(target->activeInHierarchy_);
}

// An empty path returns this object, and a trailing slash is ignored. Among children of the same
// name the first wins, with no return to the others if the rest of the path fails below it.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : node->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

}  // namespace engine
