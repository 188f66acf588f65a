// A scene's audio: the backend that makes sound and the clips sources ask for.
// Reach it with scene.Service<Audio>(). Until a backend is installed it plays
// through its own RecordingAudioBackend, so headless runs and tests need no
// setup. Install a backend before anything plays: voices of the old one are
// forgotten, not stopped.
//
// Clock. At the start of each frame (FramePhase::Input) the backend is ticked
// by the frame's unscaled time: sound runs in real time, game time scale or
// not, so a one-shot ends in the first frame at or past its clip's length.
//
// Clips. FindClip looks a name up in AudioClipRegistry; an unknown name is
// logged as a warning once per name for the scene's life and plays nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_backend.h"
#include "engine/audio_clip.h"
#include "engine/scene.h"

namespace engine {

class RecordingAudioBackend;

class Audio : public SceneService {
 public:
  explicit Audio(Scene& scene);
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  AudioBackend& backend() { return *backend_; }
  void SetBackend(std::unique_ptr<AudioBackend> backend);  // null: back to recording
  void SetBackend(AudioBackend& backend);                  // not owned; must outlive the scene
  // The backend when it is a recording one (the default), else null.
  RecordingAudioBackend* recording();

  const AudioClip* FindClip(std::string_view name);
  // A sound that belongs to no source (interface clicks); kNoVoice when the
  // clip is unknown.
  VoiceId PlayClip(std::string_view clip, float volume = 1.0f, bool loop = false);

  void OnFrame(FramePhase phase) override;

 private:
  Scene* scene_;
  std::unique_ptr<AudioBackend> owned_;
  AudioBackend* backend_;
  std::vector<std::string> warned_;  // unknown clip names already reported
};

}  // namespace engine
