/*
 * Builds the level banner and ends each showing through one shared exit. OnEnable starts the
 * fade-ins, then ShowStart or ShowFinish stores its callback and plays its animation. A start ends
 * on the skeleton's completion event, a finish on a timed routine, or earlier when Update sees the
 * board's skip flag. These routes lead to RunCallback and Pop, and OnDisable calls RunCallback
 * again to catch a callback that is still waiting.
 */
#include "level_screens/start_anim_finsh_popup.h"

#include "board/item_grid.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"
#include "level_screens/screen_sound.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "progress/game_data.h"

namespace {
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIStartAnimFinshPopup, [](engine::GameObject& root) {
      // The builder can run for more than one instance, so data already registered under this name
      // is kept.
      if (!engine::SkeletonDataRegistry::Find(StartAnimFinshPopup::kSkeleton))
        engine::SkeletonDataRegistry::Register(
            StartAnimFinshPopup::kSkeleton,
            {.animations = {{"start", StartAnimFinshPopup::kStartSeconds, false, {}},
                            {"finish", StartAnimFinshPopup::kFinishSeconds, false, {}}}});
      root.AddComponent<engine::RectTransform>().Stretch();
      auto& popup = root.AddComponent<StartAnimFinshPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      popup.imgBg = &UiLayout::AddImage(root, "imgBg", "ui_banner_back", {0, 0}, {0, 0});
      popup.imgBg->rectTransform()->Stretch();
      engine::GameObject& banner = UiLayout::AddRect(root, "Banner", {0, 0}, {1000, 420});
      popup.skeleton = &banner.AddComponent<engine::SkeletonAnimation>(StartAnimFinshPopup::kSkeleton);
      popup.skeleton->startingAnimation = "start";
      // The group fades what the banner object carries, and OnEnable gives the skeleton a fade of
      // its own with the same length.
      popup.banner = &banner.AddComponent<engine::CanvasGroup>();
      UiLayout::AddImage(banner, "Panel", "ui_panel", {0, 0}, {1000, 420}).type = engine::Image::Type::Sliced;
      popup.txtBanner =
          &UiLayout::AddText(banner, "txtBanner", StartAnimFinshPopup::kFinishText, {0, 0}, {940, 220}, 100);
      popup.txtBanner->color = UiLayout::kPanelText;
    });
}  // namespace

void StartAnimFinshPopup::OnEnable() {
  if (skeleton != nullptr)
    completed_ = skeleton->onComplete.Subscribe([this](std::string_view animation) { OnAnimationComplete(animation); });
  engine::TweenManager& tweens = scene().Service<engine::TweenManager>();
  if (imgBg != nullptr) {
    // An earlier showing may have left a tween on this image, such as ShowStart's fade-out. It is
    // killed so that two tweens don't write the same alpha.
    tweens.Kill(imgBg);
    tweens.ColorTo(*imgBg, engine::Color::white(), kBackdropFadeIn)
        .From(engine::Color{1, 1, 1, 0})
        .SetEase(engine::Ease::Linear);
  }
  if (banner != nullptr) {
    tweens.Kill(banner);
    tweens.Fade(*banner, 1.0f, kBannerFadeIn).From(0.0f).SetEase(engine::Ease::Linear);
  }
  if (skeleton != nullptr) {
    tweens.Kill(skeleton);
    tweens.Fade(*skeleton, 1.0f, kBannerFadeIn).From(0.0f).SetEase(engine::Ease::Linear);
  }
}

void StartAnimFinshPopup::ShowStart(mProject::UIAction callBack) {
  onShowStartComplete_ = std::move(callBack);
  PlayScreenSound(scene(), "balloonSequence");
  if (txtBanner != nullptr) {
    const GameData* data = GameData::Instance();
    char text[32];
    std::snprintf(text, sizeof text, "Level %d", data != nullptr ? data->CurLevelView() : 1);
    txtBanner->text = text;
  }
  if (skeleton == nullptr) return;
  skeleton->SetAnimation(0, "start", false);
  // startingAnimation is "start" from the template, so with a 4.0 s animation the fade-out waits
  // 3.75 s and lasts 0.25 s. The max keeps the duration at zero if the animation is shorter than
  // the delay. The 0.5 s fade-in is over long before, so the two tweens don't overlap.
  const float length = skeleton->FindAnimationDuration(skeleton->startingAnimation);
  if (imgBg != nullptr)
    scene()
        .Service<engine::TweenManager>()
        .Fade(*imgBg, 0.0f, std::max(length - kStartFadeDelay, 0.0f))
        .SetDelay(kStartFadeDelay)
        .SetEase(engine::Ease::Linear);
}

void StartAnimFinshPopup::ShowFinish(mProject::UIAction callBack) {
  onShowFinishComplete_ = std::move(callBack);
  PlayScreenSound(scene(), "balloonSequence");
  if (txtBanner != nullptr) txtBanner->text = kFinishText;
  if (skeleton != nullptr) skeleton->SetAnimation(0, "finish", false);
  StartRoutine(Finish());
}

// Closes the finish by time rather than by the skeleton's event, so a banner without a skeleton
// still ends. The callback runs while the banner is still open, before Pop.
engine::Routine StartAnimFinshPopup::Finish() {
  co_await engine::WaitForSeconds(kFinishSeconds);
  RunCallback();
  Pop();
}

void StartAnimFinshPopup::OnAnimationComplete(std::string_view animation) {
  // The same event reports "finish" too. That one is ignored because the Finish routine closes the
  // banner.
  if (animation != "start") return;
  RunCallback();
  Pop();
}

void StartAnimFinshPopup::Update() {
  const itemGrid* board = itemGrid::Instance();
  // The pending finish callback doubles as the sign that a finish is showing, so a start banner,
  // or a finish given no callback, is not cut short here.
  if (board == nullptr || !board->breakWinState || !onShowFinishComplete_) return;
  Pop();  // the callback runs as it closes
}

void StartAnimFinshPopup::OnDisable() {
  completed_.Reset();
  RunCallback();
}

// Empties both fields as it reads them, so a callback that ran before Pop is not run a second time
// from OnDisable.
void StartAnimFinshPopup::RunCallback() {
  // Taken first: the callbacks may push screens that reuse this one.
  const mProject::UIAction start = std::exchange(onShowStartComplete_, nullptr);
  const mProject::UIAction finish = std::exchange(onShowFinishComplete_, nullptr);
  if (start) start();
  if (finish) finish();
}
