/*
 * Plays queued animations on numbered tracks and raises events as time passes. tracks_ points at
 * the current entry of each track, with queued entries linked through next. Both updates end in
 * Advance, which runs AdvanceTrack once per track. Records are owned by entries_ and recycled
 * through free_, and a generation count tells a reused record from the one a caller knew. Handlers
 * run synchronously and may change the same track, so links are updated before an event is raised
 * and checked with IsCurrent afterwards.
 */
#include "engine/skeleton_animation.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {
namespace {
// currentAnimation returns a reference, so the empty answer needs an object that outlives the
// call.
const std::string kNothing;

// Enough for a frame to run out an entry and start a few short queued ones.
constexpr int kMaxEntriesPerFrame = 16;

std::size_t Index(int track) { return static_cast<std::size_t>(track); }
}  // namespace

SkeletonAnimation::SkeletonAnimation(std::string_view skeletonDataName) { SetSkeletonData(skeletonDataName); }

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::SetSkeletonData(std::string_view name) {
  std::shared_ptr<const SkeletonData> data = SkeletonDataRegistry::Find(name);
  // The null test matters: after an unknown name data_ is null too, and a second unknown name must
  // still clear, record the name and warn.
  if (data != nullptr && data == data_) return true;
  ClearTracks();
  dataName_.assign(name);
  data_ = std::move(data);
  // The old skin need not exist in the new data, while "default" is accepted for every skeleton.
  skin_ = "default";
  if (data_ == nullptr) {
    Log::Warning("skeleton data '", name, "' not found");
    return false;
  }
  return true;
}

const std::string& SkeletonAnimation::skeletonDataName() const { return dataName_; }

void SkeletonAnimation::Awake() {
  if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::OnPoolBuild() {
  constexpr std::size_t kTracks = 2;
  constexpr std::size_t kEntries = 4;
  tracks_.reserve(kTracks);
  onComplete.Reserve(2);
  entries_.reserve(kEntries);
  // Counts all records ever made, so a repeated call adds none. Each new record goes straight onto
  // the free list.
  while (entries_.size() < kEntries) {
    entries_.push_back(std::make_unique<TrackEntryState>());
    entries_.back()->next = free_;
    free_ = entries_.back().get();
  }
}

void SkeletonAnimation::Update() {
  const FrameTime& t = scene().time();
  Advance(static_cast<double>(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * timeScale);
}

void SkeletonAnimation::Update(float delta) { Advance(static_cast<double>(delta) * timeScale); }

const AnimationData* SkeletonAnimation::FindOrWarn(std::string_view animation) const {
  if (data_ != nullptr)
    if (const AnimationData* a = data_->FindAnimation(animation)) return a;
  Log::Warning("animation '", animation, "' not found in skeleton '", dataName_, "' on '", gameObject().name(),
               "'");
  return nullptr;
}

TrackEntry SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
  if (track < 0) {
    Log::Warning("animation '", animation, "' set on track ", track, " of '", gameObject().name(), "'");
    return {};
  }
  const AnimationData* clip = FindOrWarn(animation);
  if (clip == nullptr) {
    ClearTrack(track);
    return {};
  }
  const std::shared_ptr<const SkeletonData> keep = data_;  // a handler may swap the data
  EnsureTrack(track);
  TrackEntryState* old = tracks_[Index(track)];
  if (old != nullptr) {
    // The dropped queue goes back to the free list first, so Acquire can reuse it. The old entry
    // itself is held back until its onEnd has been raised with its clip's name.
    ReleaseQueue(old->next);
    old->next = nullptr;
  }
  TrackEntryState* entry = Acquire(track, *clip, loop);
  // Installed before onEnd is raised, so a handler asking for the current animation already sees
  // the new one.
  tracks_[Index(track)] = entry;
  const TrackEntry handle(entry);
  if (old != nullptr) {
    onEnd.Raise(old->playhead.clip()->name);
    Release(old);
  }
  // An onEnd handler may have replaced the new entry; it then never started, and the handle
  // returned is already stale.
  if (handle.valid()) onStart.Raise(clip->name);
  return handle;
}

TrackEntry SkeletonAnimation::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
  if (track < 0) {
    Log::Warning("animation '", animation, "' added on track ", track, " of '", gameObject().name(), "'");
    return {};
  }
  const AnimationData* clip = FindOrWarn(animation);
  if (clip == nullptr) return {};
  EnsureTrack(track);
  TrackEntryState* last = tracks_[Index(track)];
  if (last == nullptr) {
    TrackEntry handle = SetAnimation(track, animation, loop);
    // Here delay is a countdown that AdvanceTrack uses up; on a queued entry it is a point on the
    // previous entry's clock. onStart has already been raised by SetAnimation, and its handler may
    // have ended the entry, hence the Live test.
    if (TrackEntryState* s = handle.Live()) s->delay = std::max(delay, 0.0f);
    return handle;
  }
  while (last->next != nullptr) last = last->next;
  double at = delay;
  // A 2 s one-shot with delay -0.5 gives 1.5. If its playhead already stands at 3 s, delay 0 gives
  // 3 rather than 2. A clip without length counts from its present time.
  if (delay <= 0.0f) {
    const AnimationPlayhead& p = last->playhead;
    if (p.duration() > 0.0)
      at += p.loop() ? p.cycleEnd() : std::max(p.duration(), p.time());
    else
      at += p.time();
  }
  TrackEntryState* entry = Acquire(track, *clip, loop);
  entry->delay = std::max(at, 0.0);
  last->next = entry;
  return TrackEntry(entry);
}

