#include "platform/sdl/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "engine/log.h"

namespace platform {
namespace {
constexpr int kAudioChunk = 512;
}  // namespace

SdlContext::SdlContext(Mode mode) {
  Uint32 systems = SDL_INIT_AUDIO;
  // Sprites are drawn larger than they show: smooth them as they shrink.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (mode == Mode::Window) {
    systems |= SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  } else {
    // No video subsystem at all: frames go to a software renderer on a surface.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(systems) != 0) {
    // No audio device must not cost the player the game: try once without.
    engine::Log::Warning("SDL audio unavailable: ", SDL_GetError());
    systems &= ~static_cast<Uint32>(SDL_INIT_AUDIO);
    if (SDL_Init(systems) != 0) {
      error_ = std::string("SDL_Init: ") + SDL_GetError();
      return;
    }
  }
  sdl_ = true;
  if (TTF_Init() != 0) {
    error_ = std::string("TTF_Init: ") + TTF_GetError();
    return;
  }
  ttf_ = true;
  image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!image_) engine::Log::Warning("SDL2_image without PNG support: ", IMG_GetError());
  if ((SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) != 0) {
    // 512 frames: a sound reaches the speaker within the frame its picture
    // is drawn in (11.6 ms at 44.1 kHz, under one 60 Hz frame).
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, kAudioChunk) == 0) {
      audio_ = true;
      int rate = 0, channels = 0;
      Uint16 format = 0;
      if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_F32SYS) {
        limiter_ = std::make_unique<MixLimiter>(rate, channels);
        Mix_SetPostMix(&MixLimiter::PostMix, limiter_.get());
      }
    } else {
      engine::Log::Warning("no sound this run: ", Mix_GetError());
    }
  }
}

SdlContext::~SdlContext() {
  if (audio_) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
  }
  if (image_) IMG_Quit();
  if (ttf_) TTF_Quit();
  if (sdl_) SDL_Quit();
}

}  // namespace platform
