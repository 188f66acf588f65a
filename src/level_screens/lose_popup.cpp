/*
 * Builds the lose screen and runs it. Init settles whether this showing costs a life and whether
 * the lives group is seen, while OnEnable fills the texts and subscribes to the countdown and the
 * life events, which OnDisable drops again. The number of lives stays in GameData and is read
 * afresh for display. The buttons, wired in Awake, lead to a new start of the level, to the lives
 * popup when no life is left, or to the menu through the loading screen.
 */
#include "level_screens/lose_popup.h"

#include <string>

#include "board/game_config.h"
#include "board/game_controller.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "level_screens/in_game_loading.h"
#include "level_screens/menu_return.h"
#include "level_screens/screen_sound.h"
#include "level_screens/start_booster_button.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"

namespace {
// The builder makes the widgets in code and stores their pointers in the popup's public fields,
// which the methods below test for null before use.
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UILosePopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {900, 1180};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<LosePopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      popup.txtLevel = &UiLayout::AddText(root, "txtLevel", "Level 1", {0, 480}, {780, 120}, 80);
      popup.txtLevel->color = UiLayout::kPanelText;
      UiLayout::AddText(root, "txtFailed", "Level failed", {0, 360}, {780, 100}, 60).color = UiLayout::kPanelText;
      engine::GameObject& lives = UiLayout::AddRect(root, "lifeGroup", {0, 170}, {780, 240});
      popup.lifeGroup = &lives;
      engine::Image& heart = UiLayout::AddImage(lives, "Heart", "ui_heart", {-150, 0}, {200, 190});
      popup.txtLive = &UiLayout::AddText(heart.gameObject(), "txtLive", "5", {0, 0}, {170, 110}, 72);
      popup.txtTime = &UiLayout::AddText(lives, "txtTime", "", {130, 0}, {380, 100}, 56);
      popup.txtTime->color = UiLayout::kPanelText;
      popup.boosters = StartBoosterButton::BuildRow(root, "boosterPrefab", -90);
      popup.buttonReplay = &UiLayout::AddButton(root, "buttonReplay", "ui_button_green", {0, -390}, {480, 160});
      UiLayout::AddText(popup.buttonReplay->gameObject(), "Label", "Try again", {0, 0}, {440, 120}, 64);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {390, 530}, {110, 110});
    });
}  // namespace

void LosePopup::Awake() {
  if (buttonReplay != nullptr) replay_ = buttonReplay->onClick.Subscribe([this] { ButtonReplayClick(); });
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { OnButtonBackClick(); });
}

// OnEnable calls this at each showing; isInited keeps the booster row from being set up twice.
void LosePopup::InitPopup() {
  if (isInited) return;
  StartBoosterButton::InitRow(boosters, this);
  UpdateUI();
  isInited = true;
}

void LosePopup::UpdateUI() { StartBoosterButton::UpdateRow(boosters); }

void LosePopup::UpdateBoosterState() { StartBoosterButton::ShowNumbers(boosters); }

// Only a first parameter that is a bool and false spares the life: an empty list or a value of
// another kind takes one, so 5 lives become 4, while {false} leaves 5. Emptiness alone decides the
// group, hence {false} still shows it.
void LosePopup::Init(const mProject::UIParams& initParams) {
  const bool takesLife = initParams.empty() || !initParams[0].IsBool() || initParams[0].AsBool();
  if (GameData* data = GameData::Instance(); data != nullptr && takesLife) data->SetLife(data->Life() - 1);
  if (lifeGroup != nullptr) lifeGroup->SetActive(!initParams.empty());
  for (StartBoosterButton* b : boosters)
    if (b != nullptr) b->ResetOnInit();
}

void LosePopup::OnEnable() {
  InitPopup();
  if (GameData* data = GameData::Instance(); data != nullptr && txtLevel != nullptr)
    txtLevel->text = "Level " + std::to_string(data->CurLevelView());
  // Kept once found; while there is no manager, the next showing tries again.
  if (countDown == nullptr && CountdownManager::Instance() != nullptr)
    countDown = CountdownManager::Instance()->LiveCountdown;
  if (countDown != nullptr) {
    tick_ = countDown->OnTick.Subscribe([this] {
      if (txtTime != nullptr) txtTime->text = countDown->GetTime();
    });
    const GameData* data = GameData::Instance();
    const bool notFull = data != nullptr && data->Life() < GameConfig::MaxLife;
    // The || binds tighter than ?:, so the time shows while the countdown ticks or a life is
    // missing, and kFullText only when neither holds.
    if (txtTime != nullptr) txtTime->text = countDown->IsTicking() || notFull ? countDown->GetTime() : kFullText;
  }
  lifeChanged_ = GameData::OnLifeChanged.Subscribe([this](bool) { ShowLife(); });
  fullLive_ = GameData::OnFullLive.Subscribe([this] {
    if (txtTime != nullptr) txtTime->text = kFullText;
  });
  ShowLife();
  UpdateUI();
}

// Pairs with OnEnable, so a disabled popup gets no ticks or life events; the button subscriptions
// from Awake stay.
void LosePopup::OnDisable() {
  tick_.Reset();
  lifeChanged_.Reset();
  fullLive_.Reset();
}

void LosePopup::ShowLife() {
  if (GameData* data = GameData::Instance(); data != nullptr && txtLive != nullptr)
    txtLive->text = std::to_string(data->Life());
}

void LosePopup::ButtonReplayClick() {
  PlayScreenSound(scene(), "click");
  GameData* data = GameData::Instance();
  // With no life left the level isn't started, and the lives popup gets a callback that shows this
  // screen again. Without GameData the check is passed over and the level starts.
  if (data != nullptr && data->Life() <= 0) {
    mProject::CanvasManager::Push(GlobalInfo::UILivePopup, {[this] { OnLivePopupClose(); }});
    Pop();
    return;
  }
  Pop();
  mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
  if (GameController* controller = GameController::Instance()) {
    controller->StopGame();
    controller->StartGame(true);
  }
}

void LosePopup::OnButtonBackClick() {
  PlayScreenSound(scene(), "click");
  Pop();
  mProject::BaseUIMenu* pushed = mProject::CanvasManager::Push(GlobalInfo::UIInGameLoading);
  // Captures nothing, so it doesn't depend on this popup, which is popped before the loading
  // screen gets it.
  const auto leave = [] {
    if (GameController* controller = GameController::Instance()) controller->StopGame();
    ReturnToMenu();
    PlayMenuMusic();
  };
  // A null or differently typed screen fails the cast; both steps then run directly, in the same
  // order, so the player still reaches the menu.
  if (auto* loading = dynamic_cast<InGameLoading*>(pushed)) {
    loading->Load(leave, [] { ShowSubLifeOnMenu(); });
  } else {
    leave();
    ShowSubLifeOnMenu();
  }
}

// The life of this loss was taken already; the lives popup only refilled.
void LosePopup::OnLivePopupClose() { mProject::CanvasManager::Push(GlobalInfo::UILosePopup, {false}); }
