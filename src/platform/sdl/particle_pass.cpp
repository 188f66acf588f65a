/*
 * Walks a system's live particles, maps each to view pixels, drops those too small, off the view
 * or fully clear, and draws the rest as copies through ParticleBlit or as textured quads gathered
 * in vertices_ and indices_. Both ways hold work back, so before one takes a particle the other
 * sends what it has waiting, which keeps the system's order. The constructor finds out once
 * whether the renderer is a software one, and copies are tried only there.
 */
#include "platform/sdl/particle_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/particle_system.h"

namespace platform {
namespace {

// Clamped first, since converting a float beyond a Uint8's range is undefined; the added half
// rounds, so 0.5 gives 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

ParticlePass::ParticlePass(SDL_Renderer* renderer, SpriteTextures& sprites)
    : renderer_(renderer), sprites_(&sprites), blit_(renderer) {
  SDL_RendererInfo info{};
  // A failed query counts as not software, which leaves every particle a quad.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  vertices_.reserve(4 * 256);
  indices_.reserve(6 * 256);
}

int ParticlePass::Draw(const engine::ParticleSystem& p, const ViewMap& map) {
  if (p.particleCount() == 0) return 0;
  const SpriteTextures::Source& src = sprites_->Get(p.sprite);
  if (src.texture == nullptr) return 0;
  int texW = 1, texH = 1;
  SDL_QueryTexture(src.texture, nullptr, nullptr, &texW, &texH);
  // The sprite may be one part of a larger texture: x 64 and width 32 in a texture 256 wide give u
  // from 0.25 to 0.375.
  const float u0 = static_cast<float>(src.rect.x) / static_cast<float>(texW);
  const float u1 = static_cast<float>(src.rect.x + src.rect.w) / static_cast<float>(texW);
  const float v0 = static_cast<float>(src.rect.y) / static_cast<float>(texH);
  const float v1 = static_cast<float>(src.rect.y + src.rect.h) / static_cast<float>(texH);
  // A sprite's own proportions: sizes name its height.
  const float aspect = src.rect.h > 0 ? static_cast<float>(src.rect.w) / static_cast<float>(src.rect.h) : 1.0f;
  const float unit = map.camera != nullptr ? map.pixelsPerUnit : p.spaceScale();

  vertices_.clear();
  indices_.clear();
  // The tint is in the vertex colours, so the texture's own modulation is set to neutral. With
  // nothing gathered this returns at once, so calling it before each copy is cheap.
  const auto submit = [&] {
    if (vertices_.empty()) return;
    SDL_SetTextureColorMod(src.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(src.texture, 255);
    SDL_SetTextureBlendMode(src.texture, p.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, src.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
  };
  const bool copying = software_ && copies_;
  // The camera's rects read once for the system, not per particle.
  const engine::Camera::ScreenMap toScreen = map.camera != nullptr ? map.camera->screenMap() : engine::Camera::ScreenMap{};
  int quads = 0;
  const engine::Vec2 origin = p.Origin();
  for (const engine::ParticleSystem::Particle& q : p.particles()) {
    if (!p.IsLive(q)) continue;
    const engine::Vec2 at = p.PositionOf(q, origin);
    engine::Vec2 view;
    if (map.camera != nullptr) {
      const engine::Vec2 s = toScreen(at);
      view = {s.x - map.originX, map.topY - s.y};
    } else {
      view = {at.x - map.originX, map.topY - at.y};
    }
    view = view + map.shift;
    // Half sizes: a size of 0.5 at 100 pixels per unit with aspect 2 gives h = 25 and w = 50.
    const float h = p.SizeOf(q) * unit * 0.5f, w = h * aspect;
    if (h <= 0.25f) continue;
    // A turned quad's corner lies at most 1.42 times its longer half side from the centre, so 1.5
    // covers any rotation.
    const float reach = std::max(w, h) * 1.5f;
    if (view.x + reach < 0.0f || view.y + reach < 0.0f || view.x - reach > static_cast<float>(map.viewWidth) ||
        view.y - reach > static_cast<float>(map.viewHeight))
      continue;
    const engine::Color c = p.ColorOf(q);
    const SDL_Color colour{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * map.alpha)};
    if (colour.a == 0) continue;
    const float degrees = p.RotationOf(q);
    if (copying) {
      submit();  // the quads before it stay under it
      if (blit_.Add(p.sprite, view.x, view.y, w, h, degrees, colour, p.additive, map.viewWidth, map.viewHeight)) {
        ++quads;
        continue;
      }
      // The copies taken so far lie under this particle, so they must go out before its quad does.
      blit_.Flush();
    }
    // View pixels have y down: a counter-clockwise turn is clockwise here.
    const float rad = -degrees * engine::mathf::kDeg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // The half axes after the turn; each corner is the centre plus or minus both. At 90 degrees ax
    // is (0, -w), so the sprite's right side points up.
    const engine::Vec2 ax{w * cs, w * sn}, ay{-h * sn, h * cs};
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({{view.x - ax.x - ay.x, view.y - ax.y - ay.y}, colour, {u0, v0}});
    vertices_.push_back({{view.x + ax.x - ay.x, view.y + ax.y - ay.y}, colour, {u1, v0}});
    vertices_.push_back({{view.x + ax.x + ay.x, view.y + ax.y + ay.y}, colour, {u1, v1}});
    vertices_.push_back({{view.x - ax.x + ay.x, view.y - ax.y + ay.y}, colour, {u0, v1}});
    for (const int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    ++quads;
  }
  submit();
  blit_.Flush();
  return quads;
}

}  // namespace platform
