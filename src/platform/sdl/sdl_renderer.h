// Draws a scene with SDL_Renderer, as the engine's renderer would:
//   1. bars: the window outside the game area (the main camera's rect, kept
//      at 9:16 by the game) is black;
//   2. the main camera's background colour over the game area;
//   3. the world: sprite renderers, world texts, particle systems and
//      skeletons of active objects outside the interface trees, by sorting
//      layer (Default, Tile, Border, Item, Above, Effect, Tutorial; unknown
//      layers count as Default), then sorting order, then farther (larger z)
//      first, then scene order, seen through the main camera (orthographic).
//      Nested canvases that override sorting take their place here too, by
//      their layer and order, each drawn as in 4;
//   4. the interface: root canvases by sorting order, then scene order; in
//      each, depth first in sibling order (later siblings over earlier ones),
//      images, texts and particle systems tinted by their colour times the
//      canvas groups' alpha, clipped to the masks above them (a Mask that
//      does not show its graphic hides just that); the subtrees of nested
//      canvases that override sorting are left to 3.
// With the shapes switch on (ColorShapes), a sprite of a box colour gets
// that colour's symbol drawn over its middle.
// Particle systems draw their live particles (ParticlePass; on a canvas, a
// world unit is an image's hundred canvas units). Board items get the
// front end's motion (MotionLook: landing squash, power-up pulse, trails),
// and the world is seen through the camera's shake (CameraShake, from the
// scene's ShakeImpulses, while the "Shake" switch and SetShakeAllowed let
// it). Stand-in: a skeleton in the world draws the sprite named after its
// skeleton data (a placeholder until one is drawn).
//
// The background, the Default layer and the board's Tile and Border layers
// are kept as one picture while they stand still (StaticLayerCache), and the
// world as another while it does not move (a board at rest) up to the first
// thing in it that moves by itself: texts and particles in the world, and
// what is drawn after them, are drawn every frame over that picture (an
// effect playing over a board at rest costs its own drawing only).
//
// A frame allocates nothing once the draw lists and caches have grown.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/math.h"
#include "platform/sdl/board_panel.h"
#include "platform/sdl/camera_shake.h"
#include "platform/sdl/component_roles.h"
#include "platform/sdl/frame_copy.h"
#include "platform/sdl/game_viewport.h"
#include "platform/sdl/loose_items.h"
#include "platform/sdl/motion_look.h"
#include "platform/sdl/particle_pass.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/static_layer_cache.h"

namespace engine {
class Camera;
class Canvas;
class Component;
class GameObject;
class Graphic;
class Image;
class ParticleSystem;
class Scene;
class SpriteRenderer;
class Text;
}  // namespace engine

class RainBowLaser;

namespace platform {

class TextCache;

class SdlRenderer {
 public:
  static constexpr const char* kSortingLayers[] = {"Default", "Tile", "Border", "Item", "Above", "Effect", "Tutorial"};

  // frameFormat: the pixel format of what the renderer draws to.
  SdlRenderer(SDL_Renderer* renderer, SpriteTextures& sprites, TextCache& text,
              Uint32 frameFormat = SDL_PIXELFORMAT_RGBA32);

  void Draw(engine::Scene& scene, const GameViewport& viewport);
  // A frame stepped but not drawn: what later frames draw from earlier ones
  // (the trails) takes note of it.
  void Observe(const engine::Scene& scene);

  // What the last frame drew (tests, diagnostics).
  int worldDrawCount() const { return worldDraws_; }
  int interfaceDrawCount() const { return interfaceDraws_; }

  static int SortingLayerIndex(const char* name);
  // Off (the default): the camera never shakes, whatever the switch says;
  // the window turns it on, pictures only when asked.
  void SetShakeAllowed(bool allowed) { shakeAllowed_ = allowed; }
  // Paints ahead, for about budgetSeconds, what particles are drawn from
  // (else painted as they first show); true while some is left.
  bool WarmUpParticles(double budgetSeconds) { return particles_.WarmUp(budgetSeconds); }
  // On: frames paint no picture at a new size nor a particle's painting;
  // those wait for SpriteTextures::WarmUp and WarmUpParticles, in the
  // frames' spare time (the window). Off: painted when first drawn.
  void SetPaintInSpareTime(bool on) {
    sprites_->SetPaintInSpareTime(on);
    particles_.SetPaintInSpareTime(on);
  }
  // Off: particles are drawn as quads on any renderer (tests compare the two).
  void SetParticleCopies(bool on) { particles_.SetCopies(on); }
  // Off: a one-pixel picture is stretched as any other (tests compare the two).
  void SetSolidFills(bool on) { solidFills_ = on; }
  int solidFillCount() const { return solidFillCount_; }  // so far (tests)
  // The surface a software renderer was made for (SDL_CreateSoftwareRenderer),
  // or null: particles are blended straight into it rather than copied
  // through a texture, the cached pictures are written into it row by row,
  // and so are unscaled untinted sprite copies (FrameCopy). It must outlive
  // the renderer, or be taken back first.
  void SetFrameSurface(SDL_Surface* surface) {
    particles_.SetFrameSurface(surface);
    frameCopy_.SetFrameSurface(surface);
    staticLayer_.SetFrameSurface(surface);
    stillWorld_.SetFrameSurface(surface);
  }
  // Sprite copies written straight into the frame so far (tests, diagnostics).
  int frameCopies() const { return frameCopy_.copies(); }
  // The view pixels the world is moved by this frame (0 without a shake).
  engine::Vec2 shakeOffset() const { return shakeView_; }

