// Draws the live particles of a particle system: every particle a quad of
// its system's sprite, turned by its rotation, tinted by its colour over its
// life, all of a system in one SDL_RenderGeometry call. Sizes and positions
// come from engine::ParticleSystem (see there for the spaces); the caller
// says how a point of the system's parent space maps to view pixels.
//
// On the software renderer the particles go to ParticleBlit instead (plain
// copies, several times quicker per pixel there, or blended straight into
// the frame's surface where we hold it); a particle it cannot draw
// (a sprite made at run time) is a quad in its place among them, so the
// order of the system's particles holds. The vertex and index buffers grow
// to the largest system drawn and are kept: a frame allocates nothing once
// they have.
#pragma once

#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/math.h"
#include "platform/sdl/particle_blit.h"
#include "platform/sdl/sprite_textures.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace platform {

class ParticlePass {
 public:
  // From the system's parent space to view pixels (the game area, y down).
  struct ViewMap {
    const engine::Camera* camera = nullptr;  // world particles; null: screen pixels (interface)
    float originX = 0.0f;                    // the game area's left edge, screen pixels
    float topY = 0.0f;                       // its top edge, screen pixels
    float pixelsPerUnit = 1.0f;              // view pixels per particle size unit
    engine::Vec2 shift;                      // view pixels added to every point (the camera's shake)
    float alpha = 1.0f;                      // canvas groups' fade
    int viewWidth = 0, viewHeight = 0;       // for culling
  };

  ParticlePass(SDL_Renderer* renderer, SpriteTextures& sprites);

  // Makes the copies' texture for a view of width x height.
  void Prepare(int width, int height) {
    if (software_) blit_.Prepare(width, height);
  }
  // Paints ahead what the copies are made from, for about budgetSeconds;
  // true while some is left.
  bool WarmUp(double budgetSeconds) { return software_ && blit_.WarmUp(budgetSeconds); }
  // Off: every particle is a quad (tests compare the two).
  void SetCopies(bool on) { copies_ = on; }
  // See ParticleBlit::SetPaintInSpareTime (WarmUp paints).
  void SetPaintInSpareTime(bool on) { blit_.SetPaintInSpareTime(on); }
  // The surface the software renderer draws into, or null: the copies are
  // blended straight into it while it is the renderer's target (see
  // ParticleBlit::SetTarget).
  void SetFrameSurface(SDL_Surface* surface) {
    if (software_) blit_.SetTarget(surface);
  }

  // Runs of copies blended straight into the frame so far (tests).
  int directRuns() const { return blit_.directRuns(); }

  // Quads drawn (0 when nothing is alive or on screen).
  int Draw(const engine::ParticleSystem& p, const ViewMap& map);

  // One copy of a sprite as a particle is drawn (see ParticleBlit::Add),
  // for other short-lived copies that come in numbers (motion trails):
  // false when copies are not in use or it cannot, and the caller draws it
  // its own way. Those taken are sent by Flush, before anything else draws.
  // hidden: see ParticleBlit::Add.
  bool Copy(std::string_view sprite, float x, float y, float halfWidth, float halfHeight, float degrees,
            SDL_Color tint, int viewWidth, int viewHeight, const SDL_Rect* hidden = nullptr) {
    return software_ && copies_ &&
           blit_.Add(sprite, x, y, halfWidth, halfHeight, degrees, tint, false, viewWidth, viewHeight, hidden);
  }
  void Flush() { blit_.Flush(); }

 private:
  SDL_Renderer* renderer_;
  SpriteTextures* sprites_;
  ParticleBlit blit_;
  bool software_ = false;  // the renderer is SDL's software one
  bool copies_ = true;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace platform
