// Where one playing animation is: seconds since it started, the loops it has
// finished and the next event due.
//
// Advancing to a later time fires, in time order, every event it crosses and a
// completion at each loop end (at the end, once, when not looping):
//   - an event at time t of a loop fires when the playhead moves past t, or
//     reaches t at the loop's end; so an event at the very end fires just
//     before that completion and an event at 0 at the first advance of a loop;
//   - advancing by nothing (a frozen clock) fires nothing;
//   - a non-looping animation past its end holds there: time keeps counting,
//     nothing more fires;
//   - a zero-length animation completes at its first advance; looping, once
//     per advance.
// Callbacks return false to stop at once, because their owner replaced or
// stopped what plays; the playhead is left consistent, nothing fires twice.
// The clip must outlive its use and be prepared (AnimationData::Prepare).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/animation_data.h"

namespace engine {

class AnimationPlayhead {
 public:
  // Starts clip at startTime seconds, skipping the events before it. A null
  // clip plays nothing.
  void Start(const AnimationData* clip, bool loop, double startTime = 0.0);
  void Reset() { Start(nullptr, false); }

  template <class OnEvent, class OnComplete>
  bool AdvanceTo(double target, OnEvent&& onEvent, OnComplete&& onComplete);
  template <class OnEvent, class OnComplete>
  bool Advance(double delta, OnEvent&& onEvent, OnComplete&& onComplete) {
    return AdvanceTo(time_ + std::max(delta, 0.0), onEvent, onComplete);
  }

  const AnimationData* clip() const { return clip_; }
  bool loop() const { return loop_; }
  double time() const { return time_; }
  std::int64_t loops() const { return loops_; }    // completions so far
  bool ended() const { return ended_; }            // not looping and past its end
  double duration() const { return clip_ != nullptr ? clip_->duration : 0.0; }
  // Track time at which the current loop completes.
  double cycleEnd() const { return static_cast<double>(loops_ + 1) * duration(); }
  double localTime() const;                        // within the current loop
  double normalizedTime() const;                   // time / duration, past 1 once looped or ended

 private:
  const AnimationData* clip_ = nullptr;
  double time_ = 0.0;
  std::int64_t loops_ = 0;
  std::size_t cursor_ = 0;  // next event of the current loop
  bool loop_ = false;
  bool ended_ = false;
};

template <class OnEvent, class OnComplete>
bool AnimationPlayhead::AdvanceTo(double target, OnEvent&& onEvent, OnComplete&& onComplete) {
  if (target <= time_) return true;
  while (clip_ != nullptr && !ended_) {
    const double d = clip_->duration;
    const double start = static_cast<double>(loops_) * d;
    const double end = cycleEnd();
    const bool completes = target >= end;
    const auto& events = clip_->events;
    while (cursor_ < events.size()) {
      const double at = start + events[cursor_].time;
      if (completes ? at > end : at >= target) break;
      const AnimationEventData& e = events[cursor_++];
      time_ = std::max(time_, at);
      if (!onEvent(e)) return false;
    }
    if (!completes) break;
    time_ = std::max(time_, end);
    ++loops_;
    cursor_ = 0;
    ended_ = !loop_;
    if (!onComplete()) return false;
    if (d <= 0.0) break;
  }
  time_ = std::max(time_, target);
  return true;
}

}  // namespace engine
