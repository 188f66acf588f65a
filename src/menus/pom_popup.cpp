/*
 * Registers the template of the community page popup and handles its two buttons. The template
 * stores the buttons in the popup, Awake subscribes to them, and a click either opens the
 * configured page or closes the popup.
 */
#include "menus/pom_popup.h"

#include <string>

#include "common/configuration.h"
#include "engine/application.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "level_screens/screen_sound.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"

namespace {
// The key built here, default path plus popup name, is what MainMenu's news button relies on when
// it pushes this screen.
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIPomPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {880, 860};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<PomPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      UiLayout::AddText(root, "txtTitle", "Meadow friends", {0, 330}, {760, 120}, 76).color = UiLayout::kPanelText;
      UiLayout::AddImage(root, "imgPom", "ui_megaphone", {0, 110}, {260, 260});
      UiLayout::AddText(root, "txtInfo", "News, events and gifts on our community page.", {0, -110}, {780, 140}, 46)
          .color = UiLayout::kPanelText;
      popup.EnterNow = &UiLayout::AddButton(root, "EnterNow", "ui_button_green", {0, -280}, {500, 160});
      UiLayout::AddText(popup.EnterNow->gameObject(), "Label", "Visit", {0, 0}, {460, 120}, 70);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {380, 380}, {110, 110});
    });
}  // namespace

void PomPopup::Awake() {
  // Both handles are members, as the lambdas capture this and belong to this popup.
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { ButtonCloseClick(); });
  if (EnterNow != nullptr) enter_ = EnterNow->onClick.Subscribe([this] { OnButtonEnterNowClicked(); });
}

// The popup stays open after the page is opened, so the player finds it again on return. Without a
// Configuration the click only plays its sound.
void PomPopup::OnButtonEnterNowClicked() {
  PlayScreenSound(scene(), "click");
  if (const Configuration* config = Configuration::Instance())
    engine::Application::OpenURL(config->promotionPageUrl);
}

// The back key comes through here as well, so it sounds the same as the button.
void PomPopup::ButtonCloseClick() {
  PlayScreenSound(scene(), "click");
  Pop();
}
