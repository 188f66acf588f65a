// meadow: the desktop front end of Meadow Mayhem.
//
// The SDL layer (src/platform/sdl, the only code that includes SDL):
//   sdl_context       SDL, SDL2_ttf, SDL2_image and the SDL2_mixer device
//   window_app        the window, the frame loop, pause and save on close
//   offscreen_app     frames without a display, written as PNG (--screenshot)
//   sdl_renderer      the scene drawn: world sprites by layer under the camera,
//                     then the interface canvases
//   particle_pass     the live particles of a system in one geometry call
//   board_panel       the board's framed panel and its drop shadow
//   mix_limiter       the mixer's post-mix peak limiter (layered blasts do not clip)
//   sprite_textures   sprites as textures: runtime sprites, drawings, placeholders
//   text_cache        texts through SDL2_ttf with the Quicksand fonts
//   sdl_input         mouse, touch, keys and focus to the pointer input
//   sdl_audio_backend the engine's audio backend on SDL2_mixer
//   screenshot        frames read back and written as PNG
// Around it, without SDL:
//   sprite_art, border_art, ui_art, raster   every sprite drawn in code
//   fx_art            the panel's frame and shadow, particle and beam pictures
//   motion_look       landing squash, power-ups breathing, trails behind items
//   camera_shake      the view's shake from the scene's shake impulses
//   background_art    the level backgrounds and decorations, painted small
//   sound_synth, music_synth, synth_buffer   every sound synthesised
//   game_session      the scene on a clock with the game built and a camera
//   board_camera      the camera fitted to the board
//   game_viewport     the game area in a window: the main camera's rect
//   level_launch      the level-editor launch into a level
//   tap_script        scripted taps once the board settles
//   player_store      the preference store on disk
//   app_options       the command line
//
// Exit status: 0 done (and --help), 1 bad input (one line names it), 2 bad usage.
#include <iostream>
#include <string_view>

#include "board/game_controller.h"
#include "platform/sdl/app_options.h"
#include "platform/sdl/offscreen_app.h"
#include "platform/sdl/window_app.h"
#include "engine/http_client.h"
#include "rankings/ranking_manager.h"

int main(int argc, char** argv) {
  for (int a = 1; a < argc; ++a)
    if (std::string_view(argv[a]) == "--help") {
      std::cout << platform::AppOptions::Usage();
      return 0;
    }
  platform::AppOptions options;
  if (const auto problem = platform::AppOptions::Parse(argc, argv, options)) {
    std::cerr << "meadow: " << *problem << "\n" << platform::AppOptions::Usage();
    return 2;
  }
  AdsManager::Backend = options.ads;
  GameController::DefaultUseTutorial = options.UseTutorials();
  if (options.backend || !options.offscreen()) {
    const std::string url = options.backend ? (*options.backend == "none" ? "" : *options.backend)
                                            : RankingManager::DefaultBackendAddress();
    if (!url.empty() && !engine::HttpClient::Allowed(url)) {
      std::cerr << "meadow: --backend is an https address, or http on 127.0.0.1\n";
      return 2;
    }
    RankingManager::BackendAddress = url;
    // Offscreen frames run on the fixed clock: each answer arrives in the frame after its request.
    if (options.offscreen()) engine::HttpClient::SetLockstep(true);
  }
  return options.offscreen() ? platform::OffscreenApp::Run(options) : platform::WindowApp::Run(options);
}
