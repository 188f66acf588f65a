// Plays simple animation clips by name, one at a time (the clips a legacy
// animation component holds). Clips are authored on the component with
// AddClip; AnimationData::loop says whether a clip loops.
//
// Play(name) starts the clip from its start, also when it is playing; Play()
// starts the default clip (the first added unless defaultClip names one). A
// non-looping clip stops playing at its end: onComplete fires and isPlaying
// turns false in that frame. A looping one completes at each loop end and
// plays on until Stop. onEvent (clip, event) fires for its timed events, an
// event at the end before the completion. Handlers may play or stop clips.
// Unknown clip names are logged as warnings and change nothing.
//
// Time: the scene's deltaTime (unscaled with useUnscaledTime) times speed.
// Enabling (again) stops what played and, with playAutomatically, plays the
// default clip from its start.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_data.h"
#include "engine/animation_playhead.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {

class AnimationClipPlayer : public Component {
 public:
  // Replaces a clip of the same name (stopping it if it plays).
  void AddClip(AnimationData clip);
  void AddClip(std::string name, float length, bool loop = false) {
    AddClip(AnimationData{std::move(name), length, loop, {}});
  }
  bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
  float ClipLength(std::string_view name) const;  // 0 when unknown

  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && currentClip() == name; }
  const std::string& currentClip() const;  // the clip last played, empty before any
  float time() const { return static_cast<float>(playhead_.time()); }

  std::string defaultClip;
  bool playAutomatically = true;
  float speed = 1.0f;
  bool useUnscaledTime = false;

  Event<std::string_view, std::string_view> onEvent;  // clip, event
  Event<std::string_view> onComplete;                 // clip

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  const AnimationData* Find(std::string_view name) const;

  std::vector<std::unique_ptr<AnimationData>> clips_;  // boxed: the playhead points at one
  AnimationPlayhead playhead_;
  std::uint32_t serial_ = 0;  // bumped at every Play and Stop
  bool playing_ = false;
};

}  // namespace engine
