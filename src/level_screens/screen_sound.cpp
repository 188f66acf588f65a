#include "level_screens/screen_sound.h"

#include "engine/audio.h"
#include "engine/audio_clip.h"
#include "engine/scene.h"
#include "services/sound_controller.h"

engine::VoiceId PlayScreenSound(engine::Scene& scene, const char* clip) {
  if (!SoundController::IsSoundOn()) return engine::kNoVoice;
  constexpr float kStandInLength = 0.5f;
  if (!engine::AudioClipRegistry::Has(clip)) engine::AudioClipRegistry::Register(clip, {.length = kStandInLength});
  return scene.Service<engine::Audio>().PlayClip(clip);
}
