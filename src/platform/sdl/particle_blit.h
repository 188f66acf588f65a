// Draws particles as plain copies, for the software renderer. There a copy
// it has to scale or tint costs 3 to 5 times more per pixel than a plain
// one, and a turned textured quad 10 times more, so each particle is turned,
// scaled (the nearest pixel of a painting of its sprite) and tinted here
// into a streaming texture, and copied from there unscaled with no colour
// or alpha modulation. Transparent pixels of a plain blended copy are
// nearly free there, so rings and soft glows cost about their coloured
// area.
//
// A run of particles goes into the texture side by side (Add), and their
// copies are sent when the run ends (Flush) or the texture is full; the
// caller flushes before drawing anything else, so the order holds.
//
// Where the renderer draws into a surface we hold (SetTarget) and no target
// texture is set, a run blends its particles straight into that surface
// instead, after sending what the renderer has queued: no texture, no copy.
// The blending is the software renderer's sums for a copy onto an RGBA32
// frame, the offscreen one (straight alpha; source-over, or a saturating
// add of colour times alpha), inside the renderer's viewport and clip rect:
// there the picture is the copies' to the bit. On ARGB8888, where SDL blends
// copies in vector code that rounds otherwise, it is within 2 levels.
//
// Paintings of each sprite, kSmallPixels to kLargePixels high by octaves (a
// particle uses the smallest at least its size, so its pixels stay near
// each other in memory), are made on first use and kept; WarmUp makes those
// of the usual particles ahead, in a frame's spare time. The texture has
// the view's size, made when that size changes (Prepare). Nothing is
// allocated per particle or per frame once they are there.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/sdl/art_image.h"
#include "platform/sdl/spare_time_queue.h"

namespace platform {

class ParticleBlit {
 public:
  static constexpr int kLargePixels = 512;
  static constexpr int kSmallPixels = 64;
  // Painted by WarmUp: the sprites of the effects' particles.
  static constexpr const char* kUsual[] = {"effect_ring",   "effect_glow",     "effect_smoke", "effect_spark",
                                           "effect_star",   "effect_shard",    "effect_crumb", "effect_leaf",
                                           "effect_thread", "effect_splinter", "effect_milk",  "effect_splash",
                                           "effect_book",   "effect_fire"};

