/*
 * Plays one main clip and any number of overlapping one-shots through the scene's audio backend,
 * remembering them by voice id. Play replaces the main voice, PlayOneShot adds another, and
 * stopping, pausing and volume reach them all through ForEachVoice. Update forgets voices that
 * have ended and passes on changes to volume or mute.
 */
#include "engine/audio_source.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

Audio& AudioSource::audio() {
  // Looked up on first use; the methods below take a null audio_ to mean there are no voices.
  if (audio_ == nullptr) audio_ = &scene().Service<Audio>();
  return *audio_;
}

template <class F>
void AudioSource::ForEachVoice(F&& f) const {
  // The main voice has no scale of its own and passes 1; a one-shot passes the scale it was
  // started with.
  if (voice_ != kNoVoice) f(voice_, 1.0f);
  for (const OneShot& s : oneShots_) f(s.voice, s.scale);
}

bool AudioSource::CanPlay(std::string_view clipName) {
  if (clipName.empty()) return false;
  if (!isActiveAndEnabled()) {
    Log::Warning("audio source on '", gameObject().name(), "' is disabled; '", clipName, "' not played");
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay(clip)) return;
  Audio& a = audio();
  // paused_ covers the whole source, so a new sound resumes the old ones; left set, it would keep
  // Update from dropping ended voices.
  if (paused_) UnPause();
  // The id is cleared before the lookup, so an unknown clip leaves no stale main voice behind.
  if (voice_ != kNoVoice) a.backend().Stop(std::exchange(voice_, kNoVoice));
  if (const AudioClip* c = a.FindClip(clip)) {
    voice_ = a.backend().Play(*c, Loudness(1.0f), loop);
    appliedVolume_ = volume;
    appliedMute_ = mute;
  }
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
  if (!CanPlay(clipName)) return;
  Audio& a = audio();
  const AudioClip* c = a.FindClip(clipName);
  if (c == nullptr) return;
  if (paused_) UnPause();
  const VoiceId v = a.backend().Play(*c, Loudness(volumeScale), false);
  if (v != kNoVoice) oneShots_.push_back({v, volumeScale});
}

void AudioSource::Stop() {
  if (audio_ == nullptr) return;
  AudioBackend& b = audio_->backend();
  ForEachVoice([&](VoiceId v, float) { b.Stop(v); });
  voice_ = kNoVoice;
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  if (audio_ == nullptr) return;
  AudioBackend& b = audio_->backend();
  ForEachVoice([&](VoiceId v, float) { b.SetPaused(v, true); });
  paused_ = true;
}

void AudioSource::UnPause() {
  if (audio_ == nullptr) return;
  AudioBackend& b = audio_->backend();
  ForEachVoice([&](VoiceId v, float) { b.SetPaused(v, false); });
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  if (audio_ == nullptr) return false;
  const AudioBackend& b = audio_->backend();
  bool any = false;
  // The backend does not count a paused voice as playing, so a paused source reports false.
  ForEachVoice([&](VoiceId v, float) { any = any || b.IsPlaying(v); });
  return any;
}

void AudioSource::OnEnable() {
  // Acts at every enabling, not just the first.
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (audio_ == nullptr) return;
  AudioBackend& b = audio_->backend();
  if (!paused_) {  // paused voices do not play either, but they are not over
    std::erase_if(oneShots_, [&](const OneShot& s) { return !b.IsPlaying(s.voice); });
    if (voice_ != kNoVoice && !b.IsPlaying(voice_)) voice_ = kNoVoice;
  }
  if (volume != appliedVolume_ || mute != appliedMute_) {
    appliedVolume_ = volume;
    appliedMute_ = mute;
    ForEachVoice([&](VoiceId v, float scale) { b.SetVolume(v, Loudness(scale)); });
  }
}

}  // namespace engine
