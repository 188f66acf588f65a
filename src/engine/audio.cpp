/*
 * Resolves clip names and forwards playback and the clock to the current backend. Calls go through
 * backend_, which is never null; owned_ holds an object only when the backend belongs to this
 * service.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/recording_audio_backend.h"

namespace engine {

// backend_ is read from owned_, which works only because owned_ is declared before it.
Audio::Audio(Scene& scene)
    : scene_(&scene), owned_(std::make_unique<RecordingAudioBackend>()), backend_(owned_.get()) {}

Audio::~Audio() = default;

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  owned_ = backend != nullptr ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
  backend_ = owned_.get();
}

void Audio::SetBackend(AudioBackend& backend) {
  // Redirected first, so backend_ no longer points at the old backend when reset destroys it.
  backend_ = &backend;
  owned_.reset();
}

RecordingAudioBackend* Audio::recording() { return dynamic_cast<RecordingAudioBackend*>(backend_); }

const AudioClip* Audio::FindClip(std::string_view name) {
  if (const AudioClip* clip = AudioClipRegistry::Get(name)) return clip;
  if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.emplace_back(name);
    Log::Warning("audio clip '", name, "' not found");
  }
  return nullptr;
}

VoiceId Audio::PlayClip(std::string_view clip, float volume, bool loop) {
  const AudioClip* c = FindClip(clip);
  return c != nullptr ? backend_->Play(*c, volume, loop) : kNoVoice;
}

void Audio::OnFrame(FramePhase phase) {
  if (phase == FramePhase::Input) backend_->Tick(scene_->time().unscaledDeltaTime);
}

}  // namespace engine
