// Sprites as SDL textures, looked up by the names images and sprite renderers
// hold:
//   1. a sprite made at run time (engine::Sprite::Create, a Texture2D): its
//      texture is uploaded on first use and again whenever the Texture2D's
//      revision changes (Apply);
//   2. a drawing of SpriteArt, painted the first time it is asked for (or
//      ahead of that by WarmUp, in the frames' spare time), so start-up
//      paints nothing the first screen does not show;
//   3. otherwise a placeholder made on first use and kept: the magenta and
//      grey checker with the sprite's name written on it, logged once.
// An empty name has no texture (the caller draws a plain rectangle).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/math.h"

namespace engine {
class Texture2D;
}

namespace platform {

class TextCache;

class SpriteTextures {
 public:
  struct Source {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};                 // the part of the texture that is the sprite
    int border = 0;                  // nine-slice border in texture pixels
    engine::Vec2 size;               // world units at scale 1
    engine::Vec2 pivot{0.5f, 0.5f};  // from the lower left
    bool placeholder = false;
    bool opaque = false;             // every pixel opaque: drawn without blending unless faded
    const Source* shape = nullptr;   // the colour's symbol (MenuArt::ShapeFor), if any
  };

  SpriteTextures(SDL_Renderer* renderer, TextCache& text);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Paints every drawing now (tests and tools that want them all at once).
  void LoadAll();
  // Paints drawings not asked for yet until about budgetSeconds have gone;
  // true while some are left.
  bool WarmUp(double budgetSeconds);
  // See above; null texture only for an empty name.
  const Source& Get(std::string_view name);
  // source (from Get(name)) as painted for a copy of about pixels (the
  // copy's size on screen): a drawing is painted again at the step of
  // 2^(1/4) at or above that size (at most 2048 pixels a side) and kept, so
  // copies scale it little and with the nearest pixel (scaling with blends
  // is most of a software frame). Nine-sliced, run-time and placeholder
  // sources, and copies at their painted step, get source itself.
  // A drawing copied at the same whole-pixel size for kExactAfterFrames
  // frames running (boxes at rest on the board) is painted once more at
  // exactly that size, so its copies are not scaled at all (the quickest
  // blend of the software renderer); a few such sizes a drawing, the least
  // recently used one giving way. Sizes that change every frame (a tween)
  // keep to the steps.
  const Source& Sized(const Source& source, std::string_view name, engine::Vec2 pixels);
  // Starts a frame's copies (for the exact sizes above).
  void BeginFrame() { ++frame_; }
  static constexpr int kExactAfterFrames = 10;
  // Off: Sized hands back every source as painted first (tests compare the two).
  void SetSizedCopies(bool on) { sizedCopies_ = on; }
  bool sizedCopies() const { return sizedCopies_; }
  std::size_t placeholderCount() const { return placeholders_; }

 private:
  struct Runtime {
    std::shared_ptr<const engine::Texture2D> keep;  // so the pointer key stays this texture's
    SDL_Texture* texture = nullptr;
    std::uint32_t revision = 0;
  };

  struct Exact {
    Source source;  // painted at width x height; no texture while watched only
    int width = 0;
    int height = 0;
    std::uint64_t lastFrame = 0;
    int frames = 0;  // frames running this size was asked for
  };
  static constexpr std::size_t kExactSizes = 4;  // a drawing's exact copies at most

  SDL_Texture* Upload(const std::uint8_t* rgba, int width, int height);
  // The exact copy of source at width x height once that size has held; null before.
  const Source* ExactCopy(const Source& source, std::string_view name, int width, int height);
  static bool Opaque(const std::vector<std::uint8_t>& rgba);
  // Paints and uploads one drawing of SpriteArt; null when it has none.
  const Source* Paint(const std::string& name);
  const Source& MakePlaceholder(std::string_view name);
  SDL_Texture* RuntimeTexture(const std::shared_ptr<const engine::Texture2D>& texture);

  SDL_Renderer* renderer_;
  TextCache* text_;
  std::map<std::string, Source, std::less<>> sprites_;
  std::map<const engine::Texture2D*, Runtime> runtime_;
  std::map<const Source*, std::vector<std::pair<int, Source>>> sized_;  // by size step
  std::map<const Source*, std::vector<Exact>> exact_;
  std::uint64_t frame_ = 0;
  Source runtimeSource_;  // the answer for a runtime sprite, rewritten per call
  Source none_;
  std::size_t placeholders_ = 0;
  std::vector<std::string> unpainted_;  // drawings not painted yet, for WarmUp (back first)
  bool warmListMade_ = false;
  bool sizedCopies_ = true;
};

}  // namespace platform
