// The level's banners ("Popup/StartAnimFinshPopup"): the board pushes it and
// calls ShowStart when a level starts and ShowFinish when it is won.
//
// Every showing: the full-screen backdrop (imgBg) starts clear white and
// fades in over 0.5 s; the banner (its skeleton and the panel it carries)
// starts clear and fades in over 0.1 s.
//   ShowStart(callBack)   balloonSequence plays, the skeleton plays "start"
//                         once (kStartSeconds) and the backdrop fades out
//                         from 3.75 s to the end of "start". When "start"
//                         completes the callback runs and the banner closes.
//   ShowFinish(callBack)  balloonSequence plays, the skeleton plays "finish";
//                         after kFinishSeconds of game time the callback
//                         runs and the banner closes.
// A banner closed early (the level stopped) runs its callback as it goes, so
// whoever waits on it is never left waiting. The back key does nothing.
#pragma once

#include <string_view>

#include "engine/event.h"
#include "engine/routine.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class CanvasGroup;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

class StartAnimFinshPopup : public mProject::BaseUIMenu {
 public:
  static constexpr const char* kSkeleton = "StartAnimFinsh";
  static constexpr float kStartSeconds = 4.0f;     // the "start" animation
  static constexpr float kStartFadeDelay = 3.75f;  // the backdrop clears after this much of "start"
  static constexpr float kFinishSeconds = 4.47f;   // the length of the "finish" animation
  static constexpr float kBackdropFadeIn = 0.5f;
  static constexpr float kBannerFadeIn = 0.1f;
  static constexpr const char* kFinishText = "Level complete!";

  void ShowStart(mProject::UIAction callBack);
  void ShowFinish(mProject::UIAction callBack);
  // Not closed by the back key: the banner ends by itself.
  void HandleSafeChoice() override {}

  engine::Image* imgBg = nullptr;
  engine::SkeletonAnimation* skeleton = nullptr;
  engine::CanvasGroup* banner = nullptr;
  engine::Text* txtBanner = nullptr;

 protected:
  // The player skipped the finish (the board's breakWinState): closes at once.
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Finish();
  void OnAnimationComplete(std::string_view animation);
  void RunCallback();

  mProject::UIAction onShowStartComplete_;
  mProject::UIAction onShowFinishComplete_;
  engine::Subscription completed_;
};
