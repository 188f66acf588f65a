/*
 * Checks the level map and its helpers: the generated zone layout, the level buttons and
 * indicator, segment culling, the backdrop hue, and components that follow the screen or the
 * scroll. The layout tests call static functions; the map tests write the saved levels first, then
 * push the map screen and step the scene, because buttons take their look from the record at a
 * refresh. Two static StoryMenu flags, one asking for a refresh and one for the unlock animation,
 * outlive a scene, so the fixture resets them. Popping and pushing the screen again plays the part
 * of leaving the map and returning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/json_record.h"
#include "engine/raw_image.h"
#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "menus/background_control.h"
#include "menus/level_indicator.h"
#include "menus/level_item.h"
#include "menus/scale_follow_device.h"
#include "menus/story_menu.h"
#include "menus/update_offset_with_scroll.h"
#include "menus/update_with_scroll.h"
#include "menus/zone_controller.h"
#include "menus/zone_layout.h"
#include "../progress/game_screen_test_env.h"

namespace {

using mProject::CanvasManager;

// The map on a full screen of its own, as the main menu holds it.
class LevelMapTest : public GameScreenTest {
 protected:
  static constexpr const char* kMapScreen = "Test/Map";

  // The base fixture runs first because the screens and the scene used below build on it; TearDown
  // undoes the steps in reverse.
  void SetUp() override {
    GameScreenTest::SetUp();
    // The Menu layer set here is what lets ReshowMap hide the map by popping that layer. The 1080
    // by 1920 size is the source of the 1920 view height and the 960 half height used in the
    // tests.
    engine::TemplateRegistry::Register(Path(kMapScreen), [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().Stretch();
      root.AddComponent<mProject::BaseUIMenu>()._UILayer = mProject::eUILayer::Menu;
      StoryMenu::Build(root, {1080, 1920});
    });
    // Registers the notice screen only when nobody else has, and remembers it, so that TearDown
    // never removes a template belonging to another owner.
    ownNotice = !engine::TemplateRegistry::Has(Path(GlobalInfo::UINeedUnlockPopup));
    if (ownNotice) RegisterScreen(GlobalInfo::UINeedUnlockPopup, mProject::eUILayer::Popup);
    StoryMenu::IsNeedUpdate = false;
  }
  // The scene goes before the templates its screens came from. The unlock flag is static: left
  // set, it would start an animation on the next test's map.
  void TearDown() override {
    scene.reset();
    engine::TemplateRegistry::Unregister(Path(kMapScreen));
    if (ownNotice) engine::TemplateRegistry::Unregister(Path(GlobalInfo::UINeedUnlockPopup));
    StoryMenu::IsUnlockNewLevel = false;
    GameScreenTest::TearDown();
  }

  // Levels 0 .. open - 1 open, with the given stars each.
  void Open(int open, int stars = 0) {
    // Writes the whole record, so levels from `open` upward are closed and lose their stars too.
    // Open(12, 2) leaves indices 0 to 11 open with two stars and the rest closed with none. Call
    // it before ShowMap, as a map already shown does not watch the record.
    for (int k = 0; k < static_cast<int>(data->Data.Levels.size()); ++k) {
      data->Data.Levels[static_cast<std::size_t>(k)].IsOpen = k < open;
      data->Data.Levels[static_cast<std::size_t>(k)].Star = k < open ? stars : 0;
    }
  }
  // Uses EXPECT because an ASSERT returns without a value, which a function returning a reference
  // cannot do.
  StoryMenu& ShowMap() {
    CanvasManager::Push(kMapScreen);
    scene->Step();
    map = StoryMenu::Instance;
    EXPECT_NE(map, nullptr);
    return *map;
  }
  // Hides and shows the map again, as leaving and entering the main menu does.
  void ReshowMap() {
    // There is no step after the push, so a caller can look at the map before its first frame. The
    // `map` pointer is kept from ShowMap, which relies on the same instance being shown again.
    CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
    CanvasManager::Push(kMapScreen);
  }
  // Zero with the map at its bottom and falling as the view climbs, down to the view height less
  // the content height.
  float ContentY() const { return map->Scroll->content->anchoredPosition().y; }
  // Takes a zero-based index: Button(5) is the one named "Level 6".
  LevelItem& Button(int index) const { return *map->LevelItems[static_cast<std::size_t>(index)]; }
  const engine::RectTransform* Rect(int index) const { return Button(index).GetComponent<engine::RectTransform>(); }
  // Canvas units between the indicator and the button (its world distance over the canvas scale).
  float IndicatorGap(int index) const {
    // Both points come from world space, so a scroll that shifts the two together cancels out and
    // the gap shows only the indicator's own travel.
    const engine::Vec3 a = map->Indicator->transform().position(), b = Button(index).transform().position();
    const float scale = map->Scroll->content->transform().lossyScale().y;
    return std::hypot(a.x - b.x, a.y - b.y) / scale;
  }
  // Keeps the order of the star images, so a comparison checks which places are filled and not
  // just how many.
  std::vector<std::string> Stars(int index) const {
    std::vector<std::string> out;
    for (const engine::Image* s : Button(index).ImgStars) out.push_back(s->sprite);
    return out;
  }

  // Null until ShowMap runs and owned by the scene; the helpers above dereference it, so ShowMap
  // has to come first.
  StoryMenu* map = nullptr;
  bool ownNotice = false;
};

// A closed level shows this in all three places, unlike an open level without stars, which shows
// "map_star_empty".
const std::vector<std::string> kLocked = {"map_star_locked", "map_star_locked", "map_star_locked"};

// The built block is serialised and parsed again so that both sides go through the same parser and
// dump. The ordered JSON type keeps key order, so a reordered key fails as a changed value does.
TEST(ZoneLayout, ShippedBlocksAreWhatTheMapToolWrites) {
  // Edit ZoneLayout::Build and rewrite with `meadow-sim map --out assets/Map`.
  for (int k = 0; k < ZoneLayout::kZoneCount; ++k) {
    SCOPED_TRACE(k);
    const auto* shipped = engine::Resources::LoadJson(ZoneLayout::ResourcePath(k));
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->dump(), nlohmann::ordered_json::parse(engine::JsonRecord::ToJson(ZoneLayout::Build(k))).dump());
  }
}

// With an extension of 100, y = 539 gives 1279 / 1280, cut to 0, and 541 gives 1281 / 1280, so 1.
// At the ends, -1000 gives -260 / 1280, cut to 0, and 9000 gives 7.6, clamped to 3.
TEST(ZoneLayout, AButtonGoesUnderTheSegmentItsHeightFallsIn) {
  struct Case {
    float y;
    int segment;
  };
  // trunc((y + 640 + 200 - 100) / 1280), clamped to the four segments.
  const Case cases[] = {{-1000, 0}, {-740, 0}, {539, 0}, {541, 1}, {2000, 2}, {3099, 2}, {3101, 3}, {9000, 3}};
  for (const Case& c : cases) EXPECT_EQ(ZoneLayout::SegmentOf(c.y, 100.0f), c.segment) << c.y;
  // The same height with an extension of 100 gave 2740 / 1280 and so segment 2.
  EXPECT_EQ(ZoneLayout::SegmentOf(2000, 300.0f), 1) << "a larger extension takes the slack away: 2540 / 1280";
}

TEST(ZoneLayout, TheRoadClimbsThroughEveryBlockWithoutLeavingTheMap) {
  // Carried across zone borders, so the last button of one block is also checked against the first
  // of the next. The huge negative start lets the first button pass.
  float last = -1e9f;
  for (int n = 0; n < ZoneLayout::kZoneCount * ZoneLayout::kButtonsPerZone; ++n) {
    const ZoneButton p = ZoneLayout::MapPosition(n);
    EXPECT_GT(p.Y - last, LevelItem::kSize.y) << "level " << n + 1 << " clear of the one below";
    // X is measured from the middle of the map, so half a button is added before comparing with
    // half the width.
    EXPECT_LE(std::fabs(p.X) + LevelItem::kSize.x * 0.5f, ZoneLayout::kWidth * 0.5f) << n;
    last = p.Y;
  }
}

TEST_F(LevelMapTest, WithOnlyTheFirstLevelOpenTheIndicatorIsOnItAndTheMapAtItsBottom) {
  Open(1);
  ShowMap();
  ASSERT_EQ(map->LevelItems.size(), 300u);
  // The result is an index, not a count: one open level gives 0.
  EXPECT_EQ(map->GetMaxLevelUnlocked(), 0);
  EXPECT_EQ(map->Indicator->Target, Rect(0));
  EXPECT_EQ(ContentY(), 0.0f) << "the level sits below the middle: the map stays at its bottom";
  EXPECT_EQ(map->Scroll->verticalNormalizedPosition(), 0.0f);
  EXPECT_EQ(map->Indicator->Effect->parent(), &Button(0).gameObject()) << "the glow sits in the focused button";
  EXPECT_EQ(Button(0).gameObject().GetChild(0), map->Indicator->Effect) << "behind the button";
  EXPECT_LT(IndicatorGap(0), 0.5f) << "the indicator stands on its button";
  // Samples both ends and the middle; the name and the label count from 1 while LevelIndex counts
  // from 0.
  for (int k : {0, 1, 149, 299}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Button(k).gameObject().name(), "Level " + std::to_string(k + 1));
    EXPECT_EQ(Button(k).TextLevel->text, std::to_string(k + 1));
    EXPECT_EQ(Button(k).LevelIndex, k);
    EXPECT_FALSE(Button(k).ImgBox->gameObject().activeSelf());
  }
  EXPECT_EQ(Stars(0), (std::vector<std::string>{"map_star_empty", "map_star_empty", "map_star_empty"}))
      << "open with no stars: three stars not earned";
  EXPECT_EQ(Button(0).ImgBg->sprite, "map_level_open");
  EXPECT_EQ(Stars(1), kLocked);
  EXPECT_EQ(Button(1).ImgBg->sprite, "map_level_locked");
  EXPECT_FALSE(map->imgAvatar->gameObject().activeSelf()) << "no social login: no picture";
}

TEST_F(LevelMapTest, ButtonsShowTheirSavedStarsAndTheLeadingRunOfOpenLevels) {
  Open(12, 2);
  data->Data.Levels[3].Star = 3;
  data->Data.Levels[20].IsOpen = true;  // beyond a closed level: not the highest reached
  data->SetCurLevelIndex(11);
  ShowMap();
  // The run of open levels from index 0 ends at 11, because 12 is closed; the open level 20 behind
  // the gap does not extend it.
  EXPECT_EQ(map->GetMaxLevelUnlocked(), 11);
  EXPECT_EQ(map->Indicator->Target, Rect(11));
  EXPECT_EQ(Stars(3), (std::vector<std::string>{"map_star", "map_star", "map_star"}));
  EXPECT_EQ(Stars(5), (std::vector<std::string>{"map_star", "map_star", "map_star_empty"}));
  EXPECT_EQ(Stars(12), kLocked);

  // The record changes while the map is shown. The plain step leaves the button as it was; the
  // step after IsNeedUpdate is set redraws it and clears the flag.
  data->Data.Levels[12].IsOpen = true;
  data->Data.Levels[12].Star = 1;
  scene->Step();
  EXPECT_EQ(Stars(12), kLocked) << "buttons show the record when refreshed, not before";
  StoryMenu::IsNeedUpdate = true;
  scene->Step();
  EXPECT_FALSE(StoryMenu::IsNeedUpdate);
  EXPECT_EQ(Stars(12), (std::vector<std::string>{"map_star", "map_star_empty", "map_star_empty"}));
}

TEST_F(LevelMapTest, TheViewCentresTheCurrentLevelWithinTheMap) {
  Open(300);
  data->SetCurLevelIndex(150);
  ShowMap();
  const float view = 1920.0f;
  // Centring means content y plus the level's height equals half the view, 960. A level at height
  // 3000 would need -2040; one at 500 would need +460, which the lower limit turns into 0.
  EXPECT_NEAR(ContentY() + map->TempRect->anchoredPosition().y, view * 0.5f, 0.5f) << "level 151 in the middle";
  const float height = map->Scroll->content->rect().height;
  map->FocusMaxLevel(299, false);
  EXPECT_FLOAT_EQ(ContentY(), view - height) << "never past the top";
  map->FocusMaxLevel(0, false);
  EXPECT_FLOAT_EQ(ContentY(), 0.0f) << "never past the bottom";

  // Passing true scrolls there over a second, where false jumps. The view starts from 0 after the
  // previous call and y falls on the way up, so halfway it lies below 0 and above the target.
  map->FocusMaxLevel(150, true);
  scene->RunFor(0.5);
  EXPECT_LT(ContentY(), 0.0f);
  EXPECT_GT(ContentY(), map->FocusTarget(150)) << "on its way after half a second";
  scene->RunFor(0.6);
  EXPECT_NEAR(ContentY(), map->FocusTarget(150), 0.01f) << "there after a second";
}

TEST_F(LevelMapTest, ALockedLevelOpensTheNoticeAndAnOpenOneItsStartScreen) {
  Open(3);
  data->SetCurLevelIndex(1);
  ShowMap();
  Tap(*Button(5).ImgBg);
  EXPECT_EQ(Front(), GlobalInfo::UINeedUnlockPopup);
  EXPECT_EQ(data->CurLevelIndex(), 1) << "a locked level does not become the current one";
  EXPECT_EQ(audio().CountPlays("click"), 1);
  // Takes the notice away so that the second tap starts from the bare map.
  CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
  scene->Step();

  Tap(*Button(2).ImgBg);
  EXPECT_EQ(Front(), GlobalInfo::UIStartPopup);
  EXPECT_EQ(data->CurLevelIndex(), 2);
  EXPECT_EQ(audio().CountPlays("click"), 2);
}

// Follows the whole sequence: unlocking raises the flag, showing the map takes it, one frame later
// the indicator leaves with its glow and animator off, and on arrival the button opens, the glow
// moves into it and the view settles on the level.
TEST_F(LevelMapTest, TheUnlockAnimationCarriesTheIndicatorToTheNewLevelOnTheGameClock) {
  Open(5, 3);
  data->SetCurLevelIndex(4);
  ShowMap();
  ASSERT_EQ(map->Indicator->Target, Rect(4));
  // Level 5 won: the next opens and becomes the current level.
  data->UnlockLevel(5);
  data->SetCurLevelIndex(5);
  ASSERT_TRUE(StoryMenu::IsUnlockNewLevel);
  ReshowMap();
  EXPECT_FALSE(StoryMenu::IsUnlockNewLevel) << "taken at once";
  EXPECT_FALSE(map->Indicator->IsMoving) << "it waits one frame";
  scene->Step();
  EXPECT_TRUE(map->Indicator->IsMoving);
  EXPECT_EQ(map->Indicator->Target, Rect(5));
  EXPECT_FALSE(map->Indicator->EffectImage->enabled());
  EXPECT_FALSE(map->Indicator->Animator->enabled());
  EXPECT_EQ(Button(5).ImgBg->sprite, "map_level_locked") << "the new level opens when the indicator arrives";

  const float start = IndicatorGap(5);
  const double began = scene->time().time;
  // The trip has to be long enough for the pace and arrival checks below to mean something.
  ASSERT_GT(start, 150.0f);
  scene->RunFor(0.25);
  EXPECT_NEAR(start - IndicatorGap(5), 0.25f * StoryMenu::kIndicatorSpeed, 12.0f) << "at its own pace";
  // The limit of three seconds turns an indicator that never arrives into a failure instead of an
  // endless run.
  ASSERT_TRUE(scene->RunUntil([&] { return !map->Indicator->IsMoving; }, 3.0));
  // Arrival shows only at a frame, hence a tolerance of two sixtieths of a second.
  EXPECT_NEAR(scene->time().time - began, start / StoryMenu::kIndicatorSpeed, 2.0 / 60.0)
      << "arrives after its distance at its speed, however the view scrolls meanwhile";
  EXPECT_LT(IndicatorGap(5), 1.0f);
  EXPECT_EQ(Button(5).ImgBg->sprite, "map_level_open");
  EXPECT_EQ(map->Indicator->Effect->parent(), &Button(5).gameObject());
  EXPECT_TRUE(map->Indicator->EffectImage->enabled());
  EXPECT_TRUE(map->Indicator->Animator->enabled());
  EXPECT_FALSE(map->unlockAnimRunning());
  scene->RunFor(1.0);
  EXPECT_NEAR(ContentY(), map->FocusTarget(5), 0.01f);
}

// The first return has already taken the flag, so the second one starts no animation. Showing the
// map must itself bring the indicator, its glow and the button to their final state.
TEST_F(LevelMapTest, AMapHiddenDuringTheAnimationShowsItsEndWhenBack) {
  Open(5);
  data->SetCurLevelIndex(4);
  ShowMap();
  data->UnlockLevel(5);
  data->SetCurLevelIndex(5);
  ReshowMap();
  // Long enough to pass the frame of waiting and short enough to stop before arrival, which the
  // next line confirms.
  scene->RunFor(0.2);
  ASSERT_TRUE(map->Indicator->IsMoving);
  CanvasManager::PopAllLayer(mProject::eUILayer::Menu);  // a level starts from the map
  CanvasManager::Push(kMapScreen);
  scene->Step();
  EXPECT_FALSE(map->Indicator->IsMoving);
  EXPECT_TRUE(map->Indicator->Animator->enabled());
  EXPECT_TRUE(map->Indicator->EffectImage->enabled());
  EXPECT_EQ(map->Indicator->Target, Rect(5));
  EXPECT_LT(IndicatorGap(5), 0.5f) << "it stands on the new level again";
  EXPECT_EQ(Button(5).ImgBg->sprite, "map_level_open");
}

TEST_F(LevelMapTest, TheLastLevelHasItsAnimationAndAnIndexPastTheMapNone) {
  Open(299);
  data->SetCurLevelIndex(298);
  ShowMap();
  // The last level opened (the saved data never opens it itself).
  data->Data.Levels[299].IsOpen = true;
  data->SetCurLevelIndex(299);
  // Set by hand because the record was edited directly and not through UnlockLevel.
  StoryMenu::IsUnlockNewLevel = true;
  ReshowMap();
  ASSERT_TRUE(scene->RunUntil([&] { return !map->unlockAnimRunning(); }, 5.0));
  EXPECT_EQ(map->Indicator->Target, Rect(299));
  EXPECT_EQ(Button(299).ImgBg->sprite, "map_level_open") << "level 300 is not left drawn locked";

  // Index 300 is one past the last button. The flag must still be taken, or it would wait for a
  // later showing, and the indicator stays on 299.
  data->SetCurLevelIndex(300);
  StoryMenu::IsUnlockNewLevel = true;
  ReshowMap();
  scene->Step();
  EXPECT_FALSE(StoryMenu::IsUnlockNewLevel);
  EXPECT_FALSE(map->Indicator->IsMoving) << "no button to go to";
  EXPECT_EQ(map->Indicator->Target, Rect(299));
}

TEST_F(LevelMapTest, SegmentsFarFromTheViewAreOffWithTheirButtons) {
  Open(300);
  ShowMap();
  const BackgroundControl& culling = *map->Culling;
  ASSERT_EQ(culling.Bgs.size(), static_cast<std::size_t>(ZoneLayout::kZoneCount * ZoneLayout::kSegments));
  EXPECT_GE(culling.count, 2);
  EXPECT_LE(culling.count, 4);
  // Checked in the hierarchy because a button goes dark through its parent segment and not through
  // its own switch.
  EXPECT_TRUE(Button(0).gameObject().activeInHierarchy());
  EXPECT_FALSE(Button(299).gameObject().activeInHierarchy());
  // Every button sits under the segment its height names, where it was drawn.
  for (int k = 0; k < 300; k += 37) {
    const engine::GameObject* segment = Button(k).gameObject().parent();
    ASSERT_NE(segment, nullptr);
    // rfind with position 0 tests for a prefix: it yields 0 only when the name begins with
    // "Segment".
    EXPECT_EQ(segment->name().rfind("Segment", 0), 0u) << k;
  }

  map->Scroll->SetVerticalNormalizedPosition(1.0f);
  scene->Step();
  EXPECT_FALSE(Button(0).gameObject().activeInHierarchy());
  EXPECT_TRUE(Button(299).gameObject().activeInHierarchy());
  int active = 0;
  for (const LevelItem* item : map->LevelItems) active += item->gameObject().activeInHierarchy() ? 1 : 0;
  EXPECT_GT(active, 5);
  EXPECT_LT(active, 40) << "a screenful, not the map";
  // Whatever is on screen is switched on.
  for (const LevelItem* item : map->LevelItems) {
    // Height within the map's own rectangle, where the view reaches 960 either way; the extra
    // button height takes in buttons cut by the edge. The check runs one way: a button on screen
    // must be on, while one just outside may be either.
    const float y = map->GetComponent<engine::RectTransform>()->WorldToLocal(item->transform().position().xy()).y;
    if (std::fabs(y) < 960.0f + LevelItem::kSize.y) {
      EXPECT_TRUE(item->gameObject().activeInHierarchy()) << item->LevelIndex;
    }
  }
}

TEST_F(LevelMapTest, TheBackdropHueFollowsTheScroll) {
  Open(300);
  ShowMap();
  map->Scroll->SetVerticalNormalizedPosition(0.5f);
  scene->Step();
  // A scroll of 0.5 is used directly as the hue. With value 0.9 and saturation 0.35, cyan has
  // green and blue at 0.9 and red at 0.9 * 0.65 = 0.585.
  const engine::Color c = map->Bg->color;
  // Hue one half: cyan, the saturation and value kept.
  EXPECT_NEAR(c.r, 0.9f * (1 - 0.35f), 0.01f);
  EXPECT_NEAR(c.g, 0.9f, 0.01f);
  EXPECT_NEAR(c.b, 0.9f, 0.01f);
  EXPECT_FALSE(map->Bg->enabled()) << "covered by the map's grounds: not drawn";
  // Content y is at most 0 inside the limits, so +200 uncovers a strip under the map and the
  // backdrop has to be drawn again.
  map->Scroll->content->SetAnchoredPosition({0, 200});  // pulled past the bottom
  scene->Step();
  EXPECT_TRUE(map->Bg->enabled()) << "shows below the map";
}

TEST_F(LevelMapTest, ScaleFollowsTheScreenRatioOnlyInsideItsTable) {
  // Between 4:3 and 16:9 the scale runs from 1.2 to 1.
  const float between = 1.2f + (1.555f - 1.333984375f) / (1.7777778f - 1.333984375f) * (1.0f - 1.2f);
  struct Case {
    int width, height;
    float scale;
  };
  // The ratio is height over width. For 1000 by 1555 it is 1.555, about 0.498 of the way between
  // the two rows, so the scale is 1.2 - 0.498 * 0.2, or about 1.1.
  const Case cases[] = {
      {1000, 1000, 7.0f},     // below the first row: untouched
      {960, 1280, 7.0f},      // 1.3333, just below 1.333984375: untouched too
      {1000, 1555, between},  // between the first two rows
      {1080, 1920, 1.0f},     // on the second row
      {1080, 2340, 7.0f},     // on the last row: untouched
      {1000, 3000, 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    scene->Service<engine::Screen>().SetResolution(c.width, c.height);
    engine::GameObject& o = scene->CreateObject("Scaled");
    // Held inactive until the scale and the component are in place, so the component first runs
    // with the new resolution. The start scale of 7 lies outside the expected results, which makes
    // an untouched object easy to tell.
    o.SetActive(false);
    o.transform().localScale = {7.0f, 7.0f, 1.0f};
    o.AddComponent<ScaleFollowDevice>();
    o.SetActive(true);
    EXPECT_NEAR(o.transform().localScale.x, c.scale, 1e-4f);
    EXPECT_NEAR(o.transform().localScale.y, c.scale, 1e-4f);
    EXPECT_EQ(o.transform().localScale.z, 1.0f);
    scene->Destroy(o);
  }
  engine::GameObject& off = scene->CreateObject("Off");
  off.SetActive(false);
  off.AddComponent<ScaleFollowDevice>().SetEnabled(false);
  off.SetActive(true);
  EXPECT_EQ(off.transform().localScale.x, 1.0f) << "a disabled one does nothing";
}

TEST_F(LevelMapTest, FollowersMoveWithTheContentAtTheirOwnSpeed) {
  engine::GameObject& content = scene->CreateObject("Content");
  engine::GameObject& layer = scene->CreateObject("Layer");
  // Switched off while the fields are filled in, so neither follower runs without its content.
  layer.SetActive(false);
  auto& follow = layer.AddComponent<UpdateWithScroll>();
  follow.Content = &content.transform();
  follow.Speed = 0.5f;
  auto& raw = layer.AddComponent<engine::RawImage>("clouds");
  raw.uvRect = {0.0f, 0.25f, 1.0f, 1.0f};
  auto& offset = layer.AddComponent<UpdateOffsetWithScroll>();
  offset.Content = &content.transform();
  offset.Img = &raw;
  offset.Speed = 0.001f;
  layer.SetActive(true);
  content.transform().localPosition.y = 100.0f;
  scene->Step();
  EXPECT_FLOAT_EQ(layer.transform().localPosition.y, 50.0f);
  // 0.25 to start with plus 100 * 0.001.
  EXPECT_NEAR(raw.uvRect.y, 0.35f, 1e-5f);
  content.transform().localPosition.y = -700.0f;
  scene->Step();
  EXPECT_FLOAT_EQ(layer.transform().localPosition.y, -350.0f);
  EXPECT_NEAR(raw.uvRect.y, 0.55f, 1e-5f) << "0.35 - 0.8, the texture repeating";
}

}  // namespace
