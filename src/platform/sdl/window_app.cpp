#include "platform/sdl/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>

#include "board/item_grid.h"
#include "common/player_store.h"
#include "engine/application.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/pointer_input.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "platform/sdl/desktop_notifications.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/game_viewport.h"
#include "platform/sdl/level_launch.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/session_host.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/tap_script.h"
#include "platform/sdl/text_cache.h"
#include "progress/countdown_manager.h"
#include "progress/notify_manager.h"
#include "tools/game_steps.h"
#include "tools/input_recorder.h"
#include "tools/input_recording.h"
#include "tools/input_replayer.h"
#include "tools/scratch_data_folder.h"

namespace platform {
namespace {

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The engine's screen is the whole output; the game area within it is the
// main camera's rect, read again for every event and frame.
struct Layout {
  int outputWidth = 1;
  int outputHeight = 1;
  engine::Vec2 pixelScale{1.0f, 1.0f};
};

// What a recorded play starts from: the command line, the calendar now and
// the player's store as it is (installed first).
InputRecording RecordingHeader(const AppOptions& options, const Layout& layout) {
  InputRecording header;
  header.by = "meadow";
  header.screenWidth = layout.outputWidth;
  header.screenHeight = layout.outputHeight;
  header.seed = options.seed;
  header.wallClock = static_cast<std::int64_t>(std::time(nullptr));
  header.level = options.level;
  if (!options.levelFile.empty()) {
    std::string ignored;
    header.levelFile = options.levelFile;
    header.levelText = engine::Resources::ReadFile(options.levelFile, ignored).value_or("");
  }
  if (!options.dataDir.empty()) header.dataDir = options.dataDir;
  header.ads = AdsManager::BackendName(options.ads);
  InputRecorder::SnapshotData(header);
  return header;
}

Layout LayOut(SDL_Window* window, SDL_Renderer* renderer) {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0) ow = ww, oh = wh;
  Layout l;
  l.outputWidth = ow;
  l.outputHeight = oh;
  l.pixelScale = {static_cast<float>(ow) / static_cast<float>(std::max(ww, 1)),
                  static_cast<float>(oh) / static_cast<float>(std::max(wh, 1))};
  return l;
}

}  // namespace

