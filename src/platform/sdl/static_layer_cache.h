// The bottom of the world kept as one picture: the camera's background, the
// Default layer and the board's Tile and Border layers (tiles and borders
// never move) drawn once into a target texture of the game area's size and
// copied with one opaque copy a frame while none of it changes.
//
// The picture starts from the opaque background, so every pixel of it is
// opaque and the copy needs no blending: the same pixels as drawing it all
// again, with no translucent edges to compose twice (the software renderer
// has no premultiplied blending).
//
// Each frame the renderer hands in a signature of everything the layer's
// drawing reads (pictures, transforms, colours, the view); Decide says:
//   Copy    the picture holds this signature: copy it;
//   Redraw  the signature has held for two frames running (a board built or
//           cleared, a tile changed, the board's scale or the window's size
//           changed): draw the layer into the picture (between BeginRedraw and
//           EndRedraw), then copy it;
//   Direct  the signature changed since the last frame (something in the
//           layer is moving or fading): draw it straight to the frame, so a
//           moving layer costs nothing extra.
// Without target textures (or switched off) the answer is always Direct.
// The renderer signs how each item's drawing is painted too (its sizes'
// revision), and signs again after a redraw that painted one (Rehold).
// While a picture is copied, the sizes it was drawn with count as drawn
// (SpriteTextures::Hold), so sizes drawn beside it do not push them out.
#pragma once

#include <cstdint>
#include <cstring>

#include <SDL.h>

#include "engine/math.h"

namespace platform {

// Folds values into a 64-bit signature (FNV-1a).
class LayerSignature {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k) hash_ = (hash_ ^ p[k]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& value) {
    Add(&value, sizeof value);
  }
  void Add(const char* text) { Add(text, std::strlen(text) + 1); }
  void Add(const engine::Vec2& v) { Add(v.x), Add(v.y); }
  void Add(const engine::Vec3& v) { Add(v.x), Add(v.y), Add(v.z); }
  void Add(const engine::Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

class StaticLayerCache {
 public:
  enum class Use : std::uint8_t { Copy, Redraw, Direct };

  // format: the frame's pixel format, so the copy is a plain copy.
  StaticLayerCache(SDL_Renderer* renderer, Uint32 format);
  ~StaticLayerCache();
  StaticLayerCache(const StaticLayerCache&) = delete;
  StaticLayerCache& operator=(const StaticLayerCache&) = delete;

  // The surface the renderer draws into when it is ours (the software
  // renderer made for it), or null. With one, the picture's pixels are read
  // back once a redraw and Copy writes them into the frame row by row: the
  // renderer's own copy of a whole frame is several times slower.
  void SetFrameSurface(SDL_Surface* surface);
  // Off: every frame draws the layer itself (tests compare the two).
  void SetEnabled(bool on);
  bool enabled() const { return enabled_; }

  // The picture's pixels are gone (the renderer lost its target textures):
  // drawn anew once the signature holds again.
  void Forget() {
    valid_ = false;
    haveLast_ = false;
    pixelsValid_ = false;
  }

  // width x height: the game area in pixels.
  Use Decide(std::uint64_t signature, int width, int height);
  // Around the layer's drawing after Redraw: the drawing goes to the picture,
  // whose pixels match the frame's game area. EndRedraw puts the frame back
  // as the target with area as its viewport. Into a frame surface of ours
  // the layer is drawn into the frame itself and its pixels kept from there
  // (the picture is then exactly what drawing it there makes).
  void BeginRedraw();
  void EndRedraw(const SDL_Rect& area);
  // Copies the picture over the whole viewport (nothing to do right after
  // a redraw into the frame itself, which the caller copies at once).
  void Copy();
  // The picture just drawn holds signature (taken again after drawing it):
  // copied while frames keep it.
  void Rehold(std::uint64_t signature) {
    held_ = signature;
    last_ = signature;
  }

  // Times the picture was drawn (tests, diagnostics).
  int redrawCount() const { return redraws_; }

 private:
  SDL_Renderer* renderer_;
  Uint32 format_;
  SDL_Texture* picture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool supported_ = false;
  bool enabled_ = true;
  bool valid_ = false;              // the picture holds held_
  std::uint64_t held_ = 0;          // the picture's signature
  std::uint64_t last_ = 0;          // the last frame's signature
  bool haveLast_ = false;
  int redraws_ = 0;
  SDL_Surface* frame_ = nullptr;
  SDL_Surface* pixels_ = nullptr;  // the picture read back, when frame_
  bool pixelsValid_ = false;
  bool inFrame_ = false;       // this redraw goes into the frame itself
  bool textureStale_ = false;  // the picture was kept from the frame: picture_ has not got it
  bool frameHolds_ = false;    // drawn into the frame just now: the next Copy has nothing to do
  // The renderer draws into frame_ now, unscaled, with a viewport of the
  // picture's size inside it (given back in view).
  bool FrameView(SDL_Rect& view) const;
};

}  // namespace platform
