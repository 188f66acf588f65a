/*
 * Simulates voices without sound and logs each control call made on them. Play takes a free voice
 * slot and returns a fresh id; the other calls look the voice up by that id, which stops matching
 * once the voice ends. Time moves only in Tick, which ends voices that do not loop. The log and
 * the voices are separate state: clearing one leaves the other as it was.
 */
#include "engine/recording_audio_backend.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
constexpr std::size_t kClipNameRoom = 48;  // longer than any clip name of the game
constexpr std::size_t kVoices = 32;
}  // namespace

// The ring has at least one slot, since Record and call take indices modulo its size.
RecordingAudioBackend::RecordingAudioBackend(std::size_t logCapacity) : ring_(std::max<std::size_t>(logCapacity, 1)) {
  // Room for names in every record and voice: recording a call copies a name, never grows one.
  for (AudioCall& c : ring_) c.clip.reserve(kClipNameRoom);
  voices_.reserve(kVoices);
  voices_.resize(kVoices);
  for (Voice& v : voices_) v.clip.reserve(kClipNameRoom);
}

VoiceId RecordingAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
  if (++lastId_ == kNoVoice) ++lastId_;  // wrapped
  // Reuses the first free slot; with all of them busy the list grows, so a Voice pointer must not
  // be kept across Play.
  auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id == kNoVoice; });
  Voice& v = slot != voices_.end() ? *slot : voices_.emplace_back();
  v.id = lastId_;
  v.clip.assign(clip.name);
  v.length = clip.length;
  v.elapsed = 0.0;
  v.volume = volume;
  v.loop = loop;
  v.paused = false;
  Record(AudioCallKind::Play, clip.name, volume, loop, v.id);
  return v.id;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
  Voice* v = Find(voice);
  Record(AudioCallKind::Stop, v != nullptr ? std::string_view(v->clip) : std::string_view(), 0.0f, false, voice);
  // Freeing a slot only resets its id; the name keeps its memory for the next voice.
  if (v != nullptr) v->id = kNoVoice;
}

void RecordingAudioBackend::StopAll() {
  // One record stands for all the voices; they get no Stop records of their own.
  Record(AudioCallKind::StopAll, {}, 0.0f, false, kNoVoice);
  for (auto& v : voices_) v.id = kNoVoice;
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
  Voice* v = Find(voice);
  Record(AudioCallKind::SetVolume, v != nullptr ? std::string_view(v->clip) : std::string_view(), volume, false,
         voice);
  if (v != nullptr) v->volume = volume;
}

void RecordingAudioBackend::SetPaused(VoiceId voice, bool paused) {
  Voice* v = Find(voice);
  Record(paused ? AudioCallKind::Pause : AudioCallKind::Resume,
         v != nullptr ? std::string_view(v->clip) : std::string_view(), 0.0f, false, voice);
  if (v != nullptr) v->paused = paused;
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v != nullptr && !v->paused;
}

void RecordingAudioBackend::Tick(float seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(seconds > 0.0f)) return;
  for (auto& v : voices_) {
    // Paused voices keep their elapsed time and go on from there; looping ones last until stopped.
    if (v.id == kNoVoice || v.paused || v.loop) continue;
    v.elapsed += seconds;
    if (v.elapsed >= v.length) v.id = kNoVoice;
  }
}

const AudioCall& RecordingAudioBackend::call(std::size_t index) const {
  assert(index < count_);
  // With 4 slots and head_ 3, index 2 is slot (3 + 2) % 4 = 1.
  return ring_[(head_ + index) % ring_.size()];
}

std::vector<AudioCall> RecordingAudioBackend::calls() const {
  std::vector<AudioCall> out;
  out.reserve(count_);
  for (std::size_t i = 0; i < count_; ++i) out.push_back(call(i));
  return out;
}

// Counts only plays still in the ring; older ones that were overwritten are missed.
int RecordingAudioBackend::CountPlays(std::string_view clip) const {
  int n = 0;
  for (std::size_t i = 0; i < count_; ++i)
    if (const AudioCall& c = call(i); c.kind == AudioCallKind::Play && c.clip == clip) ++n;
  return n;
}

void RecordingAudioBackend::ClearLog() {
  // The records stay in place, out of reach, so their strings keep their memory for reuse.
  head_ = 0;
  count_ = 0;
}

std::size_t RecordingAudioBackend::playingVoiceCount() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != kNoVoice && !v.paused; }));
}

bool RecordingAudioBackend::IsClipPlaying(std::string_view clip) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.id != kNoVoice && !v.paused && v.clip == clip; });
}

float RecordingAudioBackend::VoiceVolume(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v != nullptr ? v->volume : 0.0f;
}

RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) {
  // Free slots carry kNoVoice as their id, so searching for it would return one of them as a
  // voice.
  if (voice == kNoVoice) return nullptr;
  for (auto& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) const {
  return const_cast<RecordingAudioBackend*>(this)->Find(voice);
}

void RecordingAudioBackend::Record(AudioCallKind kind, std::string_view clip, float volume, bool loop,
                                   VoiceId voice) {
  std::size_t slot;
  if (count_ < ring_.size()) {
    slot = (head_ + count_) % ring_.size();
    ++count_;
  } else {
    // A full ring overwrites its oldest call and moves the head on. With 3 slots and head_ 0, the
    // fourth call lands in slot 0 and slot 1 becomes the oldest.
    slot = head_;
    head_ = (head_ + 1) % ring_.size();
  }
  AudioCall& c = ring_[slot];
  c.kind = kind;
  c.clip.assign(clip);
  c.volume = volume;
  c.loop = loop;
  c.voice = voice;
}

}  // namespace engine