void SkeletonAnimation::ClearTrack(int track) {
  if (track < 0 || Index(track) >= tracks_.size()) return;
  TrackEntryState* entry = tracks_[Index(track)];
  if (entry == nullptr) return;
  const std::shared_ptr<const SkeletonData> keep = data_;
  // The track is emptied before onEnd, so a handler may start something on it at once. The entry
  // is released last because its clip's name is being raised, and keep holds that clip even if the
  // handler swaps the data.
  tracks_[Index(track)] = nullptr;
  ReleaseQueue(entry->next);
  entry->next = nullptr;
  onEnd.Raise(entry->playhead.clip()->name);
  Release(entry);
}

void SkeletonAnimation::ClearTracks() {
  for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntry SkeletonAnimation::GetCurrent(int track) const {
  if (track < 0 || Index(track) >= tracks_.size() || tracks_[Index(track)] == nullptr) return {};
  return TrackEntry(tracks_[Index(track)]);
}

const std::string& SkeletonAnimation::currentAnimation(int track) const {
  if (track < 0 || Index(track) >= tracks_.size() || tracks_[Index(track)] == nullptr) return kNothing;
  return tracks_[Index(track)]->playhead.clip()->name;
}

bool SkeletonAnimation::HasAnimation(std::string_view animation) const {
  return data_ != nullptr && data_->FindAnimation(animation) != nullptr;
}

float SkeletonAnimation::FindAnimationDuration(std::string_view animation) const {
  const AnimationData* a = data_ != nullptr ? data_->FindAnimation(animation) : nullptr;
  return a != nullptr ? a->duration : 0.0f;
}

bool SkeletonAnimation::SetSkin(std::string_view skin) {
  if (data_ != nullptr && data_->HasSkin(skin)) {
    skin_.assign(skin);
    return true;
  }
  Log::Warning("skin '", skin, "' not found in skeleton '", dataName_, "' on '", gameObject().name(), "'");
  return false;
}

// Growing entries_ moves only the owning pointers, so raw pointers to records stay good. The
// generation is deliberately not reset here: it must go on differing from what old handles
// remember.
TrackEntryState* SkeletonAnimation::Acquire(int track, const AnimationData& clip, bool loop) {
  TrackEntryState* e = free_;
  if (e != nullptr) {
    free_ = e->next;
  } else {
    entries_.push_back(std::make_unique<TrackEntryState>());
    e = entries_.back().get();
  }
  e->next = nullptr;
  e->delay = 0.0;
  e->timeScale = 1.0f;
  e->track = track;
  e->playhead.Start(&clip, loop);
  return e;
}

void SkeletonAnimation::Release(TrackEntryState* entry) {
  // Makes every generation remembered for this use of the record fail its comparison from now on.
  ++entry->generation;
  entry->onComplete = nullptr;  // a running listener was moved out first, see Complete
  entry->playhead.Reset();
  entry->next = free_;
  free_ = entry;
}

void SkeletonAnimation::ReleaseQueue(TrackEntryState* first) {
  while (first != nullptr) {
    // Read first, because Release overwrites next with the free list link.
    TrackEntryState* next = first->next;
    Release(first);
    first = next;
  }
}

void SkeletonAnimation::EnsureTrack(int track) {
  if (Index(track) >= tracks_.size()) tracks_.resize(Index(track) + 1, nullptr);
}

// The generation catches a record released and reused on the same track; the pointer catches one
// that was replaced but not yet released. The track must exist, as the index is not checked.
bool SkeletonAnimation::IsCurrent(int track, const TrackEntryState* entry, std::uint32_t generation) const {
  return entry->generation == generation && tracks_[Index(track)] == entry;
}

void SkeletonAnimation::Advance(double delta) {
  // Written this way round so that NaN is turned away along with zero and negative steps.
  if (!(delta > 0.0)) return;
  const std::shared_ptr<const SkeletonData> keep = data_;  // a handler may swap the data
  // By index: handlers may start animations on new tracks.
  for (std::size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(static_cast<int>(i), delta);
}

// Each pass plays the current entry up to the end of the step or to the point where the queued one
// takes over; the remainder then feeds the next pass.
void SkeletonAnimation::AdvanceTrack(int track, double delta) {
  for (int hop = 0; hop < kMaxEntriesPerFrame; ++hop) {
    TrackEntryState* entry = tracks_[Index(track)];
    if (entry == nullptr) return;
    const std::uint32_t generation = entry->generation;
    double local = delta * entry->timeScale;
    if (entry->delay > 0.0) {  // still waiting to start
      const double wait = std::min(entry->delay, local);
      entry->delay -= wait;
      local -= wait;
      if (entry->delay > 0.0) return;
    }
    // Read before any event is raised, so an entry queued by a handler onto an empty queue is
    // first considered on the next advance.
    TrackEntryState* next = entry->next;
    const double from = entry->playhead.time();
    const bool handOver = next != nullptr && from + local >= next->delay;
    // A start point already passed must not pull the playhead back, hence the max.
    const double to = handOver ? std::max(from, next->delay) : from + local;
    const std::string_view animation = entry->playhead.clip()->name;
    const bool carryOn = entry->playhead.AdvanceTo(
        to,
        [&](const AnimationEventData& e) {
          onEvent.Raise(animation, e.name);
          return IsCurrent(track, entry, generation);
        },
        [&] { return Complete(track, entry, generation); });
    if (!carryOn || !handOver) return;

    // The rest of the frame goes to the queued entry, in real seconds.
    const double left = std::max(local - (to - from), 0.0);
    // With delta 0.15, time scale 2, the playhead at 0.9 and the next entry due at 1.0, local is
    // 0.3, of which 0.1 is played. The 0.2 left is 0.1 real seconds, which the next entry scales
    // by its own rate.
    delta = entry->timeScale > 0.0f ? left / entry->timeScale : 0.0;
    tracks_[Index(track)] = next;
    entry->next = nullptr;
    // As a queued entry this was a start point; left in place, it would now be taken as a wait.
    next->delay = 0.0;
    const std::uint32_t nextGeneration = next->generation;
    onEnd.Raise(animation);
    Release(entry);
    // If the onEnd handler changed the track, the entry it set has raised its own onStart, and
    // this one must stay silent.
    if (!IsCurrent(track, next, nextGeneration)) return;
    onStart.Raise(next->playhead.clip()->name);
    if (!IsCurrent(track, next, nextGeneration)) return;
  }
}

bool SkeletonAnimation::Complete(int track, TrackEntryState* entry, std::uint32_t generation) {
  const std::string_view animation = entry->playhead.clip()->name;
  if (entry->onComplete) {
    // Moved out while it runs, so that replacing or releasing the entry from
    // inside it does not destroy it mid-call.
    SmallFunction<void()> handler = std::move(entry->onComplete);
    handler();
    if (!IsCurrent(track, entry, generation)) return false;
    // Put back for the next loop end, unless the handler installed a successor.
    if (!entry->onComplete) entry->onComplete = std::move(handler);
  }
  onComplete.Raise(animation);
  return IsCurrent(track, entry, generation);
}

}  // namespace engine
