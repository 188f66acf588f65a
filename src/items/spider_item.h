// The spider: an over-layer that holds its item like a web, but cannot be
// removed while any cell of the 3 x 3 block around it has a web. Once free,
// one hit knocks it off: it leaves the cell at once (counting for Spider) and
// then falls off the board on its own, returning to the pool when it is out
// of sight. The fall holds no busy counter: the board need not wait for it.
// Its two motions ("normal" sitting, "dead" falling) are animator states, each
// with its own drawing.
#pragma once

#include "engine/routine.h"
#include "items/above_of_item.h"

namespace engine {
class Animator;
}

class SpiderItem : public AboveOfItem {
 public:
  engine::Animator* ani = nullptr;

  void DestroyItem() override;
  void RunNormalAnim();
  engine::Routine DelayDrop();

  static constexpr float kSwell = 2.0f;  // the knocked spider grows to this scale
  static constexpr float kSwellSeconds = 0.4f;
  static constexpr double kHangSeconds = 0.5;  // it hangs there before it drops
  static constexpr float kFallToY = -15.0f;    // world height well below any board
  static constexpr float kFallSpeed = 20.0f;   // units per second

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  bool WebNearby() const;
  void Play(const char* motion);
};
