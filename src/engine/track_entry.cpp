/*
 * Reads and changes a pooled track record through a handle. Each method first asks Live() for the
 * record, which is null once the record's generation no longer matches the handle's, so a stale
 * handle cannot touch an entry that reuses the same record.
 */
#include "engine/track_entry.h"

#include <algorithm>

namespace engine {
namespace {
// animationName returns a reference, so its empty result needs storage that outlives the call.
const std::string kNoName;
}

const std::string& TrackEntry::animationName() const {
  const TrackEntryState* s = Live();
  // A live record may still have no clip, which also reads as the empty name.
  return s != nullptr && s->playhead.clip() != nullptr ? s->playhead.clip()->name : kNoName;
}

float TrackEntry::animationDuration() const {
  const TrackEntryState* s = Live();
  return s != nullptr ? static_cast<float>(s->playhead.duration()) : 0.0f;
}

bool TrackEntry::loop() const {
  const TrackEntryState* s = Live();
  return s != nullptr && s->playhead.loop();
}

int TrackEntry::trackIndex() const {
  const TrackEntryState* s = Live();
  // Uses -1 because 0 is a real track index.
  return s != nullptr ? s->track : -1;
}

float TrackEntry::trackTime() const {
  const TrackEntryState* s = Live();
  return s != nullptr ? static_cast<float>(s->playhead.time()) : 0.0f;
}

bool TrackEntry::isComplete() const {
  const TrackEntryState* s = Live();
  return s != nullptr && s->playhead.loops() > 0;
}

float TrackEntry::delay() const {
  const TrackEntryState* s = Live();
  return s != nullptr ? static_cast<float>(s->delay) : 0.0f;
}

float TrackEntry::timeScale() const {
  const TrackEntryState* s = Live();
  return s != nullptr ? s->timeScale : 0.0f;
}

TrackEntry& TrackEntry::SetTimeScale(float scale) {
  if (TrackEntryState* s = Live()) s->timeScale = std::max(scale, 0.0f);
  return *this;
}

TrackEntry& TrackEntry::SetOnComplete(SmallFunction<void()> handler) {
  // On a stale handle the new listener is discarded and will not run.
  if (TrackEntryState* s = Live()) s->onComplete = std::move(handler);
  return *this;
}

}  // namespace engine
