// The value a tween drives, whatever its type: a float uses x, a Vec3 x..z and
// a Color x..w as r, g, b, a.
#pragma once

#include <cmath>

#include "engine/math.h"

namespace engine {

struct TweenValue {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  static constexpr TweenValue Of(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
  static constexpr TweenValue Of(const Vec3& v) { return {v.x, v.y, v.z, 0.0f}; }
  static constexpr TweenValue Of(const Color& c) { return {c.r, c.g, c.b, c.a}; }
  constexpr Vec3 vec3() const { return {x, y, z}; }
  constexpr Color color() const { return {x, y, z, w}; }

  float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
  float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }

  static constexpr TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  // Euclidean distance over the first `components` fields.
  static float Distance(const TweenValue& a, const TweenValue& b, int components) {
    float sum = 0.0f;
    for (int i = 0; i < components; ++i) sum += (b[i] - a[i]) * (b[i] - a[i]);
    return std::sqrt(sum);
  }
};

}  // namespace engine
