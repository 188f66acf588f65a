// The mixer backend on SDL's dummy audio driver: voices, their ends and
// stale ids.
#include <gtest/gtest.h>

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
  // More voices at once than channels: the channels grow.
  const int before = backend->channelCount();
  for (int k = 0; k < before + 2; ++k) backend->Play(*engine::AudioClipRegistry::Get("menu"), 0.1f, true);
  EXPECT_GT(backend->channelCount(), before);
  backend->StopAll();
  EXPECT_FALSE(backend->IsPlaying(next));
}

}  // namespace
}  // namespace platform
