// The world behind the board, as the game scene holds it: a root object
// "Background" under the board's centre (its BoardBackdrop shows the rest only
// with the in-level screen) with
//   "WorldBackground"  the glade the board sits on, a sprite whose picture a
//                      bgController picks by level range, sized to the board
//                      by the BoardBackdrop (kGladeOrder, just over the
//                      in-level screen's background);
//   "Decoration k"     a few seeds, butterflies and petals that drift up
//                      beside the board, looping, and shrink in and out at the
//                      ends of the band [kBandMinY, kBandMaxY] (TagControl).
// All on the Default sorting layer, under every board piece. The pictures
// are GameReferences'.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

inline constexpr float kBandMinY = -8.0f;  // world heights of the decorations' band
inline constexpr float kBandMaxY = 6.0f;
inline constexpr float kBandFade = 2.0f;
inline constexpr int kGladeOrder = -100;
inline constexpr int kDecorationOrder = -50;

engine::GameObject& CreateWorldBackground(engine::Scene& scene);
