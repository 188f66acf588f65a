/*
 * Registers the template that builds the main menu and runs the menu once it exists. The build
 * helpers create the widgets and store them in MainMenu's public pointers; Awake and Start then
 * subscribe to those widgets, and the click handlers push other screens. Init hands over a waiting
 * bonus, while OnEnable and the life event keep the shown numbers current. Screens that may be
 * absent go through PushIfPresent, the others straight to CanvasManager.
 */
#include "menus/main_menu.h"

#include <cstdio>
#include <string>

#include "board/item_grid.h"
#include "engine/animator.h"
#include "engine/animator_controller.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "level_screens/screen_sound.h"
#include "level_screens/start_popup.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/menu_controller.h"
#include "menus/rate_script.h"
#include "menus/story_menu.h"
#include "menus/ui_layout.h"
#include "menus/ui_param.h"
#include "progress/coin_bar.h"
#include "progress/game_data.h"
#include "progress/live_popup.h"
#include "progress/live_view.h"

namespace {

constexpr const char* kSubLifeAnimator = "MainMenu/SubLife";
constexpr float kSubLifeSeconds = 1.2f;

// A round icon button with its caption under it.
engine::Button& IconButton(engine::GameObject& parent, const char* name, const char* icon, const char* caption,
                           engine::Vec2 at) {
  engine::Button& b = UiLayout::AddButton(parent, name, "ui_button_blue", at, {200, 200});
  UiLayout::AddImage(b.gameObject(), "Icon", icon, {0, 12}, {140, 140});
  UiLayout::AddText(b.gameObject(), "Label", caption, {0, -78}, {220, 60}, 40);
  return b;
}

// Fills the menu's pointers as it goes, so it has to run after the MainMenu component is added.
// Parts hung on top move and hide with the bar, since the whole bar is one object that
// MenuController can switch.
void BuildTopBar(engine::GameObject& root, MainMenu& menu) {
  engine::GameObject& top = UiLayout::AddImage(root, "_topPanel", "ui_hud_bar", {0, 860}, {1080, 200}).gameObject();
  top.GetComponent<engine::Image>()->type = engine::Image::Type::Sliced;
  menu._topPanel = &top;

  engine::Image& heart = UiLayout::AddImage(top, "Life", "ui_heart", {-400, 10}, {150, 140});
  menu._txtLive = &UiLayout::AddText(heart.gameObject(), "_txtLive", "5", {0, 4}, {130, 90}, 66);
  engine::Text& time = UiLayout::AddText(top, "txtLiveTime", "", {-250, -40}, {200, 60}, 40);
  // LiveView is not kept in the menu; it works by itself on the text it is given here.
  time.gameObject().AddComponent<LiveView>().txtTime = &time;
  menu._buttonAddLive = &UiLayout::AddButton(top, "_buttonAddLive", "ui_button_green", {-250, 30}, {90, 90});
  UiLayout::AddText(menu._buttonAddLive->gameObject(), "Label", "+", {0, 4}, {80, 80}, 70);
  engine::Image& sub = UiLayout::AddImage(top, "_subLife", "ui_heart", {-400, -110}, {110, 100});
  UiLayout::AddText(sub.gameObject(), "Label", "-1", {0, 0}, {110, 80}, 50);
  // The animator refers to its controller by name, which the template registers before it calls
  // this function.
  sub.gameObject().AddComponent<engine::Animator>(kSubLifeAnimator);
  menu._subLife = &sub.gameObject();

  engine::GameObject& coins = UiLayout::AddImage(top, "CoinBar", "ui_bar_back", {90, 10}, {360, 110}).gameObject();
  coins.GetComponent<engine::Image>()->type = engine::Image::Type::Sliced;
  menu.rectCoinBar = coins.GetComponent<engine::RectTransform>();
  UiLayout::AddImage(coins, "Coin", "ui_coin", {-150, 0}, {120, 120});
  engine::Text& coinText = UiLayout::AddText(coins, "txtCoin", "0", {30, 4}, {260, 90}, 60);
  auto& bar = coinText.gameObject().AddComponent<CoinBar>();
  bar.IsMain = true;
  bar.txtCoin = &coinText;

  menu.ButtonSetting = &UiLayout::AddButton(top, "ButtonSetting", "ui_hud_gear", {430, 10}, {150, 150});
  menu.ButtonSetting->GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
}

void BuildBottomRow(engine::GameObject& root, MainMenu& menu) {
  menu.ButtonRank = &IconButton(root, "ButtonRank", "ui_trophy", "Ranks", {-420, -800});
  menu.ButtonSpin = &IconButton(root, "ButtonSpin", "ui_wheel", "Wheel", {420, -800});
  menu.ButtonPom = &IconButton(root, "ButtonPom", "ui_megaphone", "News", {420, -560});
  menu.ButtonPlay = &UiLayout::AddButton(root, "ButtonPlay", "ui_button_green", {0, -800}, {520, 190});
  menu.txtPlay = &UiLayout::AddText(menu.ButtonPlay->gameObject(), "txtPlay", "Level 1", {0, 4}, {480, 140}, 78);
}

// A namespace-scope constant, so its constructor registers the template during static
// initialisation. The lambda holds the build steps and captures nothing.
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIMenuMain, [](engine::GameObject& root) {
      // The registry is shared and outlives a single menu, so a second build must find the
      // controller there and not register it again.
      if (!engine::AnimatorControllerRegistry::Has(kSubLifeAnimator))
        engine::AnimatorControllerRegistry::Register(kSubLifeAnimator,
                                                     {.states = {{"Show", kSubLifeSeconds, false, {}}}});
      auto& rect = root.AddComponent<engine::RectTransform>();
      // Anchors at opposite corners with a zero sizeDelta make the root exactly as large as its
      // parent.
      rect.anchorMin = {0, 0};
      rect.anchorMax = {1, 1};
      rect.sizeDelta = {0, 0};
      auto& menu = root.AddComponent<MainMenu>();
      menu._UILayer = mProject::eUILayer::Menu;
      // The map is added first so that the bars and buttons added after it are drawn over it; the
      // rating panel comes last and so covers them all.
      menu.storyMenu = &StoryMenu::Build(root, {1080, 1920});
      BuildTopBar(root, menu);
      BuildBottomRow(root, menu);
      RateScript::Build(root);
      // The map is this menu's only tree; the switch shows it with the top bar.
      auto& trees = root.AddComponent<MenuController>();
      // menucanvas stays null here, and MenuController skips null trees.
      trees.mapCanvas = &menu.storyMenu->gameObject();
      trees.AdditionalCanvas = menu._topPanel;
    });

