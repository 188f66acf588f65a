/*
 * Switches a tab between its selected and unselected look, by swapping two objects or else by
 * toggling a mask.
 */
#include "rewards/spin_button_tab.h"

#include "engine/game_object.h"
#include "engine/rect_mask_2d.h"

void SpinButtonTab::Awake() {
  // SetOn and SetOff leave the mask alone when both looks exist.
  if (HasObjs() && Mask != nullptr) Mask->SetEnabled(false);
}

void SpinButtonTab::SetOn() {
  if (HasObjs()) {
    Objs[0]->SetActive(true);
    Objs[1]->SetActive(false);
  } else if (Mask != nullptr) {
    Mask->SetEnabled(false);
  }
}

void SpinButtonTab::SetOff() {
  if (HasObjs()) {
    Objs[1]->SetActive(true);
    Objs[0]->SetActive(false);
  } else if (Mask != nullptr) {
    Mask->SetEnabled(true);
  }
}
