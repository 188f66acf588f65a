// How the game plays a sound: by its row of the sound table
// (SoundExt::PlaySound(SoundController::I()->click)) or by its name. Without a
// sound controller in the scene an effect goes straight to the scene's audio
// (still only with sound on) and music is not played.
#pragma once

#include <string_view>

#include "services/sound_info.h"

class SoundExt {
 public:
  static void PlaySound(const SoundInfo& sound);
  static void PlaySound(std::string_view name);
  static void PlaySoundOne(const SoundInfo& sound, float delay);
  static void PlaySoundOne(std::string_view name, float delay);
  static void StopSoundOne(const SoundInfo& sound);
  static void StopSoundOne(std::string_view name);
  static void PlayMusicLoop(const SoundInfo& sound);
  static void PlayMusicLoop(std::string_view name);
};
