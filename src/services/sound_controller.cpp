/*
 * Plays music and effects on pools of audio sources that grow on demand. Awake fills the row
 * pointers, registers lengths for absent clips and creates the starting players, so it must run
 * before Find, Row or any playing. Names are looked up through Find, while effects and music take
 * a SoundInfo and pick the first idle player of their own pool. The on/off switches live in the
 * preference store and are read again at each play.
 */
#include "services/sound_controller.h"

#include <algorithm>

#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {
// Names and lengths are expanded from the same table as the RowIndex enum, so one row number fits
// all of them.
#define MEADOW_SOUND_NAME(name, seconds) #name,
constexpr const char* kNames[] = {MEADOW_SOUND_TABLE(MEADOW_SOUND_NAME)};
#undef MEADOW_SOUND_NAME
#define MEADOW_SOUND_SECONDS(name, seconds) seconds,
constexpr float kStandInSeconds[] = {MEADOW_SOUND_TABLE(MEADOW_SOUND_SECONDS)};
#undef MEADOW_SOUND_SECONDS
}  // namespace

bool SoundController::IsMusicOn() { return engine::PlayerPrefs::GetInt(kMusicKey, 1) == 1; }

void SoundController::SetIsMusicOn(bool on) {
  // Written before the music restarts, because PlayBackgroundMusic reads the switch to choose its
  // volume.
  engine::PlayerPrefs::SetInt(kMusicKey, on ? 1 : 0);
  if (SoundController* self = Instance()) {
    if (on)
      self->PlayBackgroundMusic();
    else
      self->StopAllMusic();
  }
  engine::PlayerPrefs::Save();
  OnBgmVolumeChanged.Raise();
}

bool SoundController::IsSoundOn() { return engine::PlayerPrefs::GetInt(kSoundKey, 1) == 1; }

void SoundController::SetIsSoundOn(bool on) {
  // Effects already playing run on to their end; the switch is checked only when one starts.
  engine::PlayerPrefs::SetInt(kSoundKey, on ? 1 : 0);
  engine::PlayerPrefs::Save();
}

std::string_view SoundController::RowName(int row) {
  return row >= 0 && row < kRowCount ? kNames[row] : std::string_view();
}

void SoundController::Awake() {
  int k = 0;
// Stores addresses of this object's own fields, so the controller must stay where it was built.
#define MEADOW_SOUND_POINTER(name, seconds) rows_[static_cast<std::size_t>(k++)] = &name;
  MEADOW_SOUND_TABLE(MEADOW_SOUND_POINTER)
#undef MEADOW_SOUND_POINTER
  playOneDict.fill(-1.0);
  // Clips the backend did not bring get their stand-in length, so a headless
  // player knows when it is free again.
  for (int row = 0; row < kRowCount; ++row)
    if (!engine::AudioClipRegistry::Has(kNames[row]))
      engine::AudioClipRegistry::Register(kNames[row], {.length = kStandInSeconds[row]});
  for (int p = 0; p < kStartEffectPlayers; ++p) AddPlayer("sfx", false);
  AddPlayer("bgSound", true);
}

engine::AudioSource& SoundController::AddPlayer(const char* name, bool music) {
  engine::GameObject& holder = scene().CreateObject(name, &gameObject());
  auto& source = holder.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.loop = music;
  source.clip.reserve(48);  // longer than any clip name: a player takes each new clip without growing
  (music ? backgroundSource : audioSources).push_back(&source);
  return source;
}

// Compares names exactly, row by row; a miss is remembered in unknown_ so that it is logged only
// once.
const SoundInfo* SoundController::Find(std::string_view name) {
  for (int row = 0; row < kRowCount; ++row)
    if (name == kNames[row]) return rows_[static_cast<std::size_t>(row)];
  if (std::find(unknown_.begin(), unknown_.end(), name) == unknown_.end()) {
    unknown_.emplace_back(name);
    engine::Log::Warning("no sound named '", name, "' in the sound table");
  }
  return nullptr;
}

void SoundController::StopAllMusic() {
  for (engine::AudioSource* s : backgroundSource) s->Stop();
}

void SoundController::PlayBackgroundMusic(const SoundInfo* sound) {
  // The tune that already plays goes on: a way back to the menu must not
  // make its music jump to the start.
  if (sound != nullptr && currentBackgroundSource != nullptr && currentBackgroundSource->isPlaying() &&
      currentBackgroundSource->clip == sound->Clip)
    return;
  // Kept even while music is off, so switching it on later has a tune to start. It is a copy, so
  // the caller's sound need not live on.
  if (sound != nullptr) curBackgroundMusic = *sound;
  if (curBackgroundMusic.Clip.empty()) return;
  // Stopped before the search, so the same player can be chosen again.
  if (currentBackgroundSource != nullptr) currentBackgroundSource->Stop();
  engine::AudioSource* player = nullptr;
  for (engine::AudioSource* s : backgroundSource)
    if (!s->isPlaying()) {
      player = s;
      break;
    }
  if (player == nullptr) player = &AddPlayer("bgSound", true);
  currentBackgroundSource = player;
  player->clip = curBackgroundMusic.Clip;
  player->loop = true;
  // While music is off the tune still runs, at zero volume. When on, a Volume of 0.8 plays at 0.4.
  player->volume = IsMusicOn() ? curBackgroundMusic.Volume * kVolumeScale : 0.0f;
  player->Play();
}

void SoundController::StopBackgroundMusic() {
  if (currentBackgroundSource != nullptr) currentBackgroundSource->Stop();
}

void SoundController::PlayEffect(const SoundInfo& sound) {
  if (!IsSoundOn() || sound.Clip.empty()) return;
  engine::AudioSource* player = nullptr;
  for (engine::AudioSource* s : audioSources)
    if (!s->isPlaying()) {
      player = s;
      break;
    }
  if (player == nullptr) player = &AddPlayer("sfx", false);
  player->clip = sound.Clip;
  player->loop = false;
  player->volume = sound.Volume * kVolumeScale;
  player->Play();
}

void SoundController::PlaySoundOne(const SoundInfo& sound, float delay) {
  // A sound without a row has no slot for its time and is never held back.
  if (sound.index >= 0) {
    double& last = playOneDict[static_cast<std::size_t>(sound.index)];
    const double now = engine::Time::time();
    // With delay 0.25 and a last start at 2.0, a call at 2.125 is skipped and one at 2.25 plays.
    // Skipped calls leave the time alone, so a steady stream still sounds at intervals. A clock
    // that reads earlier than the last start does not block the sound.
    if (last >= 0.0 && now >= last && now - last < delay) return;
    last = now;
  }
  PlayEffect(sound);
}

void SoundController::StopSoundOne(const SoundInfo& sound) {
  // Matches by clip name, so copies started through PlayEffect stop as well.
  for (engine::AudioSource* s : audioSources)
    if (s->clip == sound.Clip && s->isPlaying()) s->Stop();
}
