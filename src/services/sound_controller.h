// Plays the game's music and effects from the table of named sounds
// (sound_table.h: one SoundInfo field per row, named after it) and keeps the
// player's switches in the preference store ("IsMusicOn", "IsSoundOn": 1 on,
// 0 off, absent on). Game code plays through SoundExt.
//
// Music: PlayBackgroundMusic(sound) remembers the sound (none given: the one
// remembered), stops the current music player and plays it looped on a free
// music player (asked for the tune that plays already, it lets it play on), at Volume x 0.5, or silently while music is off. Switching
// music off stops every music player; switching it on starts the remembered
// sound again from its beginning. OnBgmVolumeChanged follows every switch.
// Effects (sound on only) play once on the first free effect player, at
// Volume x 0.5; a new player is added only when all are busy, and players are
// kept for good. PlaySoundOne skips a sound started through it less than
// delay seconds of game time ago.
//
// Without a controller in the scene (tests of a single screen) the switches
// still read and write the store and effects play straight through the
// scene's audio.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/manual_singleton.h"
#include "engine/event.h"
#include "services/sound_info.h"
#include "services/sound_table.h"

namespace engine {
class AudioSource;
}

class SoundController : public ManualSingleton<SoundController> {
 public:
  static constexpr const char* kMusicKey = "IsMusicOn";
  static constexpr const char* kSoundKey = "IsSoundOn";
  static constexpr float kVolumeScale = 0.5f;
  static constexpr int kStartEffectPlayers = 48;  // a finishing show plays some 16 at once, goal arrivals more
  static inline engine::Event<> OnBgmVolumeChanged;

#define MEADOW_SOUND_ROW_INDEX(name, seconds) k_##name,
  enum RowIndex : int { MEADOW_SOUND_TABLE(MEADOW_SOUND_ROW_INDEX) kRowCount };
#undef MEADOW_SOUND_ROW_INDEX

  static SoundController* I() { return Instance(); }

  static bool IsMusicOn();
  static void SetIsMusicOn(bool on);
  static bool IsSoundOn();
  static void SetIsSoundOn(bool on);

  // The row of this name; null (logged once per name) when the table has none.
  const SoundInfo* Find(std::string_view name);
  const SoundInfo& Row(int row) const { return *rows_[static_cast<std::size_t>(row)]; }
  static std::string_view RowName(int row);

  void PlayBackgroundMusic(const SoundInfo* sound = nullptr);
  void StopBackgroundMusic();
  void PlayEffect(const SoundInfo& sound);
  void PlaySoundOne(const SoundInfo& sound, float delay);
  void StopSoundOne(const SoundInfo& sound);

  // The music last asked for (an empty sound until then).
  SoundInfo curBackgroundMusic;
  // The sound table.
#define MEADOW_SOUND_FIELD(name, seconds) SoundInfo name{#name, 1.0f, k_##name};
  MEADOW_SOUND_TABLE(MEADOW_SOUND_FIELD)
#undef MEADOW_SOUND_FIELD

  std::vector<engine::AudioSource*> backgroundSource;
  engine::AudioSource* currentBackgroundSource = nullptr;
  std::vector<engine::AudioSource*> audioSources;

 protected:
  void Awake() override;

 private:
  engine::AudioSource& AddPlayer(const char* name, bool music);
  void StopAllMusic();

  std::array<const SoundInfo*, kRowCount> rows_{};
  std::array<double, kRowCount> playOneDict{};  // game time each row last started through PlaySoundOne; <0 never
  std::vector<std::string> unknown_;            // names already reported
};
