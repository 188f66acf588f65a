/*
 * Draws a frame of a scene through SDL: world items first, then the root canvases over them. Draw
 * walks the object tree, sorts what it gathered and hands it to DrawWorld, which copies stored
 * pictures of the still items while their signatures hold and draws the rest directly. World
 * sprites and interface images share the primitives at the end, such as Quad and NineSlice. The
 * loose items and bounds_ are indexed by place in the sorted world_, so they mean nothing before
 * the sort. Whatever changes a still item's pixels must also enter its signature, or an old
 * picture stays on screen.
 */
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/mask.h"
#include "engine/particle_system.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/shake_impulse.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "engine/sprite_info.h"
#include "engine/sprite_renderer.h"
#include "engine/text.h"
#include "engine/text_renderer.h"
#include "engine/texture_2d.h"
#include "engine/transform.h"
#include "platform/sdl/sprite_art.h"
#include "platform/sdl/text_cache.h"
#include "board/item_grid.h"
#include "items/rain_bow_laser.h"
#include "services/color_shapes.h"
#include "services/screen_shake.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A point of the parallelogram LL, UL, UR, LR at fractions (u across, v up).
Vec2 At(const Vec2 c[4], float u, float v) { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; }

// The three centre anchors, and any value not listed, fall through to Center.
TextCache::Align Horizontal(engine::TextAnchor a) {
  switch (a) {
    case engine::TextAnchor::UpperLeft:
    case engine::TextAnchor::MiddleLeft:
    case engine::TextAnchor::LowerLeft: return TextCache::Align::Left;
    case engine::TextAnchor::UpperRight:
    case engine::TextAnchor::MiddleRight:
    case engine::TextAnchor::LowerRight: return TextCache::Align::Right;
    default: return TextCache::Align::Center;
  }
}

// 0 top, 1 middle, 2 bottom.
int Vertical(engine::TextAnchor a) {
  // Rests on the anchors being numbered row by row from the top, three to a row: a value of 5
  // gives 5 / 3 = 1, the middle row.
  const int k = static_cast<int>(a);
  return k / 3;
}

}  // namespace

