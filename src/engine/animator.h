// A state-machine animator as data: the state it is in and how far through,
// plus the parameters game code sets. See AnimatorController for the states.
//
// Play(state) enters a state at once, from its start (or a normalized time),
// also when it is the current one. SetTrigger with a trigger the controller
// maps enters that state at once and is consumed; any other trigger stays set
// until ResetTrigger. Bools, integers and floats are only stored. An unknown
// state is logged as a warning and the current state kept.
//
// Time. Each frame's Update advances the state by the scene's deltaTime
// (unscaled with useUnscaledTime) times speed; Update(delta) does so by hand.
// normalizedTime is state time / length: its whole part counts finished loops
// and it keeps growing past 1 after a non-looping state ended, which holds.
// onEvent (state, event) and onComplete (state, at each loop end or once at
// the end) fire as AnimationPlayhead says, an event at the end before the
// completion. Handlers may play other states; the rest of the frame of the
// state they left is dropped.
//
// Enabling (again) puts it back in the default state at time 0 and clears
// every parameter, as a re-enabled animator does.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_playhead.h"
#include "engine/animator_controller.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::string_view controller);

  // Looks the controller up in AnimatorControllerRegistry and enters its
  // default state. Unknown: warns, leaves no controller.
  bool SetController(std::string_view name);
  const AnimatorController* controller() const { return controller_.get(); }

  bool Play(std::string_view state, float normalizedTime = 0.0f);
  bool HasState(std::string_view state) const;

  const std::string& currentStateName() const;  // empty without a controller
  bool IsInState(std::string_view state) const { return currentStateName() == state; }
  float normalizedTime() const { return static_cast<float>(playhead_.normalizedTime()); }
  float currentStateLength() const { return static_cast<float>(playhead_.duration()); }
  float currentStateTime() const { return static_cast<float>(playhead_.time()); }
  bool currentStateLoops() const { return playhead_.loop(); }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const { return Value(name) != 0.0; }
  void SetBool(std::string_view name, bool value) { Param(name) = value ? 1.0 : 0.0; }
  bool GetBool(std::string_view name) const { return Value(name) != 0.0; }
  void SetInteger(std::string_view name, int value) { Param(name) = value; }
  int GetInteger(std::string_view name) const { return static_cast<int>(Value(name)); }
  void SetFloat(std::string_view name, float value) { Param(name) = value; }
  float GetFloat(std::string_view name) const { return static_cast<float>(Value(name)); }

  // Advances by delta seconds times speed, as a frame would.
  void Update(float delta);

  float speed = 1.0f;
  bool useUnscaledTime = false;

  Event<std::string_view, std::string_view> onEvent;  // state, event
  Event<std::string_view> onComplete;                 // state

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Parameter {
    std::string name;
    double value = 0.0;
  };

  double& Param(std::string_view name);
  double Value(std::string_view name) const;
  void Enter(const AnimationData* state, double normalizedTime);
  void Advance(double delta);

  std::shared_ptr<const AnimatorController> controller_;
  std::string controllerName_;
  AnimationPlayhead playhead_;
  std::vector<Parameter> parameters_;  // names stay once set; enabling only zeroes them
  std::uint32_t serial_ = 0;            // bumped whenever the state changes
};

}  // namespace engine
