// The legacy coin text: shows the coins of the older progress file
// (CoreData::playerCoin) when it starts and whenever updateCoins() raises
// changeCoins while it is enabled (it follows nothing while disabled, and
// shows the count again when enabled after its start). Without CoreData in
// the scene the text is left as it is. The game's counters are CoinBars.
#pragma once

#include "engine/event.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Text;
}  // namespace engine

class Coins : public mProject::BaseUIComp {
 public:
  static inline engine::Event<> changeCoins;
  static void updateCoins() { changeCoins.Raise(); }

  engine::Text* txtCoins = nullptr;  // the Text on this object when left null

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ShowCoins();

  engine::Subscription changed_;
};
