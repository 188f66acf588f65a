/*
 * Runs one playhead over the states of a shared controller and stores loose parameters beside it.
 * SetController, Play, mapped triggers and enabling go through Enter, which restarts the playhead
 * and bumps serial_. Both Update forms scale by speed and end in Advance, which raises events
 * until a handler changes the state. The playhead holds a raw pointer into the controller's
 * states, so the two must change together.
 */
#include "engine/animator.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {
namespace {
const std::string kNoState;
}

Animator::Animator(std::string_view controller) { SetController(controller); }

bool Animator::SetController(std::string_view name) {
  controllerName_.assign(name);
  controller_ = AnimatorControllerRegistry::Find(name);
  // The assignment above may have freed the old states, so the playhead is moved off them at once,
  // to null when the lookup failed.
  Enter(controller_ != nullptr ? controller_->DefaultState() : nullptr, 0.0);
  if (controller_ == nullptr) {
    Log::Warning("animator controller '", name, "' not found");
    return false;
  }
  return true;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  const AnimationData* s = controller_ != nullptr ? controller_->FindState(state) : nullptr;
  if (s == nullptr) {
    Log::Warning("animator state '", state, "' not found in controller '", controllerName_, "' on '",
                 gameObject().name(), "'");
    return false;
  }
  Enter(s, normalizedTime);
  return true;
}

bool Animator::HasState(std::string_view state) const {
  return controller_ != nullptr && controller_->FindState(state) != nullptr;
}

const std::string& Animator::currentStateName() const {
  return playhead_.clip() != nullptr ? playhead_.clip()->name : kNoState;
}

void Animator::SetTrigger(std::string_view name) {
  if (controller_ != nullptr)
    if (const AnimatorTrigger* t = controller_->FindTrigger(name)) {
      // A mapped trigger is not written to the parameters, even when Play rejects its state.
      Play(t->state);
      return;
    }
  Param(name) = 1.0;
}

void Animator::ResetTrigger(std::string_view name) {
  for (auto& p : parameters_)
    if (p.name == name) p.value = 0.0;
}

double& Animator::Param(std::string_view name) {
  for (auto& p : parameters_)
    if (p.name == name) return p.value;
  // Adding can move the vector's storage, so a returned reference holds only until the next new
  // name.
  parameters_.push_back({std::string(name), 0.0});
  return parameters_.back().value;
}

double Animator::Value(std::string_view name) const {
  for (const auto& p : parameters_)
    if (p.name == name) return p.value;
  return 0.0;
}

void Animator::Enter(const AnimationData* state, double normalizedTime) {
  ++serial_;
  // A looping 2 s state entered at 1.5 starts at 3 s, which is one loop done and 1 s into the
  // second.
  playhead_.Start(state, state != nullptr && state->loop,
                  state != nullptr ? normalizedTime * state->duration : 0.0);
}

void Animator::OnEnable() {
  for (auto& p : parameters_) p.value = 0.0;
  Enter(controller_ != nullptr ? controller_->DefaultState() : nullptr, 0.0);
}

void Animator::Update() {
  const FrameTime& t = scene().time();
  Advance(static_cast<double>(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * speed);
}

void Animator::Update(float delta) { Advance(static_cast<double>(delta) * speed); }

void Animator::Advance(double delta) {
  // The negated test turns away NaN as well as zero and negative deltas.
  if (!(delta > 0.0) || playhead_.clip() == nullptr) return;
  // A handler may swap the controller under the playhead's clip: it is held
  // from the first handler on, so a quiet frame copies no shared pointer.
  std::shared_ptr<const AnimatorController> keep;
  // Entering the same state again changes serial_ too, so a restart by a handler also drops the
  // rest of this step.
  const std::uint32_t serial = serial_;
  const std::string_view state = playhead_.clip()->name;
  playhead_.Advance(
      delta,
      [&](const AnimationEventData& e) {
        if (keep == nullptr) keep = controller_;
        onEvent.Raise(state, e.name);
        return serial_ == serial;
      },
      [&] {
        if (keep == nullptr) keep = controller_;
        onComplete.Raise(state);
        return serial_ == serial;
      });
}

}  // namespace engine
