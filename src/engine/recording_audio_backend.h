// The headless audio backend: plays nothing, keeps voices on the clock it is
// ticked with and writes every call into a log that tests read.
//
// The log is a ring of the latest logCapacity calls, oldest first; call slots
// and voice slots are reused, so steady play allocates nothing (clip names
// longer than the short-string buffer allocate once per slot as it grows).
// Calls on unknown or ended voices are logged too, with an empty clip name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_backend.h"

namespace engine {

enum class AudioCallKind { Play, Stop, StopAll, SetVolume, Pause, Resume };

struct AudioCall {
  AudioCallKind kind = AudioCallKind::Play;
  std::string clip;
  float volume = 0.0f;
  bool loop = false;
  VoiceId voice = kNoVoice;
};

class RecordingAudioBackend final : public AudioBackend {
 public:
  explicit RecordingAudioBackend(std::size_t logCapacity = 1024);

  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPlaying(VoiceId voice) const override;
  void Tick(float seconds) override;

  // The log.
  std::size_t callCount() const { return count_; }
  const AudioCall& call(std::size_t index) const;  // 0 is the oldest kept
  std::vector<AudioCall> calls() const;
  int CountPlays(std::string_view clip) const;
  void ClearLog();

  // The voices.
  std::size_t playingVoiceCount() const;
  bool IsClipPlaying(std::string_view clip) const;
  float VoiceVolume(VoiceId voice) const;  // 0 when unknown

 private:
  struct Voice {
    VoiceId id = kNoVoice;  // kNoVoice: a free slot
    std::string clip;
    double length = 0.0;
    double elapsed = 0.0;  // double: frame-sized steps add up exactly enough
    float volume = 0.0f;
    bool loop = false;
    bool paused = false;
  };

  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  void Record(AudioCallKind kind, std::string_view clip, float volume, bool loop, VoiceId voice);

  std::vector<AudioCall> ring_;
  std::size_t head_ = 0;  // oldest call
  std::size_t count_ = 0;
  std::vector<Voice> voices_;
  VoiceId lastId_ = kNoVoice;
};

}  // namespace engine
