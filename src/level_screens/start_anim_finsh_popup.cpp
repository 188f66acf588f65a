#include "level_screens/start_anim_finsh_popup.h"

#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "menus/global_info.h"
#include "level_screens/screen_sound.h"
#include "menus/ui_layout.h"

namespace {
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIStartAnimFinshPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {1000, 420};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<StartAnimFinshPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      popup.txtBanner =
          &UiLayout::AddText(root, "txtBanner", StartAnimFinshPopup::kFinishText, {0, 0}, {940, 220}, 100);
      popup.txtBanner->color = UiLayout::kPanelText;
    });
}  // namespace

void StartAnimFinshPopup::ShowFinish(mProject::UIAction callBack) {
  onShowFinishComplete_ = std::move(callBack);
  PlayScreenSound(scene(), "balloonSequence");
  StartRoutine(Finish());
}

engine::Routine StartAnimFinshPopup::Finish() {
  co_await engine::WaitForSeconds(kFinishSeconds);
  RunCallback();
  Pop();
}

void StartAnimFinshPopup::OnDisable() { RunCallback(); }

void StartAnimFinshPopup::RunCallback() {
  // Taken first: the callback may push screens that reuse this one.
  const mProject::UIAction done = std::exchange(onShowFinishComplete_, nullptr);
  if (done) done();
}
