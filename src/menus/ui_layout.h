// Builders for screen templates: a child object with a rectangle and the
// interface component it exists for. Positions and sizes are in reference
// canvas units (1080 x 1920), the pivot and anchors at the parent's centre.
// Labels take no presses, so a press on a button's label reaches the button.
#pragma once

#include <string>

#include "engine/math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UiLayout {
 public:
  // Dark brown: text that sits on a light panel rather than on a button.
  static constexpr engine::Color kPanelText{0.38f, 0.22f, 0.12f, 1.0f};

  static engine::GameObject& AddRect(engine::GameObject& parent, std::string name, engine::Vec2 position,
                                     engine::Vec2 size);
  static engine::Image& AddImage(engine::GameObject& parent, std::string name, std::string sprite,
                                 engine::Vec2 position, engine::Vec2 size);
  static engine::Text& AddText(engine::GameObject& parent, std::string name, std::string text,
                               engine::Vec2 position, engine::Vec2 size, float fontSize);
  // An image that takes the presses and a Button tinting it.
  static engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string sprite,
                                   engine::Vec2 position, engine::Vec2 size);
};