// Opens a screen the build may not have yet; false (logged) when it has none.
bool PushIfPresent(const char* identifier, mProject::UIParams params = {}) {
  // Checking first turns a missing template into a logged false, where loading it would raise
  // MissingScreenError. On false the params are dropped, so a caller whose params carry something
  // of value has to deal with it itself.
  if (!engine::TemplateRegistry::Has(mProject::CanvasManager::DefaultDataPath() + identifier)) {
    engine::Log::Warning("the screen ", identifier, " is not in this build");
    return false;
  }
  mProject::CanvasManager::Push(identifier, std::move(params));
  return true;
}

}  // namespace

void MainMenu::Awake() {
  Instance = this;
  if (_topPanel != nullptr) _topPanel->SetActive(true);
  // The mark is built visible, so it is hidden here until ShowSubLife needs it.
  if (_subLife != nullptr) _subLife->SetActive(false);
  if (ButtonPom != nullptr) pom_ = ButtonPom->onClick.Subscribe([this] { ButtonPomClick(); });
  if (ButtonRank != nullptr) rank_ = ButtonRank->onClick.Subscribe([this] { ButtonRankClick(); });
  if (ButtonSpin != nullptr) spin_ = ButtonSpin->onClick.Subscribe([this] { ButtonSpinClick(); });
  if (ButtonPlay != nullptr) play_ = ButtonPlay->onClick.Subscribe([this] { ButtonPlayClick(); });
}

void MainMenu::Start() {
  // The tutorial overlay joins here once the game has its tutorials.
  ShowLife();
  // The event reports only later changes, which is why ShowLife is also called once directly. The
  // bool is ignored because ShowLife reads the count afresh.
  lifeChanged_ = GameData::OnLifeChanged.Subscribe([this](bool) { ShowLife(); });
  if (ButtonSetting != nullptr) setting_ = ButtonSetting->onClick.Subscribe([this] { ButtonSettingClick(); });
  if (_buttonAddLive != nullptr) addLive_ = _buttonAddLive->onClick.Subscribe([this] { ButtonAddLiveClick(); });
}

