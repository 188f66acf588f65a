/*
 * Registers the templates of the colour discs and passes a disc's activation on to the board. A
 * colourless disc and five coloured ones share one builder and differ in sprite, kind and colour
 * index. The board's SimpleActiveDisco does the actual work, and the disc guards against being
 * fired twice.
 */
#include "items/rainbow_item.h"

#include <string>

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

namespace {
void Disc(engine::GameObject& root, const char* sprite, ITEM_TYPE kind, int colour) {
  root.AddComponent<engine::SpriteRenderer>(sprite).sortingLayerName = "Item";
  SpecialItem::AddGlow(root.AddComponent<RainbowItem>(kind, colour), root);
}

struct DiscTemplates {
  DiscTemplates() {
    engine::TemplateRegistry::Register("Prefabs/Items/ColorDisc", [](engine::GameObject& root) {
      // Colour -1 marks the disc that belongs to no colour.
      Disc(root, "disc_color", ITEM_RAINBOW, -1);
    });
    struct Kind {
      const char* name;
      const char* sprite;
      ITEM_TYPE type;
    };
    static constexpr Kind kinds[] = {{"BlueDisc", "disc_blue", BLUERAINBOW},
                                     {"GreenDisc", "disc_green", GREENRAINBOW},
                                     {"YellowDisc", "disc_yellow", YELLOWRAINBOW},
                                     {"PinkDisc", "disc_pink", PINKRAINBOW},
                                     {"RedDisc", "disc_red", REDRAINBOW}};
    for (const Kind& k : kinds)
      engine::TemplateRegistry::Register(std::string("Prefabs/Items/") + k.name, [k](engine::GameObject& root) {
        // The colour index is the distance from BLUERAINBOW, so the blue disc gets 0; the enum
        // order of the disc kinds must follow the colour indexes.
        Disc(root, k.sprite, k.type, k.type - BLUERAINBOW);
      });
  }
};
const DiscTemplates kDiscTemplates;
}  // namespace

engine::Routine RainbowItem::SimpleActiveSpecialItem(Item* /*item*/, bool drop) {
  if (isActiveSpecial || board == nullptr) co_return;
  // Set before the await, so a second trigger that comes while the board is still at work stops at
  // the test above.
  isActiveSpecial = true;
  co_await board->SimpleActiveDisco(this, drop);
}
