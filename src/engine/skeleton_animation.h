// A skeletal animation player as data: what plays on which track, at what
// time, with which skin and tint. It draws nothing; the renderer reads it.
//
// Tracks. SetAnimation replaces what a track plays (and drops its queue);
// AddAnimation queues after the last entry of a track:
//   delay > 0    the new entry starts when the previous one has played that
//                many seconds of its own time;
//   delay <= 0   at the previous one's end (for a looping one, the end of the
//                loop it is in) plus delay.
// On an empty track AddAnimation starts at once, waiting delay seconds first.
// A non-looping animation that ended stays current (holding its last pose)
// until replaced, cleared or followed by a queued one.
//
// Time. Each frame's Update advances every track by the scene's deltaTime
// (scaled; unscaled with useUnscaledTime) times timeScale times the entry's
// own time scale; Update(delta) does the same by hand, e.g. to start a crowd
// of skeletons out of step. Events and completions fire as AnimationPlayhead
// says: an event exactly at the end fires before the completion, onComplete
// fires at each loop end or once at the end.
//
// Events, all raised synchronously from the call that advances or changes a
// track: onStart when an entry becomes current, onEnd when it stops being
// current, onEvent (animation, event) and onComplete (animation). Handlers may
// set, add or clear animations, also on the track that raised: whatever that
// entry had still to do in the frame is dropped.
//
// Unknown names (skeleton data, animation, skin) are logged as warnings naming
// the skeleton too; an unknown animation in SetAnimation leaves that track
// empty, in AddAnimation it queues nothing.
// Tracks are kept while disabled; re-enabling does not restart anything.
// Entries come from a per-skeleton pool, so steady play allocates nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color_target.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/skeleton_data.h"
#include "engine/track_entry.h"

namespace engine {

class SkeletonAnimation : public Component, public ColorTarget {
 public:
  SkeletonAnimation() = default;
  explicit SkeletonAnimation(std::string_view skeletonDataName);
  ~SkeletonAnimation() override;

  // Looks the data up in SkeletonDataRegistry and clears every track (even
  // when the name is unknown, which leaves no data). Same data: nothing happens.
  bool SetSkeletonData(std::string_view name);
  const std::string& skeletonDataName() const;
  const SkeletonData* skeletonData() const { return data_.get(); }

  TrackEntry SetAnimation(int track, std::string_view animation, bool loop);
  TrackEntry AddAnimation(int track, std::string_view animation, bool loop, float delay = 0.0f);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry GetCurrent(int track = 0) const;
  // Name of what the track plays, empty when nothing.
  const std::string& currentAnimation(int track = 0) const;

  bool HasAnimation(std::string_view animation) const;
  float FindAnimationDuration(std::string_view animation) const;  // 0 when unknown

  bool SetSkin(std::string_view skin);  // unknown: warns, keeps the current skin
  const std::string& skin() const { return skin_; }

  // Advances by delta seconds times timeScale, as a frame would.
  void Update(float delta);

  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }

  float timeScale = 1.0f;
  bool useUnscaledTime = false;
  Color color;
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // Played on track 0 at Awake when set, as authored on the asset.
  std::string startingAnimation;
  bool startingLoop = false;

  Event<std::string_view> onStart;
  Event<std::string_view> onEnd;
  Event<std::string_view, std::string_view> onEvent;  // animation, event
  Event<std::string_view> onComplete;

  std::size_t entryPoolSize() const { return entries_.size(); }  // records ever made

 protected:
  void Awake() override;
  void Update() override;
  // Room for a current and a queued animation on two tracks and for two
  // completion handlers, so a pooled instance's first animations make no records.
  void OnPoolBuild() override;

 private:
  const AnimationData* FindOrWarn(std::string_view animation) const;
  TrackEntryState* Acquire(int track, const AnimationData& clip, bool loop);
  void Release(TrackEntryState* entry);
  void ReleaseQueue(TrackEntryState* first);
  void EnsureTrack(int track);
  bool IsCurrent(int track, const TrackEntryState* entry, std::uint32_t generation) const;
  void Advance(double delta);
  void AdvanceTrack(int track, double delta);
  bool Complete(int track, TrackEntryState* entry, std::uint32_t generation);

  std::shared_ptr<const SkeletonData> data_;
  std::string dataName_;  // as asked for, also when unknown
  std::string skin_ = "default";
  std::vector<TrackEntryState*> tracks_;  // current entry per track; queues hang off next
  std::vector<std::unique_ptr<TrackEntryState>> entries_;
  TrackEntryState* free_ = nullptr;
};

}  // namespace engine
