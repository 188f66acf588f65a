/*
 * Builds the settings popup from code and connects its buttons to the game's settings. A template
 * registered under the popup's path creates the objects and fills in the pointers, and Start then
 * subscribes the handlers to them. The popup keeps no copy of a setting: a switch handler changes
 * the service that owns the value, then ShowSwitches reads all four back. The feedback button
 * takes a separate path, from the fixed texts through the escaping to a mail link.
 */
#include "menus/setting_popup.h"

#include <cstdio>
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
#include "menus/button_toggle.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "services/color_shapes.h"
#include "services/screen_shake.h"
#include "services/sound_controller.h"

namespace {

// A labelled switch whose "ON"/"OFF" reads under its caption and whose
// picture greys out while off.
ButtonToggle& Switch(engine::GameObject& root, const char* name, const char* icon, const char* caption, float x) {
  // The toggle is added to the button's own object, and textState must point at the "ON"/"OFF"
  // text made here. That "ON" is a placeholder until ShowSwitches sets the real state.
  engine::Button& b = UiLayout::AddButton(root, name, "ui_button_blue", {x, 130}, {196, 300});
  UiLayout::AddImage(b.gameObject(), "Icon", icon, {0, 50}, {140, 140});
  UiLayout::AddText(b.gameObject(), "Label", caption, {0, -60}, {190, 60}, 40);
  auto& toggle = b.gameObject().AddComponent<ButtonToggle>();
  toggle.IsUseTextAndColor = true;
  toggle.textState = &UiLayout::AddText(b.gameObject(), "textState", "ON", {0, -115}, {190, 60}, 44);
  return toggle;
}

// Registered during static initialisation, before any popup is asked for. The builder only creates
// objects and fills in pointers; the handlers are attached later, in Start.
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UISettingPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {900, 980};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<SettingPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      UiLayout::AddText(root, "txtTitle", "Settings", {0, 390}, {700, 120}, 80).color = UiLayout::kPanelText;
      // The four switches stand 212 apart and are 196 wide, which leaves gaps of 16. The outer
      // edges lie at 318 + 98 = 416 from the middle, inside the panel's half width of 450, so a
      // fifth switch needs new positions.
      popup.ButtonMusic = &Switch(root, "ButtonMusic", "ui_music", "Music", -318);
      popup.ButtonSound = &Switch(root, "ButtonSound", "ui_sound", "Sound", -106);
      popup.ButtonShapes = &Switch(root, "ButtonShapes", "ui_shapes", "Shapes", 106);
      popup.ButtonShake = &Switch(root, "ButtonShake", "ui_shake", "Shake", 318);
      UiLayout::AddText(root, "txtShapes", "Shapes: a symbol on every colour", {0, -80}, {820, 70}, 40).color =
          UiLayout::kPanelText;
      popup.ButtonSupport = &UiLayout::AddButton(root, "ButtonSupport", "ui_button_green", {0, -260}, {560, 160});
      UiLayout::AddImage(popup.ButtonSupport->gameObject(), "Icon", "ui_mail", {-190, 0}, {110, 110});
      UiLayout::AddText(popup.ButtonSupport->gameObject(), "Label", "Feedback", {50, 0}, {360, 110}, 62);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {390, 430}, {110, 110});
    });

}  // namespace

// Each pointer is checked, so a popup built without one of the buttons still works with the rest.
// The subscriptions are kept in members because the lambdas capture this and must not outlive the
// popup.
void SettingPopup::Start() {
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { ButtonCloseClick(); });
  if (ButtonSupport != nullptr) support_ = ButtonSupport->onClick.Subscribe([this] { ButtonSupportClick(); });
  if (ButtonMusic != nullptr) music_ = ButtonMusic->OnClick.Subscribe([this] { ButtonMusicClick(); });
  if (ButtonSound != nullptr) sound_ = ButtonSound->OnClick.Subscribe([this] { ButtonSoundClick(); });
  if (ButtonShapes != nullptr) shapes_ = ButtonShapes->OnClick.Subscribe([this] { ButtonShapesClick(); });
  if (ButtonShake != nullptr) shake_ = ButtonShake->OnClick.Subscribe([this] { ButtonShakeClick(); });
  ShowSwitches();
}

// A reused popup shows the switches as they are now, not as it last saw them.
void SettingPopup::OnEnable() { ShowSwitches(); }

// The one place where the switches get their state. The handlers call it after the change, so a
// switch shows what the service reports and not what the press was expected to do.
void SettingPopup::ShowSwitches() {
  if (ButtonMusic != nullptr) ButtonMusic->SetState(SoundController::IsMusicOn());
  if (ButtonSound != nullptr) ButtonSound->SetState(SoundController::IsSoundOn());
  if (ButtonShapes != nullptr) ButtonShapes->SetState(ColorShapes::IsOn());
  if (ButtonShake != nullptr) ButtonShake->SetState(ScreenShake::IsOn());
}

void SettingPopup::ButtonMusicClick() {
  PlayScreenSound(scene(), "click");
  SoundController::SetIsMusicOn(!SoundController::IsMusicOn());
  ShowSwitches();
}

void SettingPopup::ButtonSoundClick() {
  SoundController::SetIsSoundOn(!SoundController::IsSoundOn());
  PlayScreenSound(scene(), "click");
  ShowSwitches();
}

void SettingPopup::ButtonShapesClick() {
  PlayScreenSound(scene(), "click");
  ColorShapes::SetOn(!ColorShapes::IsOn());
  ShowSwitches();
}

void SettingPopup::ButtonShakeClick() {
  PlayScreenSound(scene(), "click");
  ScreenShake::SetOn(!ScreenShake::IsOn());
  ShowSwitches();
}

std::string SettingPopup::MyEscapeURL(std::string_view url) {
  std::string out;
  // The longest case is three characters for each input byte.
  out.reserve(url.size() * 3);
  for (const char ch : url) {
    // Where char is signed, a byte above 127 would be negative, fail to format as two hex digits
    // and be cut off by the buffer.
    const auto c = static_cast<unsigned char>(ch);
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.' || c == '~';
    if (keep) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      // Holds the percent sign, two digits and the terminating zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  // Mail handlers read "+" literally; a space must be "%20".
  std::string spaced;
  spaced.reserve(out.size() + 16);
  // A "+" in the input is already "%2B" by now, so each "+" left stands for a space: "a+b c"
  // becomes "a%2Bb+c" and then "a%2Bb%20c".
  for (const char ch : out) spaced += ch == '+' ? std::string("%20") : std::string(1, ch);
  return spaced;
}

// The address goes in as it stands. The subject and body have to be escaped, since a bare "&" or
// "?" in them could be read as part of the link.
std::string SettingPopup::MailLink(std::string_view address) {
  return "mailto:" + std::string(address) + "?subject=" + MyEscapeURL(kSubject) + "&body=" + MyEscapeURL(kBody);
}

void SettingPopup::ButtonSupportClick() {
  PlayScreenSound(scene(), "click");
  const Configuration* config = Configuration::Instance();
  engine::Application::OpenURL(MailLink(config != nullptr ? config->supportEmail : ""));
}

// HandleSafeChoice ends up here as well, so both ways of closing play the click and pop the popup.
void SettingPopup::ButtonCloseClick() {
  PlayScreenSound(scene(), "click");
  Pop();
}