  // The bottom layers' picture, and the whole world's.
  StaticLayerCache& staticLayer() { return staticLayer_; }
  StaticLayerCache& stillWorld() { return stillWorld_; }
  const LooseItems& looseItems() const { return loose_; }
  // After SDL_RENDER_TARGETS_RESET: the cached pictures are drawn anew.
  void ForgetStillPictures() {
    staticLayer_.Forget();
    stillWorld_.Forget();
  }

 private:
  enum class Kind : std::uint8_t { Sprite, Text, Particles, Skeleton, Canvas };
  struct WorldItem {
    int layer;
    int order;
    float z;
    int sequence;
    Kind kind;
    const engine::Component* component;
  };
  struct CanvasItem {
    int order;
    int sequence;
    engine::Canvas* canvas;
  };

  // --- world ---
  // The object's canvas, if any (GetComponent<Canvas> by the role table).
  engine::Canvas* CanvasOf(const engine::GameObject& o) const;
  // The world's drawings, and (one walk for both) the root canvases that
  // CollectCanvases would find there.
  void CollectWorld(const engine::GameObject& o);
  // The nested canvases under an interface tree that are sorted with the world.
  void CollectLayeredCanvases(const engine::GameObject& o);
  void DrawWorldItem(const WorldItem& item);
  // The sorted world, through the still pictures where they hold.
  void DrawWorld(const engine::Color& back, const SDL_Rect& area);
  // The board's panel under the first tile; leaveLoose: into a picture, so
  // without the bottom layers' loose items (RedrawLoose draws them after it).
  void DrawWorldItems(std::size_t begin, std::size_t end, bool leaveLoose = false);
  // bounds_ for the items [0, end): where the first that cannot say is.
  std::size_t BoundItems(std::size_t end);
  // After a picture of the items [0, end): each loose item's place drawn
  // again, clipped to it, with all of those items there in order.
  void RedrawLoose(std::size_t end, const engine::Color& back);
  // Signs the bottom layers item by item, the loose ones apart (LooseItems);
  // where the first that moves by itself is, bottom when none does.
  std::size_t SignBottom(std::size_t bottom, LayerSignature& sig);
  // The same signatures again (the loose items as SignBottom found them):
  // of the world's still items up to stillEnd, and of the bottom layers.
  std::uint64_t SignStill(const engine::Color& back, std::size_t bottom, std::size_t stillEnd,
                          std::uint64_t& bottomSignature) const;
  // The view pixels item may paint; false when it cannot say.
  bool ViewBounds(const WorldItem& item, SDL_FRect& out);
  bool PanelBounds(SDL_FRect& out) const;
  // Where the board panel's pieces go this frame; false without a board.
  bool PanelPieces(std::array<BoardPanel::Piece, 2>& out) const;
  // Fold what drawing reads into sig. SignWorld stops at the first item
  // that moves by itself (texts and particles; they are drawn every frame)
  // and says where: end when none does.
  void SignView(const engine::Color& back, LayerSignature& sig) const;
  std::size_t SignWorld(std::size_t begin, std::size_t end, LayerSignature& sig) const;
  bool SignInterface(const engine::GameObject& o, const engine::GameObject* layered, LayerSignature& sig) const;
  void FillBackground(const engine::Color& back);
  // Where a world sprite's quad goes: its picture as first painted, its
  // centre and size in view pixels, its turn (degrees, counter-clockwise)
  // and flip. False when it draws nothing.
  struct Placed {
    const SpriteTextures::Source* base = nullptr;
    engine::Vec2 at, pixels;
    float angle = 0.0f;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
  };
  bool PlaceWorldSprite(const engine::GameObject& o, const char* sprite, engine::Vec2 size, bool flipX, bool flipY,
                        const engine::SpriteRenderer* renderer, Placed& out);
  void DrawWorldSprite(const engine::GameObject& o, const char* sprite, engine::Vec2 size, engine::Color color,
                       bool flipX, bool flipY, const engine::SpriteRenderer* renderer = nullptr);
  bool DrawBoardPanel();  // true: done for this frame
  void DrawBeam(const engine::GameObject& o, const RainBowLaser& beam, engine::Color color);
  static constexpr float kBeamWidth = 0.32f;  // world units
  static constexpr int kTileLayer = 1;  // kSortingLayers' "Tile"
  // The ghosts behind a moving sprite; cover (view pixels, may be null) is
  // what the sprite's own copy, drawn next, will paint opaquely.
  void Trail(const engine::GameObject& o, const engine::SpriteRenderer& s, const char* sprite, engine::Vec2 pixels,
             float angle, engine::Color color, const SDL_Rect* cover);
  engine::Vec2 WorldToView(const engine::Vec3& world) const;
  // Screen pixels (the whole window, y up) to view pixels (the game area, y down).
  engine::Vec2 ScreenToView(float x, float y) const { return {x - originX_, topY_ - y}; }

