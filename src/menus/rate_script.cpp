/*
 * Builds a rating panel and decides at start whether to show it. Build leaves the panel hidden,
 * Start checks the stored preferences and the level, and either button hides it again. Only the
 * Rate button stores the answer that stops later requests.
 */
#include "menus/rate_script.h"

#include "common/configuration.h"
#include "engine/application.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/player_prefs.h"
#include "engine/text.h"
#include "level_screens/screen_sound.h"
#include "menus/ui_layout.h"
#include "progress/game_data.h"

RateScript& RateScript::Build(engine::GameObject& parent) {
  engine::GameObject& holder = UiLayout::AddRect(parent, "RateScript", {0, 0}, {0, 0});
  // Built inactive, so it wakes with its buttons in place, as a template's parts do.
  const bool active = holder.activeSelf();
  // Awake subscribes only to buttons that are already set, so it must not run before they are.
  holder.SetActive(false);
  RateScript& rate = holder.AddComponent<RateScript>();
  engine::Image& panel = UiLayout::AddImage(holder, "RateObject", "ui_panel", {0, 0}, {860, 640});
  panel.type = engine::Image::Type::Sliced;
  panel.raycastTarget = true;  // the map behind takes no presses meanwhile
  UiLayout::AddText(panel.gameObject(), "txtTitle", "Enjoying the meadow?", {0, 200}, {780, 110}, 64).color =
      UiLayout::kPanelText;
  UiLayout::AddText(panel.gameObject(), "txtRate", "A rating helps us grow.", {0, 60}, {780, 90}, 50).color =
      UiLayout::kPanelText;
  rate.ButtonRate = &UiLayout::AddButton(panel.gameObject(), "ButtonRate", "ui_button_green", {0, -150}, {440, 150});
  UiLayout::AddText(rate.ButtonRate->gameObject(), "Label", "Rate", {0, 0}, {400, 110}, 64);
  rate.ButtonRateClose = &UiLayout::AddButton(panel.gameObject(), "ButtonRateClose", "ui_close", {380, 270}, {100, 100});
  rate.RateObject = &panel.gameObject();
  // Only the panel is hidden, not the holder, so Start can still run and show it.
  panel.gameObject().SetActive(false);
  holder.SetActive(active);
  return rate;
}

void RateScript::Awake() {
  if (ButtonRate != nullptr) rate_ = ButtonRate->onClick.Subscribe([this] { ButtonRateClick(); });
  if (ButtonRateClose != nullptr) close_ = ButtonRateClose->onClick.Subscribe([this] { ButtonCloseClick(); });
}

void RateScript::Start() {
  // Any stored value counts as answered, whatever it holds.
  if (engine::PlayerPrefs::HasKey(kRateKey)) return;
  if (engine::PlayerPrefs::HasKey(kCurrentLevelKey))
    if (GameData* data = GameData::Instance()) currentLevel = data->CurLevelIndex();
  // Multiples of ten pass, so 20 can show the panel and 23 cannot; the stored win mark must also
  // be "yes".
  if (currentLevel % 10 == 0 && engine::PlayerPrefs::GetString(kWinKey) == "yes" && RateObject != nullptr)
    RateObject->SetActive(true);
}

void RateScript::ButtonRateClick() {
  PlayScreenSound(scene(), "click");
  if (Configuration* config = Configuration::Instance()) engine::Application::OpenURL(config->storePageUrl);
  engine::PlayerPrefs::SetString(kRateKey, "yes");
  // Saved at once, so the answer is written without waiting for a later save.
  engine::PlayerPrefs::Save();
  if (RateObject != nullptr) RateObject->SetActive(false);
}

// Stores nothing, so a later start may ask again.
void RateScript::ButtonCloseClick() {
  PlayScreenSound(scene(), "click");
  if (RateObject != nullptr) RateObject->SetActive(false);
}
