/*
 * Shows the splash screen and hands over to the main menu. The registered template builds the
 * picture, the texts and the animator, and OnEnable starts a routine that times the rest: wait,
 * fade while the menu is pushed, close, start the music.
 */
#include "menus/start_loading.h"

#include <string>

#include "board/game_controller.h"
#include "engine/animator.h"
#include "engine/animator_controller.h"
#include "engine/canvas_group.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"

namespace {
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIStartLoading, [](engine::GameObject& root) {
      // The animator registry outlives a single splash, so a second build finds the controller
      // already there and must not register it again.
      if (!engine::AnimatorControllerRegistry::Has(StartLoading::kAnimator))
        engine::AnimatorControllerRegistry::Register(
            StartLoading::kAnimator, {.states = {{"Show", StartLoading::kShowSeconds, true, {}},
                                                 {"Hide", StartLoading::kHideSeconds, false, {}}}});
      auto& rect = root.AddComponent<engine::RectTransform>();
      rect.anchorMin = {0, 0};
      rect.anchorMax = {1, 1};
      // With the anchors at opposite corners, a zero sizeDelta makes the rectangle exactly as
      // large as its parent.
      rect.sizeDelta = {0, 0};
      // The whole screen takes presses while the game comes up.
      root.AddComponent<engine::Image>("splash_back");
      auto& splash = root.AddComponent<StartLoading>();
      splash._UILayer = mProject::eUILayer::AlwaysOnTop;
      splash.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
      splash.animator = &root.AddComponent<engine::Animator>(StartLoading::kAnimator);
      UiLayout::AddImage(root, "imgLogo", "splash_logo", {0, 260}, {820, 560});
      UiLayout::AddText(root, "txtTitle", "Meadow Mayhem", {0, -20}, {1000, 160}, 110).color = UiLayout::kPanelText;
      UiLayout::AddText(root, "txtLoading", "Loading...", {0, -700}, {700, 90}, 56);
    });
}  // namespace

void StartLoading::OnEnable() {
  // An earlier run leaves alpha at 0, so without this a splash shown again would be invisible.
  if (canvasGroup != nullptr) canvasGroup->alpha = 1.0f;
  StartRoutine(Run());
}

engine::Routine StartLoading::Run() {
  co_await engine::WaitForSeconds(kShowSeconds);
  if (animator != nullptr) animator->Play("Hide");
  if (canvasGroup != nullptr)
    scene().Service<engine::TweenManager>().Fade(*canvasGroup, 0.0f, kHideSeconds).SetEase(engine::Ease::Linear);
  // Pushed before the second wait, so that the menu is already there while the splash fades. The
  // splash stays in front because of its AlwaysOnTop layer.
  mProject::CanvasManager::Push(GlobalInfo::UIMenuMain);
  co_await engine::WaitForSeconds(kHideSeconds);
  // The wait above equals the length of the fade, so the splash closes only when it can no longer
  // be seen.
  Pop();
  if (GameController* controller = GameController::Instance()) controller->PlayMenuBackgroundMusic();
}
