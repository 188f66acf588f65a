/*
 * Registers a sliced 900 x 360 panel on the popup layer with one line of text from
 * CompletePopup::kText. It wires no button and no timer, so whatever opens the banner also has to
 * close it.
 */
#include "level_screens/complete_popup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"

namespace {
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UICompletePopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {900, 360};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      root.AddComponent<CompletePopup>()._UILayer = mProject::eUILayer::Popup;
      UiLayout::AddText(root, "txtWellDone", CompletePopup::kText, {0, 0}, {820, 200}, 110).color = UiLayout::kPanelText;
    });
}  // namespace
