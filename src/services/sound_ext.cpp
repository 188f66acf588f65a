/*
 * Forwards each request to the sound controller when there is one. Named sounds are first looked
 * up in its table, and an unknown name plays nothing. Without a controller, effects go through
 * PlayLoose, while stopping and music do nothing.
 */
#include "services/sound_ext.h"

#include "engine/audio.h"
#include "engine/audio_clip.h"
#include "engine/scene.h"
#include "services/sound_controller.h"

namespace {
// No controller: a one-off straight through the active scene's audio.
void PlayLoose(std::string_view name) {
  engine::Scene* scene = engine::Scene::Active();
  if (scene == nullptr || !SoundController::IsSoundOn()) return;
  constexpr float kStandInLength = 0.5f;
  // A clip that is not registered gets a half-second length under its name, so here even a name
  // outside the table is accepted.
  if (!engine::AudioClipRegistry::Has(name)) engine::AudioClipRegistry::Register(std::string(name), {.length = kStandInLength});
  // The same loudness the controller gives a sound whose Volume is 1.
  scene->Service<engine::Audio>().PlayClip(name, SoundController::kVolumeScale);
}
}  // namespace

void SoundExt::PlaySound(const SoundInfo& sound) {
  if (SoundController* c = SoundController::I())
    c->PlayEffect(sound);
  else
    PlayLoose(sound.Clip);
}

void SoundExt::PlaySound(std::string_view name) {
  SoundController* c = SoundController::I();
  if (c == nullptr) return PlayLoose(name);
  if (const SoundInfo* sound = c->Find(name)) c->PlayEffect(*sound);
}

void SoundExt::PlaySoundOne(const SoundInfo& sound, float delay) {
  if (SoundController* c = SoundController::I())
    c->PlaySoundOne(sound, delay);
  else
    PlayLoose(sound.Clip);
}

void SoundExt::PlaySoundOne(std::string_view name, float delay) {
  SoundController* c = SoundController::I();
  if (c == nullptr) return PlayLoose(name);
  if (const SoundInfo* sound = c->Find(name)) c->PlaySoundOne(*sound, delay);
}

void SoundExt::StopSoundOne(const SoundInfo& sound) {
  if (SoundController* c = SoundController::I()) c->StopSoundOne(sound);
}

void SoundExt::StopSoundOne(std::string_view name) {
  SoundController* c = SoundController::I();
  if (c == nullptr) return;
  if (const SoundInfo* sound = c->Find(name)) c->StopSoundOne(*sound);
}

void SoundExt::PlayMusicLoop(const SoundInfo& sound) {
  if (SoundController* c = SoundController::I()) c->PlayBackgroundMusic(&sound);
}

void SoundExt::PlayMusicLoop(std::string_view name) {
  SoundController* c = SoundController::I();
  if (c == nullptr) return;
  if (const SoundInfo* sound = c->Find(name)) c->PlayBackgroundMusic(sound);
}
