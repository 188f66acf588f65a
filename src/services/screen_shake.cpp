/*
 * Stores the switch in the player preferences, where any stored value but 1 reads as off.
 */
#include "services/screen_shake.h"

#include "engine/player_prefs.h"

bool ScreenShake::IsOn() { return engine::PlayerPrefs::GetInt(kKey, 1) == 1; }

void ScreenShake::SetOn(bool on) { engine::PlayerPrefs::SetInt(kKey, on ? 1 : 0); }
