// A handle on one animation played or queued on a SkeletonAnimation track, as
// SetAnimation / AddAnimation return it:
//   skeleton.SetAnimation(0, "jump", false).SetTimeScale(2.0f);
// The handle stays safe to keep while its skeleton lives. Once the entry is
// replaced, cleared or has given way to the next queued one, valid() is false,
// readers return neutral values (empty name, zeros) and setters do nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/animation_playhead.h"
#include "engine/small_function.h"

namespace engine {

// The pooled record behind a handle; owned by its SkeletonAnimation.
struct TrackEntryState {
  AnimationPlayhead playhead;
  SmallFunction<void()> onComplete;  // this entry's own completion listener
  TrackEntryState* next = nullptr;   // queued after this one, or the next free record
  // Queued: the previous entry's track time at which this one starts.
  // Current: seconds of its own time still to wait before it starts.
  double delay = 0.0;
  float timeScale = 1.0f;
  int track = 0;
  std::uint32_t generation = 1;  // bumped when the record is released
};

class TrackEntry {
 public:
  TrackEntry() = default;

  bool valid() const { return Live() != nullptr; }
  explicit operator bool() const { return valid(); }

  const std::string& animationName() const;
  float animationDuration() const;
  bool loop() const;
  int trackIndex() const;            // -1 when not valid
  float trackTime() const;           // seconds played, scaled by its time scales
  bool isComplete() const;           // completed at least once
  float delay() const;
  float timeScale() const;
  TrackEntry& SetTimeScale(float scale);  // negative counts as 0
  // Runs at each completion of this entry, before the skeleton's onComplete
  // (which is skipped if the listener replaced the entry); replaces any
  // earlier listener.
  TrackEntry& SetOnComplete(SmallFunction<void()> handler);

  bool operator==(const TrackEntry& o) const { return Live() == o.Live(); }

 private:
  friend class SkeletonAnimation;
  explicit TrackEntry(TrackEntryState* state) : state_(state), generation_(state->generation) {}
  TrackEntryState* Live() const {
    return state_ != nullptr && state_->generation == generation_ ? state_ : nullptr;
  }

  TrackEntryState* state_ = nullptr;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
