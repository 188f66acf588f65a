/*
 * Drives the input, picking, camera and key code through whole scene frames. Pointer and key calls
 * only queue events; Scene::Step delivers them, after which the tests compare a journal of handler
 * calls or the polled Input state. The World fixture puts a button over a collider at the screen
 * centre, so one tap shows whether the interface or the world received it. Collider picking and
 * camera conversions are also tested on their own, without a canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/box_collider_2d.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas_group.h"
#include "engine/circle_collider_2d.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/physics_2d.h"
#include "engine/pointer_handlers.h"
#include "engine/pointer_input.h"
#include "engine/rect_mask_2d.h"
#include "engine/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;
using testing_ui::Layout;

// Writes "name down/up/click" for the pointer events its object handles.
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  // Keeps a reference to the journal, so the journal must outlive the component.
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void OnPointerDown(const PointerEventData&) override { journal_.push_back(name_ + " down"); }
  void OnPointerUp(const PointerEventData&) override { journal_.push_back(name_ + " up"); }
  void OnPointerClick(const PointerEventData& e) override {
    journal_.push_back(name_ + " click");
    // Copies the event so that a test can look at it after the frame. Only a click writes it, so a
    // default value means that no click came.
    last = e;
  }
  PointerEventData last;

 private:
  Journal& journal_;
  std::string name_;
};

// Screen 540 x 960. The camera shows y -5..5, so a world unit is 96 pixels and
// the world origin is the screen centre (270, 480), where a 2 x 2 tile sits.
// The button (100 x 100 canvas units) covers screen 245..295 x 455..505.
struct World {
  World() {
    GameObject& cam = ui.scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    cam.AddComponent<Camera>();

    GameObject& t = ui.scene.CreateObject("tile");
    // Two world units are 192 pixels, so the tile covers screen 174..366 x 384..576 and surrounds
    // the button.
    t.AddComponent<BoxCollider2D>(Vec2{2, 2});
    tile = &t.AddComponent<Recorder>(journal, "tile");

    button = &ui.Add("button", {}).gameObject();
    image = &button->AddComponent<Image>();
    buttonComponent = &button->AddComponent<Button>();
    // The lambda captures this and the recorders refer to journal, so a World must stay where it
    // was built and not be copied or moved.
    subscription = buttonComponent->onClick.Subscribe([this] { journal.push_back("onClick"); });
    // Added after the Button, whose click handler therefore runs first: the expected journals have
    // "onClick" before "button click".
    button->AddComponent<Recorder>(journal, "button");
  }

  PointerInput& input() { return ui.scene.Service<PointerInput>(); }
  // Clears the journal, queues a press and release at one point, and runs a single frame, which
  // delivers down, up and click together. The result is a copy, so a later tap does not change it.
  Journal Tap(Vec2 at) {
    journal.clear();
    input().Tap(at);
    ui.scene.Step();
    return journal;
  }

  Journal journal;  // outlives the scene
  testing_ui::UiScene ui;
  Recorder* tile = nullptr;
  GameObject* button = nullptr;
  Image* image = nullptr;
  Button* buttonComponent = nullptr;
  // Declared last, so it is destroyed first, while the button it is subscribed to still exists.
  Subscription subscription;
};

const Vec2 kOnButton{270, 480};
// 35 pixels below the button's lower edge at 455, but still above the tile's lower edge at 384.
const Vec2 kOnTileOnly{270, 420};
const Journal kButtonClicked{"button down", "button up", "onClick", "button click"};
const Journal kTileClicked{"tile down", "tile up", "tile click"};

TEST(UiPointer, APressGoesToTheFrontMostInterfaceElementElseToTheWorld) {
  struct Case {
    const char* name;
    std::function<void(World&)> setup;
    Vec2 at;
    Journal expected;
  };
  const Case cases[] = {
      {"a button over the collider takes the press", [](World&) {}, kOnButton, kButtonClicked},
      {"outside every interface element the collider gets it", [](World&) {}, kOnTileOnly, kTileClicked},
      {"a group that does not block raycasts lets it through",
       [](World& f) { f.button->AddComponent<CanvasGroup>().blocksRaycasts = false; }, kOnButton, kTileClicked},
      {"a group below a non-blocking one may block again",
       [](World& f) {
         // The canvas group alone would let the press through to the tile. The button's own group
         // ignores its parents, so its own blocking setting decides.
         f.ui.canvasObject->AddComponent<CanvasGroup>().blocksRaycasts = false;
         f.button->AddComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       kOnButton, kButtonClicked},
      {"an image that is no raycast target lets it through", [](World& f) { f.image->raycastTarget = false; },
       kOnButton, kTileClicked},
      {"a disabled image takes nothing", [](World& f) { f.image->SetEnabled(false); }, kOnButton, kTileClicked},
      {"an inactive button is not there", [](World& f) { f.button->SetActive(false); }, kOnButton, kTileClicked},
      {"a button that is not interactable blocks but does not fire",
       [](World& f) { f.buttonComponent->interactable = false; }, kOnButton,
       {"button down", "button up", "button click"}},
      {"nor does one in a group that is not interactable",
       [](World& f) { f.ui.canvasObject->AddComponent<CanvasGroup>().interactable = false; }, kOnButton,
       {"button down", "button up", "button click"}},
      {"a text over the button hands the press up to the button",
       [](World& f) { f.ui.Add("label", {.size = {100, 100}}, f.button).gameObject().AddComponent<Text>("Play"); },
       kOnButton, kButtonClicked},
      {"a bare image in front swallows it, though nothing handles it",
       [](World& f) {
         // Added after the button, the cover is in front of it. No handler sits on the cover or on
         // the canvas above it, so the press ends there: it reaches neither the button, a sibling,
         // nor the tile.
         RectTransform& cover = f.ui.Add("cover", {});
         cover.Stretch();
         cover.gameObject().AddComponent<Image>();
       },
       kOnButton, {}},
  };
  for (const Case& c : cases) {
    World f;  // a fresh world per case
    c.setup(f);
    EXPECT_EQ(f.Tap(c.at), c.expected) << c.name;
  }
}

TEST(UiPointer, AMaskClipsWhatLiesOutsideIt) {
  World w;
  // The viewport covers screen y 480..530, the upper half of the button.
  RectTransform& viewport = w.ui.Add("viewport", {.position = {0, 50}, .size = {100, 100}});
  viewport.gameObject().AddComponent<RectMask2D>();
  // Keeping the world position leaves the button at y 455..505, so only its part from 480 up lies
  // inside the mask.
  w.button->GetComponent<RectTransform>()->SetParent(&viewport.gameObject(), true);
  EXPECT_EQ(w.Tap({270, 495}), kButtonClicked);
  EXPECT_EQ(w.Tap({270, 465}), kTileClicked) << "the button's clipped lower half is not hit";
  // The clip rectangle is the mask's whole area, not its overlap with the image, which would be
  // only 25 pixels high.
  Rect clip;
  ASSERT_TRUE(w.image->GetClipRect(clip));
  EXPECT_EQ(clip, (Rect{245, 480, 50, 50})) << "and the renderer is told to clip it";
}

TEST(UiPointer, LaterSiblingsDeeperChildrenAndHigherCanvasesAreInFront) {
  World w;
  // These elements have an Image and a Recorder but no Button, so no "onClick" is expected from
  // them.
  const auto journalOf = [](const std::string& name) { return Journal{name + " down", name + " up", name + " click"}; };
  const auto addButton = [&w](const char* name, GameObject* parent) -> GameObject& {
    GameObject& o = w.ui.Add(name, {}, parent).gameObject();
    o.AddComponent<Image>();
    o.AddComponent<Recorder>(w.journal, name);
    return o;
  };
  GameObject& front = addButton("front", nullptr);
  EXPECT_EQ(w.Tap(kOnButton), journalOf("front"));
  w.button->SetAsLastSibling();
  EXPECT_EQ(w.Tap(kOnButton), kButtonClicked);
  // The child is added while its parent is behind the button. Moving the parent to the end brings
  // the child along, and the child is in front of its own parent.
  addButton("child", &front);
  front.SetAsLastSibling();
  EXPECT_EQ(w.Tap(kOnButton), journalOf("child"));

  // A second canvas, created later: in front at equal order, behind at a lower one.
  GameObject& overlay = w.ui.scene.CreateObject("Overlay");
  Canvas& second = overlay.AddComponent<Canvas>();
  addButton("overlay", &overlay);
  EXPECT_EQ(w.Tap(kOnButton), journalOf("overlay"));
  // The order of the canvas outweighs the order of creation: at -1 the whole second canvas falls
  // behind the first, whose front element is still "child".
  second.sortingOrder = -1;
  EXPECT_EQ(w.Tap(kOnButton), journalOf("child"));
}

TEST(UiPointer, AClickNeedsDownAndUpOverTheSameHandler) {
  World w;
  struct Case {
    const char* name;
    Vec2 down, up;
    Journal expected;
  };
  const Case cases[] = {
      {"pressed on the button, released on the tile", kOnButton, kOnTileOnly, {"button down", "button up"}},
      {"pressed on the tile, released on the button", kOnTileOnly, kOnButton, {"tile down", "tile up"}},
      {"moved a little but released on the button", kOnButton, kOnButton + Vec2{20, 20}, kButtonClicked},
  };
  for (const Case& c : cases) {
    w.journal.clear();
    // Press and release go into separate frames here, under the same pointer id 3, so the pressed
    // object has to be remembered from one frame to the next. The up goes to that object even when
    // the pointer has left it; only the click depends on where the release happens. For the small
    // move, (290, 500) is still inside the button.
    w.input().PointerDown(3, c.down);
    w.ui.scene.Step();
    w.input().PointerMove(3, c.up);
    w.input().PointerUp(3, c.up);
    w.ui.scene.Step();
    EXPECT_EQ(w.journal, c.expected) << c.name;
  }
  // The tile did get a down and an up in the second case, but neither of them writes last.
  EXPECT_EQ(w.tile->last.pointerPress, nullptr) << "no click reached the tile";
  w.Tap(kOnTileOnly);
  // The tap is 60 pixels below the screen centre, and 60 / 96 = 0.625 world units.
  EXPECT_NEAR(w.tile->last.worldPosition.y, -0.625f, 1e-4f) << "world handlers learn where they were hit";
  EXPECT_FALSE(w.tile->last.overInterface);
}

TEST(UiPointer, AHandlerMayDeactivateWhatWasPressed) {
  World w;
  // Subscribed after the fixture's own handler, so "onClick" is already in the journal when the
  // button goes inactive. Delivery must check for activity again before each handler, not just
  // once per click.
  Subscription hide = w.buttonComponent->onClick.Subscribe([&w] { w.button->SetActive(false); });
  EXPECT_EQ(w.Tap(kOnButton), (Journal{"button down", "button up", "onClick"}))
      << "the recorder beside the button went inactive before its turn";
  EXPECT_EQ(w.Tap(kOnButton), kTileClicked) << "the hidden button no longer covers the tile";

  w.button->SetActive(true);
  w.journal.clear();
  w.input().PointerDown(0, kOnButton);
  w.ui.scene.Step();
  // Deactivated between the two frames, with the press still held.
  w.button->SetActive(false);
  w.input().PointerUp(0, kOnButton);
  w.ui.scene.Step();
  EXPECT_EQ(w.journal, (Journal{"button down"})) << "an inactive object gets no up and no click";
}

// Hits are sorted by depth first, with the smaller z in front. At equal z the collider created
// later wins, so the disc comes before the back box, while the slab at z = 1 comes last although
// it was created last.
TEST(UiPhysics, TheFrontMostColliderIsTheNearestThenTheLastDrawn) {
  Scene scene;
  GameObject& back = scene.CreateObject("back");
  back.AddComponent<BoxCollider2D>(Vec2{4, 4});
  GameObject& disc = scene.CreateObject("disc");
  disc.transform().localPosition = {1, 0, 0};
  // A circle stays a circle under uneven scale: its radius is 0.5 * max(2, 0.5) = 1, centred at
  // (1, 0). The point (1, 0.9) is inside, though an ellipse squashed to the y scale would miss it.
  disc.transform().localScale = {2, 0.5f, 1};
  disc.AddComponent<CircleCollider2D>(0.5f);
  GameObject& slab = scene.CreateObject("slab");
  // The slab is 2 long and 0.2 thick along the diagonal. The point (0.5, 0.5) is 0.707 from its
  // centre and right on its axis, while (1, 0.9) is about 1.34 along, past the end at 1.
  slab.transform().localEulerAngles.z = 45.0f;
  slab.transform().localPosition = {0, 0, 1};
  slab.AddComponent<BoxCollider2D>(Vec2{2, 0.2f});

  struct Case {
    Vec2 point;
    std::vector<const GameObject*> expected;  // front first
  };
  const Case cases[] = {
      {{1.9f, 0}, {&disc, &back}},         // the circle's radius grew by the larger scale
      {{1.0f, 0.9f}, {&disc, &back}},
      {{0.5f, 0.5f}, {&disc, &back, &slab}},  // along the turned slab, which lies further back
      {{0.5f, -1.5f}, {&back}},
      {{3.0f, 0}, {}},
  };
  // Shared by all cases, so OverlapPointAll must replace the contents rather than append; the last
  // case expects an empty list.
  std::vector<Collider2D*> hits;
  for (const Case& c : cases) {
    Physics2D::OverlapPointAll(c.point, hits);
    std::vector<const GameObject*> got;
    for (const Collider2D* h : hits) got.push_back(&h->gameObject());
    EXPECT_EQ(got, c.expected) << c.point.x << "," << c.point.y;
    // The single query must agree with the head of the full list, and return null where that list
    // is empty.
    const Collider2D* front = Physics2D::OverlapPoint(c.point);
    EXPECT_EQ(front != nullptr ? &front->gameObject() : nullptr, c.expected.empty() ? nullptr : c.expected[0]);
  }
  // The mask has every bit set but bit 3, so the disc is skipped and the box behind it is found.
  disc.layer = 3;
  EXPECT_EQ(&Physics2D::OverlapPoint({1.0f, 0.9f}, ~(1 << 3))->gameObject(), &back) << "layer mask";
  disc.SetActive(false);
  EXPECT_EQ(&Physics2D::OverlapPoint({1.0f, 0.9f})->gameObject(), &back) << "inactive colliders are gone";
}

// The main camera follows cameras as they are disabled, deactivated, added
// and destroyed: the tagged one while it is live, else the first live one.
TEST(UiCamera, TheMainCameraFollowsWhichCamerasAreLive) {
  Scene scene;
  EXPECT_EQ(Camera::MainOf(scene), nullptr);
  GameObject& holder = scene.CreateObject("Holder");
  GameObject& first = scene.CreateObject("First", &holder);
  Camera& untagged = first.AddComponent<Camera>();
  EXPECT_EQ(Camera::MainOf(scene), &untagged) << "the only camera, untagged";
  GameObject& tagged = scene.CreateObject("Main Camera");
  tagged.tag = "MainCamera";
  Camera& main = tagged.AddComponent<Camera>();
  EXPECT_EQ(Camera::MainOf(scene), &main);
  main.SetEnabled(false);
  EXPECT_EQ(Camera::MainOf(scene), &untagged) << "the tagged one disabled";
  // Only the parent is switched off. The camera component stays enabled, so being live must take
  // the state of the ancestors into account.
  holder.SetActive(false);
  EXPECT_EQ(Camera::MainOf(scene), nullptr) << "the other one's parent inactive";
  main.SetEnabled(true);
  EXPECT_EQ(Camera::MainOf(scene), &main);
  // Reactivated before the tagged camera is destroyed, so that there is a live camera to fall back
  // on.
  holder.SetActive(true);
  scene.DestroyImmediate(tagged);
  EXPECT_EQ(Camera::MainOf(scene), &untagged) << "the tagged one destroyed";
  GameObject& later = scene.CreateObject("Later");
  // Deactivated before the camera is added, so the camera must not count as live on creation, only
  // once its object is activated below.
  later.SetActive(false);
  Camera& asleep = later.AddComponent<Camera>();
  EXPECT_EQ(Camera::MainOf(scene), &untagged) << "a camera on an inactive object";
  scene.DestroyImmediate(first);
  EXPECT_EQ(Camera::MainOf(scene), nullptr);
  later.SetActive(true);
  EXPECT_EQ(Camera::MainOf(scene), &asleep);
}

TEST(UiCamera, ConvertsBetweenScreenAndWorld) {
  Scene scene;
  scene.Service<Screen>().SetResolution(540, 960);
  GameObject& other = scene.CreateObject("Other");
  // An untagged camera created first, which would be the main one if order alone decided.
  other.AddComponent<Camera>();
  GameObject& o = scene.CreateObject("Main Camera");
  o.tag = "MainCamera";
  o.transform().localPosition = {1, 2, -10};
  Camera& cam = o.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &cam) << "the tagged camera wins over an earlier one";
  EXPECT_NEAR(cam.aspect(), 0.5625f, 1e-6f);

  // The z of a screen point is the distance in front of the camera: 10 from z = -10 lands on z =
  // 0. The view is 5 units high each way and 5 * 0.5625 = 2.8125 wide each way, so the lower left
  // is (1 - 2.8125, 2 - 5).
  const Vec3 lowerLeft = cam.ScreenToWorldPoint({0, 0, 10});
  EXPECT_NEAR(lowerLeft.x, 1 - 2.8125f, 1e-5f);
  EXPECT_NEAR(lowerLeft.y, -3.0f, 1e-5f);
  EXPECT_NEAR(lowerLeft.z, 0.0f, 1e-5f);
  const Vec3 back = cam.WorldToScreenPoint({0.25f, 4.5f, 0});
  // The round trip works only because WorldToScreenPoint returns that same distance in z.
  const Vec3 again = cam.ScreenToWorldPoint(back);
  EXPECT_NEAR(again.x, 0.25f, 1e-4f);
  EXPECT_NEAR(again.y, 4.5f, 1e-4f);
  EXPECT_NEAR(back.z, 10.0f, 1e-5f);
  // With the aspect forced to 1 the view is 10 x 10 around (1, 2), whatever the shape of the
  // screen.
  cam.aspectOverride = 1.0f;
  EXPECT_EQ(cam.worldRect(), (Rect{-4, -3, 10, 10}));
}

// A letterboxed camera: bars left and right on a wide screen. Screen points
// map through the camera's part only, and its aspect is that part's.
TEST(UiCamera, ARectLimitsTheCameraToPartOfTheScreen) {
  Scene scene;
  scene.Service<Screen>().SetResolution(1000, 960);
  GameObject& o = scene.CreateObject("Main Camera");
  o.tag = "MainCamera";
  Camera& cam = o.AddComponent<Camera>();
  cam.orthographicSize = 8.0f;
  cam.rect = {0.23f, 0.0f, 0.54f, 1.0f};
  // Compares with a tolerance, as products such as 0.23f * 1000 need not be exact in float.
  const auto near = [](const Rect& a, const Rect& b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.width - b.width) < 1e-3f &&
           std::fabs(a.height - b.height) < 1e-3f;
  };
  EXPECT_TRUE(near(cam.pixelRect(), {230, 0, 540, 960}));
  EXPECT_EQ(cam.pixelWidth(), 540);
  EXPECT_EQ(cam.pixelHeight(), 960);
  EXPECT_NEAR(cam.aspect(), 0.5625f, 1e-6f);
  // Half the view's height is 8, so half its width is 8 * 0.5625 = 4.5. Dividing by the full
  // screen width instead would shift this edge.
  const Vec3 leftEdge = cam.ScreenToWorldPoint({230, 0, 10});
  EXPECT_NEAR(leftEdge.x, -4.5f, 1e-4f) << "the rect's lower left is the view's";
  EXPECT_NEAR(leftEdge.y, -8.0f, 1e-4f);
  // The middle of the camera's part is 230 + 540 / 2 = 500.
  const Vec3 centre = cam.WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 500.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
  // (100 - 230) / 540 is about -0.24: viewport coordinates are not clamped to 0..1.
  EXPECT_LT(cam.ScreenToViewportPoint({100, 480, 0}).x, 0.0f) << "a point on the bar is outside the view";
  // From (500, 480) only 500 x 480 pixels are left on the screen, so the size is cut while the
  // origin stays.
  cam.rect = {0.5f, 0.5f, 1.0f, 1.0f};
  EXPECT_TRUE(near(cam.pixelRect(), {500, 480, 500, 480})) << "a rect past the screen is clamped to it";
}

TEST(UiKeys, KeysChangeInTheInputPhaseOfTheNextFrame) {
  Scene scene;
  PointerInput& in = scene.Service<PointerInput>();
  struct Frame {
    std::function<void()> before;
    bool held, down, up;
  };
  // Each row queues its events, steps once and lists what polling must see in that frame. Down and
  // up last for a single frame. A press and release queued together set all three flags at once,
  // so code that polls once per frame cannot miss a quick tap; held drops in the frame after.
  const Frame frames[] = {
      {[] {}, true, true, false},
      {[&] { in.KeyDown(KeyCode::Escape); }, true, false, false},  // the platform's repeat changes nothing
      {[] {}, true, false, false},
      {[&] { in.KeyUp(KeyCode::Escape); }, false, false, true},
      {[&] { in.KeyDown(KeyCode::Escape); in.KeyUp(KeyCode::Escape); }, true, true, true},  // a quick tap
      {[] {}, false, false, false},
      {[&] { in.KeyDown(KeyCode::Escape); in.SetFocused(false); }, true, true, true},  // focus lost releases it
      {[] {}, false, false, false},
  };
  // Queued before the loop, so the first row has nothing to add and still sees the press.
  in.KeyDown(KeyCode::Escape);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "queued until the next frame's input phase";
  int n = 0;
  for (const Frame& f : frames) {
    f.before();
    scene.Step();
    EXPECT_EQ(Input::GetKey(KeyCode::Escape), f.held) << "frame " << n;
    EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), f.down) << "frame " << n;
    EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), f.up) << "frame " << n;
    ++n;
  }
  EXPECT_FALSE(Application::isFocused());
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));

  in.SetFocused(true);
  // Pointer id -1 shows up as mouse button 0, and its position as the mouse position.
  in.PointerDown(-1, {10, 20});
  scene.Step();
  EXPECT_TRUE(Application::isFocused());
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
  in.PointerUp(-1, {10, 20});
  // The release is seen as button 0 going up in this frame, with no touch counted.
  scene.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
