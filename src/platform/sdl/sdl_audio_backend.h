// The engine's audio backend on SDL2_mixer: every sound of the sound table is
// synthesised (SoundSynth) at the open device's rate and format, and each is
// registered as an engine::AudioClip under its name with its true length, so
// the game's sources find them. The effects are made with the backend; the
// music (the longest to make, and first needed after the splash) on a thread
// of its own, joined when a tune is first played or the sounds counted.
//
// Voices are mixer channels. A voice id names one channel and one play on it:
// once that play ends (or the channel plays something else) the id is stale
// and every call ignores it. All kChannels channels are made with the
// backend, so play never grows them; with all busy a play is refused
// (kNoVoice).
// The mixer must be open for the backend's whole life (SdlContext).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio_backend.h"

struct Mix_Chunk;

namespace platform {

class SdlAudioBackend final : public engine::AudioBackend {
 public:
  static constexpr int kChannels = 64;

  // Null, with the reason, when the mixer is not open.
  static std::unique_ptr<SdlAudioBackend> Create(std::string* error = nullptr);

 private:
  // Only Create can name it, so every backend has its sounds.
  struct Token {
    explicit Token() = default;
  };

 public:
  explicit SdlAudioBackend(Token) {}
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool loop) override;
  void Stop(engine::VoiceId voice) override;
  void StopAll() override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  void SetPaused(engine::VoiceId voice, bool paused) override;
  bool IsPlaying(engine::VoiceId voice) const override;

  std::size_t soundCount() {
    TakeMusic();
    return sounds_.size();
  }
  int channelCount() const { return static_cast<int>(channels_.size()); }

 private:
  struct Sound {
    std::string name;
    std::vector<std::uint8_t> pcm;  // device format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  struct Channel {
    engine::VoiceId voice = engine::kNoVoice;
  };

  int ChannelOf(engine::VoiceId voice) const;  // -1 when stale
  const Sound* Find(const std::string& name) const;
  // Waits for the music thread and joins its tunes to the sounds.
  void TakeMusic();

  std::vector<Sound> sounds_;  // sorted by name
  std::thread musicMaker_;
  std::vector<Sound> music_;   // made by musicMaker_, handed over by TakeMusic
  std::vector<Channel> channels_;
  std::uint32_t serial_ = 0;
};

}  // namespace platform
