// Keeps its object on a target's world position every frame.
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/transform.h"

class MoveFollowTarget : public engine::Component {
 public:
  engine::Transform* Target = nullptr;

 protected:
  void Update() override {
    if (Target != nullptr && Target->gameObject().activeInHierarchy()) transform().SetPosition(Target->position());
  }
};
