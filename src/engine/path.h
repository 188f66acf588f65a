// A curve through a start point and a list of points, sampled into a polyline
// so it can be walked at constant speed by arc length.
//
// CatmullRom: a uniform Catmull-Rom spline that passes through every point, each
// segment cut into `subdivisions` straight pieces (at least 1); the end points
// are their own outer neighbours. Linear: straight lines, subdivisions ignored.
// Build reuses the sample storage, so rebuilding a path of the same size
// allocates nothing. An empty point list makes a path of length 0 at start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class PathType : std::uint8_t { Linear, CatmullRom };

class Path {
 public:
  void Build(const Vec3& start, std::span<const Vec3> points, PathType type, int subdivisions);

  float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
  // fraction of the arc length, clamped to [0, 1]; 0 and 1 give the end points exactly.
  Vec3 PointAt(float fraction) const { return PointAtDistance(fraction * length()); }
  Vec3 PointAtDistance(float distance) const;

  // Knot 0 is the start, knot i the (i-1)th point; each lies exactly on the path.
  std::size_t knotCount() const;
  float KnotDistance(std::size_t knot) const;

  std::size_t sampleCount() const { return samples_.size(); }
  std::size_t sampleCapacity() const { return samples_.capacity(); }

 private:
  std::vector<Vec3> samples_;
  std::vector<float> distances_;  // arc length from the start to each sample
  int subdivisions_ = 1;
};

}  // namespace engine