// The sprite and text caches are kept as pointers, not copies, so both must outlive this object,
// and so must the SDL renderer.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SpriteTextures& sprites, TextCache& text, Uint32 frameFormat)
    : renderer_(renderer),
      sprites_(&sprites),
      text_(&text),
      particles_(renderer, sprites),
      staticLayer_(renderer, frameFormat),
      stillWorld_(renderer, frameFormat),
      frameCopy_(renderer) {
  // Room for a usual frame, so the lists seldom grow while drawing. These are not limits: a larger
  // scene still fits, at the price of a reallocation.
  world_.reserve(1024);
  bounds_.reserve(1024);
  bottomHolds_.reserve(1024);
  worldHolds_.reserve(1024);
  canvases_.reserve(8);
  vertices_.reserve(256);
  SDL_RendererInfo info{};
  // A failed query counts as not software. Unscaled then never reports a plain copy, and drawing
  // takes the ordinary SDL path.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Compares by content and returns the place in kSortingLayers, which is the drawing order. A name
// that is not in the table gets 0, the same as the first layer.
int SdlRenderer::SortingLayerIndex(const char* name) {
  for (int k = 0; k < static_cast<int>(std::size(kSortingLayers)); ++k)
    if (std::strcmp(name, kSortingLayers[k]) == 0) return k;
  return 0;
}

// The order here matters: view values first, then the walk that collects items and shakes, then
// the shake offset, then the sort, then the drawing. WorldToView reads the camera, the scale and
// the shake, so nothing may be placed before those are set.
void SdlRenderer::Draw(engine::Scene& scene, const GameViewport& viewport) {
  view_ = viewport;
  originX_ = static_cast<float>(view_.x);
  // The top edge of the game area measured up from the window's bottom, since engine screen y
  // grows upwards: a window 1000 high with the area starting 100 down gives 900.
  topY_ = static_cast<float>(view_.windowHeight - view_.y);
  worldDraws_ = interfaceDraws_ = 0;
  // Read once for the whole frame, so the signature and the drawing agree on whether symbols show.
  shapes_ = ColorShapes::IsOn();
  sprites_->BeginFrame();
  particles_.Prepare(view_.width, view_.height);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The bars only: the game area is filled next.
  if (view_.x > 0 || view_.y > 0 || view_.width < view_.windowWidth || view_.height < view_.windowHeight) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  const SDL_Rect area{view_.x, view_.y, view_.width, view_.height};
  // From here on coordinates count from the game area's upper left corner, which is why later
  // rectangles start at 0, 0 and not at view_.x, view_.y.
  SDL_RenderSetViewport(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  camera_ = engine::Camera::MainOf(scene);
  const Color back = camera_ != nullptr ? camera_->backgroundColor : Color{0.1f, 0.1f, 0.15f, 1.0f};
  world_.clear();
  canvases_.clear();
  canvasSequence_ = 0;
  if (camera_ != nullptr) {
    // The orthographic size is half the visible height in units: a view 1280 pixels high with size
    // 5 gives 1280 / 10 = 128 pixels a unit. The lower limit avoids a division by zero.
    pixelsPerUnit_ = static_cast<float>(view_.height) / std::max(2.0f * camera_->orthographicSize, 1e-3f);
    sequence_ = 0;
    // Cleared until the walk is done: this frame's offset is not known before CollectWorld has
    // handed its impulses to shake_.
    shakeView_ = {};
    const itemGrid* board = itemGrid::Instance();
    // Must come before the walk, because CollectWorld adds to the frame begun here.
    shake_.BeginFrame(shakeAllowed_ && ScreenShake::IsOn(), board != nullptr && board->IsFinishing());
    motion_.BeginFrame(scene.time().time, scene.time().frameCount);
    beamClock_ = scene.time().time;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) CollectWorld(*scene.GetRoot(i));
    const Vec2 shake = shake_.Offset(scene.time().unscaledTime);
    // Units to pixels, with y turned round because the view's y grows downwards.
    shakeView_ = {shake.x * pixelsPerUnit_, -shake.y * pixelsPerUnit_};
    // Layer, then order, then larger z first, so nearer items paint over farther ones. The
    // sequence number is unique, so ties keep the tree's order although std::sort is not stable.
    // DrawWorld needs this order: it takes the bottom layers to be the front of the list.
    std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;
      return a.sequence < b.sequence;
    });
    DrawWorld(back, area);
  } else {
    // Without a camera nothing can be placed in the world, so just the background and the root
    // canvases are drawn.
    FillBackground(back);
    for (std::size_t i = 0; i < scene.rootCount(); ++i) CollectCanvases(*scene.GetRoot(i));
  }
  // A lower sorting order is drawn first and so lies beneath; canvases of equal order keep the
  // order in which the walk met them.
  std::sort(canvases_.begin(), canvases_.end(), [](const CanvasItem& a, const CanvasItem& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  for (const CanvasItem& c : canvases_) DrawInterface(c.canvas->gameObject());
  // The last graphic may have left its clip set, and it would cut whatever is drawn next.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Lets the motion tracker see a frame without drawing it, through the same BeginFrame that Draw
// calls, so trails and squashes have its positions to go by.
void SdlRenderer::Observe(const engine::Scene& scene) {
  motion_.BeginFrame(scene.time().time, scene.time().frameCount);
  motion_.Observe(scene);
}

// Ignores the colour's alpha and fills the whole view. The fill still obeys the clip rectangle,
// and RedrawLoose relies on that to wipe one place and leave the rest of the picture alone.
void SdlRenderer::FillBackground(const Color& back) {
  SDL_SetRenderDrawColor(renderer_, Byte(back.r), Byte(back.g), Byte(back.b), 255);
  const SDL_Rect whole{0, 0, view_.width, view_.height};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // opaque: a plain fill
  SDL_RenderFillRect(renderer_, &whole);
  // Put back because the rest of the drawing counts on blending being the standing mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// --- still layers --------------------------------------------------------------------------

void SdlRenderer::DrawWorld(const Color& back, const SDL_Rect& area) {
  // Two pictures can stand in for drawing: one of the bottom layers, up to and including "Border",
  // and one of the whole world up to the first item that moves by itself. Each is copied, redrawn
  // or left unused according to its signature, and what lies past it is drawn item by item.
  static const int kLastBottom = SortingLayerIndex("Border");
  std::size_t bottom = 0;  // the world's items in the bottom layers
  while (bottom < world_.size() && world_[bottom].layer <= kLastBottom) ++bottom;
  // Signatures of the bottom layers (their loose items apart) and of the
  // world up to the first item that moves by itself; 0 when something in
  // them moves.
  LayerSignature sig;
  // One running signature serves both pictures. Its value is read after the bottom layers, then
  // the upper items are added, so the world's signature also changes whenever the bottom's does.
  SignView(back, sig);
  // With nothing in the bottom layers, or with something moving there, both signatures end up 0
  // and the frame is drawn directly.
  const bool bottomStill = bottom > 0 && SignBottom(bottom, sig) == bottom;
  // 0 means "no picture", so a computed signature that happens to be 0 is raised to 1.
  std::uint64_t bottomSignature = bottomStill ? std::max<std::uint64_t>(sig.value(), 1) : 0;
  // With 100 items, 60 of them in the bottom layers and a particle system at index 80, stillEnd is
  // 80: the world picture covers 0 to 79, and 80 to 99 are drawn every frame.
  const std::size_t stillEnd = bottomStill ? SignWorld(bottom, world_.size(), sig) : 0;
  // The end index is signed as well, so a picture that stops at another item is not taken for this
  // one.
  sig.Add(stillEnd);
  // If the first item above the bottom layers already moves, stillEnd equals bottom and a world
  // picture would add nothing to the bottom one.
  std::uint64_t worldSignature = stillEnd > bottom ? std::max<std::uint64_t>(sig.value(), 1) : 0;
  if (bottomStill && (loose_.count() > 0 || loose_.overflowed())) {
    // The loose items' places are drawn again over the picture, so every
    // item there must say where it paints.
    const std::size_t known = loose_.overflowed() ? 0 : BoundItems(worldSignature != 0 ? stillEnd : bottom);
    // When the loose list has overflowed, known is 0 and both pictures are given up. When bounds
    // stop between bottom and stillEnd, just the world picture is, as the bottom one can still be
    // repaired.
    if (known < stillEnd) worldSignature = 0;
    if (known < bottom) bottomSignature = 0;
  }

  using Use = StaticLayerCache::Use;
  // Asked first, because a world picture that still holds makes the bottom one needless this
  // frame.
  const Use whole = worldSignature != 0 ? stillWorld_.Decide(worldSignature, view_.width, view_.height) : Use::Direct;
  if (whole == Use::Copy) {
    stillWorld_.Copy();
    // A copied picture draws none of its sprites itself, so the list recorded when it was painted
    // is handed over in their place.
    sprites_->Hold(worldHolds_);
    ++worldDraws_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Needs bounds_ filled up to stillEnd, which BoundItems did above if there are loose items;
    // with none, this does nothing but clear the clip.
    RedrawLoose(stillEnd, back);
    // The whole world was still, so the picture also holds the board panel and nothing is left to
    // draw.
    if (stillEnd == world_.size()) return;
    // What moves by itself, and what comes after it, over the picture.
    panelDrawn_ = world_[stillEnd - 1].layer >= kTileLayer;  // the picture holds it
    DrawWorldItems(stillEnd, world_.size());
    // No item from the tile layer up came along to put the panel beneath itself, so it goes on
    // last.
    if (!panelDrawn_) DrawBoardPanel();
    return;
  }
  // The bottom picture is drawn anew, if it must be, before anything else.
  // Pictures leave the loose items out: their places are drawn again over
  // the last one copied.
  panelDrawn_ = false;
  // A size painted while a picture is drawn is in it: the signature it
  // holds is taken again after.
  const std::uint64_t revisions = sprites_->revisions();
  // Revisions are part of the signatures. If a sprite was painted during the redraw, the signature
  // taken before it would not match next frame and the picture would be drawn again for nothing.
  // With no new revision the old signature stands.
  const auto resign = [&](StaticLayerCache& picture, bool wholeWorld) {
    if (sprites_->revisions() == revisions) return;
    std::uint64_t under = 0;
    const std::uint64_t all = SignStill(back, bottom, stillEnd, under);
    picture.Rehold(wholeWorld ? all : under);
  };
  // Decided even when the world picture is to be redrawn, since the bottom picture then serves as
  // its base.
  Use under = bottomSignature != 0 ? staticLayer_.Decide(bottomSignature, view_.width, view_.height) : Use::Direct;
  // Finished before the world picture is begun, so the two redraws do not nest.
  if (under == Use::Redraw) {
    staticLayer_.BeginRedraw();
    FillBackground(back);
    bottomHolds_.clear();
    // Between this call and Record(nullptr) the sizes in use are noted in bottomHolds_, ready for
    // the frames that merely copy the picture.
    sprites_->Record(&bottomHolds_);
    // Loose items are left out, as a picture that contained them would show them at old places.
    // The panel is drawn too if a bottom layer reaches the tile layer.
    DrawWorldItems(0, bottom, true);
    sprites_->Record(nullptr);
    staticLayer_.EndRedraw(area);
    resign(staticLayer_, false);
  }
  // What follows, the copy of the bottom picture included, goes into the world picture until
  // EndRedraw.
  if (whole == Use::Redraw) stillWorld_.BeginRedraw();
  std::size_t first = 0;
  // Drawing the bottom picture may have set this. That was for the picture, and the target being
  // drawn now has no panel yet.
  panelDrawn_ = false;
  if (under != Use::Direct) {
    staticLayer_.Copy();
    // Not needed after a redraw, where drawing the items has just asked for those sizes.
    if (under == Use::Copy) sprites_->Hold(bottomHolds_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++worldDraws_;
    // The picture covers the items before bottom, so item drawing takes up from there. bottom is
    // above 0 here, as an empty bottom has no signature, so bottom - 1 below is a valid index.
    first = bottom;
    panelDrawn_ = world_[bottom - 1].layer >= kTileLayer;  // the picture holds it
  } else {
    FillBackground(back);
  }
  if (whole == Use::Redraw) {
    // The whole picture holds the bottom one's sizes too, when drawn over it.
    if (under != Use::Direct)
      worldHolds_.assign(bottomHolds_.begin(), bottomHolds_.end());
    else
      worldHolds_.clear();
    // Recording adds to the list prepared above, so later copies hold the bottom picture's sizes
    // together with the ones used here.
    sprites_->Record(&worldHolds_);
    // leaveLoose matters when there was no bottom picture to start from: first is then 0 and the
    // range takes in the loose items.
    DrawWorldItems(first, stillEnd, true);
    // A whole world at rest keeps the panel in its picture.
    if (stillEnd == world_.size() && !panelDrawn_) DrawBoardPanel();
    sprites_->Record(nullptr);
    stillWorld_.EndRedraw(area);
    // Must follow Record(nullptr) and EndRedraw, when no more sizes can be painted into this
    // picture.
    resign(stillWorld_, true);
    stillWorld_.Copy();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Done on the frame and not in the picture, so the picture stays free of loose items and can
    // be copied again next time.
    RedrawLoose(stillEnd, back);
    first = stillEnd;
  } else if (under != Use::Direct) {
    // Limited to the bottom layers: the items above them are not drawn yet and will go over the
    // repaired places.
    RedrawLoose(bottom, back);
  }
  // The rest in order. With neither picture in use first is still 0, and loose items are drawn in
  // their turn like the others.
  DrawWorldItems(first, world_.size());
  if (!panelDrawn_) DrawBoardPanel();
}

// Draws a range of the sorted list and slips the board panel in under the first item of the tile
// layer or above. panelDrawn_ carries over between calls, so the caller must set it to match what
// the target already holds.
void SdlRenderer::DrawWorldItems(std::size_t begin, std::size_t end, bool leaveLoose) {
  for (std::size_t k = begin; k < end; ++k) {
    // Checked before loose items are skipped: if the first tile is loose, the panel still gets
    // into the picture.
    if (!panelDrawn_ && world_[k].layer >= kTileLayer) panelDrawn_ = DrawBoardPanel();
    if (leaveLoose && loose_.Contains(k)) continue;
    DrawWorldItem(world_[k]);
  }
}

// Fills bounds_ for the items before end and returns how many lead the list without a gap. A
// result below end is the index of the first item that cannot say where it paints.
std::size_t SdlRenderer::BoundItems(std::size_t end) {
  // The list grows but does not shrink, so entries past end may be left over from an earlier frame
  // and must not be read.
  if (bounds_.size() < end) bounds_.resize(end);
  for (std::size_t k = 0; k < end; ++k)
    if (!ViewBounds(world_[k], bounds_[k])) return k;
  return end;
}

// Repairs a copied picture: for each loose item it clips to the item's box, fills the background
// and draws whatever of the first end items meets the box. Needs bounds_ to be filled up to end.
void SdlRenderer::RedrawLoose(std::size_t end, const Color& back) {
  // Rectangles that merely touch do not meet, and an empty one meets nothing. Hidden items have
  // empty bounds, so they drop out here.
  const auto meets = [](const SDL_FRect& a, const SDL_Rect& b) {
    return a.w > 0.0f && a.h > 0.0f && a.x < static_cast<float>(b.x + b.w) && static_cast<float>(b.x) < a.x + a.w &&
           a.y < static_cast<float>(b.y + b.h) && static_cast<float>(b.y) < a.y + a.h;
  };
  // The picture holds the panel when it holds a tile: under the first one.
  std::size_t firstTile = 0;
  while (firstTile < end && world_[firstTile].layer < kTileLayer) ++firstTile;
  SDL_FRect panel{};
  // The panel must go in at the same step as in DrawWorldItems, just before the first tile, or it
  // would cover items that belong above it.
  const bool hasPanel = firstTile < end && PanelBounds(panel);
  // Stopping at the first index not below end takes the loose indexes to be in rising order, the
  // order in which SignBottom signs them.
  for (std::size_t n = 0; n < loose_.count() && loose_[n] < end; ++n) {
    const SDL_FRect& b = bounds_[loose_[n]];
    // The box is rounded outwards and cut to the view: x 10.4 with width 20.2 ends at 30.6 and
    // gives pixels 10 to 31, so partly covered pixels are repaired too.
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x))), y0 = std::max(0, static_cast<int>(std::floor(b.y)));
    const int x1 = std::min(view_.width, static_cast<int>(std::ceil(b.x + b.w)));
    const int y1 = std::min(view_.height, static_cast<int>(std::ceil(b.y + b.h)));
    // Covers hidden loose items, whose bounds are 0 by 0, and those outside the view.
    if (x1 <= x0 || y1 <= y0) continue;
    // Everything of the picture's layers there, in order: the same pixels
    // as drawing the whole of them.
    place_ = {x0, y0, x1 - x0, y1 - y0};
    inPlace_ = true;  // interface clips stay within it
    // With inPlace_ set, no clip means the place itself, so this sets the clip to place_.
    SetClip(nullptr);
    FillBackground(back);
    for (std::size_t k = 0; k < end; ++k) {
      if (k == firstTile && hasPanel && meets(panel, place_)) DrawBoardPanel();
      if (meets(bounds_[k], place_)) DrawWorldItem(world_[k]);
    }
    // Switched off after each place, so that interface clips are not held to an old box later in
    // the frame.
    inPlace_ = false;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Takes both signatures again without touching loose_, which already says which items are loose.
// It must add the same values in the same order as DrawWorld does through SignView, SignBottom and
// SignWorld; otherwise a reheld picture would not match on the next frame.
std::uint64_t SdlRenderer::SignStill(const Color& back, std::size_t bottom, std::size_t stillEnd,
                                     std::uint64_t& bottomSignature) const {
  LayerSignature sig;
  SignView(back, sig);
  for (std::size_t k = 0; k < bottom; ++k) {
    if (loose_.Contains(k)) {
      sig.Add(k);
      continue;
    }
    LayerSignature one;
    SignWorld(k, k + 1, one);
    sig.Add(one.value());
  }
  bottomSignature = std::max<std::uint64_t>(sig.value(), 1);
  SignWorld(bottom, stillEnd, sig);
  sig.Add(stillEnd);
  return std::max<std::uint64_t>(sig.value(), 1);
}

// Signs the bottom items one by one, so that loose_ can tell which of them changed. A return value
// below bottom means the item at that index moves by itself.
std::size_t SdlRenderer::SignBottom(std::size_t bottom, LayerSignature& sig) {
  loose_.Begin();
  std::size_t k = 0;
  for (; k < bottom; ++k) {
    LayerSignature one;
    if (SignWorld(k, k + 1, one) != k + 1) break;  // moves by itself
    // A loose item adds its index alone: it can go on changing without spoiling the picture, but a
    // change in which items are loose alters the signature.
    if (loose_.Sign(k, world_[k].component, one.value()))
      sig.Add(k);
    else
      sig.Add(one.value());
  }
  // Called after an early break as well, so that Begin has its End.
  loose_.End();
  return k;
}

// What the items have in common: view size, scale, symbols, background, camera and board panel. A
// change in one of these alters the signature even when no item has changed.
void SdlRenderer::SignView(const Color& back, LayerSignature& sig) const {
  sig.Add(view_.width), sig.Add(view_.height), sig.Add(pixelsPerUnit_), sig.Add(shapes_);
  sig.Add(sprites_->sizedCopies());
  sig.Add(back);
  // Where the camera puts two points: its place and its zoom (and its shake).
  sig.Add(WorldToView({0.0f, 0.0f, 0.0f})), sig.Add(WorldToView({1.0f, 1.0f, 0.0f}));
  engine::Rect box;
  const bool panel = BoardPanel::Bounds(itemGrid::Instance(), box);
  // The flag is signed on its own because box holds nothing of use without a panel.
  sig.Add(panel);
  if (panel) sig.Add(box.x), sig.Add(box.y), sig.Add(box.width), sig.Add(box.height);
}

// Returns false when a playing particle system is found, which makes the canvas count as moving.
// Inactive objects and nested canvases with their own sorting add nothing, just as DrawInterface
// draws nothing for them.
bool SdlRenderer::SignInterface(const engine::GameObject& o, const engine::GameObject* layered, LayerSignature& sig) const {
  // The same walk as DrawInterface, over what it reads.
  if (!o.activeInHierarchy()) return true;
  if (&o != layered)
    if (const auto* c = CanvasOf(o); c != nullptr && c->overrideSorting && !c->isRootCanvas())
      return true;
  if (const engine::Mask* mask = o.GetComponent<engine::Mask>(); mask != nullptr && mask->isActiveAndEnabled())
    sig.Add(mask->showMaskGraphic);
  for (const auto& c : o.components()) {
    if (!c->isActiveAndEnabled()) continue;
    const engine::Graphic* g = nullptr;
    if (const auto* image = dynamic_cast<const engine::Image*>(c.get())) {
      g = image;
      sig.Add(image->sprite.c_str()), sig.Add(image->type), sig.Add(image->fillMethod), sig.Add(image->fillOrigin);
      sig.Add(image->fillClockwise), sig.Add(image->preserveAspect), sig.Add(image->fillAmount());
      // A sprite painted again under the same name has to change the signature too, and the name
      // alone would not show it.
      sig.Add(sprites_->RevisionOf(image->sprite));
      if (!image->sprite.empty())
        if (const engine::Sprite* runtime = engine::RuntimeSpriteRegistry::Get(image->sprite);
            runtime != nullptr && runtime->texture != nullptr)
          sig.Add(runtime->texture.get()), sig.Add(runtime->texture->revision());
    } else if (const auto* text = dynamic_cast<const engine::Text*>(c.get())) {
      g = text;
      sig.Add(text->text.c_str()), sig.Add(text->font.c_str()), sig.Add(text->fontSize), sig.Add(text->alignment);
    } else if (const auto* p = dynamic_cast<const engine::ParticleSystem*>(c.get()); p != nullptr && p->isPlaying()) {
      return false;  // moves by itself
    }
    if (g == nullptr) continue;
    sig.Add(g), sig.Add(g->effectiveColor());
    if (const engine::RectTransform* rt = g->rectTransform()) {
      // The four corners catch moves, turns and resizing of the graphic or its parents. The scale
      // is added apart because slice borders and font sizes are worked out from it.
      for (const Vec3& corner : rt->GetWorldCorners()) sig.Add(corner);
      sig.Add(rt->transform().lossyScale());
    }
    engine::Rect clip;
    const bool clipped = g->GetClipRect(clip);
    // Signing the flag first keeps "not clipped" apart from a clip whose numbers happen to be
    // zero.
    sig.Add(clipped);
    if (clipped) sig.Add(clip.x), sig.Add(clip.y), sig.Add(clip.width), sig.Add(clip.height);
  }
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (!SignInterface(*o.GetChild(i), layered, sig)) return false;
  return true;
}

// Adds the items from begin on and returns the index of the first one that moves by itself, or end
// if all are still. SignBottom calls it for one item at a time, DrawWorld for a whole range.
std::size_t SdlRenderer::SignWorld(std::size_t begin, std::size_t end, LayerSignature& sig) const {
  for (std::size_t k = begin; k < end; ++k) {
    const WorldItem& item = world_[k];
    if (item.kind == Kind::Text || item.kind == Kind::Particles) return k;  // moves by itself
    // The component's address stands for the item, so two objects that look alike but change
    // places in the order give another signature.
    sig.Add(item.component), sig.Add(item.kind);
    if (item.kind == Kind::Canvas) {
      const engine::GameObject& canvas = item.component->gameObject();
      // The canvas is passed as layered too, or the walk would skip it as a canvas that is drawn
      // elsewhere.
      if (!SignInterface(canvas, &canvas, sig)) return k;
      continue;
    }
    const std::string* name = nullptr;
    Color color;
    if (item.kind == Kind::Sprite) {
      // The casts here and in the drawing code are unchecked: they rest on CollectWorld having
      // paired each kind with the matching component.
      const auto& s = static_cast<const engine::SpriteRenderer&>(*item.component);
      name = &s.sprite;
      color = s.color;
      sig.Add(s.size), sig.Add(s.flipX), sig.Add(s.flipY);
      // The drawn motion: a landing squash or a breathing power-up changes the picture.
      const MotionLook::Shape look = motion_.ShapeOf(s.gameObject(), s);
      sig.Add(look.sx), sig.Add(look.sy), sig.Add(look.lift);
      if (s.gameObject().GetComponent<RainBowLaser>() != nullptr) return k;  // a beam flickers
    } else {
      const auto& a = static_cast<const engine::SkeletonAnimation&>(*item.component);
      name = &a.skeletonDataName();
      color = a.color;
      sig.Add(a.flipX), sig.Add(a.flipY);
    }
    sig.Add(color);
    // The colour has been signed by now, so an item fading in from alpha 0 is still noticed.
    if (color.a <= 0.0f) continue;  // not drawn: where it is does not matter
    const engine::Transform& t = item.component->transform();
    sig.Add(t.position()), sig.Add(t.lossyScale()), sig.Add(t.rotationZ());
    sig.Add(name->c_str()), sig.Add(sprites_->RevisionOf(*name));
    // A picture made at run time changes under its name.
    if (const engine::Sprite* runtime = engine::RuntimeSpriteRegistry::Get(*name);
        runtime != nullptr && runtime->texture != nullptr)
      sig.Add(runtime->texture.get()), sig.Add(runtime->texture->revision());
  }
  return end;
}

// --- world ---------------------------------------------------------------------------------

engine::Canvas* SdlRenderer::CanvasOf(const engine::GameObject& o) const {
  for (const auto& c : o.components())
    if (roles_.Of(*c) == ComponentRoles::Role::Canvas) return static_cast<engine::Canvas*>(c.get());
  return nullptr;
}

// Sorts an object and its children into draw items, shake impulses and canvases. The walk goes
// depth first and numbers the items as it meets them, so on a tie a parent is drawn before its
// children.
void SdlRenderer::CollectWorld(const engine::GameObject& o) {
  using Role = ComponentRoles::Role;
  if (!o.activeInHierarchy()) return;
  if (engine::Canvas* c = CanvasOf(o); c != nullptr) {
    // Nested canvases that set their own sorting take part in the world's order, so they are
    // picked out before the tree is left to the interface pass.
    CollectLayeredCanvases(o);  // an interface tree: not world objects
    // What CollectCanvases does from here.
    if (c->isActiveAndEnabled() && c->isRootCanvas())
      canvases_.push_back({c->sortingOrder, canvasSequence_++, c});
    else
      for (std::size_t i = 0; i < o.childCount(); ++i) CollectCanvases(*o.GetChild(i));
    return;
  }
  const float z = o.transform().position().z;
  for (const auto& c : o.components()) {
    if (!c->isActiveAndEnabled()) continue;
    const engine::Component* comp = c.get();
    switch (roles_.Of(*comp)) {
      case Role::Sprite:
        // Items with nothing to show are left out here, so they cost no sorting, signing or
        // drawing; the cases below do likewise for empty texts and particle systems without
        // particles.
        if (const auto* s = static_cast<const engine::SpriteRenderer*>(comp); !s->sprite.empty())
          world_.push_back({SortingLayerIndex(s->sortingLayerName.c_str()), s->sortingOrder, z, sequence_++, Kind::Sprite, comp});
        break;
      case Role::Text:
        if (const auto* t = static_cast<const engine::TextRenderer*>(comp); !t->text.empty())
          world_.push_back({SortingLayerIndex(t->sortingLayerName.c_str()), t->sortingOrder, z, sequence_++, Kind::Text, comp});
        break;
      case Role::Particles:
        if (const auto* p = static_cast<const engine::ParticleSystem*>(comp); p->particleCount() > 0)
          world_.push_back({SortingLayerIndex(p->sortingLayerName.c_str()), p->sortingOrder, z, sequence_++, Kind::Particles, comp});
        break;
      case Role::Shake:
        // A shake makes no draw item. It goes into the offset that Draw takes after the walk.
        shake_.Add(*static_cast<const engine::ShakeImpulse*>(comp));
        break;
      case Role::Skeleton:
        if (const auto* k = static_cast<const engine::SkeletonAnimation*>(comp); !k->skeletonDataName().empty())
          world_.push_back({SortingLayerIndex(k->sortingLayerName.c_str()), k->sortingOrder, z, sequence_++, Kind::Skeleton, comp});
        break;
      case Role::Canvas:
      case Role::None:
        break;
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) CollectWorld(*o.GetChild(i));
}

// Looks at the children and not at o itself, and goes on below a canvas it has found, so a sorting
// canvas inside another gets an item of its own. z is 0 for them: layer, order and sequence
// decide.
void SdlRenderer::CollectLayeredCanvases(const engine::GameObject& o) {
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    const engine::GameObject& child = *o.GetChild(i);
    if (!child.activeInHierarchy()) continue;
    const auto* c = CanvasOf(child);
    if (c != nullptr && c->isActiveAndEnabled() && c->overrideSorting)
      world_.push_back(
          {SortingLayerIndex(c->sortingLayerName.c_str()), c->sortingOrder, 0.0f, sequence_++, Kind::Canvas, c});
    CollectLayeredCanvases(child);
  }
}

// The shake is added here, so sprites, texts, beams and the panel shift together; interface code
// uses ScreenToView alone and stays steady.
Vec2 SdlRenderer::WorldToView(const Vec3& world) const {
  const Vec3 s = camera_->WorldToScreenPoint(world);
  return ScreenToView(s.x, s.y) + shakeView_;
}

// Works out where a sprite lands without drawing it, for both DrawWorldSprite and ViewBounds, so
// that the boxes fit what is painted. Returns false when there is no texture or no area.
bool SdlRenderer::PlaceWorldSprite(const engine::GameObject& o, const char* sprite, Vec2 size, bool flipX, bool flipY,
                                   const engine::SpriteRenderer* renderer, Placed& out) {
  const SpriteTextures::Source& base = sprites_->Get(sprite);
  if (base.texture == nullptr) return false;
  Vec2 pivot = base.pivot;
  if (const engine::SpriteInfo* info = engine::SpriteRegistry::Get(sprite)) {
    pivot = info->pivot;
    // The size comes from the caller, else from the registry, else from the picture itself. The
    // fallback needs both sides to be unset; one positive side is enough to keep the caller's
    // size.
    if (size.x <= 0.0f && size.y <= 0.0f) size = info->size;
  }
  if (size.x <= 0.0f && size.y <= 0.0f) size = base.size;
  const engine::Transform& t = o.transform();
  const Vec3 scale = t.lossyScale();
  MotionLook::Shape look;
  if (renderer != nullptr) look = motion_.ShapeOf(o, *renderer);
  // Scale signs are dropped because SDL needs positive sizes; they come back below as flips.
  const float w = size.x * std::fabs(scale.x) * look.sx, h = size.y * std::fabs(scale.y) * look.sy;
  if (w <= 0.0f || h <= 0.0f) return false;
  const float angle = t.rotationZ();
  const float rad = angle * engine::mathf::kDeg2Rad;
  // The pivot sits at the object's position; the quad's centre is off it.
  const float ox = (0.5f - pivot.x) * w, oy = (0.5f - pivot.y + look.lift) * h;
  const Vec3 centre = t.position() + Vec3{ox * std::cos(rad) - oy * std::sin(rad), ox * std::sin(rad) + oy * std::cos(rad), 0.0f};
  int flip = SDL_FLIP_NONE;
  // A negative scale and a flip cancel each other, so the picture is mirrored when exactly one of
  // them holds.
  if ((scale.x < 0.0f) != flipX) flip |= SDL_FLIP_HORIZONTAL;
  if ((scale.y < 0.0f) != flipY) flip |= SDL_FLIP_VERTICAL;
  // The angle stays in the world's sense, counter-clockwise; whoever draws must negate it, as SDL
  // turns clockwise.
  out = {&base, WorldToView(centre), {w * pixelsPerUnit_, h * pixelsPerUnit_}, angle, static_cast<SDL_RendererFlip>(flip)};
  return true;
}

// Picks the painted size that fits the pixels on screen, then draws the trail and after it the
// sprite, so the ghosts lie behind. Without a renderer, as for skeletons, there is neither trail
// nor squash.
void SdlRenderer::DrawWorldSprite(const engine::GameObject& o, const char* sprite, Vec2 size, Color color, bool flipX,
                                  bool flipY, const engine::SpriteRenderer* renderer) {
  if (color.a <= 0.0f) return;  // hidden: not even looked up
  Placed p;
  if (!PlaceWorldSprite(o, sprite, size, flipX, flipY, renderer, p)) return;
  const SpriteTextures::Source& sized = sprites_->Sized(*p.base, sprite, p.pixels);
  if (renderer != nullptr) {
    // A ghost's pixels under the sprite's opaque body are painted over at once.
    SDL_Rect cover{};
    const bool covers = p.angle == 0.0f && p.flip == SDL_FLIP_NONE &&
                        OpaqueCover(sized, {p.at.x - p.pixels.x * 0.5f, p.at.y - p.pixels.y * 0.5f, p.pixels.x, p.pixels.y},
                                    color, cover);
    // The covered area is passed on for an upright, unflipped sprite with an opaque core at its
    // own size; otherwise the ghosts are drawn in full.
    Trail(o, *renderer, sprite, p.pixels, -p.angle, color, covers ? &cover : nullptr);
  }
  Quad(sized, p.at, p.pixels, -p.angle, p.flip, color);
  ++worldDraws_;
}

// Returns false when an item cannot say where it paints. A hidden or unplaceable item returns true
// with an empty box, meaning that it paints nothing.
bool SdlRenderer::ViewBounds(const WorldItem& item, SDL_FRect& out) {
  const engine::GameObject& o = item.component->gameObject();
  Placed p;
  bool placed = false;
  out = {};  // nothing drawn, unless placed below
  if (item.kind == Kind::Sprite) {
    const auto& s = static_cast<const engine::SpriteRenderer&>(*item.component);
    if (s.color.a <= 0.0f) return true;
    placed = PlaceWorldSprite(o, s.sprite.c_str(), s.size, s.flipX, s.flipY, &s, p);
  } else if (item.kind == Kind::Skeleton) {
    const auto& k = static_cast<const engine::SkeletonAnimation&>(*item.component);
    if (k.color.a <= 0.0f) return true;
    placed = PlaceWorldSprite(o, k.skeletonDataName().c_str(), {}, k.flipX, k.flipY, nullptr, p);
  } else if (item.kind == Kind::Canvas) {
    out = {0.0f, 0.0f, static_cast<float>(view_.width), static_cast<float>(view_.height)};  // anywhere
    return true;
  } else {
    return false;  // texts and particles move by themselves
  }
  if (!placed) return true;
  // The turned quad's box, a pixel wider each way for the copies' rounding.
  const float rad = p.angle * engine::mathf::kDeg2Rad;
  const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
  // A 100 by 50 quad turned by 90 degrees has c = 0 and s = 1, so hx = 25 + 1 and hy = 50 + 1: the
  // box is 52 wide and 102 high.
  const float hx = 0.5f * (p.pixels.x * c + p.pixels.y * s) + 1.0f, hy = 0.5f * (p.pixels.x * s + p.pixels.y * c) + 1.0f;
  out = {p.at.x - hx, p.at.y - hy, 2.0f * hx, 2.0f * hy};
  return true;
}

// Passes the upper left and lower right corners of the board's box in view pixels: yMax is the top
// in the world but the smaller y in the view. Returns false when the board has no box to give.
bool SdlRenderer::PanelPieces(std::array<BoardPanel::Piece, 2>& out) const {
  engine::Rect box;
  if (!BoardPanel::Bounds(itemGrid::Instance(), box)) return false;
  out = BoardPanel::Pieces(WorldToView({box.x, box.yMax(), 0.0f}), WorldToView({box.xMax(), box.y, 0.0f}),
                           pixelsPerUnit_);
  return true;
}

// The smallest box round the pieces, a pixel wider on each side because NineSlice rounds its edges
// to whole pixels.
bool SdlRenderer::PanelBounds(SDL_FRect& out) const {
  std::array<BoardPanel::Piece, 2> pieces;
  if (!PanelPieces(pieces)) return false;
  bool any = false;
  for (const BoardPanel::Piece& piece : pieces) {
    const SDL_FRect& d = piece.dst;
    if (!any) {
      out = d;
      any = true;
      continue;
    }
    const float x0 = std::min(out.x, d.x), y0 = std::min(out.y, d.y);
    const float x1 = std::max(out.x + out.w, d.x + d.w), y1 = std::max(out.y + out.h, d.y + d.h);
    out = {x0, y0, x1 - x0, y1 - y0};
  }
  out = {out.x - 1.0f, out.y - 1.0f, out.w + 2.0f, out.h + 2.0f};
  return any;
}

void SdlRenderer::DrawWorldItem(const WorldItem& item) {
  const engine::GameObject& o = item.component->gameObject();
  switch (item.kind) {
    case Kind::Sprite: {
      const auto& s = static_cast<const engine::SpriteRenderer&>(*item.component);
      // The beam goes first, so the sprite at its start is painted over it.
      if (const auto* beam = o.GetComponent<RainBowLaser>()) DrawBeam(o, *beam, s.color);
      DrawWorldSprite(o, s.sprite.c_str(), s.size, s.color, s.flipX, s.flipY, &s);
      break;
    }
    case Kind::Skeleton: {
      const auto& k = static_cast<const engine::SkeletonAnimation&>(*item.component);
      // Drawn as a still picture named after the skeleton data. The empty size makes
      // PlaceWorldSprite look the size up.
      DrawWorldSprite(o, k.skeletonDataName().c_str(), {}, k.color, k.flipX, k.flipY);
      break;
    }
    case Kind::Text: {
      const auto& t = static_cast<const engine::TextRenderer&>(*item.component);
      // Font sizes count hundredths of a unit: size 50 at scale 1 and 128 pixels a unit gives 64
      // pixels.
      const float px = t.fontSize / 100.0f * std::fabs(o.transform().lossyScale().y) * pixelsPerUnit_;
      const TextCache::Texture tex = text_->Get(t.text, t.font, static_cast<int>(std::lround(px)), 0, true);
      if (tex.texture == nullptr) break;
      const Vec2 at = WorldToView(o.transform().position());
      // Centred unless one of the two lines below moves it; in height the text is always centred
      // on the object.
      float x = at.x - static_cast<float>(tex.width) * 0.5f;
      if (t.alignment == engine::TextAlignment::Left) x = at.x;
      if (t.alignment == engine::TextAlignment::Right) x = at.x - static_cast<float>(tex.width);
      const SDL_FRect dst{x, at.y - static_cast<float>(tex.height) * 0.5f, static_cast<float>(tex.width),
                          static_cast<float>(tex.height)};
      Tint(tex.texture, t.color);
      SDL_RenderCopyF(renderer_, tex.texture, nullptr, &dst);
      ++worldDraws_;
      break;
    }
    case Kind::Particles: {
      const auto& p = static_cast<const engine::ParticleSystem&>(*item.component);
      ParticlePass::ViewMap map{camera_, originX_, topY_, pixelsPerUnit_, shakeView_, 1.0f, view_.width, view_.height};
      if (particles_.Draw(p, map) > 0) ++worldDraws_;
      break;
    }
    case Kind::Canvas:
      // Passing the canvas as layered keeps DrawInterface from skipping it as one drawn among the
      // world.
      DrawInterface(o, &o);
      break;
  }
}

// Returns true even when there is no panel, so panelDrawn_ is set and the same pass does not try
// again at each tile.
bool SdlRenderer::DrawBoardPanel() {
  std::array<BoardPanel::Piece, 2> pieces;
  if (!PanelPieces(pieces)) return true;
  for (const BoardPanel::Piece& piece : pieces) {
    const SpriteTextures::Source& src = sprites_->Get(piece.sprite);
    if (src.texture != nullptr && piece.dst.w > 0.0f && piece.dst.h > 0.0f)
      NineSlice(src, piece.sprite, piece.dst, piece.border, Color::white());
  }
  return true;
}

// The colour disc's beam: a coloured bar of light from the disc to the beam's
// end with a white core, flickering in width.
void SdlRenderer::DrawBeam(const engine::GameObject& o, const RainBowLaser& beam, Color color) {
  const Vec2 from = WorldToView(o.transform().position()), to = WorldToView(beam.End());
  const Vec2 along = to - from;
  const float length = along.Length();
  // The length is in pixels; a beam shorter than one has no direction worth drawing.
  if (length < 1.0f || color.a <= 0.0f) return;
  const SpriteTextures::Source& src = sprites_->Get("effect_beam");
  // Measured in view coordinates, where y grows downwards, so it is already clockwise and goes to
  // Quad without a change of sign.
  const float angle = std::atan2(along.y, along.x) * engine::mathf::kRad2Deg;
  // The width swings between 0.75 and 1.25 of its usual value. The length shifts the phase, so
  // beams of different lengths do not flicker in step.
  const float flicker = 1.0f + 0.25f * std::sin(static_cast<float>(beamClock_) * 47.0f + length * 0.05f);
  const Vec2 centre = from + along * 0.5f;
  Quad(src, centre, {length, kBeamWidth * flicker * pixelsPerUnit_}, angle, SDL_FLIP_NONE, color);
  // The core is 35% as wide and shares the flicker, so it stays in proportion; it is drawn second
  // to lie on top.
  Quad(src, centre, {length, kBeamWidth * 0.35f * flicker * pixelsPerUnit_}, angle, SDL_FLIP_NONE,
       {1.0f, 1.0f, 1.0f, color.a});
  ++worldDraws_;
}

// Ghosts of a moving item at its last places, behind it: fainter and smaller with age.
void SdlRenderer::Trail(const engine::GameObject& o, const engine::SpriteRenderer& s, const char* sprite, Vec2 pixels,
                        float angle, Color color, const SDL_Rect* cover) {
  std::array<Vec3, MotionLook::kTrail> places;
  const int n = motion_.Trail(o, s, places);
  // Nothing recorded for this item, so the sized lookup is spared.
  if (n == 0) return;
  const SpriteTextures::Source& src = sprites_->Sized(sprites_->Get(sprite), sprite, pixels);
  const Vec2 now = WorldToView(o.transform().position());
  // Faded, shrunk and turned copies are the software renderer's slowest, and
  // a board flying to its goals draws hundreds: they go as particles do
  // (without the colour's symbol, which a fading ghost does not need).
  const bool copies = !(shapes_ && src.shape != nullptr);
  bool copied = false;
  // From the oldest place to the newest, so fresher ghosts lie over fainter ones.
  for (int k = n - 1; k >= 0; --k) {
    const Vec2 at = WorldToView(places[static_cast<std::size_t>(k)]);
    // Measured in view pixels from the item's present place, so the shake, which moves both points
    // alike, does not bring out a trail.
    if ((at - now).Length() < 2.0f) continue;  // standing still: no trail
    // Runs from just above 0 to just below 1. At age 0.5 a ghost has 0.5 * 0.5 = 0.25 of the
    // item's alpha and 1 - 0.175 = 0.825 of its size.
    const float age = static_cast<float>(k + 1) / static_cast<float>(MotionLook::kTrail + 1);
    Color ghost = color;
    ghost.a *= 0.5f * (1.0f - age);
    const Vec2 size = pixels * (1.0f - 0.35f * age);
    // Takes half sizes and the world's sense of turning, hence the angle negated back. When it
    // returns false, this ghost is drawn as a quad instead.
    if (copies && particles_.Copy(sprite, at.x, at.y, size.x * 0.5f, size.y * 0.5f, -angle,
                                  {Byte(ghost.r), Byte(ghost.g), Byte(ghost.b), Byte(ghost.a)}, view_.width,
                                  view_.height, cover)) {
      copied = true;
      continue;
    }
    // Copies made so far are older ghosts, so they must be flushed before the quad goes over them.
    if (copied) particles_.Flush();
    copied = false;
    Quad(src, at, size, angle, SDL_FLIP_NONE, ghost);
  }
  // The caller draws the sprite itself next, and the ghosts have to be down before it.
  if (copied) particles_.Flush();
}

// --- interface -------------------------------------------------------------------------------

void SdlRenderer::CollectCanvases(engine::GameObject& o) {
  // Finds the outermost enabled root canvases. An object whose canvas is disabled or not a root is
  // searched further.
  if (!o.activeInHierarchy()) return;
  if (engine::Canvas* c = CanvasOf(o); c != nullptr && c->isActiveAndEnabled() && c->isRootCanvas()) {
    canvases_.push_back({c->sortingOrder, canvasSequence_++, c});
    return;  // canvases inside it are part of its tree
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) CollectCanvases(*o.GetChild(i));
}

// Draws an object's own graphics and then its children, so children lie on top. layered names the
// sorting canvas being drawn as a world item; it is handed down so that other sorting canvases are
// still skipped.
void SdlRenderer::DrawInterface(const engine::GameObject& o, const engine::GameObject* layered) {
  if (!o.activeInHierarchy()) return;
  if (&o != layered)
    if (const auto* c = CanvasOf(o); c != nullptr && c->overrideSorting && !c->isRootCanvas())
      return;  // drawn among the world
  const engine::Mask* mask = o.GetComponent<engine::Mask>();
  // A mask that hides its graphic silences the components on its own object alone; the children
  // are drawn all the same.
  const bool hideOwnGraphic = mask != nullptr && mask->isActiveAndEnabled() && !mask->showMaskGraphic;
  if (!hideOwnGraphic) {
    for (const auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (const auto* image = dynamic_cast<const engine::Image*>(c.get()))
        DrawImage(*image);
      else if (const auto* text = dynamic_cast<const engine::Text*>(c.get()))
        DrawText(*text);
      else if (const auto* p = dynamic_cast<const engine::ParticleSystem*>(c.get()); p != nullptr && p->particleCount() > 0)
        InterfaceSparks(*p);
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) DrawInterface(*o.GetChild(i), layered);
}

// Runs without a camera: the scale is 1 and there is no shake, and the canvas group's alpha fades
// the particles. Graphic clips do not apply here, so a clip left by an earlier graphic is lifted
// first.
void SdlRenderer::InterfaceSparks(const engine::ParticleSystem& p) {
  SetClip(nullptr);
  // Positions are screen pixels under a canvas.
  const ParticlePass::ViewMap map{nullptr, originX_, topY_, 1.0f, {}, engine::CanvasGroup::AlphaAt(p.gameObject()),
                                  view_.width, view_.height};
  if (particles_.Draw(p, map) > 0) ++interfaceDraws_;
}

// Returns false when nothing of the clip lies inside the place being repaired. The old clip is
// then still set, so the caller must not draw.
bool SdlRenderer::SetClip(const SDL_Rect* clip) {
  if (!inPlace_) return SDL_RenderSetClipRect(renderer_, clip), true;
  SDL_Rect both = place_;
  if (clip != nullptr && !SDL_IntersectRect(clip, &place_, &both)) return false;
  SDL_RenderSetClipRect(renderer_, &both);
  return true;
}

// Sets the clip for one graphic and returns false if nothing of it can show; DrawImage and
// DrawText then leave without drawing.
bool SdlRenderer::ApplyClip(const engine::Graphic& g) {
  engine::Rect clip;
  if (!g.GetClipRect(clip)) return SetClip(nullptr);
  const Vec2 upperLeft = ScreenToView(clip.x, clip.yMax()), lowerRight = ScreenToView(clip.xMax(), clip.y);
  // Rounded outwards, so an edge at 10.4 still lets pixel 10 through.
  const int x0 = static_cast<int>(std::floor(upperLeft.x)), x1 = static_cast<int>(std::ceil(lowerRight.x));
  const int top = static_cast<int>(std::floor(upperLeft.y));
  const int bottom = static_cast<int>(std::ceil(lowerRight.y));
  // An empty clip hides the graphic. It is caught here because it must not be taken for no clip at
  // all.
  if (x1 <= x0 || bottom <= top) return false;
  const SDL_Rect r{x0, top, x1 - x0, bottom - top};
  return SetClip(&r);
}

void SdlRenderer::DrawImage(const engine::Image& image) {
  const engine::RectTransform* rt = image.rectTransform();
  if (rt == nullptr) return;
  const Color color = image.effectiveColor();
  if (color.a <= 0.0f || !ApplyClip(image)) return;
  const auto world = rt->GetWorldCorners();
  Vec2 v[4];
  // The corners come as lower left, upper left, upper right, lower right, the order that At and
  // the triangles below count on.
  for (int k = 0; k < 4; ++k) v[k] = ScreenToView(world[static_cast<std::size_t>(k)].x, world[static_cast<std::size_t>(k)].y);
  ++interfaceDraws_;

  if (image.sprite.empty()) {
    // A plain rectangle of the colour.
    vertices_.clear();
    const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // Two triangles that share the diagonal from corner 0 to corner 2; unlike a filled rectangle,
    // they also suit a turned one.
    for (const int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back({{v[k].x, v[k].y}, c, {0, 0}});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    return;
  }
  const SpriteTextures::Source& src = sprites_->Get(image.sprite);
  if (src.texture == nullptr) return;
  using Type = engine::Image::Type;
  using Method = engine::Image::FillMethod;
  const bool radial = image.type == Type::Filled && image.fillMethod != Method::Horizontal && image.fillMethod != Method::Vertical;
  if (radial) {
    Radial(src, image, v, color);
    return;
  }
  // The part of the rectangle (and of the sprite) that shows, as fractions.
  float u0 = 0, u1 = 1, f0 = 0, f1 = 1;
  if (image.type == Type::Filled) {
    const engine::Rect full = rt->rect(), part = image.filledRect();
    // With a full rect from -50, 200 wide, and a filled part from -50, 60 wide, u0 is 0 and u1 is
    // 60 / 200 = 0.3.
    if (full.width > 0.0f) u0 = (part.x - full.x) / full.width, u1 = (part.xMax() - full.x) / full.width;
    if (full.height > 0.0f) f0 = (part.y - full.y) / full.height, f1 = (part.yMax() - full.y) / full.height;
    if (u1 <= u0 || f1 <= f0) return;
  }
  if (image.preserveAspect && src.rect.w > 0 && src.rect.h > 0) {
    const float w = (v[3] - v[0]).Length(), h = (v[1] - v[0]).Length();
    const float want = static_cast<float>(src.rect.w) / static_cast<float>(src.rect.h);
    if (w > 0.0f && h > 0.0f) {
      // For an unfilled image 200 by 100 with a square picture, w / h = 2 is above want = 1, so k
      // = (1 - 0.5) * 0.5 = 0.25 and the picture shows from 0.25 to 0.75 across. The other branch
      // does the same in height.
      if (w / h > want) { const float k = (1.0f - want * h / w) * 0.5f; u0 = std::max(u0, k); u1 = std::min(u1, 1.0f - k); }
      else { const float k = (1.0f - w / (want * h)) * 0.5f; f0 = std::max(f0, k); f1 = std::min(f1, 1.0f - k); }
    }
  }
  const Vec2 ll = At(v, u0, f0), lr = At(v, u1, f0), ul = At(v, u0, f1);
  const Vec2 across = lr - ll, up = ul - ll;
  const float w = across.Length(), h = up.Length();
  if (w <= 0.0f || h <= 0.0f) return;
  const Vec2 centre = ll + across * 0.5f + up * 0.5f;
  const float angle = std::atan2(across.y, across.x) * engine::mathf::kRad2Deg;
  // In the view y grows downwards, so an upright image has across (1, 0) and up (0, -1) and the
  // product is negative; a positive one means mirrored. A left-right mirror also comes out right:
  // its angle is 180, and a half turn with a vertical flip is a horizontal flip.
  const bool mirrored = across.x * up.y - across.y * up.x > 0.0f;
  const float scale = std::fabs(rt->transform().lossyScale().y);
  // NineSlice can draw upright rectangles only, so a turned or mirrored sliced image falls through
  // and is stretched as one piece.
  if (image.type == Type::Sliced && src.border > 0 && std::fabs(angle) < 0.01f && !mirrored) {
    const float border = static_cast<float>(src.border) / SpriteArt::kPixelsPerUnit * engine::Image::kPixelsPerUnit * scale;
    NineSlice(src, image.sprite, SDL_FRect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, border, color);
    return;
  }
  // The whole rectangle's size on screen picks the painted size.
  const SpriteTextures::Source& whole =
      sprites_->Sized(src, image.sprite, {w / std::max(u1 - u0, 1e-3f), h / std::max(f1 - f0, 1e-3f)});
  // A copy, because the cut changes rect and the source in the cache must keep its own. The size
  // asked for above is the whole rectangle's: 60 pixels showing 0 to 0.3 asks for a sprite 200
  // wide.
  SpriteTextures::Source part = whole;
  part.rect.x = whole.rect.x + static_cast<int>(std::lround(u0 * static_cast<float>(whole.rect.w)));
  part.rect.w = std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(whole.rect.w))));
  // Picture rows count from the top while fractions count from the bottom: the lowest quarter of
  // 100 rows, f1 = 0.25, starts at row 75. Heights and widths are kept at 1 or more, so a thin
  // part still has a pixel to show.
  part.rect.y = whole.rect.y + static_cast<int>(std::lround((1.0f - f1) * static_cast<float>(whole.rect.h)));
  part.rect.h = std::max(1, static_cast<int>(std::lround((f1 - f0) * static_cast<float>(whole.rect.h))));
  // The angle was measured in view coordinates, so unlike a world sprite's it is not negated.
  Quad(part, centre, {w, h}, angle, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE, color);
}

void SdlRenderer::DrawText(const engine::Text& text) {
  const engine::RectTransform* rt = text.rectTransform();
  if (rt == nullptr || text.text.empty()) return;
  const Color color = text.effectiveColor();
  if (color.a <= 0.0f || !ApplyClip(text)) return;
  const engine::Rect r = rt->GetWorldRect();
  const float scale = std::fabs(rt->transform().lossyScale().y);
  const TextCache::Align align = Horizontal(text.alignment);
  const int px = static_cast<int>(std::lround(text.fontSize * scale));
  // At least 1: a 0 here would read as the "no box" passed for best fit.
  const int box = std::max(1, static_cast<int>(r.width));
  TextCache::Texture tex = text_->Get(text.text, text.font, px, text.bestFit ? 0 : box, false, align);
  if (text.bestFit && tex.width > box) {
    // A best-fit text is first measured without a box and then scaled down by the ratio: size 40
    // that came out 300 wide in a box of 200 gives 40 * 200 / 300 = 26. It does not go below 4,
    // even if the text then stays too wide.
    const int fitted = std::max(4, px * box / tex.width);
    tex = text_->Get(text.text, text.font, fitted, 0, false, align);
  }
  if (tex.texture == nullptr) return;
  const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
  const Vec2 upperLeft = ScreenToView(r.x, r.yMax());
  const float top = upperLeft.y;
  float x = upperLeft.x + (r.width - tw) * 0.5f;
  if (align == TextCache::Align::Left) x = upperLeft.x;
  if (align == TextCache::Align::Right) x = upperLeft.x + r.width - tw;
  const int vertical = Vertical(text.alignment);
  // Text taller than its box is not shrunk: it runs out at the bottom for upper anchors, at both
  // ends for middle ones and at the top for lower ones.
  const float y = vertical == 0 ? top : (vertical == 1 ? top + (r.height - th) * 0.5f : top + r.height - th);
  const SDL_FRect dst{x, y, tw, th};
  Tint(tex.texture, color);
  SDL_RenderCopyF(renderer_, tex.texture, nullptr, &dst);
  ++interfaceDraws_;
}

// --- primitives ------------------------------------------------------------------------------

void SdlRenderer::Tint(SDL_Texture* texture, const Color& color) const {
  // The colour stays on the texture, which other sprites may share, so each draw has to set its
  // own colour before it copies.
  SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

void SdlRenderer::Tint(const SpriteTextures::Source& src, const Color& color) const {
  Tint(src.texture, color);
  // An opaque picture at full alpha is a plain copy: several times quicker
  // than blending on the software renderer, and the same pixels.
  SDL_SetTextureBlendMode(src.texture, src.opaque && Byte(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Draws one sprite turned about its centre, the angle in degrees clockwise. Missing textures and
// empty sizes are ignored, so callers need not check for them.
void SdlRenderer::Quad(const SpriteTextures::Source& src, Vec2 center, Vec2 size, float angleDegrees,
                       SDL_RendererFlip flip, const Color& color) {
  if (src.texture == nullptr || size.x <= 0.0f || size.y <= 0.0f) return;
  // Off the game area: nothing to draw.
  const float reach = std::max(size.x, size.y);
  // The longer side serves as the reach in every direction. Half the diagonal of a turned quad is
  // at most about 0.71 of it, so nothing visible is dropped.
  if (center.x + reach < 0.0f || center.y + reach < 0.0f || center.x - reach > static_cast<float>(view_.width) ||
      center.y - reach > static_cast<float>(view_.height))
    return;
  Tint(src, color);
  const SDL_FRect dst{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
  // The software renderer turns every Ex copy into a rotation; most copies need none.
  if (angleDegrees == 0.0f && flip == SDL_FLIP_NONE)
    CopySplit(src, dst, color);
  else
    SDL_RenderCopyExF(renderer_, src.texture, &src.rect, &dst, angleDegrees, nullptr, flip);
  if (shapes_ && src.shape != nullptr) {
    // The colour's symbol, upright whatever the flip, fading with its sprite.
    const float side = std::min(size.x, size.y) * kShapeShare;
    // The symbol is centred and sized by the shorter side, so it stays within a long, thin sprite;
    // it is white and takes only the alpha.
    const SDL_FRect mark{center.x - side * 0.5f, center.y - side * 0.5f, side, side};
    Tint(src.shape->texture, {1.0f, 1.0f, 1.0f, color.a});
    SDL_RenderCopyExF(renderer_, src.shape->texture, &src.shape->rect, &mark, angleDegrees, nullptr, SDL_FLIP_NONE);
  }
}

bool SdlRenderer::Unscaled(const SpriteTextures::Source& src, const SDL_FRect& dst, const Color& color, SDL_Rect& at,
                           SDL_Rect& core) const {
  // The software renderer places a copy at whole pixels, cut down: an
  // unscaled one is pixel for pixel, and its opaque core needs no blending
  // (several times quicker there) when nothing tints or fades it.
  at = {static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  core = {};
  const bool plain = software_ && at.w == src.rect.w && at.h == src.rect.h && Byte(color.a) == 255 &&
                     Byte(color.r) == 255 && Byte(color.g) == 255 && Byte(color.b) == 255;
  // The core is cut to rect because DrawImage may show just part of a picture. A wholly opaque
  // picture gets no core: Tint has already turned blending off for it.
  if (plain && src.core.w > 0 && !src.opaque) SDL_IntersectRect(&src.core, &src.rect, &core);
  return plain;
}

// Tells which pixels of the view the sprite will paint solid, and returns false when it has no
// such part.
bool SdlRenderer::OpaqueCover(const SpriteTextures::Source& src, const SDL_FRect& dst, const Color& color,
                              SDL_Rect& cover) const {
  SDL_Rect at{}, core{};
  if (src.texture == nullptr || !Unscaled(src, dst, color, at, core) || core.w <= 0 || core.h <= 0) return false;
  // With the copy at (100, 50), rect starting at (20, 20) and a core at (25, 28), the cover starts
  // at (105, 58).
  cover = {at.x + core.x - src.rect.x, at.y + core.y - src.rect.y, core.w, core.h};  // as CopySplit places it
  return true;
}

// Draws an unturned sprite in the cheapest way that applies: a fill for a one-colour picture, our
// own frame copy, a plain SDL copy, or five pieces with the opaque core unblended. The caller must
// have called Tint for this source first.
void SdlRenderer::CopySplit(const SpriteTextures::Source& src, const SDL_FRect& dst, const Color& color) {
  const bool tinted = Byte(color.r) != 255 || Byte(color.g) != 255 || Byte(color.b) != 255 || Byte(color.a) != 255;
  if (src.solid && solidFills_ && (tinted || src.solidColor.a == 255)) {
    // A stretched pixel is a fill: the software renderer's scaled, faded
    // copy of it over a whole screen costs most of a frame. (Its sums are a
    // tinted copy's; an untinted translucent one blends otherwise.)
    const auto times = [](Uint8 v, float t) { return static_cast<Uint8>(v * Byte(t) / 255); };
    const SDL_Color& c = src.solidColor;
    const Uint8 a = times(c.a, color.a);
    SDL_SetRenderDrawColor(renderer_, times(c.r, color.r), times(c.g, color.g), times(c.b, color.b), a);
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRectF(renderer_, &dst);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++solidFillCount_;
    return;
  }
  SDL_Rect at{}, core{};
  const bool plain = Unscaled(src, dst, color, at, core);
  const bool split = core.w > 0 && core.h > 0;
  // Into the frame we hold, its pixels kept: one pass of our own instead of
  // SDL's copies, placed where they would have put it (the pieces at whole
  // pixels, a whole copy as SDL places dst).
  if (plain && src.picture != nullptr) {
    const SDL_FRect placed = split ? SDL_FRect{static_cast<float>(at.x), static_cast<float>(at.y), dst.w, dst.h} : dst;
    // If the frame copy declines, nothing has been drawn yet and the SDL copies below do the work.
    if (frameCopy_.Copy(*src.picture, src.rect, placed)) return;
  }
  if (!split) {
    SDL_RenderCopyF(renderer_, src.texture, &src.rect, &dst);
    return;
  }
  const auto copy = [&](const SDL_Rect& from) {
    if (from.w <= 0 || from.h <= 0) return;
    const SDL_Rect to{at.x + from.x - src.rect.x, at.y + from.y - src.rect.y, from.w, from.h};
    SDL_RenderCopy(renderer_, src.texture, &from, &to);
  };
  const SDL_Rect& r = src.rect;
  // The strips above and below take the full width and the side strips just the core's height, so
  // no pixel is blended twice. A 10 by 10 picture with a core of 6 by 5 at (2, 3) gives 10x3,
  // 10x2, 2x5 and 2x5, which with the core's 30 pixels make 100.
  copy({r.x, r.y, r.w, core.y - r.y});                                // above the core
  copy({r.x, core.y + core.h, r.w, r.y + r.h - core.y - core.h});     // below it
  copy({r.x, core.y, core.x - r.x, core.h});                          // left of it
  copy({core.x + core.w, core.y, r.x + r.w - core.x - core.w, core.h});  // right of it
  SDL_SetTextureBlendMode(src.texture, SDL_BLENDMODE_NONE);
  copy(core);
  // A split happens only for a picture that is not wholly opaque, so blending is the mode Tint had
  // set.
  SDL_SetTextureBlendMode(src.texture, SDL_BLENDMODE_BLEND);
}

// Keeps the corners at a fixed border width while the middle stretches. Uses one copy laid out
// ahead if the sprite cache has it at this size, else nine stretched pieces.
void SdlRenderer::NineSlice(const SpriteTextures::Source& src, std::string_view sprite, const SDL_FRect& dst,
                            float border, const Color& color) {
  // Both borders are held to half a side, so the left and right cuts cannot cross: a picture 32
  // wide with a border of 20 is cut at 16.
  const int sb = std::min({src.border, src.rect.w / 2, src.rect.h / 2});
  const float db = std::min({border, dst.w * 0.5f, dst.h * 0.5f});
  const int sx[4] = {src.rect.x, src.rect.x + sb, src.rect.x + src.rect.w - sb, src.rect.x + src.rect.w};
  const int sy[4] = {src.rect.y, src.rect.y + sb, src.rect.y + src.rect.h - sb, src.rect.y + src.rect.h};
  // Edges on whole pixels, so neighbouring pieces meet without a seam.
  const float dx[4] = {std::round(dst.x), std::round(dst.x + db), std::round(dst.x + dst.w - db),
                       std::round(dst.x + dst.w)};
  const float dy[4] = {std::round(dst.y), std::round(dst.y + db), std::round(dst.y + dst.h - db),
                       std::round(dst.y + dst.h)};
  // A layout that holds is one copy laid out ahead, not nine stretched ones.
  const auto px = [](float v) { return static_cast<int>(v); };
  if (const SpriteTextures::Source* laid =
          sprites_->Sliced(src, sprite, px(dx[3] - dx[0]), px(dy[3] - dy[0]),
                           {px(dx[1] - dx[0]), px(dx[3] - dx[2]), px(dy[1] - dy[0]), px(dy[3] - dy[2])})) {
    // The laid-out copy is a source of its own, so it needs its own tint before CopySplit.
    Tint(*laid, color);
    CopySplit(*laid, {dx[0], dy[0], static_cast<float>(laid->rect.w), static_cast<float>(laid->rect.h)}, color);
    return;
  }
  Tint(src, color);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      const SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      // When the borders take up the whole side the middle pieces have no width or height left,
      // and they are skipped.
      if (s.w <= 0 || s.h <= 0 || d.w <= 0.0f || d.h <= 0.0f) continue;
      SDL_RenderCopyF(renderer_, src.texture, &s, &d);
    }
}

// Draws a radially filled image as a fan of triangles from the method's centre to the rectangle's
// edge. The work is done in fractions of the rectangle, and At maps them to the view, so turned
// images need nothing special.
void SdlRenderer::Radial(const SpriteTextures::Source& src, const engine::Image& image, const Vec2 corners[4],
                         const Color& color) {
  using Method = engine::Image::FillMethod;
  const float amount = image.fillAmount();
  if (amount <= 0.0f) return;
  // Centre and the clockwise start direction of each method and origin, in
  // fractions of the rectangle with y up; angles from +x, counter-clockwise.
  Vec2 centre{0.5f, 0.5f};
  float start = 0.0f, total = 360.0f;
  // Keeps the origin within 0 to 3, so it cannot index past the tables below.
  const int origin = image.fillOrigin & 3;
  if (image.fillMethod == Method::Radial360) {
    constexpr float kStarts[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    start = kStarts[origin];
  } else if (image.fillMethod == Method::Radial180) {
    total = 180.0f;
    constexpr Vec2 kCentres[] = {{0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}};
    constexpr float kStarts[] = {180.0f, 270.0f, 0.0f, 90.0f};
    centre = kCentres[origin];
    start = kStarts[origin];
  } else {
    total = 90.0f;
    constexpr Vec2 kCentres[] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};  // from the lower left, clockwise
    constexpr float kStarts[] = {90.0f, 0.0f, -90.0f, 180.0f};
    centre = kCentres[origin];
    start = kStarts[origin];
  }
  float direction = -1.0f;  // clockwise: the angle falls
  if (!image.fillClockwise) {
    // The same sector from its other end: a quarter that runs clockwise from 90 down to 0 now
    // starts at 0 and grows towards 90.
    start -= total;
    direction = 1.0f;
  }
  int texW = 1, texH = 1;
  // SDL_RenderGeometry takes texture coordinates as fractions of the whole texture, while src.rect
  // is in pixels and may be just a part of it.
  SDL_QueryTexture(src.texture, nullptr, nullptr, &texW, &texH);
  const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  const auto vertex = [&](Vec2 f) {
    const Vec2 p = At(corners, f.x, f.y);
    const float tu = (static_cast<float>(src.rect.x) + f.x * static_cast<float>(src.rect.w)) / static_cast<float>(texW);
    // Fractions have y upwards and the texture has it downwards, hence 1 - f.y.
    const float tv = (static_cast<float>(src.rect.y) + (1.0f - f.y) * static_cast<float>(src.rect.h)) / static_cast<float>(texH);
    return SDL_Vertex{{p.x, p.y}, c, {tu, tv}};
  };
  // Where a ray from the centre leaves the unit square.
  const auto edge = [&](float degrees) {
    const float r = degrees * engine::mathf::kDeg2Rad;
    const Vec2 d{std::cos(r), std::sin(r)};
    // The nearest side hit gives the point. From the middle at 45 degrees both sides are met at t
    // = 0.707, which yields the corner (1, 1). Directions nearly parallel to a side skip it, which
    // avoids dividing by almost nothing.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
    return Vec2{std::clamp(centre.x + d.x * t, 0.0f, 1.0f), std::clamp(centre.y + d.y * t, 0.0f, 1.0f)};
  };
  const float sweep = total * amount;
  // About three degrees to a triangle: a quarter of a full circle is a sweep of 90 and takes 30
  // steps. A tiny sweep still gets 2.
  const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 3.0f)));
  vertices_.clear();
  Vec2 previous = edge(start);
  for (int k = 1; k <= steps; ++k) {
    // Counted from start each time and not added up, so rounding does not build up and the last
    // edge lands on the full sweep.
    const Vec2 next = edge(start + direction * sweep * static_cast<float>(k) / static_cast<float>(steps));
    vertices_.push_back(vertex(centre));
    vertices_.push_back(vertex(previous));
    vertices_.push_back(vertex(next));
    previous = next;
  }
  // The vertices carry the colour, so the texture's own colour is put back to white instead of
  // keeping an earlier tint.
  Tint(src.texture, Color::white());
  SDL_RenderGeometry(renderer_, src.texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

}  // namespace platform
