// The motion the front end adds to board items as it draws them, without
// moving anything in the scene:
//   - a box squashes on landing (while its "Landing" clip plays: flatter and
//     wider at first, back to square by the clip's end, standing on its base);
//   - a power-up waiting to fire breathes (a gentle pulse of its size);
//   - an item flying to its goal or sliding into a new power-up leaves a
//     short trail: ghosts of it at its last places (kSpacing apart),
//     fainter and smaller with age.
// Trails remember up to kTracked items (the oldest entry is reused past
// that) and kTrail places each; nothing is allocated after construction.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math.h"

namespace engine {
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace platform {

class MotionLook {
 public:
  static constexpr int kTracked = 96;
  static constexpr int kTrail = 5;
  static constexpr float kLandingSquash = 0.14f;  // of the height, at its flattest
  static constexpr float kPulse = 0.04f;           // of the size, either way
  static constexpr float kPulseSeconds = 1.3f;
  static constexpr float kSpacing = 0.12f;  // world units between a trail's places

  struct Shape {
    float sx = 1.0f, sy = 1.0f;
    float lift = 0.0f;  // share of the drawn height to move the centre up (keeps the base put)
  };

  void BeginFrame(double seconds, std::int64_t frame) {
    seconds_ = seconds;
    frame_ = frame;
  }
  // How the look reshapes sprite s of o this frame.
  Shape ShapeOf(const engine::GameObject& o, const engine::SpriteRenderer& s) const;
  // Whether o leaves a trail now; then out holds its last places, newest
  // first, and the count is returned. Records o's place for later frames.
  int Trail(const engine::GameObject& o, const engine::SpriteRenderer& s, std::array<engine::Vec3, kTrail>& out);
  // Records the places of the items on their way in a frame that is not
  // drawn (pictures step many frames and draw the last), so their trails
  // are there when one is.
  void Observe(const engine::Scene& scene);

 private:
  struct Track {
    const engine::GameObject* object = nullptr;
    std::int64_t frame = -1;  // last frame it was recorded
    int count = 0;
    std::array<engine::Vec3, kTrail> places{};
  };
  Track& TrackOf(const engine::GameObject& o);

  double seconds_ = 0.0;
  std::int64_t frame_ = 0;
  std::array<Track, kTracked> tracks_{};
};

}  // namespace platform