  // --- interface ---
  void CollectCanvases(engine::GameObject& o);
  // layered: the nested canvas being drawn among the world (its subtree only).
  void DrawInterface(const engine::GameObject& o, const engine::GameObject* layered = nullptr);
  void DrawImage(const engine::Image& image);
  void DrawText(const engine::Text& text);
  bool ApplyClip(const engine::Graphic& g);
  // The renderer's clip rect, or none; within place_ while a place is
  // drawn again (RedrawLoose). False when nothing is left to draw.
  bool SetClip(const SDL_Rect* clip);
  void InterfaceSparks(const engine::ParticleSystem& p);

  // --- primitives (view pixels: the game area, y down) ---
  void Tint(SDL_Texture* texture, const engine::Color& color) const;
  void Tint(const SpriteTextures::Source& src, const engine::Color& color) const;
  void Quad(const SpriteTextures::Source& src, engine::Vec2 center, engine::Vec2 size, float angleDegrees,
            SDL_RendererFlip flip, const engine::Color& color);
  // A copy of src over dst (unrotated, unflipped, tinted color) on the
  // software renderer: true when it is unscaled and untinted, placed at at;
  // core, the part of src.rect copied without blending, empty if none.
  bool Unscaled(const SpriteTextures::Source& src, const SDL_FRect& dst, const engine::Color& color, SDL_Rect& at,
                SDL_Rect& core) const;
  // The view pixels a copy of src over dst (unrotated, unflipped, tinted
  // color) paints opaquely, as CopySplit draws it: false when none.
  bool OpaqueCover(const SpriteTextures::Source& src, const SDL_FRect& dst, const engine::Color& color,
                   SDL_Rect& cover) const;
  // An unrotated, unflipped copy of src (tinted already) over dst.
  void CopySplit(const SpriteTextures::Source& src, const SDL_FRect& dst, const engine::Color& color);
  void NineSlice(const SpriteTextures::Source& src, std::string_view sprite, const SDL_FRect& dst, float border,
                 const engine::Color& color);
  void Radial(const SpriteTextures::Source& src, const engine::Image& image, const engine::Vec2 corners[4],
              const engine::Color& color);

  static constexpr float kShapeShare = 0.5f;  // of the smaller side of the sprite

  SDL_Renderer* renderer_;
  SpriteTextures* sprites_;
  TextCache* text_;
  const engine::Camera* camera_ = nullptr;
  GameViewport view_;
  float originX_ = 0.0f;  // the game area's left edge, screen pixels
  float topY_ = 1.0f;     // its top edge, screen pixels
  float pixelsPerUnit_ = 1.0f;
  bool shapes_ = false;
  bool software_ = false;  // SDL's software renderer: see CopySplit
  int sequence_ = 0;        // the world's drawings in tree order
  int canvasSequence_ = 0;  // the root canvases in tree order
  int worldDraws_ = 0;
  int interfaceDraws_ = 0;
  std::vector<WorldItem> world_;
  std::vector<CanvasItem> canvases_;
  std::vector<SDL_Vertex> vertices_;
  ParticlePass particles_;
  MotionLook motion_;
  CameraShake shake_;
  mutable ComponentRoles roles_;  // a cache of what each type is
  engine::Vec2 shakeView_;
  bool shakeAllowed_ = false;  // the window allows it; pictures ask for it
  bool panelDrawn_ = false;    // this frame's board panel is down (or in the copied picture)
  bool solidFills_ = true;     // a one-pixel picture's copy is a fill
  int solidFillCount_ = 0;
  double beamClock_ = 0.0;
  StaticLayerCache staticLayer_;  // the background, Default, Tile and Border layers
  StaticLayerCache stillWorld_;   // the whole world while none of it moves
  SpriteTextures::Holds bottomHolds_, worldHolds_;  // the sizes each picture was drawn with
  LooseItems loose_;              // the bottom layers' items that move while the rest holds
  std::vector<SDL_FRect> bounds_;  // where the world's items paint (BoundItems)
  SDL_Rect place_{};               // the place RedrawLoose draws again
  bool inPlace_ = false;
  FrameCopy frameCopy_;           // CopySplit's copies, where it can write the frame itself
};

}  // namespace platform
