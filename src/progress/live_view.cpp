/*
 * Writes the countdown's time or the full label into one text, from events while enabled and from
 * Refresh at each enable. Register must run before Refresh, because it is what finds the countdown
 * that Refresh reads. Start repeats both only when the enable found no countdown.
 */
#include "progress/live_view.h"

#include "board/game_config.h"
#include "engine/game_object.h"
#include "engine/text.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"

namespace {

// Without GameData the lives count as not full, so Refresh goes on to the countdown or an empty
// text.
bool LivesFull() {
  const GameData* data = GameData::Instance();
  return data != nullptr && data->Life() >= GameConfig::MaxLife;
}

}  // namespace

void LiveView::Awake() {
  if (txtTime == nullptr) txtTime = GetComponent<engine::Text>();
  SetText("");
}

void LiveView::OnEnable() {
  lifeChanged_ = GameData::OnLifeChanged.Subscribe([this](bool) {
    if (LivesFull()) SetText(kFullText);
  });
  Register();
  Refresh();
}

void LiveView::Start() {
  // A manager may have come up since the first enable.
  if (isRegistry_) return;
  Register();
  Refresh();
}

void LiveView::OnDisable() {
  lifeChanged_.Reset();
  tick_.Reset();
  fullLive_.Reset();
  // Cleared together with the subscriptions; left true, it would make Register return early at the
  // next enable and no tick would reach the text.
  isRegistry_ = false;
}

void LiveView::Register() {
  if (isRegistry_) return;
  if (countdownLive == nullptr) {
    const CountdownManager* manager = CountdownManager::Instance();
    if (manager == nullptr) return;
    countdownLive = manager->LiveCountdown;
  }
  if (countdownLive == nullptr) return;
  tick_ = countdownLive->OnTick.Subscribe([this] {
    if (txtTime != nullptr) txtTime->text = countdownLive->GetTime();
  });
  fullLive_ = GameData::OnFullLive.Subscribe([this] { SetText(kFullText); });
  isRegistry_ = true;
}

// Full lives are tested first, so they win over a countdown that is still ticking.
void LiveView::Refresh() {
  if (LivesFull()) {
    SetText(kFullText);
  } else if (countdownLive != nullptr && countdownLive->IsTicking()) {
    if (txtTime != nullptr) txtTime->text = countdownLive->GetTime();
  } else {
    SetText("");
  }
}

void LiveView::SetText(const char* text) {
  if (txtTime != nullptr) txtTime->text = text;
}
