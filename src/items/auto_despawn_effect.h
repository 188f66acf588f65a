// Returns its effect to the effect pool after a set time.
#pragma once

#include "engine/component.h"

class AutoDespawnEffect : public engine::Component {
 public:
  float _duration = 1.0f;
  float _curTime = 0.0f;

  void Init(float duration) {
    _duration = duration;
    _curTime = 0.0f;
  }

 protected:
  void OnEnable() override { _curTime = 0.0f; }
  void Update() override;
};
