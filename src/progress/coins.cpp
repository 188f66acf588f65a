/*
 * Writes CoreData's coin count into a Text; the event, Start and a later enable all end in
 * ShowCoins.
 */
#include "progress/coins.h"

#include <cstdio>

#include "engine/game_object.h"
#include "engine/text.h"
#include "progress/core_data.h"

void Coins::Awake() {
  if (txtCoins == nullptr) txtCoins = GetComponent<engine::Text>();
}

void Coins::OnEnable() {
  changed_ = changeCoins.Subscribe([this] { ShowCoins(); });
  // On the first enable Start is still to come and shows the count itself.
  if (started()) ShowCoins();  // missed changes while disabled
}

void Coins::Start() { ShowCoins(); }

void Coins::OnDisable() { changed_.Reset(); }

void Coins::ShowCoins() {
  const CoreData* data = CoreData::Instance();
  if (txtCoins == nullptr || data == nullptr) return;
  char digits[16];
  const int length = std::snprintf(digits, sizeof digits, "%d", data->GetPlayerCoin());
  txtCoins->text.assign(digits, static_cast<std::size_t>(length));
}
