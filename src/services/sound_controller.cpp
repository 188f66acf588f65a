#include "services/sound_controller.h"

#include "engine/player_prefs.h"

bool SoundController::IsMusicOn() { return engine::PlayerPrefs::GetInt(kMusicKey, 1) == 1; }

void SoundController::SetIsMusicOn(bool on) {
  engine::PlayerPrefs::SetInt(kMusicKey, on ? 1 : 0);
  OnBgmVolumeChanged.Raise();
}

bool SoundController::IsSoundOn() { return engine::PlayerPrefs::GetInt(kSoundKey, 1) == 1; }

void SoundController::SetIsSoundOn(bool on) { engine::PlayerPrefs::SetInt(kSoundKey, on ? 1 : 0); }
