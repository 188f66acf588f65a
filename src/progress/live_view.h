// The time text under the main menu's lives counter: the lives countdown's
// time while it runs, "Full" at five lives, empty otherwise (also when it is
// created). The number of lives beside it is the main menu's own text.
//
// While enabled it follows GameData::OnLifeChanged ("Full" once lives are
// full), GameData::OnFullLive ("Full") and the countdown's OnTick (its
// time); all three subscriptions end when it is disabled, isRegistry() tells
// whether the countdown ones are in place. The countdown is countdownLive,
// or CountdownManager's LiveCountdown when left null; without a manager the
// view subscribes when it starts or at a later enable, whichever finds one.
//
// Because it follows nothing while disabled, the text is worked out again at
// every enable (the time at once while the countdown runs), so a menu shown
// again never shows what the lives were when it was hidden.
#pragma once

#include "engine/event.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Text;
}  // namespace engine
class LocalCountDown;

class LiveView : public mProject::BaseUIComp {
 public:
  static constexpr const char* kFullText = "Full";

  engine::Text* txtTime = nullptr;  // the Text on this object when left null
  LocalCountDown* countdownLive = nullptr;

  bool isRegistry() const { return isRegistry_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Register();
  void Refresh();
  void SetText(const char* text);

  engine::Subscription lifeChanged_;
  engine::Subscription tick_;
  engine::Subscription fullLive_;
  bool isRegistry_ = false;
};
