/*
 * Turns sprite names into SDL textures and keeps them, along with copies painted at the sizes the
 * screen asks for. Get tries the run-time sprites first, then the stored drawings, then paints the
 * drawing, and falls back to a placeholder. Sized and Sliced take the Source that Get returned and
 * swap it for a better fitting copy: an exact one once a size has been asked for over enough
 * consecutive frames, or for borderless drawings a step of a size ladder. With spare-time painting
 * on, missing copies are queued in wanted_ and WarmUp paints them within its time budget. The
 * frame counter frame_ decides which sizes count as steady and which exact slot may be reused.
 */
#include "platform/sdl/sprite_textures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/sprite_info.h"
#include "engine/texture_2d.h"
#include "platform/sdl/art_stretch.h"
#include "platform/sdl/menu_art.h"
#include "platform/sdl/sprite_art.h"
#include "platform/sdl/text_cache.h"

namespace platform {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, TextCache& text) : renderer_(renderer), text_(&text) {
  SDL_RendererInfo info{};
  // Pixels are kept in memory for the software renderer only. A null renderer or a failed query
  // leaves this false, and Source::picture then stays null.
  keepPictures_ = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                  (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The renderer must still exist here, because SDL frees a renderer's textures along with it. Each
// stored Source owns its own texture, while the shape pointers refer to other entries and are not
// freed through them.
SpriteTextures::~SpriteTextures() {
  for (auto& [name, d] : sprites_) {
    if (d.source.texture != nullptr) SDL_DestroyTexture(d.source.texture);
    for (auto& [step, s] : d.steps)
      if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
    for (Exact& e : d.exact)
      if (e.source.texture != nullptr) SDL_DestroyTexture(e.source.texture);
  }
  for (auto& [key, r] : runtime_)
    if (r.texture != nullptr) SDL_DestroyTexture(r.texture);
}

// SDL copies the pixels during the update, so the caller may move or free rgba afterwards. Rows
// must be tightly packed, width * 4 bytes each. A failure is logged and gives null, which callers
// have to check.
SDL_Texture* SpriteTextures::Upload(const std::uint8_t* rgba, int width, int height) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (t == nullptr) {
    engine::Log::Error("cannot make a ", width, "x", height, " texture: ", SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, rgba, width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// Looks at each fourth byte, the alpha, and stops at the first that is not 255. An empty buffer
// counts as not opaque.
bool SpriteTextures::Opaque(const std::vector<std::uint8_t>& rgba) {
  for (std::size_t k = 3; k < rgba.size(); k += 4)
    if (rgba[k] != 255) return false;
  return !rgba.empty();
}

// Finds a large rectangle of fully opaque pixels around the centre, or an empty one if the buffer
// does not match the size, the centre is not opaque or the result is too small. It is a quick
// search from the middle row, not the largest rectangle possible.
SDL_Rect SpriteTextures::OpaqueCore(const std::vector<std::uint8_t>& rgba, int width, int height) {
  constexpr int kLeast = 32 * 32;  // smaller cores are not worth the extra copies
  if (width <= 0 || height <= 0 || static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 != rgba.size())
    return {};
  const auto opaque = [&](int x, int y) {
    return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 + 3] == 255;
  };
  // Each row's opaque run through the middle column.
  const int mid = width / 2;
  SDL_Rect best{};
  // A few widths of the middle row's run, each grown up and down while the
  // rows hold it: a rounded panel keeps its full width, a disc a square.
  int l = mid, r = mid;
  const int m = height / 2;
  // Everything grows from the centre pixel, so a ring with a clear middle has no core.
  if (!opaque(mid, m)) return {};
  while (l > 0 && opaque(l - 1, m)) --l;
  while (r < width && opaque(r, m)) ++r;
  for (const float share : {1.0f, 0.85f, 0.7f}) {
    // With a run from 0 to 100, the share 0.85 gives a half of 42 and the columns 8 to 92. The
    // narrower tries can win because they reach further up and down in a round shape.
    const int half = static_cast<int>(static_cast<float>(r - l) * share) / 2;
    const int x0 = std::max(l, (l + r) / 2 - half), x1 = std::min(r, (l + r) / 2 + half);
    // A run one pixel wide gives a half of 0 and so no columns.
    if (x1 <= x0) continue;
    const auto holds = [&](int y) {
      for (int x = x0; x < x1; ++x)
        if (!opaque(x, y)) return false;
      return true;
    };
    // y1 is exclusive, like x1 and r, so the middle row alone is a height of 1.
    int y0 = m, y1 = m + 1;
    while (y0 > 0 && holds(y0 - 1)) --y0;
    while (y1 < height && holds(y1)) ++y1;
    if ((x1 - x0) * (y1 - y0) > best.w * best.h) best = {x0, y0, x1 - x0, y1 - y0};
  }
  // The limit is on area, 1024 pixels: 16 x 64 passes, while 30 x 30 gives 900 and is dropped.
  return best.w * best.h >= kLeast ? best : SDL_Rect{};
}

// Call it only for a name not yet in sprites_: the new Source is written over the entry without
// freeing an older texture. It returns null when the name has no drawing, but a failed upload
// still stores an entry, with a null texture.
const SpriteTextures::Source* SpriteTextures::Paint(const std::string& name) {
  auto image = SpriteArt::Draw(name);
  if (!image) return nullptr;
  Source s;
  s.texture = Upload(image->rgba.data(), image->width, image->height);
  s.rect = {0, 0, image->width, image->height};
  s.border = image->border;
  s.size = image->size;
  s.pivot = image->pivot;
  // Both scans must come before the pixels are moved into the kept picture below.
  s.opaque = Opaque(image->rgba);
  s.core = OpaqueCore(image->rgba, image->width, image->height);
  // Map nodes stay put: the reference holds while the symbol is painted.
  Drawing& drawing = sprites_[name];
  // Copied at its own size (a box at rest on the board), it is unscaled.
  // Large drawings (backgrounds) are mostly drawn scaled or into the still
  // pictures: keeping all of them would double the drawings' memory.
  if (keepPictures_ && s.texture != nullptr && image->width * image->height <= kKeptPixels) {
    drawing.kept = FrameCopy::Keep(std::move(image->rgba), image->width, image->height);
    s.picture = drawing.kept.get();
  }
  Source& stored = drawing.source = s;
  // A coloured sprite points at its colour's symbol (painted with it).
  if (const std::string shape = MenuArt::ShapeFor(name); !shape.empty()) {
    // Looked up first, so that several coloured sprites share one symbol and none is painted
    // twice. A symbol with no drawing leaves shape null.
    const auto it = sprites_.find(shape);
    stored.shape = it != sprites_.end() ? &it->second.source : Paint(shape);
  }
  return &stored;
}

void SpriteTextures::LoadAll() {
  // The check is made for each name as the loop reaches it, since painting a coloured sprite may
  // already have painted its symbol.
  for (const std::string& name : SpriteArt::Names())
    if (sprites_.find(name) == sprites_.end()) Paint(name);
  unpainted_.clear();
  // Marks the list as used up, so WarmUp does not take the empty list for one not yet made and
  // fill it again.
  warmListMade_ = true;
  UploadRuntime();
}

void SpriteTextures::UploadRuntime() {
  engine::RuntimeSpriteRegistry::ForEach([&](const engine::Sprite& sprite) {
    if (sprite.texture == nullptr) return;
    const auto it = runtime_.find(sprite.texture.get());
    // A missing upload, a failed one and an outdated revision all lead to a new try.
    if (it == runtime_.end() || it->second.texture == nullptr || it->second.revision != sprite.texture->revision())
      RuntimeTexture(sprite.texture);
  });
}

// Returns false once there is nothing left to paint, so the caller can go on calling it while it
// returns true.
bool SpriteTextures::WarmUp(double budgetSeconds) {
  if (unpainted_.empty() && !warmListMade_) {
    unpainted_ = SpriteArt::Names();
    // Names are taken from the back, so reversing the list paints them in their sorted order.
    std::reverse(unpainted_.begin(), unpainted_.end());
    warmListMade_ = true;
  }
  // Run-time sprites made since (a popup's backdrop, at the interface's
  // start) are uploaded before their first frame needs them: few and small.
  UploadRuntime();
  if (wanted_.size() == 0 && unpainted_.empty()) return false;
  const Uint64 start = SDL_GetPerformanceCounter();
  const double perSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto spent = [&] {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / perSecond >= budgetSeconds;
  };
  // The sizes on screen now first.
  if (wanted_.Serve([&](const Wanted& w) { PaintWanted(w); }, spent)) return true;
  while (!unpainted_.empty()) {
    const std::string name = std::move(unpainted_.back());
    unpainted_.pop_back();
    if (sprites_.find(name) == sprites_.end()) Paint(name);
    // The time is checked after painting, so a call that reaches this loop gets at least one name
    // done even with a budget of 0. One slow drawing can overrun the budget.
    if (spent()) break;
  }
  return !unpainted_.empty();
}

// Uploads again only when the revision has changed or there is no texture yet. Textures are told
// apart by address, so sprites cut from the same Texture2D share one upload.
SDL_Texture* SpriteTextures::RuntimeTexture(const std::shared_ptr<const engine::Texture2D>& texture) {
  Runtime& r = runtime_[texture.get()];
  if (r.texture != nullptr && r.revision == texture->revision()) return r.texture;
  r.keep = texture;
  r.revision = texture->revision();
  const int w = texture->width(), h = texture->height();
  if (w <= 0 || h <= 0) return nullptr;
  // Texture2D rows run from the bottom, SDL's from the top.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // Rounds to the nearest byte after clamping: 0.5 becomes 128, and 1.7 becomes 255.
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const engine::Color c = texture->GetPixel(x, h - 1 - y);
      std::uint8_t* o = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
      o[0] = byte(c.r);
      o[1] = byte(c.g);
      o[2] = byte(c.b);
      o[3] = byte(c.a);
    }
  // A pointer handed out before the revision changed is dead from here on, so callers should ask
  // again and not store it.
  if (r.texture != nullptr) SDL_DestroyTexture(r.texture);
  r.texture = Upload(rgba.data(), w, h);
  return r.texture;
}

// Only looks the name up and paints nothing; a name without an entry gives 0.
std::uint32_t SpriteTextures::RevisionOf(std::string_view name) const {
  const auto it = sprites_.find(name);
  return it != sprites_.end() ? it->second.revision : 0;
}

// For a run-time sprite the result is the shared runtimeSource_, which the next such call
// overwrites, so use or copy it before then. A run-time sprite hides a drawing of the same name.
const SpriteTextures::Source& SpriteTextures::Get(std::string_view name) {
  if (name.empty()) return none_;
  if (const engine::Sprite* sprite = engine::RuntimeSpriteRegistry::Get(name);
      sprite != nullptr && sprite->texture != nullptr) {
    runtimeSource_ = {};
    runtimeSource_.texture = RuntimeTexture(sprite->texture);
    // Needed to turn the rect over: in a texture 64 high, a sprite at y 0 and 16 high starts at
    // SDL row 48.
    const int th = sprite->texture->height();
    // Sprite rects are in texture pixels from the bottom.
    runtimeSource_.rect = {static_cast<int>(sprite->rect.x), th - static_cast<int>(sprite->rect.yMax()),
                           static_cast<int>(sprite->rect.width), static_cast<int>(sprite->rect.height)};
    // A missing or negative value falls back to 100, which also avoids dividing by zero.
    const float ppu = sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit : 100.0f;
    runtimeSource_.size = {sprite->rect.width / ppu, sprite->rect.height / ppu};
    runtimeSource_.pivot = sprite->pivot;
    // A single pixel is one flat colour, so it is read out here as well. GetPixel counts from the
    // bottom just as the sprite's rect does, hence no turning over.
    if (runtimeSource_.rect.w == 1 && runtimeSource_.rect.h == 1) {
      const engine::Color c = sprite->texture->GetPixel(static_cast<int>(sprite->rect.x), static_cast<int>(sprite->rect.y));
      const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
      runtimeSource_.solid = true;
      runtimeSource_.solidColor = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    return runtimeSource_;
  }
  if (const auto it = sprites_.find(name); it != sprites_.end()) return it->second.source;
  const std::string key(name);
  if (const Source* painted = Paint(key)) return *painted;
  return MakePlaceholder(name);
}

namespace {
// Four steps double the height, so neighbouring steps differ by a factor of about 1.19. Sized
// turns a height into a step and PaintStep turns it back, so both must use this value.
constexpr float kStepsPerOctave = 4.0f;
}  // namespace

// Gives the best copy available now for a target of that many pixels, and source itself whenever
// there is none. Negative sizes, as in mirrored drawing, count by their absolute value.
const SpriteTextures::Source& SpriteTextures::Sized(const Source& source, std::string_view name, engine::Vec2 pixels) {
  constexpr float kLargest = 2048.0f;  // pixels a side; bigger copies stretch the largest step
  if (!sizedCopies_ || source.texture == nullptr || source.placeholder || source.rect.h <= 0) return source;
  // The match is by address: source must be the very reference Get returned, as a copied Source
  // comes back unchanged.
  const auto found = sprites_.find(name);
  if (found == sprites_.end() || &found->second.source != &source) return source;  // a run-time sprite
  Drawing& drawing = found->second;
  // The software renderer copies to whole pixels, cut down.
  const int wide = static_cast<int>(std::fabs(pixels.x)), high = static_cast<int>(std::fabs(pixels.y));
  if (wide == source.rect.w && high == source.rect.h) return source;
  // Asking also counts this frame towards the exact size, so the call matters even while it
  // returns null.
  if (const Source* exact = ExactCopy(drawing, found->first, wide, high)) return *exact;
  if (source.border > 0) return source;
  const float aspect = static_cast<float>(source.rect.w) / static_cast<float>(source.rect.h);
  // The height that covers both sides, so the copy is shrunk and not enlarged: for 200 x 50 pixels
  // at aspect 2 it is 100, not 50.
  float want = std::max(std::fabs(pixels.x) / aspect, std::fabs(pixels.y));
  // Limits the longer side before rounding up to a step: at aspect 2 the height stops at 1024.
  want = std::min(want, kLargest / std::max(aspect, 1.0f));
  // Below one pixel the logarithm would be negative, or minus infinity for 0.
  if (want < 1.0f) return source;
  // A height of 100 gives log2 6.64, times 4 is 26.6, so step 27, which PaintStep paints about 108
  // pixels high.
  const int step = static_cast<int>(std::ceil(std::log2(want) * kStepsPerOctave));
  // The painted size is already that step: no second copy.
  if (static_cast<int>(std::ceil(std::log2(static_cast<float>(source.rect.h)) * kStepsPerOctave)) == step) return source;
  // The nearest larger step painted stands in while this one waits.
  const Source* larger = nullptr;
  int largerStep = 0;
  for (const auto& [k, s] : drawing.steps) {
    if (k == step) return s;
    // Smaller steps are passed over, since enlarging them would blur; source stands in if no
    // larger one exists.
    if (k > step && (larger == nullptr || k < largerStep)) larger = &s, largerStep = k;
  }
  if (paintInSpareTime_) {
    wanted_.Want({&drawing, &found->first, step, 0, 0, false, false, {}});
    return larger != nullptr ? *larger : source;
  }
  const Source* painted = PaintStep(drawing, found->first, step);
  return painted != nullptr ? *painted : source;
}

const SpriteTextures::Source* SpriteTextures::PaintStep(Drawing& drawing, const std::string& name, int step) {
  for (const auto& [k, s] : drawing.steps)
    if (k == step) return &s;  // painted since it was wanted
  const Source& source = drawing.source;
  const float height = std::exp2(static_cast<float>(step) / kStepsPerOctave);
  // The scale is relative to the painted height: step 27 of a drawing 128 high is painted at about
  // 0.84.
  auto image = SpriteArt::Draw(name, height / static_cast<float>(source.rect.h));
  ++sizedPaintings_;
  Revise(drawing);
  // Size, pivot and shape carry over from the painting. Its picture must not, as it holds pixels
  // of another size.
  Source s = source;
  s.picture = nullptr;
  if (image) {
    s.texture = Upload(image->rgba.data(), image->width, image->height);
    s.rect = {0, 0, image->width, image->height};
    s.opaque = Opaque(image->rgba);
    s.core = OpaqueCore(image->rgba, image->width, image->height);
    // A copy a fraction above the step's size is cut down to it: unscaled
    // (boxes flying at a cell's size).
    if (keepPictures_ && s.texture != nullptr && image->width * image->height <= kKeptPixels) {
      drawing.keptSteps.push_back(FrameCopy::Keep(std::move(image->rgba), image->width, image->height));
      s.picture = drawing.keptSteps.back().get();
    }
  }
  if (s.texture == nullptr || !image) return nullptr;
  // Painted within a step of the copy's size: the nearest pixel looks the
  // same as a blend and is several times quicker on the software renderer.
  SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeNearest);
  drawing.steps.emplace_back(step, s);
  return &drawing.steps.back().second;
}

// Gives one texture with the nine slices already laid out at width x height, or null while there
// is none. The caller then has to draw the slices itself from source.
const SpriteTextures::Source* SpriteTextures::Sliced(const Source& source, std::string_view name, int width,
                                                      int height, Corners corners) {
  if (!sizedCopies_ || source.texture == nullptr || source.placeholder || source.border <= 0) return nullptr;
  const auto found = sprites_.find(name);
  if (found == sprites_.end() || &found->second.source != &source) return nullptr;
  // Corners that together exceed the target would overlap, leaving no room for the middle.
  if (corners.left < 0 || corners.right < 0 || corners.top < 0 || corners.bottom < 0 ||
      corners.left + corners.right > width || corners.top + corners.bottom > height)
    return nullptr;
  return ExactCopy(found->second, found->first, width, height, &corners);
}

// Keeps a few watched sizes per drawing and paints one only after it has been asked for in enough
// consecutive frames. The name must be the key inside sprites_ and not a temporary, because a
// queued request stores its address.
const SpriteTextures::Source* SpriteTextures::ExactCopy(Drawing& drawing, const std::string& name, int width,
                                                         int height, const Corners* sliced) {
  if (width <= 0 || height <= 0 || width > 2048 || height > 2048) return nullptr;
  const Corners corners = sliced != nullptr ? *sliced : Corners{};
  // Slicing and corners are part of the match, so a stretched and a sliced copy of equal size take
  // separate slots.
  const auto same = [&](const Exact& k) {
    return k.width == width && k.height == height && k.sliced == (sliced != nullptr) && k.corners == corners;
  };
  Exact* e = nullptr;
  for (std::size_t k = 0; k < drawing.exactCount; ++k)
    if (same(drawing.exact[k])) e = &drawing.exact[k];
  if (e == nullptr) {
    if (drawing.exactCount < kExactSizes) {
      e = &drawing.exact[drawing.exactCount++];
    } else {
      // The size least recently asked for gives way, unless all were asked this frame.
      e = &*std::min_element(drawing.exact.begin(), drawing.exact.end(),
                             [](const Exact& a, const Exact& b) { return a.lastFrame < b.lastFrame; });
      // The oldest slot was asked for this frame, so all were. Reusing it would destroy a texture
      // already handed out for the current frame.
      if (e->lastFrame == frame_) return nullptr;
      if (e->source.texture != nullptr) {
        SDL_DestroyTexture(e->source.texture);
        // Noted only when a painted copy is lost; replacing a size that was merely watched costs
        // nothing and does not count as motion.
        drawing.turnedOver = frame_;
        Revise(drawing);
      }
      *e = Exact{};
    }
    e->width = width;
    e->height = height;
    e->sliced = sliced != nullptr;
    e->corners = corners;
  }
  Ask(*e);
  // Notes the slot for a later Hold, skipping an immediate repeat. The size goes along because the
  // slot may be given to another one in the meantime.
  if (recording_ != nullptr && (recording_->empty() || recording_->back().exact != e))
    recording_->push_back({e, width, height, e->sliced});
  // A finished copy is used at once, even while the drawing counts as in motion; the waits below
  // only hold back new paintings.
  if (e->source.texture != nullptr) return &e->source;
  if (e->frames < kExactAfterFrames) return nullptr;
  // Sizes that keep turning over are a drawing in motion: the steps do.
  if (drawing.turnedOver != 0 && frame_ - drawing.turnedOver < static_cast<std::uint64_t>(kSettleFrames))
    return nullptr;
  if (paintInSpareTime_) {
    wanted_.Want({&drawing, &name, 0, width, height, true, sliced != nullptr, corners});
    return nullptr;
  }
  return PaintExact(drawing, name, *e);
}

// Counts consecutive frames, with several asks in one frame counting once. Asked in frames 7, 8
// and 9 the count is 3; skipping 10 and asking in 11 starts again at 1.
void SpriteTextures::Ask(Exact& e) {
  if (e.lastFrame == frame_) return;
  e.frames = e.lastFrame + 1 == frame_ ? e.frames + 1 : 1;
  e.lastFrame = frame_;
}

// Repeats the recorded asks without a new call to Sized or Sliced, so the counts run on and the
// slots stay recent. A slot that has since changed size is left out.
void SpriteTextures::Hold(const Holds& holds) {
  for (const Held& h : holds)
    if (h.exact->width == h.width && h.exact->height == h.height && h.exact->sliced == h.sliced) Ask(*h.exact);
}

const SpriteTextures::Source* SpriteTextures::PaintExact(Drawing& drawing, const std::string& name, Exact& e) {
  // A queued request may find its copy already painted; uploading again would lose the first
  // texture.
  if (e.source.texture != nullptr) return &e.source;
  std::optional<ArtImage> image;
  if (e.sliced || drawing.source.border > 0) {
    // A nine-sliced drawing: laid out or stretched from its painting, as copies of it were.
    image = SpriteArt::Draw(name);
    if (image && image->width > 0 && image->height > 0) {
      std::vector<std::uint8_t> rgba;
      if (e.sliced) {
        rgba = NineSliced(*image, e.width, e.height, e.corners.left, e.corners.right, e.corners.top, e.corners.bottom);
      } else {
        // A bordered drawing asked for through Sized is stretched whole, corners included. Only
        // Sliced keeps the corners at a size of their own.
        rgba.assign(static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4, 0);
        StretchLinear(*image, {0, 0, image->width, image->height}, rgba, e.width, {0, 0, e.width, e.height});
      }
      // From here on the image passes for one painted at the target size, so both ways share the
      // check and upload below.
      image->rgba = std::move(rgba);
      image->width = e.width;
      image->height = e.height;
    }
  } else {
    image = SpriteArt::DrawAt(name, e.width, e.height);
  }
  ++sizedPaintings_;
  Revise(drawing);
  // A border piece is painted at the scale of its height, so its width can differ from the one
  // asked for, and the copy would not fit pixel for pixel.
  if (!image || image->width != e.width || image->height != e.height) {
    e.frames = -1000000;  // not paintable at that size: stop asking
    return nullptr;
  }
  e.source = drawing.source;
  e.source.border = 0;  // drawn whole
  e.source.texture = Upload(image->rgba.data(), image->width, image->height);
  e.source.rect = {0, 0, e.width, e.height};
  e.source.opaque = Opaque(image->rgba);
  e.source.core = OpaqueCore(image->rgba, image->width, image->height);
  e.source.picture = nullptr;
  if (keepPictures_ && e.source.texture != nullptr) {
    e.kept = FrameCopy::Keep(std::move(image->rgba), image->width, image->height);
    e.source.picture = e.kept.get();
  }
  e.paintedFrame = frame_;
  return e.source.texture != nullptr ? &e.source : nullptr;
}

// Carries out one request from the queue. A step needs no check here, since PaintStep looks for an
// existing one itself.
void SpriteTextures::PaintWanted(const Wanted& wanted) {
  if (!wanted.exact) {
    PaintStep(*wanted.drawing, *wanted.name, wanted.step);
    return;
  }
  // Only while that size is still watched: it may have given way since.
  for (std::size_t k = 0; k < wanted.drawing->exactCount; ++k) {
    Exact& e = wanted.drawing->exact[k];
    if (e.width == wanted.width && e.height == wanted.height && e.sliced == wanted.sliced &&
        e.corners == wanted.corners)
      PaintExact(*wanted.drawing, *wanted.name, e);
  }
}

// The result is stored under the name, so later calls to Get find it and the warning is logged
// once per name.
const SpriteTextures::Source& SpriteTextures::MakePlaceholder(std::string_view name) {
  engine::Log::Warning("sprite '", name, "' has no drawing yet: showing a placeholder");
  ++placeholders_;
  engine::Vec2 size = SpriteArt::kPlaceholderSize;
  if (const engine::SpriteInfo* info = engine::SpriteRegistry::Get(name); info != nullptr && info->size.x > 0.0f)
    size = info->size;
  const ArtImage image = SpriteArt::Placeholder(name, size);
  // Built as a surface because the label is blitted onto it before it becomes a texture.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  Source s;
  s.size = size;
  s.placeholder = true;
  if (surface != nullptr) {
    SDL_LockSurface(surface);
    // Copied row by row, as a surface's pitch may be wider than width * 4.
    for (int y = 0; y < image.height; ++y)
      std::copy_n(&image.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4],
                  image.width * 4, static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    SDL_UnlockSurface(surface);
    // The name, small and wrapped, so a missing picture says what it is.
    if (TTF_Font* font = text_->Font("Bold", std::max(10, image.height / 7))) {
      const std::string label(name);
      SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, label.c_str(), SDL_Color{255, 255, 255, 255},
                                                         static_cast<Uint32>(image.width - 4));
      if (text != nullptr) {
        // Centred vertically; text taller than the picture starts at the top and is cut off below.
        SDL_Rect at{2, std::max(0, (image.height - text->h) / 2), text->w, text->h};
        SDL_Rect shade{0, at.y - 1, image.width, text->h + 2};
        // SDL_FillRect writes the colour without blending, so the band replaces the checker and
        // has to be drawn before the text.
        SDL_FillRect(surface, &shade, SDL_MapRGBA(surface->format, 0, 0, 0, 200));
        SDL_BlitSurface(text, nullptr, surface, &at);
        SDL_FreeSurface(text);
      }
    }
    s.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    s.rect = {0, 0, image.width, image.height};
    SDL_FreeSurface(surface);
    if (s.texture != nullptr) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
  }
  // Stored even when the surface or texture could not be made, so users of a placeholder still
  // have to check for a null texture.
  return sprites_[std::string(name)].source = s;
}

}  // namespace platform