// Runs each time the menu is enabled, so the Play label follows a level change made while it was
// disabled. Without GameData the text stays as it was, at first the template's "Level 1".
void MainMenu::OnEnable() {
  if (GameData* data = GameData::Instance(); data != nullptr && txtPlay != nullptr)
    txtPlay->text = "Level " + std::to_string(data->CurLevelView());
}

void MainMenu::OnDestroy() {
  // Only the current instance clears the pointer: if a newer menu has already woken, destroying
  // the old one must not unset it.
  if (Instance == this) Instance = nullptr;
}

void MainMenu::Init(const mProject::UIParams& initParams) {
  BaseUIMenu::Init(initParams);
  itemGrid* board = itemGrid::Instance();
  if (board == nullptr || board->bonus <= 0) return;
  const int bonus = board->bonus;
  // The amount is copied and the board cleared before the push, so another Init cannot pay it
  // twice. With a bonus of 50, the board drops to 0 and the popup gets 50; if there is no popup,
  // AddCoin gets the same 50.
  board->bonus = 0;
  if (!PushIfPresent(GlobalInfo::UIRewardEffectPopup, {bonus})) {
    // No reward show in this build: the coins arrive without it.
    if (GameData* data = GameData::Instance()) data->AddCoin(bonus);
  }
}

void MainMenu::ShowLife() {
  GameData* data = GameData::Instance();
  if (_txtLive == nullptr || data == nullptr) return;
  // Sixteen characters hold any 32-bit int: the longest, -2147483648, takes 11 and the terminator.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", data->Life());
  _txtLive->text = digits;
}

void MainMenu::ShowSubLife() {
  if (_subLife == nullptr) return;
  // Stops the wait of an earlier call, which would otherwise hide the mark partway through the new
  // showing.
  StopRoutine(subLife_);
  _subLife->SetActive(true);
  subLife_ = StartRoutine(HideSubLifeLater());
}

engine::Routine MainMenu::HideSubLifeLater() {
  const engine::Animator* animator = _subLife->GetComponent<engine::Animator>();
  // The wait is the length of the animator's current state, 1.2 seconds for "Show". Without an
  // animator it is zero.
  co_await engine::WaitForSeconds(animator != nullptr ? animator->currentStateLength() : 0.0f);
  _subLife->SetActive(false);
}

void MainMenu::ShowUnlockCharacter() {
  // Zero counts as nothing pending, like -1: level indices 0 to 19 divided by 20 give 0, and index
  // 20 gives the first reward, 1.
  if (CharacterUnlockedIndex <= 0) return;
  PushIfPresent(GlobalInfo::UIUnlockCharacterPopup, {CharacterUnlockedIndex});
  // Cleared whether or not the popup opened, so a missing screen is logged once per reward and not
  // on every call.
  CharacterUnlockedIndex = -1;
}

void MainMenu::ButtonPlayClick() {
  PlayScreenSound(scene(), "click");
  // No level is set here, so the popup shows the one GameData already holds. The cast gives null
  // if the pushed screen is not a StartPopup, and the refresh is then skipped.
  auto* popup = dynamic_cast<StartPopup*>(mProject::CanvasManager::Push(GlobalInfo::UIStartPopup));
  if (popup != nullptr) popup->UpdateUI();
}

void MainMenu::ButtonSettingClick() {
  PlayScreenSound(scene(), "click");
  mProject::CanvasManager::Push(GlobalInfo::UISettingPopup);
}

void MainMenu::ButtonAddLiveClick() {
  PlayScreenSound(scene(), "click");
  if (auto* popup = dynamic_cast<LivePopup*>(mProject::CanvasManager::Push(GlobalInfo::UILivePopup))) popup->Show();
}

// Pushed without a presence check, because pom_popup.cpp registers this template.
void MainMenu::ButtonPomClick() {
  PlayScreenSound(scene(), "click");
  mProject::CanvasManager::Push(GlobalInfo::UIPomPopup);
}

void MainMenu::ButtonRankClick() {
  PlayScreenSound(scene(), "click");
  // The result is ignored: without the screen, the click only plays its sound and logs a warning.
  PushIfPresent(GlobalInfo::UIRankingPopup);
}

void MainMenu::ButtonSpinClick() {
  PlayScreenSound(scene(), "click");
  PushIfPresent(GlobalInfo::UISpinPopup);
}
