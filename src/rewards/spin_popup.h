// The prize wheel ("Popup/SpinPopup"). Spins come from stars (one per
// GameConfig MaxStars collected), from every 20th level reached, and from a
// rewarded advertisement (one at a time, refilled by the spin countdown).
//
// A spin (ButtonSpinClick) spends one NumFreeSpin, picks a segment by weight
// (SpinConfig::Pick on a uniform b in [0, total weight)), turns the wheel
// 720 degrees linearly and then to SpinConfig::StopAngle(picked) easing out
// (both at Speed degrees per second) with the lights blinking, and shows the
// prize (the losing segment shows NoWinThisTime). The picked segment is kept
// under the preference key kPendingKey from the pick until it is claimed or
// the popup is closed: a crash or a quit in between brings the prize back
// at the next opening; closing the popup forfeits it. While the wheel turns
// (IsRunning) spin, advertisement and close are refused; so is a spin while a
// won prize is on show. Closed from outside mid-turn (a full screen pushed
// over it), the turn ends there and the next opening shows the prize.
//
// Claiming grants the prize: booster stock, coins, or RewardValue minutes of
// unlimited lives (GameData::SetUnLimitLive); a losing segment grants
// nothing. Every button plays the click sound first.
//
// The instance is reused: subscriptions made at its first start stay; every
// enable collects the spins earned since, refreshes the buttons, and opens
// the guide once on the very first use. The tweens of the turn come from the
// scene's tween pool and the blinking from the routine pool, so a turn
// allocates nothing.
#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "engine/tween_handle.h"
#include "menus/base_ui_menu.h"
#include "rewards/spin_config.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class HintWheelScript;
class SpinButtonTab;

class SpinPopup : public mProject::BaseUIMenu {
 public:
  static inline SpinPopup* I = nullptr;
  static constexpr const char* kPendingKey = "SpinPendingReward";
  static constexpr float kBlinkSeconds = 0.3f;
  static constexpr float kGuideDelay = 0.3f;

  void HandleSafeChoice() override { OnButtonBackClick(); }

  void RotateSpin();
  void UpdateCollection();
  void RunTurnChangeEffect();
  void ButtonSpinClick();
  void ButtonFreeSpinClick();
  void ShowAdsConfirm();
  void ButtonWatchAdsClick();
  void ButtonCloseWatchAdsClick();
  void ShowHint();
  void ButtonCloseHintClick();
  void ShowReward();
  void ButtonClaimClick();
  void HideAll();
  void UpdateButtonAdsSpin();
  void OnButtonBackClick();
  void SelectTab(int index);

  // The segment of the last finished turn (or restored prize), -1 before one.
  int lastPicked = -1;

  engine::Button* ButtonClose = nullptr;
  engine::Button* _buttonSpin = nullptr;
  engine::Button* _buttonFreeSpin = nullptr;
  engine::Button* _buttonHint = nullptr;
  engine::Button* _buttonClaim = nullptr;
  engine::Button* _buttonCloseHint = nullptr;
  engine::Button* _buttonCloseWatchAds = nullptr;
  engine::Button* _buttonWatchAds = nullptr;
  engine::GameObject* _objAdsPanel = nullptr;
  engine::GameObject* _objHintPanel = nullptr;
  engine::GameObject* _objRewardPanel = nullptr;
  engine::Image* _imgReward = nullptr;
  engine::Text* RewardAmount = nullptr;
  engine::GameObject* NoWinThisTime = nullptr;
  engine::GameObject* _objRotate = nullptr;
  SpinConfig _spinConfig;
  engine::GameObject* _objLight1 = nullptr;
  engine::GameObject* _objLight2 = nullptr;
  engine::Image* _imgStarProgress = nullptr;
  engine::Image* _imgLevelProgress = nullptr;
  engine::GameObject* _objCollectStar = nullptr;
  engine::GameObject* _objCollectLevel = nullptr;
  engine::Text* _txtSpinTurn = nullptr;
  engine::Button* ButtonLevelHint = nullptr;  // the level bar: opens HintWheel
  HintWheelScript* HintWheel = nullptr;
  std::vector<SpinButtonTab*> Tabs;
  std::vector<engine::GameObject*> GuideContents;
  int _curTabIndex = 0;
  bool IsRunning = false;
  float Speed = 10.0f;  // degrees per second of both phases; the layout sets it
  int rewardId = 0;
  bool _isInited = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PlayClick();
  void StartPhaseTwo();
  void EndTurn();
  void ShowPrize();
  void RestorePending();
  void Pulse(engine::GameObject& target, float scale, float seconds);
  void ShowSpinTurn(float pulseScale, float pulseSeconds);
  void AnimateBar(engine::Image& bar, float from, float to, float speed, float thenFrom, float thenTo);
  engine::Routine Blink();
  engine::Routine OpenGuideLater();

  engine::TweenHandle phase1_, phase2_;
  engine::RoutineHandle blink_, guide_;
  float musicVolume_ = 1.0f;
  bool watchUsed_ = false;
  std::vector<engine::Subscription> buttons_;
  engine::Subscription spinsChanged_, adsTimer_;
};
