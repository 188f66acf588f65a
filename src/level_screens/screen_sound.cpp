/*
 * Forwards the clip name to SoundExt; the scene is unused.
 */
#include "level_screens/screen_sound.h"

#include "services/sound_ext.h"

void PlayScreenSound(engine::Scene& /*scene*/, const char* clip) { SoundExt::PlaySound(clip); }
