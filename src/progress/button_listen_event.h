// A level button that answers CoreData::disableLevelButton while enabled:
// its Animator (on the same object) gets the trigger "Freeze" when it is in
// the state "Idle", else "Bound". Without an Animator it does nothing.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/event.h"
#include "progress/core_data.h"

class ButtonListenEvent : public engine::Component {
 protected:
  void OnEnable() override {
    subscription_ = CoreData::disableLevelButton.Subscribe([this] { Answer(); });
  }
  void OnDisable() override { subscription_.Reset(); }

 private:
  void Answer() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (animator != nullptr) animator->SetTrigger(animator->IsInState("Idle") ? "Freeze" : "Bound");
  }

  engine::Subscription subscription_;
};
