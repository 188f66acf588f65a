// Unscaled, untinted copies of sprite pictures written straight into the
// frame, for the software renderer: one pass a row (the opaque run copied
// as is, the rest blended) instead of SDL's up to five copies a sprite,
// whose cost is mostly per call (its queue, clipping, blitter choice).
//
// Only where the renderer draws into the surface we hold (SetFrameSurface,
// RGBA32, the pictures' own byte order) with no target texture set and no
// render scale, and only while SDL's blitter blends with our sums on this
// machine (checked once): there the pixels are SDL's to the bit. A copy
// first sends what the renderer has queued, so the order holds, and cuts
// itself to the surface, the viewport and the clip rect as SDL does.
// Nothing is allocated per copy; a Picture's spans are worked out once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

namespace platform {

class FrameCopy {
 public:
  // A picture kept for such copies: its RGBA pixels and, for each row,
  // where it has colour and the widest run inside that is all opaque.
  struct Picture {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    struct Row {
      int lo = 0, hi = 0;            // [lo, hi): clear outside
      int solidLo = 0, solidHi = 0;  // [solidLo, solidHi): opaque inside
    };
    std::vector<Row> rows;
  };
  // The picture of width x height RGBA pixels (rgba taken), spans worked
  // out; null when the size does not match the pixels.
  static std::unique_ptr<Picture> Keep(std::vector<std::uint8_t> rgba, int width, int height);

  explicit FrameCopy(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The surface the software renderer was made for, or null: every copy
  // goes through SDL. A surface not RGBA32 or that must be locked is not used.
  void SetFrameSurface(SDL_Surface* surface);
  // from (picture pixels) blended unscaled over dst (view pixels, placed
  // as SDL places a copy: cut down to whole pixels). False when it cannot
  // here (no frame, a target texture, a scale, dst's size not from's): the
  // caller copies through SDL.
  bool Copy(const Picture& picture, const SDL_Rect& from, const SDL_FRect& dst);
  // Copies written straight into the frame so far (tests, diagnostics).
  int copies() const { return copies_; }

  // Whether SDL blends an RGBA32 copy onto an RGBA32 frame with
  // BlendSameOrder's sums here: tried once on a small picture of many
  // alphas over many colours, then remembered.
  static bool BlendIsSdls();

 private:
  SDL_Renderer* renderer_;
  SDL_Surface* frame_ = nullptr;
  int copies_ = 0;
};

}  // namespace platform
