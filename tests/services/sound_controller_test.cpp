// The sound table's players and switches, on the recording audio backend.
#include <gtest/gtest.h>

#include "engine/audio_source.h"
#include "engine/player_prefs.h"
#include "progress/game_screen_test_env.h"
#include "services/sound_controller.h"
#include "services/sound_ext.h"

namespace {

class Sound : public GameScreenTest {
 protected:
  SoundController& sound() { return *SoundController::I(); }
  int Busy() const {
    int busy = 0;
    // Each playing source adds 1, since a bool counts as 0 or 1 in the sum.
    for (const engine::AudioSource* s : SoundController::I()->audioSources) busy += s->isPlaying();
    return busy;
  }
};

TEST_F(Sound, SwitchesAreStoredAndAbsentReadsAsOn) {
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(SoundController::kMusicKey));
  EXPECT_TRUE(SoundController::IsMusicOn());
  EXPECT_TRUE(SoundController::IsSoundOn());
  SoundController::SetIsSoundOn(false);
  SoundController::SetIsMusicOn(false);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundController::kSoundKey, -1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundController::kMusicKey, -1), 0);
  EXPECT_FALSE(SoundController::IsSoundOn());
}

TEST_F(Sound, MusicOffStopsTheTrackAndOnStartsItAgainFromItsBeginning) {
  SoundExt::PlayMusicLoop(sound().menu);
  scene->RunFor(2.0);
  // Asking for the tune that is already playing must not restart it, so the play count stays at 1.
  SoundExt::PlayMusicLoop(sound().menu);
  EXPECT_EQ(audio().CountPlays("menu"), 1) << "the tune that plays goes on";
  SoundController::SetIsMusicOn(false);
  EXPECT_FALSE(audio().IsClipPlaying("menu"));
  SoundController::SetIsMusicOn(true);
  EXPECT_TRUE(audio().IsClipPlaying("menu"));
  // Switching the music back on counts as a second play, which shows that the track starts over
  // and is not resumed.
  EXPECT_EQ(audio().CountPlays("menu"), 2);
  // Sound off leaves the music alone and plays no effect.
  SoundController::SetIsSoundOn(false);
  SoundExt::PlaySound(sound().click);
  EXPECT_EQ(audio().CountPlays("click"), 0);
  EXPECT_TRUE(audio().IsClipPlaying("menu"));
}

TEST_F(Sound, EffectPlayersAreReusedAndAddedOnlyWhenAllAreBusy) {
  const std::size_t players = sound().audioSources.size();
  // Ten effects at once must fit into the players that exist from the start.
  for (int k = 0; k < 10; ++k) SoundExt::PlaySound(sound().click);
  EXPECT_EQ(Busy(), 10);
  EXPECT_EQ(sound().audioSources.size(), players);
  // Runs players - 10 + 1 times. With 16 players, six wins fill the free ones and the seventh
  // finds them all busy and adds one.
  for (std::size_t k = 10; k <= players; ++k) SoundExt::PlaySound(sound().win);
  EXPECT_EQ(sound().audioSources.size(), players + 1) << "one more only once all were busy";
  scene->RunFor(0.2);  // the clicks have ended
  SoundExt::PlaySound(sound().click);
  EXPECT_EQ(sound().audioSources.size(), players + 1);
  // Stops the win effects on however many players they run, which leaves only the click started
  // just before.
  SoundExt::StopSoundOne(sound().win);
  EXPECT_EQ(Busy(), 1);
}

TEST_F(Sound, PlaySoundOneKeepsItsGapOnTheGameClock) {
  SoundExt::PlaySoundOne(sound().collectTarget, 0.1f);
  scene->RunFor(0.05);
  SoundExt::PlaySoundOne(sound().collectTarget, 0.1f);
  EXPECT_EQ(audio().CountPlays("collectTarget"), 1);
  // 0.05 + 0.06 = 0.11 s after the first play the gap is over. The refused call in between must
  // not restart it, or only 0.06 s would have passed.
  scene->RunFor(0.06);
  SoundExt::PlaySoundOne(sound().collectTarget, 0.1f);
  EXPECT_EQ(audio().CountPlays("collectTarget"), 2);
}

}  // namespace
