/*
 * Drives the static screen stack of CanvasManager with fake screens and checks what is shown, in
 * which order, and what a closed screen leaves behind. The fixture swaps the game's templates for
 * builders that make a TestScreen, so a push loads one of these and its callbacks write into a
 * shared journal. Tests clear the journal, act, and compare the lines written since. Scene time
 * moves only when a test steps it, which makes the backdrop animation and the key repeat countable
 * in frames. The last test needs no scene and checks the parameter values alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/pointer_input.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/sprite.h"
#include "engine/template_registry.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/interface_canvas.h"
#include "menus/missing_screen_error.h"

namespace {

using mProject::BaseUIMenu;
using mProject::CanvasManager;
using mProject::eUILayer;
using mProject::UIParam;
using mProject::UIParams;
using Journal = std::vector<std::string>;

// Screens are built inside template callbacks and log through this pointer to the running test's
// journal. It is null outside a test, and Note then writes nothing.
Journal* g_journal = nullptr;

// Writes "<identifier> enable/init/disable/back" into the test's journal.
class TestScreen : public BaseUIMenu {
 public:
  // Keeps the parameters of the latest push, so a test can tell a second Init on a reused instance
  // from the first.
  void Init(const UIParams& initParams) override {
    Note("init");
    params = initParams;
  }
  // The screen stays open unless popOnBack is set, so by default a back key adds exactly one line
  // to the journal.
  void HandleSafeChoice() override {
    Note("back");
    if (popOnBack) Pop();
  }

  UIParams params;
  bool popOnBack = false;

 protected:
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }

 private:
  void Note(const char* what) const {
    if (g_journal != nullptr) g_journal->push_back(UIIdentifier + " " + what);
  }
};

// A 540 x 960 screen on a 0.04 s clock, the interface canvas with a half-dark
// backdrop, and the main menu shown by Init.
class CanvasManagerTest : public ::testing::Test {
 protected:
  // The templates must be registered before Init, which already shows the main menu from one of
  // them. The journal is emptied last so that tests don't see the lines of this start-up.
  void SetUp() override {
    g_journal = &journal;
    Register(GlobalInfo::UIMenuMain, eUILayer::Menu, true);
    Register(GlobalInfo::UIGamePlayMenu, eUILayer::Menu);
    Register(GlobalInfo::UIStartPopup, eUILayer::Popup);
    Register(GlobalInfo::UISettingPopup, eUILayer::Popup);
    Register(GlobalInfo::UIStartLoading, eUILayer::AlwaysOnTop);
    Register("Backdrop", eUILayer::Background);
    scene = std::make_unique<engine::Scene>(std::make_unique<engine::FixedClock>(0.04));
    scene->Service<engine::Screen>().SetResolution(540, 960);
    canvas = &mProject::CreateInterfaceCanvas(*scene, kBackdrop);
    mainMenu = Screen(CanvasManager::Init(GlobalInfo::UIDefaultPath, GlobalInfo::UIMenuMain));
    journal.clear();
  }
  // The order matters: screens still log while the scene is destroyed, so g_journal is reset last,
  // and the builders, which hold a pointer to this fixture, are taken out of the registry before
  // it goes.
  void TearDown() override {
    subscriptions.clear();  // before the buttons they name go
    scene.reset();
    // The game's own templates come back for the tests after these.
    for (auto& [path, own] : registered)
      if (own)
        engine::TemplateRegistry::Register(path, std::move(own));
      else
        engine::TemplateRegistry::Unregister(path);
    g_journal = nullptr;
  }

  // Menu screens cover the canvas with a button that counts clicks; the others
  // are 400 x 400 in the middle.
  void Register(const std::string& identifier, eUILayer layer, bool clickable = false) {
    const std::string path = std::string(GlobalInfo::UIDefaultPath) + identifier;
    // The former builder has to be fetched before the next line replaces it; an empty one means
    // the path had no template, and TearDown then unregisters it. Register a path once per test: a
    // second entry would save the test's own builder and put that back.
    registered.emplace_back(path, engine::TemplateRegistry::Find(path));
    engine::TemplateRegistry::Register(path, [this, identifier, layer, clickable](engine::GameObject& root) {
      // Counts builder runs, so a push served from the cache leaves the number unchanged.
      ++loads[identifier];
      engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
      rect.sizeDelta = {400, 400};
      // Comes after the fixed size is set, so for the Menu layer stretching has the last word.
      if (layer == eUILayer::Menu) rect.Stretch();
      root.AddComponent<engine::Image>();
      if (clickable)
        subscriptions.push_back(root.AddComponent<engine::Button>().onClick.Subscribe([this] { ++menuClicks; }));
      root.AddComponent<TestScreen>()._UILayer = layer;
    });
  }

  // Gives null for a null menu and for one that is not a TestScreen.
  static TestScreen* Screen(BaseUIMenu* menu) { return dynamic_cast<TestScreen*>(menu); }
  // Runs one frame after the tap so that the click has been handled when the caller reads
  // menuClicks.
  void Tap(engine::Vec2 at) {
    scene->Service<engine::PointerInput>().Tap(at);
    scene->Step();
  }
  TestScreen* Push(const char* identifier, UIParams params = {}) {
    return Screen(CanvasManager::Push(identifier, std::move(params)));
  }
  std::size_t Shown(eUILayer layer) const { return CanvasManager::OpenedMenus(layer).size(); }
  engine::Animator& backdrop() const { return *CanvasManager::PopupAnimator(); }

  static constexpr engine::Color kBackdrop{0, 0, 0, 0.5f};
  Journal journal;  // outlives the scene, whose teardown still writes to it
  std::map<std::string, int> loads;
  std::vector<engine::Subscription> subscriptions;
  int menuClicks = 0;
  // Template paths with the builders they had before the test, restored in TearDown.
  std::vector<std::pair<std::string, engine::TemplateRegistry::Builder>> registered;
  std::unique_ptr<engine::Scene> scene;
  engine::GameObject* canvas = nullptr;
  TestScreen* mainMenu = nullptr;
};

TEST_F(CanvasManagerTest, StartUpLaysOutTheRootAndItsFourLayers) {
  ASSERT_NE(mainMenu, nullptr);
  EXPECT_EQ(CanvasManager::UICanvas(), canvas->GetComponent<engine::Canvas>());
  EXPECT_EQ(CanvasManager::DefaultDataPath(), "Prefabs/UI/");
  engine::GameObject* root = CanvasManager::UIRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "UI");
  EXPECT_EQ(root->parent(), canvas);
  EXPECT_EQ(root->GetComponent<engine::RectTransform>()->GetWorldRect(), (engine::Rect{0, 0, 540, 960}));
  // Child order is drawing order, back to front, so this list also fixes which layer covers which.
  // The indices 0, 1 and 2 used below and in other tests rely on it.
  const char* const layers[] = {"Background", "Menu", "Popup", "AlwaysOnTop"};
  ASSERT_EQ(root->childCount(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(root->GetChild(i)->name(), layers[i]);
  EXPECT_EQ(mainMenu->gameObject().parent(), root->GetChild(1)) << "a screen lives in its layer's container";
  EXPECT_EQ(Push("Backdrop")->gameObject().parent(), root->GetChild(0));

  // The backdrop is no object of its own: its image and animator sit on the Popup container,
  // behind the popups that are its children.
  engine::GameObject& popup = *root->GetChild(2);
  EXPECT_EQ(&backdrop(), popup.GetComponent<engine::Animator>());
  EXPECT_TRUE(backdrop().HasState("Show"));
  EXPECT_TRUE(backdrop().HasState("Hide"));
  const engine::Image* image = popup.GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  // The image holds a key, not the sprite itself; this one is made at run time from the colour
  // given to CreateInterfaceCanvas, hence the lookup in the runtime registry.
  const engine::Sprite* sprite = engine::RuntimeSpriteRegistry::Get(image->sprite);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture->width(), 1);
  EXPECT_EQ(sprite->texture->height(), 1);
  EXPECT_EQ(sprite->texture->GetPixel(0, 0), kBackdrop);
  EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 1, 1}));
  EXPECT_EQ(sprite->pivot, (engine::Vec2{0, 0}));
}

TEST_F(CanvasManagerTest, AFullScreenPushClosesThePopupsFrontFirst) {
  Push(GlobalInfo::UIStartPopup);
  Push(GlobalInfo::UISettingPopup);
  EXPECT_EQ(Shown(eUILayer::Menu), 1u) << "a popup keeps the full screen";
  journal.clear();
  Push(GlobalInfo::UIGamePlayMenu, {7});
  // SettingPopup was pushed last and is in front, so it closes first. Both popups are gone before
  // the new screen is enabled.
  EXPECT_EQ(journal, (Journal{"Popup/SettingPopup disable", "Popup/StartPopup disable", "InGameMenu enable",
                              "InGameMenu init"}))
      << "enable-time code runs before Init";
  EXPECT_FALSE(CanvasManager::IsPopupShown());
  EXPECT_EQ(Shown(eUILayer::Menu), 2u) << "the main menu stays: callers clear the Menu layer themselves";
  EXPECT_EQ(CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)->UIIdentifier, "InGameMenu");
  EXPECT_EQ(mainMenu->gameObject().GetSiblingIndex() + 1,
            CanvasManager::GetCurrentMenu()->gameObject().GetSiblingIndex())
      << "the newest is drawn in front";
}

TEST_F(CanvasManagerTest, OnePopupTwiceShowsTwoInstancesThatAreReused) {
  TestScreen* first = Push(GlobalInfo::UIStartPopup);
  // The first instance is still shown and so can't be reused, which forces a second load.
  TestScreen* second = Push(GlobalInfo::UIStartPopup);
  EXPECT_NE(first, second);
  EXPECT_EQ(Shown(eUILayer::Popup), 2u);
  EXPECT_EQ(loads[GlobalInfo::UIStartPopup], 2);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::UIStartPopup), first) << "the oldest";

  // Closing by identifier takes the oldest shown instance, here first, and leaves second open.
  EXPECT_TRUE(CanvasManager::Pop(GlobalInfo::UIStartPopup));
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(CanvasManager::CachedCount(GlobalInfo::UIStartPopup), 1u);
  // With false as second argument GetMenu doesn't load anything; it finds the shown instance
  // before the idle one in the cache.
  EXPECT_EQ(CanvasManager::GetMenu(GlobalInfo::UIStartPopup, false), second) << "a shown one first";
  EXPECT_EQ(Push(GlobalInfo::UIStartPopup, {1, "again"}), first) << "reused, not loaded";
  EXPECT_EQ(loads[GlobalInfo::UIStartPopup], 2);
  EXPECT_EQ(first->params.at(1).AsString(), "again") << "Init runs at every push";

  // The open order is now second, first. Closing from the front caches first and then second, and
  // the cache hands out the one stored last.
  CanvasManager::PopAllLayer(eUILayer::Popup);
  EXPECT_EQ(CanvasManager::CachedCount(GlobalInfo::UIStartPopup), 2u);
  EXPECT_EQ(CanvasManager::GetMenu(GlobalInfo::UIStartPopup, false), second)
      << "front first: the older one closed last and is reused first";
}

TEST_F(CanvasManagerTest, EveryPopupPushShowsTheBackdropAndTheLastCloseHidesIt) {
  const engine::Image& dim = *CanvasManager::UIRoot()->GetChild(2)->GetComponent<engine::Image>();
  // A popup of 400 x 400 centred on 540 x 960 spans x 70 to 470 and y 280 to 680, so (20, 20)
  // misses it.
  const engine::Vec2 corner{20, 20};  // on the main menu, outside the popups
  Tap(corner);
  EXPECT_EQ(menuClicks, 1);
  EXPECT_FALSE(dim.enabled()) << "hidden at start";

  TestScreen* a = Push(GlobalInfo::UIStartPopup);
  EXPECT_TRUE(backdrop().IsInState("Show"));
  scene->RunFrames(10);
  EXPECT_TRUE(dim.enabled());
  // This is the image's tint. The half-dark value is in the sprite's pixel, so fully shown means 1
  // here, not 0.5.
  EXPECT_FLOAT_EQ(dim.color.a, 1.0f);
  Tap(corner);
  EXPECT_EQ(menuClicks, 1) << "the backdrop keeps presses from the screens behind";
  canvas->SetActive(false);
  canvas->SetActive(true);
  EXPECT_FLOAT_EQ(dim.color.a, 1.0f) << "re-enabled with a popup open, it comes back shown";

  // Replaying Show would set the state time back to 0, so a time that doesn't fall proves the
  // animation was left running.
  const float before = backdrop().currentStateTime();
  TestScreen* b = Push(GlobalInfo::UISettingPopup);
  EXPECT_TRUE(backdrop().IsInState("Show"));
  EXPECT_GE(backdrop().currentStateTime(), before) << "not played again over an open popup: no flash";
  scene->RunFrames(2);
  const float during = backdrop().currentStateTime();
  CanvasManager::PopSelf(b);
  scene->Step();
  EXPECT_TRUE(backdrop().IsInState("Show"));
  EXPECT_GT(backdrop().currentStateTime(), during) << "closing one of two plays nothing";

  // This closes the last popup. No frame has run since, so the freshly started Hide must still be
  // at time 0.
  CanvasManager::PopSelf(a);
  EXPECT_TRUE(backdrop().IsInState("Hide"));
  EXPECT_EQ(backdrop().currentStateTime(), 0.0f);
  scene->RunFor(0.3);
  EXPECT_FALSE(dim.enabled());
  // With the image disabled the press reaches the main menu again, giving the second click.
  Tap(corner);
  EXPECT_EQ(menuClicks, 2);
}

TEST_F(CanvasManagerTest, TheBackKeyReachesTheFrontScreenOfTheHighestLayer) {
  struct Case {
    const char* name;
    std::vector<const char*> push;
    Journal expected;
  };
  // In the last case the popup is pushed after the loading screen and still loses: the layer
  // counts before the age.
  const Case cases[] = {
      {"the main menu alone", {}, {"MainMenu back"}},
      {"a popup over the main menu", {GlobalInfo::UIStartPopup}, {"Popup/StartPopup back"}},
      {"the newer of two popups", {GlobalInfo::UIStartPopup, GlobalInfo::UISettingPopup}, {"Popup/SettingPopup back"}},
      {"a screen always on top wins over both",
       {GlobalInfo::UIStartLoading, GlobalInfo::UIStartPopup},
       {"StartLoading back"}},
  };
  engine::PointerInput& input = scene->Service<engine::PointerInput>();
  for (const Case& c : cases) {
    // Removes what the previous case pushed. The Menu layer is left alone, so each case starts
    // with the main menu shown.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    CanvasManager::PopAllLayer(eUILayer::AlwaysOnTop);
    for (const char* id : c.push) Push(id);
    scene->RunFor(0.2);  // past the last press's repeat guard
    journal.clear();
    input.KeyDown(engine::KeyCode::Escape);
    scene->Step();
    // The release gets a frame of its own, so the next case starts with a new press rather than a
    // held key.
    input.KeyUp(engine::KeyCode::Escape);
    scene->Step();
    EXPECT_EQ(journal, c.expected) << c.name;
  }
}

TEST_F(CanvasManagerTest, HoldingTheBackKeyRepeatsEveryFifteenHundredthsOfASecond) {
  // Frames end at 0.04, 0.08, ...: a guard (press time + 0.15) never ties a frame.
  TestScreen* popup = Push(GlobalInfo::UIStartPopup);
  popup->popOnBack = true;
  engine::PointerInput& input = scene->Service<engine::PointerInput>();
  std::vector<int> frames;  // in which the back action ran, counted from the press
  Journal backs;
  input.KeyDown(engine::KeyCode::Escape);
  // Frame 1 ends at 0.04 and sets the guard to 0.19; frame 5 at 0.20 is the first past it and sets
  // 0.35; frame 9 at 0.36 sets 0.51. Frame 12 ends at 0.48, so no fourth action fits in.
  for (int f = 1; f <= 12; ++f) {
    journal.clear();
    scene->Step();
    // The popup that closes itself also logs a disable line, so the back lines are picked out.
    for (const std::string& line : journal)
      if (line.ends_with(" back")) {
        frames.push_back(f);
        backs.push_back(line);
      }
    if (f == 5) input.KeyUp(engine::KeyCode::Escape);
    // Frame 8 ends at 0.32, before the guard of 0.35, so releasing and pressing again doesn't get
    // round the wait.
    if (f == 7) input.KeyDown(engine::KeyCode::Escape);  // before the guard of frame 5 ran out
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 5, 9})) << "0.04 s, then after 0.19 s, then after 0.35 s";
  EXPECT_EQ(backs, (Journal{"Popup/StartPopup back", "MainMenu back", "MainMenu back"}))
      << "the popup closed itself, so the repeat reached the menu";

  input.SetFocused(false);
  input.KeyDown(engine::KeyCode::Escape);
  journal.clear();
  // Half a second is longer than the 0.15 s guard, so silence here can't be due to the repeat
  // delay.
  scene->RunFor(0.5);
  EXPECT_TRUE(journal.empty()) << "without the focus the key does nothing";
}

TEST_F(CanvasManagerTest, ClosingWhatIsNotShownChangesNothing) {
  EXPECT_FALSE(CanvasManager::Pop(GlobalInfo::UIWinPopup)) << "never loaded";
  TestScreen* popup = Push(GlobalInfo::UIStartPopup);
  CanvasManager::PopSelf(popup);
  EXPECT_FALSE(CanvasManager::Pop(GlobalInfo::UIStartPopup)) << "loaded but idle";
  journal.clear();
  // Closing an empty layer must neither call a screen nor start Hide again.
  CanvasManager::PopAllLayer(eUILayer::Popup);
  CanvasManager::PopTop(eUILayer::AlwaysOnTop);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(backdrop().IsInState("Hide"));

  // The layer list is empty, so the quirk of the stack answers true here...
  EXPECT_TRUE(CanvasManager::PopSelf(popup));
  // ...and false once another screen of that layer is shown.
  TestScreen* other = Push(GlobalInfo::UISettingPopup);
  EXPECT_FALSE(CanvasManager::PopSelf(popup));
  EXPECT_EQ(CanvasManager::CachedCount(GlobalInfo::UIStartPopup), 1u) << "not cached twice";
  EXPECT_EQ(CanvasManager::GetCurrentMenu(eUILayer::Menu), mainMenu);
  EXPECT_EQ(CanvasManager::GetCurrentMenu(eUILayer::Background), nullptr);
  EXPECT_EQ(CanvasManager::GetCurrentMenu(), other);

  // The second argument asks for destruction instead of caching. A frame is run before the checks
  // so that it has taken effect.
  EXPECT_TRUE(CanvasManager::PopSelf(other, true));
  scene->Step();
  EXPECT_EQ(CanvasManager::CachedCount(GlobalInfo::UISettingPopup), 0u) << "destroyed, not kept";
  EXPECT_EQ(CanvasManager::GetMenu(GlobalInfo::UISettingPopup, false), nullptr);
  EXPECT_NE(CanvasManager::GetMenu(GlobalInfo::UISettingPopup, true), nullptr) << "loaded again on demand";
  EXPECT_EQ(loads[GlobalInfo::UISettingPopup], 2);
  EXPECT_EQ(Shown(eUILayer::Popup), 0u) << "GetMenu loads idle";
}

TEST_F(CanvasManagerTest, MissingTemplatesAndBadLayersAreErrorsOfTheCaller) {
  // Registering a template with an invalid layer succeeds; the error comes when Push uses the
  // layer.
  Register("Broken", static_cast<eUILayer>(7));
  // Registered by hand because the fixture's Register adds a TestScreen to every template, and
  // this one must have none. The entry lets TearDown restore the path.
  registered.emplace_back("Prefabs/UI/NoScreen", engine::TemplateRegistry::Find("Prefabs/UI/NoScreen"));
  engine::TemplateRegistry::Register("Prefabs/UI/NoScreen",
                                     [](engine::GameObject& root) { root.AddComponent<engine::Image>(); });
  const std::size_t rootsBefore = scene->rootCount();
  {
    engine::LogCapture log;
    EXPECT_THROW(CanvasManager::Push("Popup/NoSuchPopup"), mProject::MissingScreenError);
    EXPECT_TRUE(log.Contains("Prefabs/UI/Popup/NoSuchPopup"));
  }
  EXPECT_THROW(CanvasManager::Push("NoScreen"), std::runtime_error);
  EXPECT_THROW(CanvasManager::Push("Broken"), std::out_of_range);
  EXPECT_THROW(CanvasManager::PopTop(static_cast<eUILayer>(4)), std::out_of_range);
  EXPECT_THROW(CanvasManager::GetCurrentMenu(static_cast<eUILayer>(-1)), std::out_of_range);
  EXPECT_EQ(Shown(eUILayer::Menu), 1u) << "nothing shown";
  // NoScreen and Broken both fail after their builder has made an object, so an equal count proves
  // that Push removed it again.
  EXPECT_EQ(scene->rootCount(), rootsBefore) << "no half-loaded screen left behind";
}

TEST_F(CanvasManagerTest, AdoptedInstancesAreReusedUnderTheirName) {
  // The object's name serves as the cache key, so it must equal the identifier that is pushed
  // later.
  engine::GameObject& o = scene->CreateObject("Popup/Handmade", CanvasManager::UIRoot()->GetChild(2));
  TestScreen& handmade = o.AddComponent<TestScreen>();
  handmade._UILayer = eUILayer::Popup;
  CanvasManager::AddUIToCache(&handmade);
  EXPECT_FALSE(o.activeSelf());
  EXPECT_EQ(Push("Popup/Handmade"), &handmade) << "no template needed";
}

TEST(UIParams, CarryIntsBoolsStringsAndActionsUnchanged) {
  enum class Booster { Hammer = 3 };
  int called = 0;
  // Each value keeps its own kind. A type without a direct conversion, such as the vector, goes in
  // through Box and comes out through As with the same type.
  const UIParams params{5, true, "text", 2.5, Booster::Hammer, [&called] { ++called; }, nullptr,
                        UIParam::Box(std::vector<int>{1, 2})};
  EXPECT_EQ(params[0].AsInt(), 5);
  EXPECT_TRUE(params[1].AsBool());
  EXPECT_EQ(params[2].AsString(), "text");
  EXPECT_FLOAT_EQ(params[3].AsFloat(), 2.5f);
  EXPECT_EQ(params[4].AsEnum<Booster>(), Booster::Hammer);
  // The action is run once as a fetched callable and once through Invoke, which makes called 2.
  params[5].AsAction()();
  params[5].Invoke();
  params[6].Invoke();  // null: nothing to call
  EXPECT_EQ(called, 2);
  EXPECT_EQ(params[7].As<std::vector<int>>().size(), 2u);
  // An int may be read as a float, but the other mismatches below throw instead of converting.
  EXPECT_FLOAT_EQ(params[0].AsFloat(), 5.0f);
  EXPECT_THROW(params[2].AsInt(), std::invalid_argument);
  EXPECT_THROW(params[0].AsBool(), std::invalid_argument);
  EXPECT_THROW(params[7].As<int>(), std::invalid_argument);
}

}  // namespace
