/*
 * Builds a confirmation popup and runs at most one of its two stored actions for each Init. Init
 * fills the pair, the buttons wired in Awake choose one, and CloseRunning empties both, runs the
 * choice and pops the screen.
 */
#include "level_screens/are_you_sure_popup.h"

#include <string>
#include <utility>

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
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIAreYouSurePopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {820, 620};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<AreYouSurePopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      UiLayout::AddText(root, "txtQuestion", "Are you sure?", {0, 150}, {740, 120}, 76).color = UiLayout::kPanelText;
      UiLayout::AddText(root, "txtWarning", "You will lose a life.", {0, 20}, {740, 100}, 52).color =
          UiLayout::kPanelText;
      popup.buttonSure = &UiLayout::AddButton(root, "buttonSure", "ui_button_red", {0, -170}, {420, 150});
      UiLayout::AddText(popup.buttonSure->gameObject(), "Label", "Yes", {0, 0}, {380, 110}, 64);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {360, 260}, {110, 110});
    });
}  // namespace

void AreYouSurePopup::Awake() {
  // The template function sets the button pointers after adding the component, so Awake must come
  // after it; a null button is left unwired.
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { OnButtonBackClick(); });
  if (buttonSure != nullptr) sure_ = buttonSure->onClick.Subscribe([this] { ButtonSureClick(); });
}

void AreYouSurePopup::Init(const mProject::UIParams& initParams) {
  // Cleared before the early return, so actions from an earlier opening cannot run when this one
  // brings too few parameters.
  closeCallback = nullptr;
  sureCallback = nullptr;
  // A single parameter is ignored even if it is an action. With two, one that is not an action
  // leaves just its own slot empty.
  if (initParams.size() < 2) return;
  if (initParams[0].IsAction()) closeCallback = initParams[0].AsAction();
  if (initParams[1].IsAction()) sureCallback = initParams[1].AsAction();
}

void AreYouSurePopup::ButtonSureClick() { CloseRunning(sureCallback); }
void AreYouSurePopup::OnButtonBackClick() { CloseRunning(closeCallback); }

// The reference is to one of the two members cleared below, so the action must be moved out first
// or it would be emptied before it runs.
void AreYouSurePopup::CloseRunning(mProject::UIAction& action) {
  PlayScreenSound(scene(), "click");
  // Both taken first: the action may push screens that reuse this one.
  const mProject::UIAction run = std::move(action);
  // A moved-from callable need not be empty, so the chosen member is reset as well as the other.
  closeCallback = nullptr;
  sureCallback = nullptr;
  if (run) run();
  Pop();
}
