// A coin counter on a screen. When it starts it shows GameData::Coin and
// follows GameData::OnCoinChanged for as long as it exists (a counter on a
// closed popup keeps up, so it is right when the popup opens again). Each
// change cancels the running count animation (coinTween) and counts the
// text to the new number over kCountSeconds of game time, linearly: the
// digits of the new number appear from the left, the ones still to come
// scrambled; the last frame shows the number exactly.
//
// The main menu's counter (IsMain, set before it is created) registers as
// MainCoinBar. Every other counter hides the main one (deactivates its
// object) while it is enabled, so only one is visible; with several others enabled at once (a popup with a
// counter over another), the main one comes back when the last of them is
// disabled.
//
// The scramble digits come from a generator of the counter's own, so
// counting never moves the game's seeded Random and replays stay exact.
#pragma once

#include "engine/event.h"
#include "engine/random.h"
#include "engine/tween_handle.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Text;
}  // namespace engine

class CoinBar : public mProject::BaseUIComp {
 public:
  static constexpr float kCountSeconds = 0.5f;

  static inline CoinBar* MainCoinBar = nullptr;

  engine::Text* txtCoin = nullptr;  // the Text on this object when left null
  bool IsMain = false;
  engine::TweenHandle coinTween;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnCoinChanged();
  // progress 0..1: how much of the number has appeared.
  void ShowCounting(int value, float progress);
  static void ShowMain();

  static inline int hidingMain_ = 0;  // enabled counters other than the main one

  engine::Subscription coinChanged_;
  engine::Pcg32 scramble_;
  bool hidesMain_ = false;
};
