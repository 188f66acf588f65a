#include "menus/story_menu.h"

#include "engine/game_object.h"
#include "menus/ui_layout.h"

StoryMenu& StoryMenu::Build(engine::GameObject& parent, engine::Vec2 size) {
  engine::GameObject& map = UiLayout::AddRect(parent, "StoryMenu", {0, 0}, size);
  return map.AddComponent<StoryMenu>();
}
