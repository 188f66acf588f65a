/*
 * Samples a start and a list of points into a polyline with a running arc length, then answers
 * distance queries by binary search and interpolation between the two samples around the distance.
 * samples_ and distances_ grow in step, so one index serves both. subdivisions_ ties knot numbers
 * to sample indexes and must stay the value the samples were built with.
 */
#include "engine/path.h"

#include <algorithm>

namespace engine {
namespace {

Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

}  // namespace

void Path::Build(const Vec3& start, std::span<const Vec3> points, PathType type, int subdivisions) {
  subdivisions_ = type == PathType::Linear ? 1 : std::max(1, subdivisions);
  samples_.clear();
  distances_.clear();
  samples_.push_back(start);
  distances_.push_back(0.0f);

  const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(points.size());  // knots 0..last
  // Clamping the index supplies the missing outer neighbours. With two points the knots are 0 to
  // 2: segment 0 uses 0, 0, 1, 2 and segment 1 uses 0, 1, 2, 2.
  const auto knot = [&](std::ptrdiff_t i) -> const Vec3& {
    i = std::clamp<std::ptrdiff_t>(i, 0, last);
    return i == 0 ? start : points[static_cast<std::size_t>(i - 1)];
  };
  for (std::ptrdiff_t seg = 0; seg < last; ++seg) {
    const Vec3& p0 = knot(seg - 1);
    const Vec3& p1 = knot(seg);
    const Vec3& p2 = knot(seg + 1);
    const Vec3& p3 = knot(seg + 2);
    for (int s = 1; s <= subdivisions_; ++s) {
      // The knot itself rather than the curve at t = 1, so the path hits it exactly.
      const float t = static_cast<float>(s) / static_cast<float>(subdivisions_);
      const Vec3 q = s == subdivisions_ ? p2 : CatmullRom(p0, p1, p2, p3, t);
      distances_.push_back(distances_.back() + Vec3::Distance(samples_.back(), q));
      samples_.push_back(q);
    }
  }
}

Vec3 Path::PointAtDistance(float distance) const {
  if (samples_.empty()) return Vec3::zero();
  if (distance <= 0.0f || samples_.size() == 1) return samples_.front();
  if (distance >= distances_.back()) return samples_.back();
  // First sample beyond the distance; never the first since distance > 0.
  const auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
  const std::size_t i = static_cast<std::size_t>(it - distances_.begin());
  const float piece = distances_[i] - distances_[i - 1];
  // With distances 0, 2, 6 and a query of 3, i is 2, piece is 4 and f is 0.25.
  const float f = piece > 0.0f ? (distance - distances_[i - 1]) / piece : 0.0f;
  return Vec3::Lerp(samples_[i - 1], samples_[i], f);
}

std::size_t Path::knotCount() const {
  // Each segment adds subdivisions_ samples after the start: 9 samples at 4 a segment make 8 / 4 +
  // 1 = 3 knots.
  return samples_.empty() ? 0 : (samples_.size() - 1) / static_cast<std::size_t>(subdivisions_) + 1;
}

float Path::KnotDistance(std::size_t knot) const {
  // The index is not checked: knot must be below knotCount(), which is 0 before the first Build.
  return distances_[knot * static_cast<std::size_t>(subdivisions_)];
}

}  // namespace engine
