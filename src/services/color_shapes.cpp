/*
 * Stores the switch before raising OnChanged, so listeners calling IsOn read the new value.
 */
#include "services/color_shapes.h"

#include "engine/player_prefs.h"

bool ColorShapes::IsOn() { return engine::PlayerPrefs::GetInt(kKey, 0) == 1; }

void ColorShapes::SetOn(bool on) {
  engine::PlayerPrefs::SetInt(kKey, on ? 1 : 0);
  OnChanged.Raise();
}
