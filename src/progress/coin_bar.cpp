/*
 * Writes a coin count into a Text, in full from Start and through a tween after each coin change,
 * both by way of ShowCounting. The counters share the static hidingMain_: enabling one that is not
 * the main adds to it, disabling takes that back, and ShowMain activates the main object only at
 * zero.
 */
#include "progress/coin_bar.h"

#include <cmath>
#include <cstdio>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"
#include "progress/game_data.h"

void CoinBar::Awake() {
  if (txtCoin == nullptr) txtCoin = GetComponent<engine::Text>();
  if (IsMain) MainCoinBar = this;
}

void CoinBar::Start() {
  const GameData* data = GameData::Instance();
  if (data == nullptr) return;
  ShowCounting(data->Coin(), 1.0f);
  coinChanged_ = GameData::OnCoinChanged.Subscribe([this] { OnCoinChanged(); });
}

void CoinBar::OnEnable() {
  if (IsMain) return;
  hidesMain_ = true;
  ++hidingMain_;
  ShowMain();
}

void CoinBar::OnDisable() {
  // Only a counter that added itself to hidingMain_ takes itself out, so the main one leaves the
  // count alone when ShowMain deactivates it.
  if (!hidesMain_) return;
  hidesMain_ = false;
  --hidingMain_;
  ShowMain();
}

void CoinBar::OnDestroy() {
  // A running count ends with the object: the tween is linked to it.
  if (MainCoinBar == this) MainCoinBar = nullptr;
}

void CoinBar::ShowMain() {
  if (MainCoinBar != nullptr) MainCoinBar->gameObject().SetActive(hidingMain_ == 0);
}

void CoinBar::OnCoinChanged() {
  coinTween.Kill();
  const int value = GameData::Instance()->Coin();
  coinTween = scene()
                  .Service<engine::TweenManager>()
                  .Float(0.0f, 1.0f, [this, value](float progress) { ShowCounting(value, progress); }, kCountSeconds)
                  .SetEase(engine::Ease::Linear)
                  .SetLink(gameObject());
}

void CoinBar::ShowCounting(int value, float progress) {
  if (txtCoin == nullptr) return;
  char digits[16];
  const int length = std::snprintf(digits, sizeof digits, "%d", value);
  // For 1250 the length is 4: at progress 0.5 two digits stand and two are random; at 1.0 the loop
  // below does not run.
  const auto shown = static_cast<int>(std::lround(progress * static_cast<float>(length)));
  for (int i = shown; i < length; ++i) digits[i] = static_cast<char>('0' + scramble_.Below(10));
  txtCoin->text.assign(digits, static_cast<std::size_t>(length));  // short: no allocation
}
