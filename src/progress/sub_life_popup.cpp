/*
 * Builds the popup's template and keeps its two labels current while it is enabled. Init starts
 * the closing timer, OnEnable subscribes to the countdown and the life events, and OnDisable drops
 * those subscriptions. The handlers write label text and nothing else; lives and time are read
 * from GameData and the countdown.
 */
#include "progress/sub_life_popup.h"

#include <cstdio>
#include <string>

#include "board/game_config.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "menus/global_info.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"
#include "menus/ui_layout.h"

namespace {

const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UISubLifePopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {760, 620};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      SubLifePopup& popup = root.AddComponent<SubLifePopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      engine::Image& heart = UiLayout::AddImage(root, "Heart", "ui_heart", {0, 70}, {260, 240});
      popup.txtLive = &UiLayout::AddText(heart.gameObject(), "txtLive", "4", {0, 0}, {220, 130}, 90);
      popup.txtTime = &UiLayout::AddText(root, "txtTime", "", {0, -170}, {640, 100}, 56);
    });

}  // namespace

void SubLifePopup::Init(const mProject::UIParams& /*initParams*/) {
  // Stopping the earlier routine keeps its leftover wait from popping this new showing too soon.
  StopRoutine(closing_);
  closing_ = StartRoutine(CloseLater());
}

engine::Routine SubLifePopup::CloseLater() {
  co_await engine::WaitForSeconds(kShowSeconds);
  Pop();
}

void SubLifePopup::OnEnable() {
  // CountdownManager may not exist; countDown then stays null and the life events alone change the
  // labels.
  if (countDown == nullptr && CountdownManager::Instance() != nullptr)
    countDown = CountdownManager::Instance()->LiveCountdown;
  if (countDown != nullptr) {
    tick_ = countDown->OnTick.Subscribe([this] {
      if (txtTime != nullptr) txtTime->text = countDown->GetTime();
    });
    // Reused instances must not show the time of their last showing.
    const bool full = GameData::Instance()->Life() >= GameConfig::MaxLife;
    // With four of five lives GetTime is shown even before ticking starts; with five lives and no
    // ticking, kFullText is shown.
    if (txtTime != nullptr) txtTime->text = countDown->IsTicking() || !full ? countDown->GetTime() : kFullText;
  }
  lifeChanged_ = GameData::OnLifeChanged.Subscribe([this](bool) { ShowLife(); });
  fullLive_ = GameData::OnFullLive.Subscribe([this] {
    if (txtTime != nullptr) txtTime->text = kFullText;
  });
  ShowLife();
}

void SubLifePopup::OnDisable() {
  tick_.Reset();
  lifeChanged_.Reset();
  fullLive_.Reset();
}

void SubLifePopup::ShowLife() {
  if (txtLive == nullptr) return;
  char digits[16];
  // A 32-bit int takes at most 11 characters and the terminator, so the buffer never cuts it and
  // length is the whole text.
  const int length = std::snprintf(digits, sizeof digits, "%d", GameData::Instance()->Life());
  txtLive->text.assign(digits, static_cast<std::size_t>(length));
}
