// The main menu's wheel button: a star bar (stars towards the next spin), a
// level bar (levels towards the next 20th) and the advertisement timer.
// It looks ready (the _readyAnim animation loops and the button pulses)
// while a spin is waiting: free spins, advertisement spins, a full star bar
// or an uncounted 20th level; otherwise it plays _noAnim at scale 1. New
// stars fill the star bar at 5 stars per second with _addAnim. Pressing it
// opens the wheel.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/routine.h"
#include "engine/tween_handle.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class LocalCountDown;

class PrizeWheelButton : public mProject::BaseUIComp {
 public:
  static constexpr float kStarsPerSecond = 5.0f;

  bool CheckLevel() const;
  void UpdateState();
  void UpdateStarProgress();
  void UpdateLevelProgress();
  void ButtonSpinClick();
  bool IsReady() const { return ready_; }
  // The animation playing now (one of the three names).
  const std::string& currentAnim() const { return currentAnim_; }

  engine::Button* _buttonSpin = nullptr;
  engine::Image* _imgBlueProgress = nullptr;
  engine::Image* _imgYellowProgress = nullptr;
  engine::Text* _txtTime = nullptr;
  std::string _noAnim = "idle";
  std::string _readyAnim = "ready";
  std::string _addAnim = "add";
  float _curStars = 0.0f;
  float _curLevel = 0.0f;
  LocalCountDown* _countdown = nullptr;
  bool _isInited = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  int MaxStars() const;
  void ShowTime();
  engine::Routine StateLater();

  std::string currentAnim_;
  bool ready_ = false;
  engine::TweenHandle pulse_, bar_;
  engine::RoutineHandle later_;
  engine::Subscription click_, tick_, complete_, adsChanged_, spinsChanged_;
};
