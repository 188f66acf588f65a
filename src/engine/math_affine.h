// 2D affine transform with a separate depth, used to compose the hierarchy.
#pragma once

#include <cmath>

#include "engine/math.h"

namespace engine {

struct Affine2D {
  // | a c tx |
  // | b d ty |   z' = sz * z + tz
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;

  static Affine2D FromTRS(const Vec3& t, float rotationDeg, const Vec3& s) {
    const float r = rotationDeg * mathf::kDeg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, s.z, t.z};
  }

  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, sz * o.sz, sz * o.tz + tz};
  }

  Vec3 Apply(const Vec3& p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
  }

  Vec3 ApplyInverse(const Vec3& p) const {
    const float det = a * d - b * c;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    const float x = p.x - tx, y = p.y - ty;
    return {ia * x + ic * y, ib * x + id * y, sz != 0 ? (p.z - tz) / sz : 0.0f};
  }
};

}  // namespace engine
