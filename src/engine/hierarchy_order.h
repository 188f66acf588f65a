// Scene (draw) order of two objects: depth first, a parent before its
// children, earlier siblings before later ones, root objects in creation
// order. Hit tests use it to pick the front-most of equals.
#pragma once

namespace engine {

class GameObject;

// Negative when a comes first, positive when b does, zero for the same object.
int CompareHierarchyOrder(const GameObject& a, const GameObject& b);

}  // namespace engine
