// The mixer backend on SDL's dummy audio driver: voices, their ends and
// stale ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio_clip.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sound_synth.h"

namespace platform {
namespace {

TEST(SdlAudioBackend, PlaysStopsAndForgetsVoices) {
  SdlContext context(SdlContext::Mode::Offscreen);
  ASSERT_TRUE(context.ok()) << context.error();
  ASSERT_TRUE(context.audioOpen());
  std::string error;
  auto backend = SdlAudioBackend::Create(&error);
  ASSERT_NE(backend, nullptr) << error;
  EXPECT_EQ(backend->soundCount(), SoundSynth::Names().size());
  // Every sound is a clip the game can name, with its true length.
  const engine::AudioClip* win = engine::AudioClipRegistry::Get("win");
  ASSERT_NE(win, nullptr);
  EXPECT_NEAR(win->length, SoundSynth::Render("win", 8000).seconds(), 0.01f);

  const engine::VoiceId music = backend->Play(*engine::AudioClipRegistry::Get("menu"), 0.5f, true);
  const engine::VoiceId click = backend->Play(*engine::AudioClipRegistry::Get("click"), 1.0f, false);
  ASSERT_NE(music, engine::kNoVoice);
  ASSERT_NE(click, engine::kNoVoice);
  EXPECT_NE(music, click);
  EXPECT_TRUE(backend->IsPlaying(music));
  backend->SetPaused(music, true);
  EXPECT_FALSE(backend->IsPlaying(music));
  backend->SetPaused(music, false);
  EXPECT_TRUE(backend->IsPlaying(music));
  backend->Stop(music);
  EXPECT_FALSE(backend->IsPlaying(music));
  // A stopped voice's channel plays the next sound under a new id; the old
  // id stays dead.
  const engine::VoiceId next = backend->Play(*engine::AudioClipRegistry::Get("menu"), 0.5f, true);
  EXPECT_NE(next, music);
  backend->Stop(music);
  EXPECT_TRUE(backend->IsPlaying(next));

  const engine::AudioClip unknown{"not_a_sound", 1.0f};
  EXPECT_EQ(backend->Play(unknown, 1.0f, false), engine::kNoVoice);
  EXPECT_FALSE(backend->IsPlaying(engine::kNoVoice));
  // More voices at once than channels: the one too many is refused, the
  // others play on, and the channels do not grow.
  ASSERT_EQ(backend->channelCount(), SdlAudioBackend::kChannels);
  backend->StopAll();
  EXPECT_FALSE(backend->IsPlaying(next));
  std::vector<engine::VoiceId> voices;
  for (int k = 0; k < SdlAudioBackend::kChannels; ++k)
    voices.push_back(backend->Play(*engine::AudioClipRegistry::Get("menu"), 0.1f, true));
  EXPECT_EQ(std::count(voices.begin(), voices.end(), engine::kNoVoice), 0);
  EXPECT_EQ(backend->Play(*engine::AudioClipRegistry::Get("menu"), 0.1f, true), engine::kNoVoice);
  EXPECT_TRUE(backend->IsPlaying(voices.front()));
  EXPECT_EQ(backend->channelCount(), SdlAudioBackend::kChannels);
  backend->StopAll();
  EXPECT_FALSE(backend->IsPlaying(voices.front()));
}

}  // namespace
}  // namespace platform
