/*
 * Compares the stored generation with the tween's before using it, since each kill raises that
 * number and older handles then match nothing, even once the record is reused.
 */
#include "engine/tween_handle.h"

#include "engine/tween.h"
#include "engine/tween_manager.h"

namespace engine {

TweenHandle::TweenHandle(Tween& tween) : tween_(&tween), generation_(tween.generation_) {}

bool TweenHandle::IsActive() const {
  return tween_ != nullptr && tween_->generation_ == generation_ && tween_->IsActive();
}

void TweenHandle::Kill(bool complete) {
  if (tween_ != nullptr && tween_->generation_ == generation_) tween_->manager_->KillTween(*tween_, complete);
}

Tween* TweenHandle::get() const { return IsActive() ? tween_ : nullptr; }

}  // namespace engine
