#include "level_screens/lose_popup.h"

#include <string>

#include "board/game_controller.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "level_screens/screen_sound.h"
#include "menus/ui_layout.h"
#include "progress/game_data.h"

namespace {
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UILosePopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {860, 900};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<LosePopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      popup.txtLevel = &UiLayout::AddText(root, "txtLevel", "Level 1", {0, 340}, {780, 120}, 76);
      popup.txtLevel->color = UiLayout::kPanelText;
      UiLayout::AddText(root, "txtFailed", "Level failed", {0, 200}, {780, 110}, 64).color = UiLayout::kPanelText;
      engine::Image& heart = UiLayout::AddImage(root, "Heart", "ui_heart", {0, 10}, {220, 200});
      popup.txtLive = &UiLayout::AddText(heart.gameObject(), "txtLive", "5", {0, 0}, {180, 110}, 76);
      popup.buttonReplay = &UiLayout::AddButton(root, "buttonReplay", "ui_button_green", {0, -250}, {480, 160});
      UiLayout::AddText(popup.buttonReplay->gameObject(), "Label", "Try again", {0, 0}, {440, 120}, 64);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {370, 390}, {110, 110});
    });
}  // namespace

void LosePopup::Awake() {
  if (buttonReplay != nullptr) replay_ = buttonReplay->onClick.Subscribe([this] { ButtonReplayClick(); });
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { OnButtonBackClick(); });
}

void LosePopup::Init(const mProject::UIParams& /*initParams*/) {
  if (GameData* data = GameData::Instance()) data->SetLife(data->Life() - 1);
}

void LosePopup::OnEnable() {
  if (GameData* data = GameData::Instance(); data != nullptr && txtLevel != nullptr)
    txtLevel->text = "Level " + std::to_string(data->CurLevelView());
  lifeChanged_ = GameData::OnLifeChanged.Subscribe([this](bool) { ShowLife(); });
  ShowLife();
}

void LosePopup::OnDisable() { lifeChanged_.Reset(); }

void LosePopup::ShowLife() {
  if (GameData* data = GameData::Instance(); data != nullptr && txtLive != nullptr)
    txtLive->text = std::to_string(data->Life());
}

void LosePopup::ButtonReplayClick() {
  PlayScreenSound(scene(), "click");
  GameData* data = GameData::Instance();
  if (data != nullptr && data->Life() <= 0) {
    mProject::CanvasManager::Push(GlobalInfo::UILivePopup, {[this] { OnLivePopupClose(); }});
    Pop();
    return;
  }
  Pop();
  if (GameController* controller = GameController::Instance()) {
    controller->StopGame();
    controller->StartGame(true);
  }
}

void LosePopup::OnButtonBackClick() { ButtonReplayClick(); }

void LosePopup::OnLivePopupClose() { mProject::CanvasManager::Push(GlobalInfo::UILosePopup); }
