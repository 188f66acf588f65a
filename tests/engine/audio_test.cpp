/*
 * Drives audio sources through a scene and checks both whether they still play and which calls
 * reach a recording backend. Time moves only when a test steps the scene, so clip ends are worked
 * out in frames and not on a wall clock. Volume, mute and pause are set on the source, and the
 * tests then read the effect back from the backend's call list or its voices. The last test uses a
 * backend alone, with no scene.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/recording_audio_backend.h"
#include "engine/scene.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Off the 1/60 s frame grid, so the end lands in one frame.
    AudioClipRegistry::Register("Sfx/Pop", {.length = 0.505f});
    AudioClipRegistry::Register("Music/Meadow", {.length = 2.0f});
  }
  // The registry is reached through static calls, not through the scene, so clips left in it would
  // still be there for the next test.
  void TearDown() override {
    AudioClipRegistry::Unregister("Sfx/Pop");
    AudioClipRegistry::Unregister("Music/Meadow");
  }

  AudioSource& NewSource(const char* clip) {
    AudioSource& s = scene.CreateObject("speaker").AddComponent<AudioSource>();
    s.clip = clip;
    return s;
  }

  Scene scene;
  // Must stay below scene: members are initialised in declaration order, and this reference is
  // obtained through it.
  RecordingAudioBackend& backend = *scene.Service<Audio>().recording();
};

TEST_F(AudioTest, OneShotEndsAfterItsLengthLoopingPlaysOn) {
  struct Case {
    const char* name;
    bool loop;
    float gameTimeScale;
    bool playingAfterLength;
  };
  const Case cases[] = {
      {"one-shot", false, 1.0f, false},
      {"one-shot, real time: a paused game does not stop it", false, 0.0f, false},
      {"looping", true, 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene.time().timeScale = c.gameTimeScale;
    AudioSource& s = NewSource("Sfx/Pop");
    s.loop = c.loop;
    s.Play();
    // 30 frames of 1/60 s make 0.5 s, just short of the clip's end; the single step after them
    // reaches about 0.517 s.
    scene.RunFrames(30);
    EXPECT_TRUE(s.isPlaying());
    scene.Step();  // past 0.505 s
    EXPECT_EQ(s.isPlaying(), c.playingAfterLength);
    scene.RunFrames(300);
    EXPECT_EQ(s.isPlaying(), c.playingAfterLength);
    // Each case removes its own source, otherwise the looping voice would still count in the check
    // after the loop.
    scene.DestroyImmediate(s.gameObject());
  }
  EXPECT_EQ(backend.playingVoiceCount(), 0u) << "destroying a source stops it";
}

TEST_F(AudioTest, CallsAreRecordedWithTheirVolumes) {
  AudioSource& s = NewSource("Music/Meadow");
  s.volume = 0.5f;
  s.loop = true;
  s.Play();
  s.PlayOneShot("Sfx/Pop", 0.5f);
  ASSERT_EQ(backend.callCount(), 2u);
  const AudioCall music = backend.call(0);
  EXPECT_EQ(music.kind, AudioCallKind::Play);
  EXPECT_EQ(music.clip, "Music/Meadow");
  EXPECT_FLOAT_EQ(music.volume, 0.5f);
  EXPECT_TRUE(music.loop);
  const AudioCall pop = backend.call(1);
  EXPECT_EQ(pop.clip, "Sfx/Pop");
  EXPECT_FLOAT_EQ(pop.volume, 0.25f) << "source volume times the scale";
  EXPECT_FALSE(pop.loop);

  // 40 frames are about 0.67 s, past the 0.505 s of the pop.
  scene.RunFrames(40);  // the pop is over; the music is not
  EXPECT_FALSE(backend.IsClipPlaying("Sfx/Pop"));
  EXPECT_TRUE(s.isPlaying());

  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(backend.calls().back().kind, AudioCallKind::Stop);
  EXPECT_EQ(backend.calls().back().clip, "Music/Meadow");
  EXPECT_EQ(backend.CountPlays("Sfx/Pop"), 1);
}

TEST_F(AudioTest, MutedSourcesPlaySilentlyAndVolumeChangesReachVoices) {
  AudioSource& s = NewSource("Music/Meadow");
  s.loop = true;
  s.mute = true;
  s.Play();
  s.PlayOneShot("Sfx/Pop", 0.5f);
  EXPECT_TRUE(s.isPlaying());
  // A muted play is still a recorded call with a running voice, only at volume 0, so unmuting can
  // bring it back partway through.
  EXPECT_EQ(backend.call(0).volume, 0.0f);
  EXPECT_EQ(backend.call(1).volume, 0.0f);

  s.mute = false;
  s.volume = 0.8f;
  // New source settings reach voices that already play during a step: the music gets 0.8, the
  // one-shot 0.8 * 0.5 = 0.4.
  scene.Step();
  EXPECT_FLOAT_EQ(backend.VoiceVolume(backend.call(0).voice), 0.8f);
  EXPECT_FLOAT_EQ(backend.VoiceVolume(backend.call(1).voice), 0.4f) << "one-shots keep their scale";
}

TEST_F(AudioTest, PauseHoldsTheClockAndDisablingStops) {
  AudioSource& s = NewSource("Sfx/Pop");
  s.Play();
  scene.RunFrames(10);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  // A full second, longer than the whole clip, so a clock that ran on during the pause would have
  // ended it.
  scene.RunFrames(60);
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  // With the 10 frames before the pause this makes 30 played frames, or 0.5 s; the next step is
  // the 31st and ends the clip.
  scene.RunFrames(20);
  EXPECT_TRUE(s.isPlaying());
  scene.Step();
  EXPECT_FALSE(s.isPlaying());

  s.Play();
  s.gameObject().SetActive(false);
  EXPECT_EQ(backend.playingVoiceCount(), 0u);
  LogCapture log;
  s.Play();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled"));
  s.playOnAwake = true;
  s.gameObject().SetActive(true);
  EXPECT_TRUE(s.isPlaying()) << "plays on enable";
}

TEST_F(AudioTest, MissingClipWarnsOncePerNameAndPlaysNothing) {
  LogCapture log;
  AudioSource& s = NewSource("Sfx/Nope");
  s.Play();
  s.Play();
  s.PlayOneShot("Sfx/Nope");
  s.PlayOneShot("Sfx/Other");
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(backend.callCount(), 0u);
  // Three attempts on one name and one on another give two warnings, not four.
  int warnings = 0;
  for (const LogMessage& m : log.messages()) warnings += m.level == LogLevel::Warning ? 1 : 0;
  EXPECT_EQ(warnings, 2);
  EXPECT_TRUE(log.Contains("'Sfx/Nope'"));
  EXPECT_TRUE(log.Contains("'Sfx/Other'"));
  EXPECT_EQ(scene.Service<Audio>().PlayClip("Sfx/Nope"), kNoVoice);
  // The direct PlayClip call added no message either, since that name had already been reported.
  EXPECT_EQ(log.messages().size(), 2u);
}

TEST(RecordingAudioBackendTest, LogKeepsTheLatestCalls) {
  // Room for two calls: the third play pushes out the entry for "a", yet its voice plays on, so
  // the voice count is 3 while the log holds 2.
  RecordingAudioBackend backend(2);
  const AudioClip a{"a", 1.0f}, b{"b", 1.0f}, c{"c", 1.0f};
  backend.Play(a, 1.0f, false);
  backend.Play(b, 1.0f, false);
  backend.Play(c, 1.0f, false);
  ASSERT_EQ(backend.callCount(), 2u);
  EXPECT_EQ(backend.call(0).clip, "b");
  EXPECT_EQ(backend.call(1).clip, "c");
  EXPECT_EQ(backend.playingVoiceCount(), 3u);
  backend.StopAll();
  EXPECT_EQ(backend.playingVoiceCount(), 0u);
}

}  // namespace
}  // namespace engine
