// A picture drawn in memory at start-up, before it becomes a texture: shapes
// are filled from signed distances (pixels, negative inside) so every edge is
// anti-aliased over about one pixel, whatever the shape.
//
// Coordinates are pixels with y down, pixel centres at +0.5. Colours go over
// what is there (source over); the buffer is premultiplied inside and comes
// out with straight alpha, rows from the top (what SDL's RGBA32 expects).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace platform {

class Raster {
 public:
  Raster(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // distance(x, y) -> float; paint(x, y) -> engine::Color. Only pixels within
  // [x0, x1) x [y0, y1) are visited (clamped to the picture).
  template <class Distance, class Paint>
  void Fill(const Distance& distance, const Paint& paint, int x0, int y0, int x1, int y1) {
    ClampBox(x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        const float coverage = engine::mathf::Clamp01(0.5f - distance(px, py));
        if (coverage > 0.0f) Blend(x, y, paint(px, py), coverage);
      }
    }
  }
  template <class Distance, class Paint>
  void Fill(const Distance& distance, const Paint& paint) {
    Fill(distance, paint, 0, 0, width_, height_);
  }
  template <class Distance>
  void Fill(const Distance& distance, const engine::Color& color) {
    Fill(distance, [color](float, float) { return color; });
  }

  void Blend(int x, int y, const engine::Color& color, float coverage);
  // Straight-alpha colour of one pixel; clear outside.
  engine::Color At(int x, int y) const;
  // Multiplies every pixel's alpha (a whole-picture fade).
  void ScaleAlpha(float factor);

  std::vector<std::uint8_t> ToRgba8() const;

 private:
  void ClampBox(int& x0, int& y0, int& x1, int& y1) const;

  int width_;
  int height_;
  std::vector<engine::Color> pixels_;  // premultiplied
};

// Signed distances of the shapes the art is made of, in pixels.
// The raster's size as floats, for the painters' coordinates.
inline float W(const Raster& r) { return static_cast<float>(r.width()); }
inline float H(const Raster& r) { return static_cast<float>(r.height()); }

namespace sdf {

float Circle(float x, float y, float cx, float cy, float radius);
// A box of half sizes (hw, hh) around (cx, cy) with corners rounded by radius.
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float radius);
// A stroke of halfWidth around the segment a-b (round caps).
float Segment(float x, float y, engine::Vec2 a, engine::Vec2 b, float halfWidth);
// A closed polygon, either winding.
float Polygon(float x, float y, const engine::Vec2* points, int count);
// An ellipse of radii (rx, ry); close to exact near the edge, which is all
// anti-aliasing needs.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry);
// A ring between radius - halfWidth and radius + halfWidth.
float Ring(float x, float y, float cx, float cy, float radius, float halfWidth);
// A star with `points` tips on outer, notches on inner, the first tip up.
float Star(float x, float y, float cx, float cy, float outer, float inner, int points);

}  // namespace sdf

// Colour helpers for the painters.
engine::Color Shade(const engine::Color& c, float amount);  // >0 lighter, <0 darker
engine::Color WithAlpha(const engine::Color& c, float alpha);

}  // namespace platform