int WindowApp::Run(const AppOptions& options) {
  if (!options.dataDir.empty()) engine::DataFolder::SetPath(options.dataDir);
  std::optional<LevelInfo> levelFile;
  const bool named = options.level > 0 || !options.levelFile.empty();
  // A recorded or replayed play runs the game on the fixed clock, started as
  // the runner's session starts it; see RecordedPlay.
  std::optional<InputRecording> recording;
  std::unique_ptr<ScratchDataFolder> scratch;
  if (!options.replay.empty()) {
    std::string problem;
    recording = InputRecording::Read(options.replay, problem);
    auto recorded = recording ? InputReplayer::RecordedLevel(*recording, options.replay, problem) : std::nullopt;
    if (!recorded) {
      std::cerr << problem << "\n";
      return 1;
    }
    levelFile = std::move(*recorded);
    scratch = std::make_unique<ScratchDataFolder>();
  } else if (named) {
    std::string problem;
    auto level = LevelLaunch::Check(options.level, options.levelFile, problem);
    if (!level) {
      std::cerr << problem << "\n";
      return 1;
    }
    if (!options.levelFile.empty()) levelFile = std::move(level);
  }
  SdlContext context(SdlContext::Mode::Window);
  if (!context.ok()) {
    std::cerr << "meadow: " << context.error() << "\n";
    return 1;
  }
  // Before the scene: the game data reads its record as it comes up. A
  // replay reads and writes nothing of the player's.
  if (recording) {
    if (std::string problem; !InputReplayer::UseRecordedData(*recording, options.replay, problem)) {
      std::cerr << problem << "\n";
      return 1;
    }
  } else if (std::string why; !PlayerStore::Install(&why)) {
    engine::Log::Warning("preferences stay in memory this run (progress will not be kept): ", why);
  }
  // Positions are recorded in the game's screen, so a recorded play keeps
  // one size: the window cannot be resized, and a replay opens at the
  // recorded size.
  const bool fixedStep = !options.record.empty() || recording.has_value();
  const int width = recording ? recording->screenWidth : options.width;
  const int height = recording ? recording->screenHeight : options.height;
  std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow("Meadow Mayhem", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       (fixedStep ? 0 : SDL_WINDOW_RESIZABLE) | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window == nullptr) {
    std::cerr << "meadow: no window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (renderer == nullptr) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (renderer == nullptr) {
    std::cerr << "meadow: no renderer: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer.get(), &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

  TextCache text(renderer.get());
  SpriteTextures sprites(renderer.get(), text);
  // The software renderer draws into the window's surface: its cached layer matches that format.
  const Uint32 frameFormat = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || info.num_texture_formats == 0
                                 ? SDL_GetWindowPixelFormat(window.get())
                                 : info.texture_formats[0];
  SdlRenderer draw(renderer.get(), sprites, text, frameFormat);
  draw.SetShakeAllowed(true);  // the player's "Shake" switch decides
  draw.SetPaintInSpareTime(true);
  Layout layout = LayOut(window.get(), renderer.get());

  std::optional<InputRecording> header;
  std::unique_ptr<InputRecorder> recorder;  // outlives the games it hears
  if (!options.record.empty()) {
    header = RecordingHeader(options, layout);
    recorder = std::make_unique<InputRecorder>(options.record, *header);
    if (!recorder->ok()) {
      std::cerr << recorder->error() << "\n";
      return 1;
    }
  }
  std::unique_ptr<GameSession> session;
  std::unique_ptr<SessionHost> host;
  std::unique_ptr<InputReplayer> replayer;
  std::unique_ptr<GameSteps> steps;
  if (fixedStep) {
    host = std::make_unique<SessionHost>(session, layout.outputWidth, layout.outputHeight, context.audioOpen());
    const InputRecording& start = recording ? *recording : *header;
    if (recording) replayer = std::make_unique<InputReplayer>(*recording, *host);
    steps = std::make_unique<GameSteps>(*host, start.seed, start.wallClock, std::move(levelFile), start.level,
                                        replayer ? static_cast<StepObserver*>(replayer.get()) : recorder.get());
    if (replayer) replayer->Follow(*steps);
  } else {
    std::unique_ptr<engine::AudioBackend> audio;
    if (context.audioOpen()) audio = SdlAudioBackend::Create();
    session = std::make_unique<GameSession>(std::make_unique<engine::RealClock>(), std::move(audio),
                                            layout.outputWidth, layout.outputHeight);
    if (named) LevelLaunch::RequestEditorPlay(options.level > 0 ? options.level : 1);
    LevelLaunch::StartUp(levelFile ? &*levelFile : nullptr);
  }
  // Notifications that fire while the window is closed go to the desktop
  // (not from a replay, which only shows what happened).
  if (NotifyManager* notify = NotifyManager::Instance(); notify != nullptr && replayer == nullptr)
    notify->SetService(std::make_unique<DesktopNotifications>());
  // Web pages and mail links go to the desktop's own browser and mail program.
  engine::Application::SetUrlHandler([](std::string_view url) { return SDL_OpenURL(std::string(url).c_str()) == 0; });
  // The game drawn is whichever is current: a replayed reopen builds another.
  engine::Scene* drawn = nullptr;
  const auto current = [&]() -> engine::Scene& {
    engine::Scene& scene = session->scene();
    if (&scene != drawn) {
      if (drawn != nullptr) drawn->onRender = nullptr;
      drawn = &scene;
      engine::Scene* shown = &scene;
      scene.onRender = [&draw, &layout, shown] {
        draw.Draw(*shown, GameViewport::OfScene(*shown, layout.outputWidth, layout.outputHeight));
      };
    }
    return scene;
  };
  // Minimised is away: the recording notes it, and the calendar seconds away
  // when the window comes back (the fixed-step game's calendar otherwise
  // stands still).
  std::int64_t awaySince = 0;
  const auto setPaused = [&](bool paused) {
    if (paused == session->paused() || replayer != nullptr) return;
    if (recorder != nullptr) {
      const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
      if (paused) {
        awaySince = now;
        recorder->Paused(current());
      } else {
        const std::int64_t away = std::max<std::int64_t>(now - awaySince, 0);
        steps->wallClock().Advance(away);
        recorder->Resumed(current(), away);
      }
    }
    session->SetPaused(paused);
  };

  SdlInput input;
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true, minimised = false;
  constexpr double kWarmUpSeconds = 0.004;
  while (running) {
    engine::Scene& scene = current();
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_RENDER_TARGETS_RESET) draw.ForgetStillPictures();  // their pixels are gone
      if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
          // Minimised is away, as closed is: frames stop, so the time away is
          // credited when the window comes back, not lost to the frame cap.
          case SDL_WINDOWEVENT_MINIMIZED: minimised = true; setPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED: minimised = false; setPaused(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            layout = LayOut(window.get(), renderer.get());
            if (replayer == nullptr) session->SetScreenSize(layout.outputWidth, layout.outputHeight);
            break;
          default: break;
        }
      }
      // A replay's inputs are the recorded ones only.
      if (replayer == nullptr)
        input.Handle(event, scene.Service<engine::PointerInput>(),
                     GameViewport::OfScene(scene, layout.outputWidth, layout.outputHeight), layout.pixelScale);
    }
    if (!running) break;
    if (minimised) {
      SDL_Delay(16);
      continue;
    }
    if (replayer != nullptr) {
      // At the recording's end the game holds still on that frame.
      replayer->BeforeFrame();
      if (replayer->ended())
        draw.Draw(current(), GameViewport::OfScene(current(), layout.outputWidth, layout.outputHeight));
      else
        current().Step();
    } else {
      scene.Step();
    }
    SDL_RenderPresent(renderer.get());
    // Pictures not shown yet, and the sizes the frames wanted, are painted
    // in the frame's spare time, a few milliseconds at a time, so a new
    // screen rarely waits for its own and play never paints.
    if (!sprites.WarmUp(kWarmUpSeconds))
      draw.WarmUpParticles(kWarmUpSeconds);  // then what the particles are drawn from
    // The fixed-step game keeps to 60 frames a second of real time even on
    // a display that refreshes faster.
    if (!vsync || fixedStep) {
      const int fps = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
      const double left = 1.0 / fps - spent;
      if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
  }
  if (drawn != nullptr) drawn->onRender = nullptr;
  if (recorder != nullptr) {
    // Closing is the player's close, as the runner's close step has it.
    std::string ignored;
    steps->Run({GameStep::Kind::Close, 0.0, "", 0, 0, "close"}, [](const nlohmann::ordered_json&) {}, ignored);
    recorder->End(session->scene());
    if (!recorder->ok()) std::cerr << recorder->error() << "\n";
  } else if (replayer == nullptr) {
    session->SetPaused(true);
  }
  engine::Application::SetUrlHandler(nullptr);
  return 0;
}

}  // namespace platform
