/*
 * Builds the new-character popup and fills it for a given number. The template creates the
 * picture, text and close button, hands their pointers to the component and lists the picture
 * names; Init later uses its number both as an index into that list and to look up the row of
 * text. The close button and the back key both end in ButtonCloseClick. Copy stands apart from
 * this path and rebuilds Icons and Descriptions from the loading screen.
 */
#include "rewards/unlock_character_popup.h"

#include <cctype>

#include "config_tables/popup_content.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "level_screens/in_game_loading.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "services/sound_controller.h"
#include "services/sound_ext.h"

namespace {
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIUnlockCharacterPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {900, 1100};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<UnlockCharacterPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      UiLayout::AddText(root, "txtTitle", "New friend!", {0, 440}, {760, 120}, 84).color = UiLayout::kPanelText;
      UiLayout::AddImage(root, "Glow", "effect_glow", {0, 150}, {560, 560});
      popup.Icon = &UiLayout::AddImage(root, "Icon", "character_1", {0, 150}, {400, 400});
      popup.TextContent = &UiLayout::AddText(root, "TextContent", "", {0, -230}, {780, 260}, 50);
      popup.TextContent->color = UiLayout::kPanelText;
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_button_green", {0, -430}, {420, 150});
      UiLayout::AddText(popup.ButtonClose->gameObject(), "Label", "Great!", {0, 0}, {380, 110}, 66);
      // The names run from character_0 to character_15, so each name's position equals the number
      // Init looks it up by.
      for (int n = 0; n < UnlockCharacterPopup::kCharacters; ++n)
        popup.Icons.push_back("character_" + std::to_string(n));
    });
}  // namespace

void UnlockCharacterPopup::Awake() {
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { ButtonCloseClick(); });
}

void UnlockCharacterPopup::Init(const mProject::UIParams& initParams) {
  const int n = !initParams.empty() ? initParams[0].AsInt() : 0;
  // A number outside the list leaves the current picture in place: with the template's 16 names,
  // 15 is the last accepted and 16 is only logged.
  if (Icon != nullptr && n >= 0 && n < static_cast<int>(Icons.size())) {
    Icon->sprite = Icons[static_cast<std::size_t>(n)];
    // Must follow the sprite assignment, since the size is taken from the new picture.
    Icon->SetNativeSize();
  } else {
    engine::Log::Warning("no picture for character ", n);
  }
  const auto* table = engine::Resources::Load<PopupContent>(PopupContent::kResourcePath);
  const PopupContentItem* row = table != nullptr ? table->ForCharacter(n) : nullptr;
  if (row == nullptr) engine::Log::Warning("no text for character ", n, " in ", PopupContent::kResourcePath);
  // A missing row empties the text, so none from an earlier Init stays on show.
  if (TextContent != nullptr) TextContent->text = row != nullptr ? row->Content : "";
}

void UnlockCharacterPopup::ButtonCloseClick() {
  if (SoundController* sound = SoundController::I())
    SoundExt::PlaySound(sound->click);
  else
    SoundExt::PlaySound("click");
  Pop();
}

std::string UnlockCharacterPopup::UppercaseFirst(std::string_view s) {
  std::string out(s);
  // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

void UnlockCharacterPopup::Copy() {
  engine::GameObject* loading = engine::TemplateRegistry::InstantiateInactive(
      scene(), std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIInGameLoading, nullptr);
  const InGameLoading* screen = loading != nullptr ? loading->GetComponent<InGameLoading>() : nullptr;
  if (screen == nullptr) {
    engine::Log::Warning("Copy: no loading screen to take the pictures from");
    return;
  }
  Icons = screen->sprites;
  Descriptions.clear();
  // Descriptions pairs with Icons by index, so it is cleared and refilled whenever Icons is
  // replaced.
  for (const std::string& name : Icons) Descriptions.push_back("You have unlocked " + UppercaseFirst(name));
  // Comes last because screen points into this object; Icons holds its own copies of the names.
  scene().DestroyImmediate(*loading);
}
