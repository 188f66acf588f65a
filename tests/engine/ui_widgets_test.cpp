/*
 * Checks the toggle, canvas group and image widgets, each on its own UiScene. Input and tweens
 * need the scene to step before their effect shows, while colours, fill rectangles and values set
 * directly are read straight back. Sprites are registered by name in registries that outlive a
 * scene, so the image test removes its own entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/pointer_input.h"
#include "engine/sprite.h"
#include "engine/sprite_info.h"
#include "engine/toggle.h"
#include "engine/tween_manager.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing_ui::UiScene;

using testing_ui::ExpectRect;

TEST(UiWidgets, ToggleFlipsOnClickAndNotifiesOnChange) {
  UiScene ui;
  GameObject& o = ui.Add("toggle", {}).gameObject();
  o.AddComponent<Image>();
  Toggle& toggle = o.AddComponent<Toggle>();
  Image& check = ui.Add("check", {}, &o).gameObject().AddComponent<Image>();
  // The check lies over the toggle's centre, where the taps land, so it is kept out of the way of
  // presses.
  check.raycastTarget = false;
  toggle.graphic = &check;
  std::vector<bool> seen;
  Subscription s = toggle.onValueChanged.Subscribe([&seen](bool on) { seen.push_back(on); });

  const Vec2 centre{270, 480};
  PointerInput& in = ui.scene.Service<PointerInput>();
  in.Tap(centre);
  ui.scene.Step();
  // A toggle starts on, so the first tap turns it off.
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.enabled());
  // The toggle is already off, so this changes nothing and must not notify; the next call changes
  // it but stays silent. That leaves the tap's false as the one entry in seen.
  toggle.SetIsOn(false);
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check.enabled());
  toggle.interactable = false;
  in.Tap(centre);
  ui.scene.Step();
  EXPECT_TRUE(toggle.isOn()) << "not interactable";
  EXPECT_EQ(seen, (std::vector<bool>{false})) << "only the click changed it with notice";
}

TEST(UiWidgets, CanvasGroupsMultiplyAlphaDownTheTree) {
  UiScene ui;
  CanvasGroup& outer = ui.canvasObject->AddComponent<CanvasGroup>();
  outer.alpha = 0.5f;
  GameObject& panel = ui.Add("panel", {}).gameObject();
  CanvasGroup& inner = panel.AddComponent<CanvasGroup>();
  inner.alpha = 0.5f;
  Image& image = ui.Add("image", {}, &panel).gameObject().AddComponent<Image>();
  image.color = {1, 0, 0, 0.8f};
  // The image's own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2. The colour channels are left
  // as they are.
  EXPECT_FLOAT_EQ(image.effectiveColor().a, 0.2f);
  EXPECT_EQ(image.effectiveColor().r, 1.0f);
  inner.ignoreParentGroups = true;
  // The outer group drops out: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(image.effectiveColor().a, 0.4f);
  inner.SetEnabled(false);
  // The same 0.4 by another route: the disabled inner group loses its alpha and its
  // ignoreParentGroups too, so the outer 0.5 applies again. Were the flag still heeded, the result
  // would be 0.8.
  EXPECT_FLOAT_EQ(image.effectiveColor().a, 0.4f) << "a disabled group counts for nothing";

  Tween& fade = ui.scene.Service<TweenManager>().Fade(outer, 0.0f, 0.5f);
  fade.SetEase(Ease::Linear);
  ui.scene.RunFor(0.25);
  // Halfway through a linear fade from 0.5 to 0; one frame moves it by about 0.017, which the
  // tolerance covers.
  EXPECT_NEAR(outer.alpha, 0.25f, 0.02f) << "fades like any colour target";
}

TEST(UiWidgets, ImagesSizeThemselvesFromTheirSpriteAndFill) {
  UiScene ui;
  SpriteRegistry::Register("Ui/PlayButton", {.size = {2.4f, 1.0f}});
  RectTransform& r = ui.Add("image", {.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}});
  Image& image = r.gameObject().AddComponent<Image>("Ui/PlayButton");
  image.SetNativeSize();
  // The sprite's 2.4 x 1.0 becomes 240 x 100, a hundred canvas units to one of the sprite's.
  EXPECT_NEAR(r.size().x, 240.0f, 1e-3f);
  EXPECT_NEAR(r.size().y, 100.0f, 1e-3f);
  EXPECT_EQ(r.anchorMax, r.anchorMin) << "a native size does not stretch";
  SpriteRegistry::Unregister("Ui/PlayButton");

  image.type = Image::Type::Filled;
  image.SetFillAmount(1.5f);
  EXPECT_EQ(image.fillAmount(), 1.0f);
  image.SetFillAmount(0.25f);
  image.fillMethod = Image::FillMethod::Horizontal;
  image.fillOrigin = 1;
  // The full rectangle is {-120, -50, 240, 100}. A quarter of its width is 60, and origin 1
  // measures from the right edge, so x = 120 - 60 = 60.
  ExpectRect(image.filledRect(), {60, -50, 60, 100}, "the right quarter");
  image.fillMethod = Image::FillMethod::Vertical;
  image.fillOrigin = 0;
  ExpectRect(image.filledRect(), {-120, -50, 240, 25}, "the bottom quarter");

  auto texture = std::make_shared<Texture2D>(1, 1);
  texture->SetPixel(0, 0, {0, 0, 0, 0.6f});
  texture->Apply();
  image.sprite = Sprite::Create("Ui/Dim", texture, {0, 0, 1, 1}, {0, 0});
  image.SetNativeSize();
  EXPECT_NEAR(r.size().x, 1.0f, 1e-5f) << "one texture pixel";
  ASSERT_NE(RuntimeSpriteRegistry::Get("Ui/Dim"), nullptr);
  EXPECT_EQ(RuntimeSpriteRegistry::Get("Ui/Dim")->texture->GetPixel(0, 0), (Color{0, 0, 0, 0.6f}));
  // The created sprite is taken out of both registries, so its name does not reach later tests.
  RuntimeSpriteRegistry::Unregister("Ui/Dim");
  SpriteRegistry::Unregister("Ui/Dim");
}

}  // namespace
}  // namespace engine
