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

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/math.h"
#include "engine/name_map.h"
#include "platform/sdl/frame_copy.h"
#include "platform/sdl/spare_time_queue.h"

namespace engine {
class Texture2D;
}

namespace platform {

class TextCache;

class SpriteTextures {
  struct Exact;

 public:
  struct Source {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};                 // the part of the texture that is the sprite
    int border = 0;                  // nine-slice border in texture pixels
    engine::Vec2 size;               // world units at scale 1
    engine::Vec2 pivot{0.5f, 0.5f};  // from the lower left
    bool placeholder = false;
    bool opaque = false;             // every pixel opaque: drawn without blending unless faded
    // A rectangle of rect (texture pixels) where every pixel is opaque, empty
    // when there is none worth it: an unscaled copy there needs no blending.
    SDL_Rect core{};
    const Source* shape = nullptr;   // the colour's symbol (MenuArt::ShapeFor), if any
    // One pixel of one colour (a popup's backdrop made at run time): its
    // copy is a filled rectangle of that colour, not a stretched picture.
    bool solid = false;
    SDL_Color solidColor{};
    // The texture's pixels, kept for copies written straight into the
    // frame (FrameCopy): only on the software renderer, and only for the
    // pictures copied unscaled (exact sizes and sliced layouts; drawings as
    // painted first and their steps, up to kKeptPixels); else null.
    const FrameCopy::Picture* picture = nullptr;
  };

