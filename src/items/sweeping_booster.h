// The tornado and the boulder: they only travel, from the start to the end
// position at kSpeed units a second, and return to the board pool on arrival;
// the board's booster routine destroys the cells they pass. Their animations
// trigger nothing.
#pragma once

#include "items/base_booster.h"

class SweepingBooster : public BaseBooster {
 public:
  static constexpr float kSpeed = 10.0f;

  void Init(const engine::Vec3& startPosition, const engine::Vec3& endPosition) override;

 protected:
  void Start() override {}
  // The name analytics report the tool's use under.
  virtual const char* BoosterName() const = 0;
};

class Tornado : public SweepingBooster {
 protected:
  const char* BoosterName() const override { return "Tornado"; }
};
class Rock : public SweepingBooster {
 protected:
  const char* BoosterName() const override { return "Rock"; }
};
