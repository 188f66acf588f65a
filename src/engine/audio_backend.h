// What actually makes sound: a device backend in the app, a recording one in
// headless runs and tests. Sounds play on voices named by ids; an id that has
// ended, or was never issued, is ignored by every call.
//   Play       starts clip on a new voice and returns its id, or kNoVoice
//   IsPlaying  the voice has not ended and is not paused; a one-shot voice
//              ends after its clip's length, a looping one only when stopped
//   Tick       advances voices by real seconds; backends that follow a real
//              device may ignore it
#pragma once

#include <cstdint>

#include "engine/audio_clip.h"

namespace engine {

using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void StopAll() = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void Tick(float /*seconds*/) {}
};

}  // namespace engine
