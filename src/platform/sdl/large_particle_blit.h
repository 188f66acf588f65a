// Draws one large unturned particle as a plain copy. The software renderer
// pays 3 to 5 times more per pixel for a copy it has to scale or tint than
// for a plain one (and a turned quad costs more again), so a large particle
// is tinted and scaled here, with the nearest pixel of a big painting of
// its sprite, into a streaming texture, and that is copied unscaled with no
// colour or alpha modulation. Transparent pixels of a plain blended copy
// are nearly free there, so rings and soft glows cost about their coloured
// area.
//
// The big paintings (kMasterPixels high) are made on first use and kept;
// Prepare makes those of the usual large particles ahead of play. The
// scratch texture has the view's size, made when that size changes.
// Nothing is allocated per particle or per frame.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/sdl/art_image.h"

namespace platform {

class LargeParticleBlit {
 public:
  static constexpr int kMasterPixels = 512;  // the big paintings' height
  // Sprites painted big by Prepare: the ones particles grow large with.
  static constexpr const char* kUsual[] = {"effect_ring", "effect_glow", "effect_smoke"};

  explicit LargeParticleBlit(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~LargeParticleBlit();
  LargeParticleBlit(const LargeParticleBlit&) = delete;
  LargeParticleBlit& operator=(const LargeParticleBlit&) = delete;

  // Paints the usual sprites big and makes the scratch for a view of width x height.
  void Prepare(int width, int height);
  // Draws the sprite's painting over the rectangle (view pixels; any part
  // off the view is cut off), tinted by tint (straight alpha), adding light
  // or blending. False when it cannot (no painting of that name, no
  // texture): the caller draws the particle its own way.
  bool Draw(std::string_view sprite, const SDL_FRect& rect, SDL_Color tint, bool additive, int viewWidth,
            int viewHeight);

 private:
  // A big painting and, for each of its rows, where it has colour: from lo
  // to hi less the widest clear run inside (a ring's hole), in pixels.
  struct Painting {
    ArtImage image;
    struct Row {
      int lo = 0, hi = 0;          // [lo, hi): nothing outside
      int holeLo = 0, holeHi = 0;  // [holeLo, holeHi): nothing inside either
    };
    std::vector<Row> rows;
  };
  const Painting* Master(std::string_view sprite);
  bool EnsureScratch(int width, int height);

  SDL_Renderer* renderer_;
  std::map<std::string, Painting, std::less<>> masters_;
  SDL_Texture* scratch_ = nullptr;
  int scratchWidth_ = 0, scratchHeight_ = 0;
  std::vector<int> columns_;  // the painting's column for each column drawn
};

}  // namespace platform
