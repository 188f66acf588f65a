// Every obstacle's pictures have drawings: each sprite in its template's tree,
// every step of its damage and its effects; the 2 x 2 pictures sit on their
// four cells.
#include "platform/sdl/obstacle_art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/stage_loader.h"
#include "config_tables/block_config_info.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/bamboo_item.h"
#include "items/big_candy_jar.h"
#include "items/bookshelf_item.h"
#include "items/cookies_item.h"
#include "items/global_light_item.h"
#include "items/butter_fly_item.h"
#include "items/ice_cubes.h"
#include "platform/sdl/obstacle_art3.h"
#include "platform/sdl/sprite_art.h"

namespace platform {
namespace {

// Gathers sprite names from real templates and asks SpriteArt for each, so a picture added to a
// template without a drawing fails here. This function walks an object and its children depth
// first, taking the non-empty sprite of every SpriteRenderer. Damage steps are held in component
// lists instead of the tree, so the tests add those separately. The other tests draw pictures and
// check their placement, coverage and differences.
void Sprites(const engine::GameObject& o, std::vector<std::string>& out) {
  for (const auto& c : o.components())
    if (const auto* s = dynamic_cast<const engine::SpriteRenderer*>(c.get()); s != nullptr && !s->sprite.empty())
      out.push_back(s->sprite);
  for (std::size_t k = 0; k < o.childCount(); ++k) Sprites(*o.GetChild(k), out);
}

// Kind needs a range member called sprites. Only the root object is searched, and nothing is added
// when it has no such component, so each kind can be tried on every template.
template <class Kind>
void Steps(const engine::GameObject& o, std::vector<std::string>& out) {
  if (const auto* kind = o.GetComponent<Kind>()) out.insert(out.end(), kind->sprites.begin(), kind->sprites.end());
}

TEST(ObstacleArt, EveryObstacleStepAndEffectHasADrawing) {
  engine::Scene scene;
  std::vector<std::string> templates;
  // A type added here must also be in the palette, because the lookup's result is dereferenced at
  // once.
  for (const ITEM_TYPE type :
       {BREAKABLE, BREAKABLE_LAYER2, BREAKABLE_LAYER3, IceCube,     ICEBLUE,    ICEGREEN,     ICEYELLOW,
        ICEPINK,   ICERED,           COOKIES1,         COOKIES2,    COOKIES3,   Bamboo1,      Bamboo2,
        Bamboo3,   BambooHorizontal, GLOBAL_LIGHT,     Item_Candle, Item_Ghost, ITEM_COCONUT, CANDY,
        CANDY2,    CANDY3,           ITEM_BIGTENNIS,   MILK,        Bookshelf})
    templates.push_back(BlockConfigInfo::ItemTemplatePath(*StageLoader::Palette()->FindItemByType(type)));
  for (const char* over : {"Waffle", "Leaf", "Spider", "SpiderWeb"})
    templates.push_back(std::string(BlockConfigInfo::kOverFolder) + over);
  for (const char* effect :
       {"ExplosionWaffle", "ExplosionLeaf", "ExplosionWeb", "ExplosionSpider", "ExplosionIceCube", "ExplosionBamboo",
        "ExplosionCandle", "BreakGlobe", "Milkdrop", "ExplosionMilk", "BookDrop", "ExplosionBookshelf"})
    templates.push_back(std::string("Effects/") + effect);
  // Seeded by name, so it is checked whatever the template trees contain.
  std::vector<std::string> names = {"spider_dead"};
  for (const std::string& path : templates) {
    engine::GameObject* o = engine::TemplateRegistry::Instantiate(scene, path);
    ASSERT_NE(o, nullptr) << path;
    Sprites(*o, names);
    Steps<CookiesItem>(*o, names);
    Steps<BambooItem>(*o, names);
    Steps<BigCandyJar>(*o, names);
    // IceCubes spells its list Sprites with a capital, so the Steps template does not fit it.
    if (const auto* cube = o->GetComponent<IceCubes>())
      names.insert(names.end(), cube->Sprites.begin(), cube->Sprites.end());
    if (const auto* globe = o->GetComponent<GlobalLightItem>()) names.push_back(globe->GlobalLightOn);
    if (const auto* shelf = o->GetComponent<BookshelfItem>())
      names.insert(names.end(), shelf->BookDropSprites.begin(), shelf->BookDropSprites.end());
  }
  // EXPECT instead of ASSERT lets one run report every missing drawing. Names shared by several
  // templates are simply checked again.
  for (const std::string& name : names) EXPECT_TRUE(SpriteArt::Has(name)) << name;
  // The loop above would pass on an empty list; this floor catches a collection that has stopped
  // finding sprites. Repeated names count towards it.
  EXPECT_GE(names.size(), 60u);
}

TEST(ObstacleArt, BigPicturesCoverTheirFourCells) {
  const auto image = SpriteArt::Draw("milk");
  ASSERT_TRUE(image.has_value());
  // The picture's centre, from its pivot (on the top-left cell's centre), is
  // half a cell pitch right and down.
  const float right = (0.5f - image->pivot.x) * image->size.x;
  // The pivot is a fraction of the size with y upwards, hence the swapped order compared with the
  // line for right. For example, a pivot.y of 0.75 on a height of 2.2 gives 0.25 * 2.2 = 0.55.
  const float down = (image->pivot.y - 0.5f) * image->size.y;
  EXPECT_NEAR(right, 0.58f, 1e-4f);
  EXPECT_NEAR(down, 0.55f, 1e-4f);
  // The pitch across is 2 * 0.58 = 1.16, so a picture wider than 2 reaches well over both columns.
  EXPECT_GT(image->size.x, 2.0f);
}

// The share of a picture's pixels that show something.
float Covered(const ArtImage& image) {
  int shown = 0;
  // Starts at byte 3 and moves by 4 to read just the alpha of each RGBA pixel. An alpha of 129 or
  // more counts as shown, so faint shadows and soft edges do not.
  for (std::size_t k = 3; k < image.rgba.size(); k += 4) shown += image.rgba[k] > 128 ? 1 : 0;
  return static_cast<float>(shown) / static_cast<float>(image.width * image.height);
}

TEST(ObstacleArt, TheCollectibleShowsAndEveryCompanionPoseAreDrawnAndDiffer) {
  engine::Scene scene;
  std::vector<std::string> names = {ButterFlyItem::kFlyingSprite};
  for (const ITEM_TYPE type : {BUTTER_FLY, PANDA_CAKE}) {
    engine::GameObject* o = engine::TemplateRegistry::Instantiate(
        scene, BlockConfigInfo::ItemTemplatePath(*StageLoader::Palette()->FindItemByType(type)));
    ASSERT_NE(o, nullptr) << type;
    Sprites(*o, names);
  }
  // Each character adds three names, such as char_0_idle, so raising kCharacters calls for all
  // three poses of the new one.
  for (int k = 0; k < ObstacleArt3::kCharacters; ++k)
    for (const char* pose : {"idle", "collect", "lose"}) names.push_back("char_" + std::to_string(k) + "_" + pose);
  for (const std::string& name : names) {
    const auto image = SpriteArt::Draw(name);
    ASSERT_TRUE(image.has_value()) << name;
    // A 10 x 10 picture needs at least 16 shown pixels: 15 give exactly the 0.15 that has to be
    // exceeded.
    EXPECT_GT(Covered(*image), 0.15f) << name << " is all but empty";
  }
  // A cheer and a sulk are not the idle picture, and neighbours differ.
  const auto idle = SpriteArt::Draw("char_4_idle"), cheer = SpriteArt::Draw("char_4_collect"),
             sulk = SpriteArt::Draw("char_4_lose"), next = SpriteArt::Draw("char_5_idle");
  // The optionals are dereferenced unchecked because the loop has already asserted these names,
  // which holds while kCharacters is above 5. The buffers are compared whole, so one differing
  // byte is enough.
  EXPECT_NE(idle->rgba, cheer->rgba);
  EXPECT_NE(idle->rgba, sulk->rgba);
  EXPECT_NE(idle->rgba, next->rgba);
}

}  // namespace
}  // namespace platform
