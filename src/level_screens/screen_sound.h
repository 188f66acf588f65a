// A sound of the level screens (clicks, banners). Headless runs have no sound
// set to register the clips, so a clip nobody registered is known here with a
// short stand-in length and plays silently instead of warning.
#pragma once

namespace engine {
class Scene;
}

void PlayScreenSound(engine::Scene& scene, const char* clip);
