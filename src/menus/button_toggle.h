// An on/off switch button shared by the settings popups. A tap raises
// OnClick; the owner flips its setting and calls SetState. How a state shows
// depends on the first display flag set, in this order:
//   IsUseTextState     textState reads "ON" or "OFF", nothing else changes
//   IsUseOffIcon       OffIcon is shown exactly while off
//   IsUseTextAndColor  textState reads "ON"/"OFF", _img is white on, grey off
//   IsColorIcon        _img is white on, grey off
//   none               _img shows spriteOn or spriteOff
// When created it takes the image of its own object when _img is not set and
// the object's button, adding one when there is none.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/math.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ButtonToggle : public mProject::BaseUIComp {
 public:
  static constexpr engine::Color kOffColor{0.55f, 0.55f, 0.55f, 1.0f};

  void SetState(bool isOn);
  void Click() { OnClick.Raise(); }
  bool isOn() const { return isOn_; }

  engine::GameObject* OffIcon = nullptr;
  engine::Event<> OnClick;
  engine::Text* textState = nullptr;
  engine::Image* _img = nullptr;
  std::string spriteOn;
  std::string spriteOff;
  bool IsUseTextState = false;
  bool IsUseOffIcon = false;
  bool IsUseTextAndColor = false;
  bool IsColorIcon = false;

 protected:
  void Awake() override;

 private:
  engine::Subscription click_;
  bool isOn_ = true;
};
