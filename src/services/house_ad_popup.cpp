/*
 * Builds and runs the house advertisement screen. A template registered at load time lays out the
 * picture, texts and close button and hands the popup its pointers; Awake then hooks up the
 * button, and Init stores the two actions and starts the countdown routine. The earned action
 * fires from the routine, the closed action from the close click, and each is emptied as it is
 * taken, so neither can run twice for one Init.
 */
#include "services/house_ad_popup.h"

#include <string>
#include <utility>

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"

namespace {
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + HouseAdPopup::kIdentifier, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().Stretch();
      root.AddComponent<engine::Image>("house_ad_back");
      auto& popup = root.AddComponent<HouseAdPopup>();
      popup._UILayer = mProject::eUILayer::AlwaysOnTop;
      UiLayout::AddImage(root, "Picture", "house_ad_picture", {0, 180}, {760, 760});
      UiLayout::AddText(root, "txtTitle", "Meadow Mayhem", {0, 700}, {900, 140}, 96);
      UiLayout::AddText(root, "txtOffer", "Tap, blast and bloom!", {0, -320}, {900, 100}, 60);
      popup.txtTime = &UiLayout::AddText(root, "txtTime", "5", {0, -520}, {900, 100}, 64);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {430, 840}, {110, 110});
    });
}  // namespace

void HouseAdPopup::Awake() {
  // ButtonClose must be set before this runs, or no click is ever subscribed.
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { ButtonCloseClick(); });
}

void HouseAdPopup::Init(const mProject::UIParams& initParams) {
  onEarned_ = initParams.size() > 0 && initParams[0].IsAction() ? initParams[0].AsAction() : nullptr;
  onClosed_ = initParams.size() > 1 && initParams[1].IsAction() ? initParams[1].AsAction() : nullptr;
  ranToEnd_ = false;
  // A repeated Init ends the earlier countdown first, so two routines never write txtTime or pay
  // out together.
  StopRoutine(run_);
  run_ = StartRoutine(Run());
}

engine::Routine HouseAdPopup::Run() {
  for (int left = kShowSeconds; left > 0; --left) {
    if (txtTime != nullptr) txtTime->text = std::to_string(left);
    co_await engine::WaitForSeconds(1.0f);
  }
  ranToEnd_ = true;
  // Chosen while onEarned_ is still set, since the next line empties it. The screen then stays up
  // until it is closed.
  if (txtTime != nullptr) txtTime->text = onEarned_ ? "Reward earned!" : "";
  if (const mProject::UIAction earned = std::exchange(onEarned_, nullptr)) earned();
}

void HouseAdPopup::ButtonCloseClick() {
  StopRoutine(run_);
  onEarned_ = nullptr;  // an early close earns nothing
  // Moved to a local before Pop, so calling it afterwards no longer reads this popup's members.
  const mProject::UIAction closed = std::exchange(onClosed_, nullptr);
  Pop();
  if (closed) closed();
}
