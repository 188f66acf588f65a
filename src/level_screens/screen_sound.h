// A sound of the level screens (clicks, banners): a row of the sound table
// by name, played through SoundExt.
#pragma once

namespace engine {
class Scene;
}

void PlayScreenSound(engine::Scene& scene, const char* clip);
