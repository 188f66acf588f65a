/*
 * Turns synthesised samples into mixer chunks and plays them on a fixed set of channels. Create
 * renders the effects at once and leaves the tunes to a worker, which fills music_ alone;
 * TakeMusic joins it and merges the tunes into the sorted sounds_. Play then looks a clip up by
 * name and returns an id that the other calls resolve through ChannelOf. Apart from the worker's
 * rendering, everything is meant for the thread that owns the backend.
 */
#include "platform/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio_clip.h"
#include "engine/log.h"
#include "platform/sdl/sound_synth.h"

namespace platform {
namespace {

// A voice id keeps its channel in the low 6 bits, enough for 0 to 63, and a serial number in the
// rest.
constexpr int kChannelBits = 6;  // kChannels fits
static_assert((1 << kChannelBits) >= SdlAudioBackend::kChannels);

// Mono float samples into the device's own format.
std::vector<std::uint8_t> Convert(const std::vector<float>& samples, int rate, Uint16 format, int channels) {
  SDL_AudioCVT cvt;
  // The rate is the same on both sides, so just the sample format and channel count change. An
  // empty result means failure, and callers then leave the chunk null.
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, rate, format, static_cast<Uint8>(channels), rate) < 0) return {};
  const std::size_t bytes = samples.size() * sizeof(float);
  // SDL converts in place, so the buffer must hold the largest intermediate size: len_mult times
  // the input.
  std::vector<std::uint8_t> buffer(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(buffer.data(), samples.data(), bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) return {};
  // Trims that working room, which would otherwise be played as part of the sound.
  buffer.resize(static_cast<std::size_t>(cvt.needed != 0 ? cvt.len_cvt : cvt.len));
  return buffer;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create(std::string* error) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
    if (error != nullptr) *error = "the mixer is not open";
    return nullptr;
  }
  auto backend = std::make_unique<SdlAudioBackend>(Token());
  std::vector<std::string> tunes;
  for (const std::string_view name : SoundSynth::Names()) {
    if (SoundSynth::IsMusic(name)) {
      // Known by its length now; made on the music thread.
      engine::AudioClipRegistry::Register(std::string(name), {.length = SoundSynth::MusicSeconds(name)});
      tunes.emplace_back(name);
      continue;
    }
    const SynthSound sound = SoundSynth::Render(name, rate);
    Sound s;
    s.name = std::string(name);
    s.pcm = Convert(sound.samples, rate, format, channels);
    // The chunk borrows pcm's memory. Moving a Sound hands over the vector's heap block without
    // relocating it, so the pointer survives push_back and sorting; resizing pcm would break it.
    if (!s.pcm.empty()) s.chunk = Mix_QuickLoad_RAW(s.pcm.data(), static_cast<Uint32>(s.pcm.size()));
    if (s.chunk == nullptr) engine::Log::Warning("sound '", name, "' could not be made: ", Mix_GetError());
    engine::AudioClipRegistry::Register(s.name, {.length = sound.seconds()});
    backend->sounds_.push_back(std::move(s));
  }
  // Find does a binary search and needs this order.
  std::sort(backend->sounds_.begin(), backend->sounds_.end(),
            [](const Sound& a, const Sound& b) { return a.name < b.name; });
  backend->channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)));
  // Pure computation on the worker: no mixer call until TakeMusic, on this thread.
  SdlAudioBackend* self = backend.get();
  // The raw pointer stays valid because the destructor joins the thread before any member goes
  // away.
  self->musicMaker_ = std::thread([self, tunes = std::move(tunes), rate, format, channels] {
    for (const std::string& name : tunes) {
      Sound s;
      s.name = name;
      s.pcm = Convert(SoundSynth::Render(name, rate).samples, rate, format, channels);
      self->music_.push_back(std::move(s));
    }
  });
  return backend;
}

void SdlAudioBackend::TakeMusic() {
  // Once joined the thread is no longer joinable, so later calls return here and the merge happens
  // once.
  if (!musicMaker_.joinable()) return;
  musicMaker_.join();
  for (Sound& s : music_) {
    if (!s.pcm.empty()) s.chunk = Mix_QuickLoad_RAW(s.pcm.data(), static_cast<Uint32>(s.pcm.size()));
    if (s.chunk == nullptr) engine::Log::Warning("sound '", s.name, "' could not be made: ", Mix_GetError());
    sounds_.push_back(std::move(s));
  }
  music_.clear();
  std::sort(sounds_.begin(), sounds_.end(), [](const Sound& a, const Sound& b) { return a.name < b.name; });
}

SdlAudioBackend::~SdlAudioBackend() {
  // Order matters: the worker must finish writing music_, then playback must stop, and then the
  // chunks can be freed. The pcm buffers go last, with the members.
  if (musicMaker_.joinable()) musicMaker_.join();
  Mix_HaltChannel(-1);
  for (Sound& s : sounds_)
    if (s.chunk != nullptr) Mix_FreeChunk(s.chunk);
}

const SdlAudioBackend::Sound* SdlAudioBackend::Find(const std::string& name) const {
  const auto it = std::lower_bound(sounds_.begin(), sounds_.end(), name,
                                   [](const Sound& s, const std::string& n) { return s.name < n; });
  // A sound whose chunk could not be made counts as not found. The pointer holds until sounds_
  // next changes, so Play calls TakeMusic first.
  return it != sounds_.end() && it->name == name && it->chunk != nullptr ? &*it : nullptr;
}

int SdlAudioBackend::ChannelOf(engine::VoiceId voice) const {
  if (voice == engine::kNoVoice) return -1;
  const int channel = static_cast<int>(voice & ((1u << kChannelBits) - 1));
  // The whole id is compared, not just the channel: serial 3 on channel 5 is 3 * 64 + 5 = 197, and
  // once serial 4 plays there the slot holds 261, so 197 is refused.
  if (channel >= static_cast<int>(channels_.size()) || channels_[static_cast<std::size_t>(channel)].voice != voice)
    return -1;
  return channel;
}

engine::VoiceId SdlAudioBackend::Play(const engine::AudioClip& clip, float volume, bool loop) {
  // Waits for the worker only when a tune is asked for; effects play meanwhile.
  if (musicMaker_.joinable() && SoundSynth::IsMusic(clip.name)) TakeMusic();
  const Sound* sound = Find(clip.name);
  if (sound == nullptr) return engine::kNoVoice;
  // The first -1 asks for any free channel; a loop count of -1 repeats endlessly and 0 plays once.
  const int channel = Mix_PlayChannel(-1, sound->chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return engine::kNoVoice;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  // The serial has 26 bits and restarts at 1, so an id is never zero.
  if (++serial_ >= (1u << (32 - kChannelBits))) serial_ = 1;
  const engine::VoiceId id = (serial_ << kChannelBits) | static_cast<engine::VoiceId>(channel);
  channels_[static_cast<std::size_t>(channel)].voice = id;
  return id;
}

void SdlAudioBackend::Stop(engine::VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channels_[static_cast<std::size_t>(channel)].voice = engine::kNoVoice;
}

void SdlAudioBackend::StopAll() {
  Mix_HaltChannel(-1);
  for (Channel& c : channels_) c.voice = engine::kNoVoice;
}

void SdlAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::SetPaused(engine::VoiceId voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

bool SdlAudioBackend::IsPlaying(engine::VoiceId voice) const {
  const int channel = ChannelOf(voice);
  // The slot keeps its id after a sound runs out, so the mixer is asked. It counts a paused
  // channel as playing, hence the second test.
  return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

}  // namespace platform
