// The game scene as it comes up, for tests of the progress screens: the
// progress test world, a 540 x 960 screen on a 1/60 s clock, BuildGameScene
// with the screen stack showing a bare full screen kHome, one frame run so
// the managers have started, and the clips the screens play registered so
// the recording backend logs them. kReopened is a bare popup standing for a
// screen a close action reopens. The lives interval is kLifeInterval.
#pragma once

#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/audio_clip.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/key_code.h"
#include "engine/pointer_input.h"
#include "engine/recording_audio_backend.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/template_registry.h"
#include "board/game_config.h"
#include "game_scene/game_scene.h"
#include "menus/base_ui_menu.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"
#include "progress_test_env.h"

class GameScreenTest : public ProgressTest {
 protected:
  static constexpr const char* kHome = "Test/Home";
  static constexpr const char* kReopened = "Test/Reopened";
  static constexpr int kLifeInterval = 90;

  void SetUp() override {
    ProgressTest::SetUp();
    for (const char* clip : {"click", "coinPay"})
      if (!engine::AudioClipRegistry::Has(clip)) engine::AudioClipRegistry::Register(clip, {.length = 0.1f});
    RegisterScreen(kHome, mProject::eUILayer::Menu);
    RegisterScreen(kReopened, mProject::eUILayer::Popup);
    scene = std::make_unique<engine::Scene>(std::make_unique<engine::FixedClock>(1.0 / 60.0));
    scene->Service<engine::Screen>().SetResolution(540, 960);
    BuildGameScene(*scene);
    mProject::CanvasManager::Init(GlobalInfo::UIDefaultPath, kHome);
    scene->Step();
    data = GameData::Instance();
    live = CountdownManager::Instance()->LiveCountdown;
    live->MaxTime = kLifeInterval;
    audio().ClearLog();
  }
  void TearDown() override {
    scene.reset();
    for (const char* id : {kHome, kReopened}) engine::TemplateRegistry::Unregister(Path(id));
    ProgressTest::TearDown();
  }

  static std::string Path(const char* identifier) { return std::string(GlobalInfo::UIDefaultPath) + identifier; }
  static void RegisterScreen(const char* identifier, mProject::eUILayer layer) {
    engine::TemplateRegistry::Register(Path(identifier), [layer](engine::GameObject& root) {
      engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
      if (layer == mProject::eUILayer::Menu) rect.Stretch();
      root.AddComponent<mProject::BaseUIMenu>()._UILayer = layer;
    });
  }

  engine::RecordingAudioBackend& audio() const { return *scene->Service<engine::Audio>().recording(); }
  // The identifier of the front screen of the highest non-empty layer.
  static std::string Front() {
    const mProject::BaseUIMenu* menu = mProject::CanvasManager::GetCurrentMenu();
    return menu != nullptr ? menu->UIIdentifier : "";
  }
  // A press and release in the middle of the component's rectangle.
  void Tap(const engine::Component& target) {
    const engine::RectTransform* rect = target.GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    scene->Service<engine::PointerInput>().Tap(rect->GetWorldRect().center());
    scene->Step();
  }
  void PressBack() {
    scene->RunFor(0.2);  // past the repeat guard of an earlier press
    engine::PointerInput& input = scene->Service<engine::PointerInput>();
    input.KeyDown(engine::KeyCode::Escape);
    scene->Step();
    input.KeyUp(engine::KeyCode::Escape);
    scene->Step();
  }
  // Lives set from full, so a loss starts the countdown afresh.
  void SetLivesFromFull(int life) {
    data->SetLife(GameConfig::MaxLife);
    data->SetLife(life);
  }

  std::unique_ptr<engine::Scene> scene;
  GameData* data = nullptr;
  LocalCountDown* live = nullptr;
};
