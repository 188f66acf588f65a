/*
 * Turns a press on the object's button into OnClick and paints the state passed to SetState; a
 * press by itself changes neither isOn_ nor the display.
 */
#include "menus/button_toggle.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"

void ButtonToggle::Awake() {
  if (_img == nullptr) _img = GetComponent<engine::Image>();
  engine::Button* button = GetComponent<engine::Button>();
  if (button == nullptr) {
    button = &gameObject().AddComponent<engine::Button>();
    button->targetGraphic = _img;
  }
  click_ = button->onClick.Subscribe([this] { Click(); });
}

void ButtonToggle::SetState(bool isOn) {
  isOn_ = isOn;
  const char* text = isOn ? "ON" : "OFF";
  const engine::Color tint = isOn ? engine::Color::white() : kOffColor;
  // The chain stops at the first flag set: with IsUseTextState on and textState null, nothing is
  // drawn and the later displays are not tried.
  if (IsUseTextState) {
    if (textState != nullptr) textState->text = text;
  } else if (IsUseOffIcon) {
    if (OffIcon != nullptr) OffIcon->SetActive(!isOn);
  } else if (IsUseTextAndColor) {
    if (textState != nullptr) textState->text = text;
    if (_img != nullptr) _img->color = tint;
  } else if (IsColorIcon) {
    if (_img != nullptr) _img->color = tint;
  } else if (_img != nullptr) {
    _img->sprite = isOn ? spriteOn : spriteOff;
  }
}
