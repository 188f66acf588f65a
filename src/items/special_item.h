// Base of the power-ups (rockets, bomb, colour discs). A power-up fires at
// most once per placement: when tapped (through Item::CheckMatches and
// ActiveSpecialItem) or when a blast destroys it (RemoveFromBoard). Taps pass
// only while nothing falls and no multi-step action runs; others are dropped,
// not queued.
//
// Power-up templates carry isBreaker and isMovable themselves, so that
// NormalItem::SpawnNextItem can place them without the item table.
#pragma once

#include "engine/game_object.h"
#include "items/item.h"

class SpecialItem : public Item {
 public:
  using Item::OnPointerClick;
  void OnPointerClick(const engine::PointerEventData& event) override;
  // Marks the power-up fired and waits a frame; the kinds fire their own sweep.
  engine::Routine SimpleActiveSpecialItem(Item* item, bool drop) override;

  // The glow behind a power-up that touches another: their tap sets off a combo.
  engine::GameObject* BackgroundEffect = nullptr;
  void ShowGlow(bool on);
  // The glow child, for the power-up templates.
  static SpecialItem& AddGlow(SpecialItem& item, engine::GameObject& root);
  bool glowing() const { return BackgroundEffect != nullptr && BackgroundEffect->activeSelf(); }

 protected:
  void OnEnable() override;
  // The blast path: the cell lets go, the power-up is no longer live and fires
  // from a routine on the board; no destroy effect of its own.
  void RemoveFromBoard() override;
  // The authored values shared by every power-up template.
  void Author(ITEM_TYPE kind, int colour);
};
