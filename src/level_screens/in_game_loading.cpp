/*
 * Covers the screen with a loading picture while a level is swapped behind it. Load stores the two
 * actions, picks a picture and starts Run, which fades in, calls the start action, holds, calls
 * the completion action as the fade out begins, and finally pops the screen.
 */
#include "level_screens/in_game_loading.h"

#include <cctype>
#include <string>
#include <utility>

#include "engine/canvas_group.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"

namespace {
// Constructing this static object registers the template under its path, so no other code here has
// to call it.
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIInGameLoading, [](engine::GameObject& root) {
      auto& rect = root.AddComponent<engine::RectTransform>();
      rect.anchorMin = {0, 0};
      rect.anchorMax = {1, 1};
      rect.sizeDelta = {0, 0};
      // The whole screen takes presses, so nothing behind it is tapped meanwhile.
      root.AddComponent<engine::Image>("").color = {0.33f, 0.62f, 0.36f, 1.0f};
      auto& loading = root.AddComponent<InGameLoading>();
      loading._UILayer = mProject::eUILayer::AlwaysOnTop;
      loading.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
      loading.img = &UiLayout::AddImage(root, "img", "loading_meadow", {0, 120}, {700, 700});
      loading.text = &UiLayout::AddText(root, "text", "", {0, -360}, {900, 120}, 72);
    });
}  // namespace

void InGameLoading::Load(mProject::UIAction onStartLoading, mProject::UIAction onCompleted) {
  onLoadingStart = std::move(onStartLoading);
  onLoadingCompleted = std::move(onCompleted);
  if (canvasGroup != nullptr) canvasGroup->alpha = 0.0f;
  // With no pictures listed, the template's own image and empty caption stay.
  if (!sprites.empty() && img != nullptr) {
    // The index relies on Range leaving out its upper bound, as size() itself is not a valid
    // index.
    const std::string& picture =
        sprites[static_cast<std::size_t>(engine::CosmeticRandom::Range(0, static_cast<int>(sprites.size())))];
    img->sprite = picture;
    if (text != nullptr) {
      // "loading_meadow" reads "MEADOW".
      const std::size_t cut = picture.find('_');
      // Cuts at the first underscore only: "loading_green_hill" would read "GREEN_HILL". A name
      // without one is shown whole.
      text->text = cut == std::string::npos ? picture : picture.substr(cut + 1);
      for (char& c : text->text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  StartRoutine(Run());
}

engine::Routine InGameLoading::Run() {
  auto& tweens = scene().Service<engine::TweenManager>();
  if (canvasGroup != nullptr) tweens.Fade(*canvasGroup, 1.0f, kFade).SetEase(engine::Ease::Linear).SetUpdate(true);
  // The wait matches the fade's length, so the start action runs only once the cover is opaque.
  co_await engine::WaitForSecondsRealtime(kFade);
  // exchange empties the member before the call, so the action runs at most once per Load and an
  // empty one is skipped.
  if (const mProject::UIAction start = std::exchange(onLoadingStart, nullptr)) start();
  co_await engine::WaitForSecondsRealtime(kHold);
  if (canvasGroup != nullptr) tweens.Fade(*canvasGroup, 0.0f, kFade).SetEase(engine::Ease::Linear).SetUpdate(true);
  if (const mProject::UIAction done = std::exchange(onLoadingCompleted, nullptr)) done();
  co_await engine::WaitForSecondsRealtime(kFade);
  // Waits for the fade out to end; popping earlier would cut it off.
  Pop();
}
