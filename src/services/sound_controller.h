// The player's music and sound switches, kept in the preference store
// ("IsMusicOn", "IsSoundOn": 1 on, 0 off, absent on). The game's sound paths
// ask it before they play an effect, and the level's music plays silently
// while music is off. Changing the music switch raises OnBgmVolumeChanged so
// the music that plays can follow.
#pragma once

#include "engine/event.h"

class SoundController {
 public:
  static constexpr const char* kMusicKey = "IsMusicOn";
  static constexpr const char* kSoundKey = "IsSoundOn";
  static inline engine::Event<> OnBgmVolumeChanged;

  static bool IsMusicOn();
  static void SetIsMusicOn(bool on);
  static bool IsSoundOn();
  static void SetIsSoundOn(bool on);
};
