// The lightning line of a colour disc: drawn from its object's position to an
// end point, in the colour of the disc. Taken from the effect pool; the disc
// moves the end point while the line grows.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/template_ref.h"

class RainBowLaser : public engine::Component {
 public:
  static inline const engine::TemplateRef Template = "Effects/LineRainbow";

  // One beam colour per colour index (blue, green, yellow, pink, red).
  std::array<engine::Color, 5> Colors = {engine::Color{0.2f, 0.5f, 1.0f, 1.0f}, engine::Color{0.3f, 0.85f, 0.3f, 1.0f},
                                         engine::Color{1.0f, 0.9f, 0.2f, 1.0f}, engine::Color{1.0f, 0.5f, 0.8f, 1.0f},
                                         engine::Color{1.0f, 0.25f, 0.25f, 1.0f}};

  // Sets the beam's "_MainColor" to Colors[colorIndex]; an index out of range
  // (a colourless disc) gives white.
  void SetColor(int colorIndex);
  // Also takes the beam's sparks (its "Particles" child, if any) to the head.
  void SetEnd(const engine::Vec3& end);
  const engine::Vec3& End() const { return end_; }
  const engine::Color& MainColor() const { return mainColor_; }

 protected:
  void OnEnable() override;

 private:
  engine::Vec3 end_;
  engine::Transform* head_ = nullptr;
  engine::Color mainColor_ = {1.0f, 1.0f, 1.0f, 1.0f};
};
