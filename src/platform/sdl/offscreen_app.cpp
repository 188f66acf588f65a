/*
 * Builds SDL, a surface and the drawing objects once, then brings a game up in one of two ways:
 * Start creates the session itself and queues taps, while RunSteps hands the empty session pointer
 * to a host and lets recorded input and steps drive it. Either way RunFrames then advances the
 * same session, so one of the two has to succeed before frames, viewport or drawing are used. Run
 * is the command-line path through all this and turns each failure into an exit status.
 * Preferences, the data folder and the random state are process-wide, so they are set before the
 * game is built, and the destructor resets the preferences.
 */
#include "platform/sdl/offscreen_app.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "board/item_grid.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "platform/sdl/game_session.h"
#include "tools/game_steps.h"
#include "tools/input_recording.h"
#include "tools/input_replayer.h"
#include "platform/sdl/level_launch.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/session_host.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/tap_script.h"
#include "platform/sdl/text_cache.h"

namespace platform {

// A failure here leaves a message in error_ and the later members null instead of throwing. Start
// and RunSteps look at error_ before they touch renderer_, so a half-built app is refused there.
OffscreenApp::OffscreenApp(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  context_ = std::make_unique<SdlContext>(SdlContext::Mode::Offscreen);
  if (!context_->ok()) {
    error_ = context_->error();
    return;
  }
  // RGBA32 names a byte order, red first in memory; on a little-endian machine it is the same as
  // ABGR8888.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  sdlRenderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (sdlRenderer_ == nullptr) {
    error_ = std::string("no software renderer: ") + SDL_GetError();
    return;
  }
  text_ = std::make_unique<TextCache>(sdlRenderer_);
  sprites_ = std::make_unique<SpriteTextures>(sdlRenderer_, *text_);
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, *sprites_, *text_);
  renderer_->SetFrameSurface(surface_);
}

// Teardown runs from user to used: steps_ holds a reference to the host, the host was given
// session_, and the renderer draws from the sprites and text. Textures go before the SDL renderer,
// the renderer before the surface it writes into, and the SDL context last.
OffscreenApp::~OffscreenApp() {
  steps_.reset();
  host_.reset();
  session_.reset();
  renderer_.reset();
  sprites_.reset();
  text_.reset();
  if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  context_.reset();
  engine::PlayerPrefs::Reset();
  // Set only when this run made the folder; one named in the options is never deleted.
  if (!dataDir_.empty()) {
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, which a destructor
    // must not do.
    std::filesystem::remove_all(dataDir_, ignored);
    engine::DataFolder::SetPath("");
  }
}

bool OffscreenApp::Start(const AppOptions& options, std::string& problem) {
  if (!error_.empty()) {
    problem = error_;
    return false;
  }
  renderer_->SetShakeAllowed(options.shake);
  // Nothing of the player's (saved progress, old files) may steer the run.
  engine::PlayerPrefs::Reset();
  if (!options.dataDir.empty()) {
    engine::DataFolder::SetPath(options.dataDir);
  } else {
    // mkdtemp replaces the six X in place, so afterwards pattern holds the name of the folder it
    // created.
    std::string pattern = (std::filesystem::temp_directory_path() / "meadow-offscreen-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) {
      dataDir_ = pattern;
      engine::DataFolder::SetPath(dataDir_);
    }
  }
  const bool named = options.level > 0 || !options.levelFile.empty();
  if (named) {
    // A numbered level is only checked here; the result is kept just for a level file, in a member
    // so that the pointer given to StartUp outlives this call.
    auto level = LevelLaunch::Check(options.level, options.levelFile, problem);
    if (!level) return false;
    if (!options.levelFile.empty()) levelFile_ = std::move(level);
  }
  // Seeded before the session exists, so numbers drawn while the scene is built also follow from
  // the seed.
  engine::Random::InitState(options.seed);
  std::unique_ptr<engine::AudioBackend> audio;
  if (context_->audioOpen()) audio = SdlAudioBackend::Create();
  session_ = std::make_unique<GameSession>(std::make_unique<engine::FixedClock>(), std::move(audio), width_, height_);
  engine::PlayerPrefs::SetInt("showStartAnim", 1);  // no start banner: taps count from the first frame
  // A level file given without a number is played as level 1.
  if (named) LevelLaunch::RequestEditorPlay(options.level > 0 ? options.level : 1);
  LevelLaunch::StartUp(levelFile_ ? &*levelFile_ : nullptr);
  // The first frame brings the interface up (the splash, or the named level).
  session_->scene().Step();
  QueueTaps(options.taps);
  return true;
}

