/*
 * Puts a scroll view at its top after the first frame and lays pages out in a row on request.
 */
#include "menus/main_menu_container.h"

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/scroll_rect.h"

void MainMenuContainer::Start() { StartRoutine(ScrollToTop()); }

engine::Routine MainMenuContainer::ScrollToTop() {
  co_await engine::WaitForEndOfFrame();
  if (Scroll == nullptr) co_return;
  // Normalized position 1 is the top; StopMovement then ends any leftover scrolling.
  Scroll->SetVerticalNormalizedPosition(1.0f);
  Scroll->StopMovement();
}

void MainMenuContainer::UpdateSize() {
  if (!IsUse) return;
  const auto* own = GetComponent<engine::RectTransform>();
  if (own == nullptr) return;
  const engine::Vec2 size = own->rect().size();
  const int width = static_cast<int>(size.x);
  for (std::size_t i = 0; i < Rects.size(); ++i) {
    if (Rects[i] == nullptr) continue;
    // A null page still keeps its slot. At width 1080.5, three pages start at 0, 1080 and 2160.
    Rects[i]->SetAnchoredPosition({static_cast<float>(i) * static_cast<float>(width), 0.0f});
    Rects[i]->sizeDelta = size;
  }
  if (Container != nullptr) Container->sizeDelta = {size.x * static_cast<float>(Rects.size()), size.y};
}
