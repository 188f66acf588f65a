/*
 * Reaches the transform, scene and routine scheduler through the owning object, so gameObject_
 * must be set first.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool value) {
  // Setting the same value again causes no refresh.
  if (enabled_ == value) return;
  enabled_ = value;
  gameObject_->RefreshComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_->activeInHierarchy() || destroyed_) {
    Log::Warning("routine not started: object '", gameObject_->name(), "' is inactive");
    return {};
  }
  // The component is passed as owner, which is how StopAllRoutines finds its routines.
  return scene().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { scene().routines().Stop(handle); }

void Component::StopAllRoutines() {
  // The count spares a scheduler call when nothing runs.
  if (routineCount_ > 0) scene().routines().StopAll(this);
}

}  // namespace engine
