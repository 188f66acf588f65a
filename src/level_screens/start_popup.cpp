/*
 * Builds the start screen and turns Play into a level start. OnEnable sets up the booster row on
 * the first showing and refreshes it on later ones, while the Init that takes parameters stores
 * the caller's action and redraws the checks. The booster buttons reach the screen through
 * StartBoosterOwner to refresh their numbers or close it. Play checks lives first, then clears the
 * menus before it asks the controller for the level.
 */
#include "level_screens/start_popup.h"

#include <string>
#include <utility>

#include "board/game_controller.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "level_screens/screen_sound.h"
#include "level_screens/start_booster_button.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "progress/game_data.h"

namespace {
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIStartPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {900, 1000};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<StartPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      popup.TxtLevel = &UiLayout::AddText(root, "TxtLevel", "Level 1", {0, 400}, {780, 120}, 84);
      popup.TxtLevel->color = UiLayout::kPanelText;
      UiLayout::AddText(root, "txtBoosters", "Boosters", {0, 200}, {780, 90}, 54).color = UiLayout::kPanelText;
      popup.boosters = StartBoosterButton::BuildRow(root, "ButtonBoost", 20);
      popup.ButtonPlay = &UiLayout::AddButton(root, "ButtonPlay", "ui_button_green", {0, -300}, {520, 170});
      UiLayout::AddText(popup.ButtonPlay->gameObject(), "Label", "Play", {0, 0}, {480, 130}, 76);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {390, 440}, {110, 110});
    });
}  // namespace

void StartPopup::Awake() {
  if (ButtonPlay != nullptr) play_ = ButtonPlay->onClick.Subscribe([this] { ButtonPlayClick(); });
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { ButtonCloseClick(); });
}

void StartPopup::OnEnable() {
  // Without game data the label keeps the text it already has, "Level 1" from the template on a
  // first showing.
  if (GameData* data = GameData::Instance(); data != nullptr && TxtLevel != nullptr)
    TxtLevel->text = "Level " + std::to_string(data->CurLevelView());
  Init();
}

void StartPopup::Init(const mProject::UIParams& initParams) {
  // A push without an action clears the field, so an action left from an earlier push can't run on
  // this one.
  callbackOnPressPlay = !initParams.empty() && initParams[0].IsAction() ? initParams[0].AsAction() : nullptr;
  for (StartBoosterButton* b : boosters)
    if (b != nullptr) b->ResetOnInit();
}

void StartPopup::Init() {
  // The row's types, icons and owner are set once, while stock and selection can change between
  // showings and are read again each time.
  if (!isInit) StartBoosterButton::InitRow(boosters, this);
  isInit = true;
  UpdateUI();
}

void StartPopup::UpdateUI() { StartBoosterButton::UpdateRow(boosters); }

// Redraws the numbers without refreshing canUse, which is enough because a click works canUse out
// again before using it.
void StartPopup::UpdateBoosterState() { StartBoosterButton::ShowNumbers(boosters); }

void StartPopup::ButtonPlayClick() {
  PlayScreenSound(scene(), "click");
  GameData* data = GameData::Instance();
  // The life check comes before any side effect, so a refused Play leaves the music, the stored
  // action and the other menus alone. Without game data the check is skipped.
  if (data != nullptr && data->Life() <= 0) {
    mProject::CanvasManager::Push(GlobalInfo::UILivePopup, {[this] { OnLivePopupClose(); }});
    Pop();
    return;
  }
  GameController* controller = GameController::Instance();
  if (controller != nullptr) controller->StopBackgroundMusic();
  // The field is emptied before the action runs, so the action can't be run twice even if it leads
  // back here.
  if (const mProject::UIAction run = std::exchange(callbackOnPressPlay, nullptr)) run();
  mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
  Pop();
  // Without a controller the screens still close, but no level starts.
  if (controller == nullptr) return;
  // A lost level that reached this screen through the booster shop is still
  // loaded: it ends here, or the new start would be refused.
  if (GameController::IsPlaying) controller->StopGame();
  controller->StartGame(true);
}

void StartPopup::ButtonCloseClick() {
  PlayScreenSound(scene(), "click");
  Pop();
}

void StartPopup::OnLivePopupClose() { mProject::CanvasManager::Push(GlobalInfo::UIStartPopup); }
