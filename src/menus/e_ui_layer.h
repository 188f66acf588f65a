// The screen stack's drawing layers, back to front. A screen's layer is a
// property of its layout (template); the stack keeps one list per layer.
#pragma once

namespace mProject {

enum class eUILayer : int {
  Background = 0,   // backdrops behind all screens
  Menu = 1,         // full screens (main menu, in-level screen)
  Popup = 2,        // popups, over a shared dimming backdrop while any is open
  AlwaysOnTop = 3,  // screens that must stay above everything
};

inline constexpr int kUILayerCount = 4;

}  // namespace mProject