int OffscreenApp::RunSteps(const AppOptions& options, const std::string& text) {
  if (!error_.empty()) {
    std::cerr << error_ << "\n";
    return 1;
  }
  renderer_->SetShakeAllowed(options.shake);
  std::string problem;
  // Parsed before any global state changes, so a malformed step ends with status 2 and no game
  // started.
  const auto steps = GameSteps::Parse(text, problem);
  if (!steps) {
    std::cerr << "meadow: " << problem << "\n" << AppOptions::Usage();
    return 2;
  }
  std::optional<LevelInfo> level;
  std::optional<InputRecording> recording;
  if (!options.replay.empty()) {
    recording = InputRecording::Read(options.replay, problem);
    auto recorded = recording ? InputReplayer::RecordedLevel(*recording, options.replay, problem) : std::nullopt;
    if (!recorded) {
      std::cerr << problem << "\n";
      return 1;
    }
    level = std::move(*recorded);
  } else if (!options.levelFile.empty()) {
    level = LevelLaunch::Check(0, options.levelFile, problem);
    if (!level) {
      std::cerr << problem << "\n";
      return 1;
    }
  }
  // Nothing of the player's may steer the run, as Start has it; a replay
  // starts on the store it recorded.
  engine::PlayerPrefs::Reset();
  if (options.dataDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "meadow-offscreen-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dataDir_ = pattern;
  }
  engine::DataFolder::SetPath(options.dataDir.empty() ? dataDir_ : options.dataDir);
  // Has to come after the Reset and the new folder path, or the recorded store would be wiped
  // again.
  if (recording && !InputReplayer::UseRecordedData(*recording, options.replay, problem)) {
    std::cerr << problem << "\n";
    return 1;
  }
  // session_ is passed by reference and is still null; the host fills it, and RunFrames later
  // relies on that.
  host_ = std::make_unique<SessionHost>(session_, width_, height_, context_->audioOpen());
  std::optional<InputReplayer> replayer;
  if (recording) replayer.emplace(*recording, *host_);
  // With a recording, its seed, clock and level win over the options; otherwise the calendar
  // starts at a fixed moment, so the date of the run has no effect.
  steps_ = std::make_unique<GameSteps>(
      *host_, recording ? recording->seed : options.seed,
      recording ? recording->wallClock : *GameSteps::ParseWallClock("2026-01-01T00:00:00Z"), std::move(level),
      recording ? recording->level : options.level, replayer ? &*replayer : nullptr);
  if (replayer) {
    // The recording is played to its end before the first step of the text runs.
    replayer->Follow(*steps_);
    replayer->RunToEnd();
  }
  const auto print = [](const nlohmann::ordered_json& line) { std::cout << line.dump() << "\n"; };
  for (std::size_t k = 0; k < steps->size(); ++k) {
    const GameStep& step = (*steps)[k];
    const GameSteps::Outcome outcome = steps_->Run(step, print, problem);
    if (outcome == GameSteps::Outcome::Done) continue;
    std::cerr << "step " << k + 1 << " (" << step.text << "): " << problem << "\n";
    return outcome == GameSteps::Outcome::Unsettled ? 3 : 4;
  }
  return 0;
}

// Appends without moving nextTap_, so taps queued later wait behind those still pending.
void OffscreenApp::QueueTaps(const std::vector<AppOptions::Cell>& taps) {
  taps_.insert(taps_.end(), taps.begin(), taps.end());
}

void OffscreenApp::RunFrames(int frames, bool drawLast) {
  engine::Scene& scene = session_->scene();
  scene.onRender = nullptr;
  for (int k = 0; k < frames; ++k) {
    // At most one tap goes in per frame. A tap that misses is logged and still used up, so it does
    // not count as pending.
    if (nextTap_ < taps_.size() && TapScript::Settled(session_->board())) {
      const TapScript::Path path = TapScript::Tap(scene, session_->board(), taps_[nextTap_]);
      if (path == TapScript::Path::Missed)
        engine::Log::Warning("tap ", taps_[nextTap_].i, ",", taps_[nextTap_].j, " hit no item");
      ++nextTap_;
    }
    // With frames = 3, frames 0 and 1 are only observed and frame 2 is drawn from inside its Step.
    const bool draw = drawLast && k == frames - 1;
    if (draw) scene.onRender = [this] { Draw(); };
    scene.Step();
    if (!draw) renderer_->Observe(scene);
  }
  scene.onRender = nullptr;
}

GameViewport OffscreenApp::viewport() const { return GameViewport::OfScene(session_->scene(), width_, height_); }

void OffscreenApp::Draw() { renderer_->Draw(session_->scene(), viewport()); }

SDL_Surface* OffscreenApp::Capture() const { return Screenshot::Capture(sdlRenderer_); }

bool OffscreenApp::SavePng(const std::string& path, std::string* error) const {
  return Screenshot::SavePng(sdlRenderer_, path, error);
}

int OffscreenApp::Run(const AppOptions& options) {
  engine::Log::SetMinLevel(engine::LogLevel::Warning);
  std::string problem;
  if (!options.taps.empty()) {
    // The taps need the board's size: read the level first, as Start does.
    const auto level = LevelLaunch::Check(options.level, options.levelFile, problem);
    if (!level) {
      std::cerr << problem << "\n";
      return 1;
    }
    if (const auto off = AppOptions::TapOffBoard(options.taps, level->NumRow, level->NumCol)) {
      std::cerr << "meadow: " << *off << "\n" << AppOptions::Usage();
      return 2;
    }
  }
  int width = options.width, height = options.height;
  // The surface size is fixed at construction, so the recording is read here for its size and
  // again in RunSteps for its contents.
  if (!options.replay.empty()) {
    // The replay draws at the screen size it was recorded at.
    const auto recording = InputRecording::Read(options.replay, problem);
    if (!recording) {
      std::cerr << problem << "\n";
      return 1;
    }
    width = recording->screenWidth;
    height = recording->screenHeight;
  }
  OffscreenApp app(width, height);
  // A replay without steps also goes this way, with an empty step text.
  if (!options.steps.empty() || !options.replay.empty()) {
    if (const int status = app.RunSteps(options, options.steps); status != 0) return status;
  } else if (!app.Start(options, problem)) {
    std::cerr << problem << "\n";
    return 1;
  }
  app.RunFrames(options.frames);
  std::string error;
  if (!app.SavePng(options.screenshot, &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  // Checked after the PNG is written: leftover taps give status 1, but the picture is there to
  // show where the board stood.
  if (app.pendingTaps() > 0) {
    std::cerr << "meadow: " << app.pendingTaps() << " taps not applied within " << options.frames
              << " frames (the board never settled)\n";
    return 1;
  }
  return 0;
}

}  // namespace platform
