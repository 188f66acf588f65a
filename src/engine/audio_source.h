// Plays clips, by name, through its scene's Audio. The source owns the voices
// it started:
//   Play         (re)starts clip on the source's main voice, looping with loop;
//   PlayOneShot  overlays a clip once at volume × volumeScale, leaving the
//                main voice alone;
//   Stop         ends every voice of the source; Pause / UnPause hold and
//                resume them all;
//   isPlaying    any voice of the source sounds (paused ones do not).
// volume and mute are read every frame and passed on to the voices: a muted
// source keeps playing, silently. An empty clip plays nothing; an unknown one
// is warned about once (see Audio). Playing on a disabled source is refused
// with a warning. Disabling stops it; enabling plays clip when playOnAwake.
// One-shot bookkeeping reuses its capacity, so steady play allocates nothing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio_backend.h"
#include "engine/component.h"

namespace engine {

class Audio;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string clipName) : clip(std::move(clipName)) {}

  void Play();
  void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;

  std::string clip;
  float volume = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
  };

  Audio& audio();
  bool CanPlay(std::string_view clipName);
  float Loudness(float scale) const { return mute ? 0.0f : volume * scale; }
  template <class F>
  void ForEachVoice(F&& f) const;

  Audio* audio_ = nullptr;  // found on first use
  VoiceId voice_ = kNoVoice;
  std::vector<OneShot> oneShots_;
  float appliedVolume_ = 1.0f;
  bool appliedMute_ = false;
  bool paused_ = false;
};

}  // namespace engine
