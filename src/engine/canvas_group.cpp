#include "engine/canvas_group.h"

#include "engine/game_object.h"

namespace engine {
namespace {

// Calls visit on each counting group from the object up; stops when visit
// returns false or after a group that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    const CanvasGroup* g = o->GetComponent<CanvasGroup>();
    if (g == nullptr || !g->isActiveAndEnabled()) continue;
    if (!visit(*g) || g->ignoreParentGroups) return;
  }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
  float a = 1.0f;
  ForEachGroup(object, [&a](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&result](const CanvasGroup& g) { return result = g.interactable; });
  return result;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&result](const CanvasGroup& g) { return result = g.blocksRaycasts; });
  return result;
}

}  // namespace engine
