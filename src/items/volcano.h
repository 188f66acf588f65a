// The volcano (the class shares its name with the item type: name it
// "class Volcano" where both are seen). Once per tap, the first hit wakes it (it smokes), the second
// erupts: 0.1 s later every item of its 3x3 block but coconuts takes
// DestroyItem(false), it counts for VOLCANO and leaves. The board waits
// (runningCount) from the eruption to the end.
#pragma once

#include <string_view>

#include "engine/event.h"
#include "engine/routine.h"
#include "engine/template_ref.h"
#include "items/base_skeleton_item.h"

namespace engine {
class GameObject;
}

class Volcano : public BaseSkeletonItem {
 public:
  static constexpr float kEruptDelay = 0.1f;
  static constexpr float kEffectSeconds = 0.5f;

  bool IsVolcanoActived = false;
  engine::GameObject* SmokeParticle = nullptr;
  engine::SkeletonAnimation* VolcanoAnim = nullptr;  // the item's own skeleton when null
  engine::TemplateRef ExplosiveEf;
  int hitCount = -1;

  void DestroyItem(bool destroyNeighbor) override;
  int HitPoints() const override { return IsVolcanoActived ? 1 : 2; }
  void StateOnEvent(std::string_view animation, std::string_view e);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void RemoveFromBoard() override {}

 private:
  engine::Routine DelayDestroyOtherItem();

  engine::Subscription onEvent_;
  engine::Subscription onComplete_;
  std::vector<Item*> around_;
};