  SpriteTextures(SDL_Renderer* renderer, TextCache& text);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Paints every drawing now (tests and tools that want them all at once),
  // and uploads the run-time sprites there are.
  void LoadAll();
  // Uploads run-time sprites not uploaded yet, paints the sizes Sized wanted
  // (see SetPaintInSpareTime), then drawings not asked for yet, until about
  // budgetSeconds have gone; true while some are left. Cheap when there is
  // nothing to do.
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
  // keep to the steps, and so does a drawing whose exact sizes turn over
  // (an idle animation breathing through more sizes than it keeps), until
  // kSettleFrames have gone without that.
  // A nine-sliced drawing copied whole (an image not drawn sliced) gets only
  // its exact size, stretched from its painting rather than painted again
  // (its corners would be painted at another scale).
  const Source& Sized(const Source& source, std::string_view name, engine::Vec2 pixels);
  // The corners of a nine-sliced layout in pixels, as a slicing copy draws them.
  struct Corners {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Corners&) const = default;
  };
  // source (a nine-sliced drawing, from Get(name)) laid out at width x height
  // with those corners, stretched from its painting by our own code, once
  // that layout has held as an exact size does (one copy instead of nine
  // stretched ones); null before that (the caller slices it itself).
  const Source* Sliced(const Source& source, std::string_view name, int width, int height, Corners corners);
  // Starts a frame's copies (for the exact sizes above).
  void BeginFrame() { ++frame_; }
  // The exact sizes a still picture was drawn with. While the picture is
  // copied in place of its items, Hold counts them as asked for, so sizes
  // drawn every frame do not push them out: a picture's sizes would
  // otherwise give way, be painted again and redraw the picture, over and
  // over, on a board at rest. Record(&holds) adds the sizes Sized and
  // Sliced are asked for to holds, until Record(nullptr).
  struct Held {
    Exact* exact;
    int width, height;
    bool sliced;
  };
  using Holds = std::vector<Held>;
  void Record(Holds* holds) { recording_ = holds; }
  void Hold(const Holds& holds);
  static constexpr int kExactAfterFrames = 10;
  static constexpr int kSettleFrames = 600;
  // On: frames never paint a size (painting allocates). Sized hands back the
  // nearest painting there is (a larger step, or the drawing as painted
  // first) and keeps the size it wanted for WarmUp, which paints those
  // first: the window calls it in each frame's spare time. Off (the
  // default, for pictures and tests): Sized paints when asked.
  void SetPaintInSpareTime(bool on) { paintInSpareTime_ = on; }
  // Sizes Sized wanted and WarmUp has not painted yet.
  std::size_t wantedCount() const { return wanted_.size(); }
  // Pictures painted by Sized or for it (steps and exact sizes), for tests and benchmarks.
  std::uint64_t sizedPaintings() const { return sizedPaintings_; }
  // Counts changes of how a drawing's copies look (a size of it painted,
  // or an exact copy given way): RevisionOf(name) for one drawing (0 for
  // none), revisions() for all. Pictures made of copies hold while these do.
  std::uint32_t RevisionOf(std::string_view name) const;
  std::uint64_t revisions() const { return revisions_; }
  // See Source::core: of a picture of width x height RGBA pixels.
  static SDL_Rect OpaqueCore(const std::vector<std::uint8_t>& rgba, int width, int height);
  // Off: Sized hands back every source as painted first (tests compare the two).
  void SetSizedCopies(bool on) { sizedCopies_ = on; }
  bool sizedCopies() const { return sizedCopies_; }
  std::size_t placeholderCount() const { return placeholders_; }

 private:
  void UploadRuntime();
  void Ask(Exact& exact);  // asked for in this frame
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
    std::uint64_t paintedFrame = 0;
    int frames = 0;  // frames running this size was asked for
    bool sliced = false;  // laid out with corners, not the whole drawing
    Corners corners;
    std::unique_ptr<FrameCopy::Picture> kept;  // source.picture's pixels, if kept
  };
  static constexpr std::size_t kExactSizes = 4;  // a drawing's exact copies at most
  // A drawing of SpriteArt (or a placeholder) and the copies painted of it.
  // Its exact sizes are watched in place, so watching allocates nothing.
  struct Drawing {
    Source source;
    std::unique_ptr<FrameCopy::Picture> kept;  // source.picture's pixels, if kept
    std::vector<std::pair<int, Source>> steps;  // by size step
    std::vector<std::unique_ptr<FrameCopy::Picture>> keptSteps;  // the steps' pictures, if kept
    std::array<Exact, kExactSizes> exact{};
    std::size_t exactCount = 0;
    std::uint64_t turnedOver = 0;  // frame a painted exact copy last gave way (0: never)
    std::uint32_t revision = 0;    // its copies' look changed: a size painted or given way
  };
  // A size Sized wanted in a frame that paints nothing.
  struct Wanted {
    Drawing* drawing = nullptr;
    const std::string* name = nullptr;  // the drawing's key in sprites_
    int step = 0;                       // a step, or (when exact) width x height
    int width = 0, height = 0;
    bool exact = false;
    bool sliced = false;
    Corners corners;
    bool operator==(const Wanted&) const = default;
  };

  SDL_Texture* Upload(const std::uint8_t* rgba, int width, int height);
  // The exact copy at width x height once that size has held; null before.
  const Source* ExactCopy(Drawing& drawing, const std::string& name, int width, int height,
                          const Corners* sliced = nullptr);
  // Paints what a Wanted asks for (Sized's own work when it paints in frames).
  const Source* PaintStep(Drawing& drawing, const std::string& name, int step);
  const Source* PaintExact(Drawing& drawing, const std::string& name, Exact& exact);
  void PaintWanted(const Wanted& wanted);
  static bool Opaque(const std::vector<std::uint8_t>& rgba);
  // Paints and uploads one drawing of SpriteArt; null when it has none.
  const Source* Paint(const std::string& name);
  const Source& MakePlaceholder(std::string_view name);
  SDL_Texture* RuntimeTexture(const std::shared_ptr<const engine::Texture2D>& texture);

  SDL_Renderer* renderer_;
  TextCache* text_;
  engine::NameMap<Drawing> sprites_;
  std::map<const engine::Texture2D*, Runtime> runtime_;
  std::uint64_t frame_ = 0;
  Holds* recording_ = nullptr;
  SpareTimeQueue<Wanted, 64> wanted_;
  std::uint64_t sizedPaintings_ = 0;
  std::uint64_t revisions_ = 0;
  void Revise(Drawing& drawing) {
    ++drawing.revision;
    ++revisions_;
  }
  bool paintInSpareTime_ = false;
  Source runtimeSource_;  // the answer for a runtime sprite, rewritten per call
  Source none_;
  std::size_t placeholders_ = 0;
  std::vector<std::string> unpainted_;  // drawings not painted yet, for WarmUp (back first)
  bool warmListMade_ = false;
  bool sizedCopies_ = true;
  bool keepPictures_ = false;  // the software renderer: see Source::picture
  static constexpr int kKeptPixels = 256 * 256;  // a drawing as painted first or a step, at most
};

}  // namespace platform
