#include "platform/sdl/window_app.h"

#include <SDL.h>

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
#include "engine/scene.h"
#include "platform/sdl/desktop_notifications.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/game_viewport.h"
#include "platform/sdl/level_launch.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/tap_script.h"
#include "platform/sdl/text_cache.h"
#include "progress/countdown_manager.h"
#include "progress/notify_manager.h"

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
  if (named) {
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
  // Before the scene: the game data reads its record as it comes up.
  if (std::string why; !PlayerStore::Install(&why))
    engine::Log::Warning("preferences stay in memory this run (progress will not be kept): ", why);

  std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow("Meadow Mayhem", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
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
  sprites.LoadAll();
  SdlRenderer draw(renderer.get(), sprites, text);
  Layout layout = LayOut(window.get(), renderer.get());

  std::unique_ptr<engine::AudioBackend> audio;
  if (context.audioOpen()) audio = SdlAudioBackend::Create();
  GameSession session(std::make_unique<engine::RealClock>(), std::move(audio), layout.outputWidth,
                      layout.outputHeight);
  engine::Scene& scene = session.scene();
  // Notifications that fire while the window is closed go to the desktop.
  if (NotifyManager* notify = NotifyManager::Instance()) notify->SetService(std::make_unique<DesktopNotifications>());
  const auto viewport = [&] { return GameViewport::OfScene(scene, layout.outputWidth, layout.outputHeight); };
  scene.onRender = [&] { draw.Draw(scene, viewport()); };

  // Web pages and mail links go to the desktop's own browser and mail program.
  engine::Application::SetUrlHandler([](std::string_view url) { return SDL_OpenURL(std::string(url).c_str()) == 0; });
  if (named) LevelLaunch::RequestEditorPlay(options.level > 0 ? options.level : 1);
  LevelLaunch::StartUp(levelFile ? &*levelFile : nullptr);

  SdlInput input;
  engine::PointerInput& pointers = scene.Service<engine::PointerInput>();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true, minimised = false;
  while (running) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
          // Minimised is away, as closed is: frames stop, so the time away is
          // credited when the window comes back, not lost to the frame cap.
          case SDL_WINDOWEVENT_MINIMIZED: minimised = true; session.SetPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED: minimised = false; session.SetPaused(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            layout = LayOut(window.get(), renderer.get());
            session.SetScreenSize(layout.outputWidth, layout.outputHeight);
            break;
          default: break;
        }
      }
      input.Handle(event, pointers, viewport(), layout.pixelScale);
    }
    if (!running) break;
    if (minimised) {
      SDL_Delay(16);
      continue;
    }
    scene.Step();
    SDL_RenderPresent(renderer.get());
    if (!vsync) {
      const int fps = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
      const double left = 1.0 / fps - spent;
      if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
  }
  session.SetPaused(true);
  scene.onRender = nullptr;
  engine::Application::SetUrlHandler(nullptr);
  return 0;
}

}  // namespace platform
