// A sound of the level screens (clicks, banners). Headless runs have no sound
// set to register the clips, so a clip nobody registered is known here with a
// short stand-in length and plays silently instead of warning.
// Returns the voice (engine::kNoVoice when nothing plays), so a screen can stop it.
#pragma once

#include "engine/audio_backend.h"

namespace engine {
class Scene;
}

engine::VoiceId PlayScreenSound(engine::Scene& scene, const char* clip);