  explicit ParticleBlit(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ParticleBlit();
  ParticleBlit(const ParticleBlit&) = delete;
  ParticleBlit& operator=(const ParticleBlit&) = delete;

  // Makes the texture for a view of width x height.
  void Prepare(int width, int height) { EnsureTexture(width, height); }
  // Paints the paintings Add wanted (see SetPaintInSpareTime), then the
  // usual sprites' not made yet, until about budgetSeconds have gone; true
  // while some are left.
  bool WarmUp(double budgetSeconds);
  // On: Add paints nothing (painting allocates); a painting not made yet is
  // kept for WarmUp and Add answers false meanwhile (the caller draws that
  // particle its own way). Off (the default, for pictures and tests): Add
  // paints when it needs to.
  void SetPaintInSpareTime(bool on) { paintInSpareTime_ = on; }
  // One particle: its sprite's painting centred at (x, y) (view pixels),
  // halfWidth x halfHeight pixels from the centre to its sides, turned by
  // degrees (clockwise on the view), tinted (straight alpha), adding light
  // or blending. Whatever falls off the view is cut off. False when it
  // cannot (no painting of that name, no texture): the caller draws it its
  // own way, after a Flush. hidden (view pixels), if given, is covered by
  // something opaque drawn next: a run straight into the frame leaves it
  // out.
  bool Add(std::string_view sprite, float x, float y, float halfWidth, float halfHeight, float degrees,
           SDL_Color tint, bool additive, int viewWidth, int viewHeight, const SDL_Rect* hidden = nullptr);
  // Sends the copies of the particles added since the last flush (ends a
  // run blended straight into the target).
  void Flush();
  // The surface the renderer was made for (SDL_CreateSoftwareRenderer), or
  // null: every run goes through the texture. A surface whose pixels are
  // not 32-bit RGBA in either byte order, or must be locked, is not used.
  // The surface must outlive this, or be taken back first.
  void SetTarget(SDL_Surface* surface);
  // Runs blended straight into the target so far (tests, diagnostics).
  int directRuns() const { return directRuns_; }

 private:
  // A painting and, for each of its rows, where it has colour: from lo to
  // hi less the widest clear run inside (a ring's hole), in pixels.
  struct Painting {
    ArtImage image;
    struct Row {
      int lo = 0, hi = 0;          // [lo, hi): nothing outside
      int holeLo = 0, holeHi = 0;  // [holeLo, holeHi): nothing inside either
    };
    std::vector<Row> rows;
  };
  static constexpr int kLevels = 4;  // kSmallPixels << (kLevels - 1) == kLargePixels
  struct Paintings {
    std::array<Painting, kLevels> levels;  // kSmallPixels high first
    std::array<bool, kLevels> tried{};     // painted, or found not paintable
    float aspect = 1.0f;                   // width over height
    bool drawable = false;                 // SpriteArt has a drawing of that name
  };
  struct Copy {
    SDL_Rect from, to;
    bool additive;
  };
  static constexpr std::size_t kMaxCopies = 512;  // a batch's copies; more flush

  // A painting Add wanted in a frame that paints nothing; the name is kept
  // here, as the caller's may not outlive the frame.
  struct Wanted {
    std::array<char, 64> name{};
    std::size_t length = 0;
    std::size_t level = 0;
    bool operator==(const Wanted&) const = default;
  };

  // The paintings of that sprite; null when it has none yet and may not be made now.
  Paintings* Find(std::string_view sprite, bool mayMake);
  void Want(std::string_view sprite, std::size_t level);
  // The painting of that level, painted now if not yet; null when there is none.
  static const Painting* Level(std::string_view sprite, Paintings& p, std::size_t level);
  bool EnsureTexture(int width, int height);
  // A run blended straight into target_ starts, if the renderer draws there
  // now: its queue sent, the view pixels it may write found. False: the
  // run goes through the texture.
  bool StartDirect(int viewWidth, int viewHeight);
  // The particle's pixels, x0..x0 + w by y0..y0 + h of the view, through
  // the writer (see the .cpp for what one offers).
  template <class Writer>
  static void Paint(const Painting& painting, float x, float y, float halfWidth, float halfHeight, float cs, float sn,
                    int x0, int y0, int w, int h, int* columns, std::vector<int>& firstOf, Writer& out);
  // Room of w x h in the locked texture; false when full.
  bool Place(int w, int h, int& x, int& y);

  SDL_Renderer* renderer_;
  std::map<std::string, Paintings, std::less<>> paintings_;  // never erased: pointers into it hold
  std::string_view lastName_;  // the key of last_ in paintings_
  Paintings* last_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  std::vector<int> columns_;  // the painting's column for each column drawn
  // For each painting column, the first column drawn from it or a later one.
  std::vector<int> firsts_ = std::vector<int>(2 * kLargePixels + 1, 0);
  // The batch: the locked texture, its shelves, the copies waiting.
  std::uint8_t* pixels_ = nullptr;
  int pitch_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::array<Copy, kMaxCopies> copies_{};
  std::size_t copyCount_ = 0;
  std::size_t warmed_ = 0;
  SpareTimeQueue<Wanted, 32> wanted_;
  bool paintInSpareTime_ = false;  // paintings of kUsual WarmUp went through, in order
  // Straight into the target: the surface, its byte order, and while a run
  // is on, where view pixel (0, 0) is on it and the view pixels it may
  // write ([clipX0, clipX1) x [clipY0, clipY1)).
  SDL_Surface* target_ = nullptr;
  bool redLow_ = false;  // red in the pixel's low byte (ABGR8888, RGBA32 here); else blue (ARGB8888)
  bool direct_ = false;
  int directRuns_ = 0;
  int originX_ = 0, originY_ = 0;
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
};

}  // namespace platform
