/*
 * Builds and drops the game held in the caller's pointer; scene() and board() dereference that
 * pointer, so they need an Open() first and must not follow a Close().
 */
#include "platform/sdl/session_host.h"

#include "engine/time.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/sdl_audio_backend.h"

namespace platform {

SessionHost::SessionHost(std::unique_ptr<GameSession>& session, const int& width, const int& height, bool audio)
    : session_(session), width_(width), height_(height), audio_(audio) {}

void SessionHost::Open() {
  std::unique_ptr<engine::AudioBackend> backend;
  // Without audio the backend stays null, and the session receives that null pointer.
  if (audio_) backend = SdlAudioBackend::Create();
  session_ = std::make_unique<GameSession>(std::make_unique<engine::FixedClock>(), std::move(backend),
                                           width_, height_);
}

void SessionHost::Close() { session_.reset(); }
engine::Scene& SessionHost::scene() { return session_->scene(); }
itemGrid& SessionHost::board() { return session_->board(); }

}  // namespace platform
