/*
 * Holds a picture as float colours, blends coverage into it and supplies the distance functions
 * that shapes are filled from. Pixels are stored premultiplied: Blend multiplies colour by alpha,
 * At divides it out again, and ToRgba8 reads through At, so callers give and receive straight
 * alpha. The sdf functions return a value in pixels, negative inside a shape and positive outside,
 * so shapes can be combined with min and max.
 */
#include "platform/sdl/raster.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A size below 1 becomes 1, so there is at least one pixel. The buffer is sized from the members,
// which must therefore be declared before pixels_.
Raster::Raster(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), engine::Color::clear()) {}

// The upper limit is the size itself, as for an exclusive end. A box wholly outside collapses to
// an empty one: x from -9 to -2 becomes 0 to 0.
void Raster::ClampBox(int& x0, int& y0, int& x1, int& y1) const {
  x0 = std::clamp(x0, 0, width_);
  x1 = std::clamp(x1, 0, width_);
  y0 = std::clamp(y0, 0, height_);
  y1 = std::clamp(y1, 0, height_);
}

void Raster::Blend(int x, int y, const engine::Color& color, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  engine::Color& d = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  // Source-over on premultiplied values: white at 0.5 over a clear pixel stores 0.5 in all four
  // channels, and a second time 0.75.
  const float a = engine::mathf::Clamp01(color.a * coverage);
  const float keep = 1.0f - a;
  d.r = color.r * a + d.r * keep;
  d.g = color.g * a + d.g * keep;
  d.b = color.b * a + d.b * keep;
  d.a = a + d.a * keep;
}

engine::Color Raster::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return engine::Color::clear();
  const engine::Color& p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  // A clear pixel has no colour to recover, and dividing by its alpha would be a division by zero.
  if (p.a <= 0.0f) return engine::Color::clear();
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

// Colour is scaled along with alpha because it is premultiplied; scaling alpha alone would make At
// return brighter colours.
void Raster::ScaleAlpha(float factor) {
  for (engine::Color& p : pixels_) {
    p.r *= factor;
    p.g *= factor;
    p.b *= factor;
    p.a *= factor;
  }
}

std::vector<std::uint8_t> Raster::ToRgba8() const {
  std::vector<std::uint8_t> out(pixels_.size() * 4);
  // Truncating after adding a half rounds as lround does for these values, without its cost.
  const auto byte = [](float v) { return static_cast<std::uint8_t>(engine::mathf::Clamp01(v) * 255.0f + 0.5f); };
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const engine::Color c = At(x, y);
      std::uint8_t* o = &out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
      o[0] = byte(c.r);
      o[1] = byte(c.g);
      o[2] = byte(c.b);
      o[3] = byte(c.a);
    }
  }
  return out;
}

namespace sdf {
namespace {
// std::hypot guards against overflow these pixel sizes never reach, at many times the cost.
float Length(float x, float y) { return std::sqrt(x * x + y * y); }
}  // namespace

float Circle(float x, float y, float cx, float cy, float radius) {
  return Length(x - cx, y - cy) - radius;
}

float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float radius) {
  // A radius beyond the shorter half side would turn the inner box below inside out.
  radius = std::min({radius, hw, hh});
  const float qx = std::fabs(x - cx) - (hw - radius);
  const float qy = std::fabs(y - cy) - (hh - radius);
  const float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
  // The first term measures outside the inner box, the second is negative within it. With half
  // sides of 10 and radius 2, the centre gives 0 - 8 - 2 = -10.
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Segment(float x, float y, engine::Vec2 a, engine::Vec2 b, float halfWidth) {
  const engine::Vec2 pa{x - a.x, y - a.y}, ba = b - a;
  const float len2 = ba.x * ba.x + ba.y * ba.y;
  // Clamping t to the ends makes them round; a segment of no length becomes a circle of halfWidth.
  const float t = len2 > 0.0f ? engine::mathf::Clamp01((pa.x * ba.x + pa.y * ba.y) / len2) : 0.0f;
  return Length(pa.x - ba.x * t, pa.y - ba.y * t) - halfWidth;
}

float Polygon(float x, float y, const engine::Vec2* points, int count) {
  float best = 1e30f;  // squared: one square root for the whole outline
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is included.
  for (int i = 0, j = count - 1; i < count; j = i++) {
    const engine::Vec2 a = points[j], b = points[i];
    const float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
    const float len2 = bx * bx + by * by;
    const float t = len2 > 0.0f ? engine::mathf::Clamp01((px * bx + py * by) / len2) : 0.0f;
    const float dx = px - bx * t, dy = py - by * t;
    best = std::min(best, dx * dx + dy * dy);
    // Each edge crossed to the right of the point flips inside. The first test also rules out
    // level edges, so the division is never by zero.
    if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  const float d = std::sqrt(best);
  return inside ? -d : d;
}

float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float nx = (x - cx) / rx, ny = (y - cy) / ry;
  const float k = Length(nx, ny);
  // At the centre the gradient below would divide by zero, so the depth to the nearest side is
  // returned.
  if (k <= 0.0f) return -std::min(rx, ry);
  // Scale by the gradient length so the edge stays one pixel wide.
  const float gx = nx / (k * rx), gy = ny / (k * ry);
  // An estimate, exact on the axes: with rx = 10, a point 12 to the right has k = 1.2 and gradient
  // 0.1, giving 2.
  return (k - 1.0f) / Length(gx, gy);
}

float Ring(float x, float y, float cx, float cy, float radius, float halfWidth) {
  return std::fabs(Length(x - cx, y - cy) - radius) - halfWidth;
}

float Star(float x, float y, float cx, float cy, float outer, float inner, int points) {
  // A fill asks for the same star at every pixel: its corners are kept from
  // the last call instead of costing a sine and a cosine each.
  struct Corners {
    // The negative sizes differ from those of any real star, so a thread's first call works out
    // the corners.
    float cx = 0, cy = 0, outer = -1, inner = -1;
    int points = -1;
    engine::Vec2 at[32];
  };
  thread_local Corners last;
  // Capped at 16 points to fit the 32 corners of at; outer and inner corners alternate.
  const int n = std::min(points, 16) * 2;
  if (last.cx != cx || last.cy != cy || last.outer != outer || last.inner != inner || last.points != points) {
    for (int k = 0; k < n; ++k) {
      // Starts straight up, as y points down; five points give ten corners 36 degrees apart.
      const float angle = -engine::mathf::kPi / 2.0f + engine::mathf::kPi * static_cast<float>(k) / static_cast<float>(n / 2);
      const float r = (k % 2 == 0) ? outer : inner;
      last.at[k] = {cx + r * std::cos(angle), cy + r * std::sin(angle)};
    }
    last.cx = cx, last.cy = cy, last.outer = outer, last.inner = inner, last.points = points;
  }
  return Polygon(x, y, last.at, n);
}

}  // namespace sdf

engine::Color Shade(const engine::Color& c, float amount) {
  if (amount >= 0.0f)
    return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a};
  const float k = 1.0f + amount;
  return {c.r * k, c.g * k, c.b * k, c.a};
}

// Replaces the alpha rather than multiplying it.
engine::Color WithAlpha(const engine::Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace platform
