/*
 * Places the playhead and translates its running time_ into a position within the loop or a
 * fraction of the length.
 */
#include "engine/animation_playhead.h"

#include <cmath>

namespace engine {

void AnimationPlayhead::Start(const AnimationData* clip, bool loop, double startTime) {
  clip_ = clip;
  loop_ = loop;
  ended_ = false;
  time_ = std::max(startTime, 0.0);
  loops_ = 0;
  cursor_ = 0;
  if (clip_ == nullptr) return;
  const double d = clip_->duration;
  if (loop_ && d > 0.0) loops_ = static_cast<std::int64_t>(std::floor(time_ / d));
  // Started at 5 s, a looping 2 s clip has 2 loops done and began this one at 4 s; events before 1
  // s are skipped, one exactly at 1 s still fires.
  const double start = static_cast<double>(loops_) * d;
  while (cursor_ < clip_->events.size() && start + clip_->events[cursor_].time < time_) ++cursor_;
}

double AnimationPlayhead::localTime() const {
  const double d = duration();
  if (ended_) return d;
  return std::clamp(time_ - static_cast<double>(loops_) * d, 0.0, d);
}

double AnimationPlayhead::normalizedTime() const {
  const double d = duration();
  if (d > 0.0) return time_ / d;
  // Without a length there is no fraction, only before or after the first completion.
  return loops_ > 0 ? 1.0 : 0.0;
}

}  // namespace engine
