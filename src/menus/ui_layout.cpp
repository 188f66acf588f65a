/*
 * Builds interface objects in layers: AddRect makes the child and its rectangle, AddImage and
 * AddText put a graphic on it, and AddButton extends AddImage. Each returns a reference to what it
 * added, so callers can adjust it further; the object itself is created through the parent's
 * scene.
 */
#include "menus/ui_layout.h"

#include <utility>

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/text.h"

engine::GameObject& UiLayout::AddRect(engine::GameObject& parent, std::string name, engine::Vec2 position,
                                      engine::Vec2 size) {
  engine::GameObject& child = parent.scene().CreateObject(std::move(name), &parent);
  engine::RectTransform& rect = child.AddComponent<engine::RectTransform>();
  // sizeDelta equals the visible size only while the anchors meet in one point; a caller that
  // spreads them must set it again.
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(position);
  return child;
}

engine::Image& UiLayout::AddImage(engine::GameObject& parent, std::string name, std::string sprite,
                                  engine::Vec2 position, engine::Vec2 size) {
  engine::Image& image = AddRect(parent, std::move(name), position, size).AddComponent<engine::Image>(std::move(sprite));
  // Plain pictures let presses through, so a decoration laid over a button does not block it.
  image.raycastTarget = false;
  return image;
}

engine::Text& UiLayout::AddText(engine::GameObject& parent, std::string name, std::string text,
                                engine::Vec2 position, engine::Vec2 size, float fontSize) {
  engine::Text& label = AddRect(parent, std::move(name), position, size).AddComponent<engine::Text>(std::move(text));
  label.fontSize = fontSize;
  label.raycastTarget = false;
  return label;
}

engine::Button& UiLayout::AddButton(engine::GameObject& parent, std::string name, std::string sprite,
                                    engine::Vec2 position, engine::Vec2 size) {
  engine::Image& image = AddImage(parent, std::move(name), std::move(sprite), position, size);
  image.type = engine::Image::Type::Sliced;  // button pictures are nine-sliced, one serves every size
  // Reverses what AddImage has just set; without it the button's own picture would take no
  // presses.
  image.raycastTarget = true;
  engine::Button& button = image.gameObject().AddComponent<engine::Button>();
  button.targetGraphic = &image;
  return button;
}
