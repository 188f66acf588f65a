/*
 * Registers the template of the locked-level notice and closes it on request. The template builds
 * the panel and stores its two buttons in the popup, Awake subscribes to them, and both lead to
 * ButtonCloseClick.
 */
#include "menus/need_unlock_popup.h"

#include <string>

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
// Registered during static initialisation under the default path plus the popup's name, the same
// key LevelItem checks before it pushes the notice.
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UINeedUnlockPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {820, 700};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<NeedUnlockPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      UiLayout::AddText(root, "txtTitle", "Locked", {0, 260}, {700, 120}, 80).color = UiLayout::kPanelText;
      UiLayout::AddImage(root, "imgLock", "ui_lock", {0, 90}, {180, 180});
      UiLayout::AddText(root, "txtInfo", "Win the levels before this one to open it.", {0, -90}, {720, 140}, 48)
          .color = UiLayout::kPanelText;
      popup.ButtonOk = &UiLayout::AddButton(root, "ButtonOk", "ui_button_green", {0, -240}, {380, 140});
      UiLayout::AddText(popup.ButtonOk->gameObject(), "Label", "OK", {0, 0}, {340, 110}, 66);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {350, 300}, {110, 110});
    });
}  // namespace

void NeedUnlockPopup::Awake() {
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { ButtonCloseClick(); });
  // OK has nothing to confirm, so it shares the close handler. The subscription is kept in a
  // member because the lambda captures this.
  if (ButtonOk != nullptr) ok_ = ButtonOk->onClick.Subscribe([this] { ButtonCloseClick(); });
}

void NeedUnlockPopup::ButtonCloseClick() {
  // The back key goes straight to Pop, so only the buttons play this sound.
  PlayScreenSound(scene(), "click");
  Pop();
}
