// The particle looks of the board's effects. A template adds a look with
// EffectLooks::Add (one child object "Particles" with a particle system per
// emitter of the look); the look plays when the effect is spawned. Looks are
// only pictures: nothing in play reads them, and their particles draw on a
// random stream of their own.
//
// Shake: a look with a shake strength also adds an engine::ShakeImpulse, a
// push the front end turns into a brief camera offset.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/math.h"

namespace engine {
class GameObject;
}

namespace EffectLooks {

// One emitter of a look: how many, how fast, where to, how they age.
struct Emitter {
  const char* sprite = "effect_spark";
  int burst = 0;          // particles at once when the effect starts
  float burstAt = 0.0f;   // seconds after the start
  float rate = 0.0f;      // particles per second while the effect plays
  float duration = 0.6f;  // emitting time (rate only)
  bool loop = false;
  float speedMin = 0.0f, speedMax = 0.0f;
  float direction = 90.0f, spread = 360.0f;
  float radius = 0.0f;
  bool outward = false;
  float gravity = 0.0f, drag = 0.0f;
  float sizeStart = 0.3f, sizeEnd = 0.3f, sizeRandom = 0.0f;
  engine::Color colorStart{1, 1, 1, 1};
  engine::Color colorEnd{1, 1, 1, 0};
  float life = 0.5f, lifeRandom = 0.0f;
  float spin = 0.0f;  // degrees per second, either way
  bool world = false;  // trails: particles stay where they were emitted
  bool additive = false;  // light: adds to what is under it
  int order = 0;       // sorting order within the Effect layer
};

struct Shake {
  float strength = 0.0f;  // world units at the start
  float seconds = 0.0f;
  bool showOnly = false;  // see engine::ShakeImpulse
};

void Add(engine::GameObject& root, std::initializer_list<Emitter> emitters, Shake shake = {});

// Looks shared by several templates.
void BoxBurst(engine::GameObject& root, const engine::Color& color);  // a box of this colour breaking
// The look of a simple one-shot effect by its template path; false when it has none.
bool AddNamed(engine::GameObject& root, std::string_view effectPath, float seconds);

// The five box colours by colour index (0 blue .. 4 red).
engine::Color BoxColor(int colorIndex);

}  // namespace EffectLooks
