#include "level_screens/tutorial_manager.h"

#include <string>

#include "config_tables/database.h"
#include "config_tables/tutorial_info.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/scroll_rect.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "level_screens/in_game_tutorial1.h"
#include "level_screens/in_game_tutorial_ray.h"
#include "level_screens/tutorial_item.h"
#include "level_screens/ui_tutorial1.h"
#include "menus/canvas_manager.h"
#include "menus/ui_layout.h"

namespace {

// Makes the object fill its parent: the anchors go to the parent's corners and a zero sizeDelta
// adds nothing to that span. A RectTransform is added if there is none. The position is left
// alone, so a rect that was moved also needs its offsets cleared.
engine::RectTransform& Stretch(engine::GameObject& object) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (rect == nullptr) rect = &object.AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  return *rect;
}

void BuildMenuView(engine::GameObject& parent, TutorialManager& manager) {
  engine::GameObject& view = UiLayout::AddRect(parent, "UiTutorial1", {0, 0}, {0, 0});
  Stretch(view);
  auto& ui = view.AddComponent<UiTutorial1>();
  ui.Manager = &manager;
  ui.arrow = &UiLayout::AddImage(view, "arrow", "tutorial_arrow", {0, 0}, {120, 140});
  // The arrow is only a pointer, so presses pass through it to whatever lies beneath.
  ui.arrow->raycastTarget = false;
  engine::Image& bubble = UiLayout::AddImage(view, "popup", "tutorial_bubble", {0, 0}, {UiTutorial1::kBubbleWidth, 300});
  bubble.type = engine::Image::Type::Sliced;
  ui.popup = &bubble.gameObject();
  ui.bg = &bubble;
  ui.contentBorder = &UiLayout::AddText(bubble.gameObject(), "contentBorder", "", {0, 30}, UiTutorial1::kScrollSize,
                                        UiTutorial1::kFontSize);
  ui.contentBorder->color = {1, 1, 1, 0};  // the outline's layout only: the typed text is what shows
  // The typed text sits in its own clipped scroll view, which follows the
  // typing down when the text grows past it.
  engine::GameObject& textView = UiLayout::AddRect(bubble.gameObject(), "scroll", {0, 30}, UiTutorial1::kScrollSize);
  textView.AddComponent<engine::RectMask2D>();
  auto& scroll = textView.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = engine::ScrollRect::MovementType::Clamped;
  engine::GameObject& holder = UiLayout::AddRect(textView, "Content", {0, 0}, {0, UiTutorial1::kScrollSize.y});
  auto* holderRect = holder.GetComponent<engine::RectTransform>();
  // Anchored to the top edge with its pivot at the top, the holder grows downwards as it gets
  // taller, and its first line stays in place. Its width follows the scroll view.
  holderRect->anchorMin = {0, 1};
  holderRect->anchorMax = {1, 1};
  holderRect->pivot = {0.5f, 1};
  holderRect->SetAnchoredPosition({0, 0});
  scroll.content = holderRect;
  ui.scroll = &scroll;
  ui.content = &UiLayout::AddText(holder, "content", "", {0, 0}, {0, 0}, UiTutorial1::kFontSize);
  // The text fills the holder, so changing the holder's height resizes the text area with it.
  Stretch(ui.content->gameObject());
  ui.content->alignment = engine::TextAnchor::UpperCenter;
  ui.content->color = UiLayout::kPanelText;
  ui.buttonNext = &UiLayout::AddButton(bubble.gameObject(), "buttonNext", "ui_button_green", {0, -110}, {240, 90});
  UiLayout::AddText(ui.buttonNext->gameObject(), "Label", "Next", {0, 2}, {220, 80}, 46);
  manager.uiTutorial1 = &ui;
}

void BuildLevelView(engine::GameObject& parent, TutorialManager& manager) {
  engine::GameObject& view = UiLayout::AddRect(parent, "InGameTutorial1", {0, 0}, {0, 0});
  Stretch(view);
  auto& level = view.AddComponent<InGameTutorial1>();
  level.Manager = &manager;
  engine::Image& bubble = UiLayout::AddImage(view, "popup", "tutorial_bubble", {0, 300}, {UiTutorial1::kBubbleWidth, 240});
  bubble.type = engine::Image::Type::Sliced;
  // Neither the bubble nor the hand takes presses, so they can lie over the board without catching
  // a touch meant for what is under them.
  bubble.raycastTarget = false;
  level.popup = &bubble.gameObject();
  level.content = &UiLayout::AddText(bubble.gameObject(), "content", "", {0, 0}, {520, 200}, 40);
  level.content->color = UiLayout::kPanelText;
  engine::Image& hand = UiLayout::AddImage(view, "hand", "tutorial_hand", {0, 0}, {150, 170});
  hand.raycastTarget = false;
  level.hand = &hand.gameObject();
  // The ray component's Manager is the level view, not the TutorialManager that the views
  // themselves point to.
  view.AddComponent<InGameTutorialRay>().Manager = &level;
  manager.inGameTutorial1 = &level;
}

// Child order matters because later siblings lie in front: the blocker is at the back, then the
// black image and the dim pieces, and the two views are added last so that the dimming doesn't
// cover them.
const engine::TemplateRegistrar kTemplate(TutorialManager::kTemplate, [](engine::GameObject& root) {
  Stretch(root);
  auto& manager = root.AddComponent<TutorialManager>();
  engine::GameObject& popup = UiLayout::AddRect(root, "popup", {0, 0}, {0, 0});
  Stretch(popup);
  manager.popup = &popup;
  // Takes the presses a cut-out lets through: only the overlay's own buttons
  // answer while it shows.
  manager.blocker = &UiLayout::AddImage(popup, "blocker", "", {0, 0}, {0, 0});
  Stretch(manager.blocker->gameObject());
  manager.blocker->color = {0, 0, 0, 0};
  manager.black = &UiLayout::AddImage(popup, "black", "", {0, 0}, {0, 0});
  Stretch(manager.black->gameObject());
  manager.black->color = {0, 0, 0, 0};
  for (std::size_t k = 0; k < manager.dimPieces.size(); ++k) {
    engine::Image& piece = UiLayout::AddImage(popup, "dim" + std::to_string(k + 1), "", {0, 0}, {0, 0});
    Stretch(piece.gameObject());
    piece.color = {0, 0, 0, 0};
    // The pieces stay off until SetCutOut places them, since until then the black image alone
    // covers the whole area.
    piece.gameObject().SetActive(false);
    manager.dimPieces[k] = &piece;
  }
  BuildMenuView(popup, manager);
  BuildLevelView(popup, manager);
});

}  // namespace

// Can return null, when there is no UI canvas yet or the template can't be made, so callers need
// to check the result.
TutorialManager* TutorialManager::I() {
  if (instance_ != nullptr) return instance_;
  engine::Canvas* canvas = mProject::CanvasManager::UICanvas();
  if (canvas == nullptr) return nullptr;
  engine::GameObject* parent = &canvas->gameObject();
  engine::GameObject* made = engine::TemplateRegistry::Instantiate(parent->scene(), kTemplate, parent);
  return made != nullptr ? made->GetComponent<TutorialManager>() : nullptr;
}

void TutorialManager::Awake() {
  instance_ = this;
  // A table assigned beforehand is kept, and the database is asked only when there is none.
  if (info == nullptr) info = Database::Default().GetData<TutorialInfo>();
  if (popup != nullptr) popup->SetActive(false);
}

// Copying once per frame lets one tween on the black image drive the whole dimming, with or
// without a cut-out. Code that sets the colour of a piece directly is overwritten here while that
// piece is active.
void TutorialManager::LateUpdate() {
  if (black == nullptr) return;
  if (blocker != nullptr) blocker->raycastTarget = black->raycastTarget;
  for (engine::Image* piece : dimPieces)
    if (piece != nullptr && piece->gameObject().activeSelf()) {
      piece->color = black->color;
      piece->raycastTarget = black->raycastTarget;
    }
}

// Leaves a clear hole over the given rect by framing it with four images. With an overlay of 1000
// x 2000 at the origin and a hole at (200, 500) sized 300 x 400, u runs from 0.2 to 0.5 and v from
// 0.25 to 0.45. The black image then covers v 0.45 to 1, and the pieces cover the strip below, the
// part to the left and the part to the right.
void TutorialManager::SetCutOut(const engine::Rect& screen) {
  const auto* rect = GetComponent<engine::RectTransform>();
  if (rect == nullptr || black == nullptr) return;
  const engine::Rect all = rect->GetWorldRect();
  // Guards the divisions below against an overlay that has no size yet.
  if (all.width <= 0.0f || all.height <= 0.0f) return;
  // Clamping keeps the frame inside the overlay when the hole reaches past an edge, and a strip on
  // that side shrinks to nothing.
  const auto u = [&all](float x) { return engine::mathf::Clamp01((x - all.x) / all.width); };
  const auto v = [&all](float y) { return engine::mathf::Clamp01((y - all.y) / all.height); };
  const float u0 = u(screen.x), u1 = u(screen.x + screen.width);
  const float v0 = v(screen.y), v1 = v(screen.y + screen.height);
  const auto place = [](engine::Image* image, engine::Vec2 min, engine::Vec2 max) {
    if (image == nullptr) return;
    auto* r = image->GetComponent<engine::RectTransform>();
    r->anchorMin = min;
    r->anchorMax = max;
    r->SetOffsets({0, 0}, {0, 0});
    image->gameObject().SetActive(true);
  };
  place(black, {0, v1}, {1, 1});
  place(dimPieces[0], {0, 0}, {1, v0});
  place(dimPieces[1], {0, v0}, {u0, v1});
  place(dimPieces[2], {u1, v0}, {1, v1});
  // Pieces that were just switched on take the black image's current colour and blocking now
  // instead of waiting for the next LateUpdate.
  LateUpdate();
}

void TutorialManager::ClearCutOut() {
  // SetCutOut had moved the black image's anchors to the strip above the hole, so it has to be
  // stretched back over the full area.
  if (black != nullptr) Stretch(black->gameObject()).SetOffsets({0, 0}, {0, 0});
  for (engine::Image* piece : dimPieces)
    if (piece != nullptr) piece->gameObject().SetActive(false);
}

void TutorialManager::OnDestroy() {
  // Only the recorded overlay clears the pointer, so destroying an older one doesn't lose a newer
  // one.
  if (instance_ == this) instance_ = nullptr;
}

void TutorialManager::CheckUITutorial() {
  if (uiTutorial1 != nullptr) uiTutorial1->Show();
}

bool TutorialManager::IsShown() const { return popup != nullptr && popup->activeSelf(); }

TutorialState TutorialManager::InGameStep() const {
  // The stored state counts only while both the overlay and the level view are showing, so a value
  // left from an earlier step is reported as None.
  return IsShown() && inGameTutorial1 != nullptr && inGameTutorial1->isShow ? state : TutorialState::None;
}

void TutorialManager::ShowPopup() {
  // A call while the overlay is already up changes nothing, so the view in use is not switched
  // off.
  if (IsShown() || popup == nullptr) return;
  ClearCutOut();
  if (uiTutorial1 != nullptr) uiTutorial1->gameObject().SetActive(false);
  if (inGameTutorial1 != nullptr) inGameTutorial1->gameObject().SetActive(false);
  popup->SetActive(true);
  // The overlay is the front of the interface.
  gameObject().SetAsLastSibling();
  if (black == nullptr) return;
  // Blocking begins at once rather than at the end of the fade, so presses made while the screen
  // darkens don't reach the menus.
  black->raycastTarget = true;
  auto& tweens = scene().Service<engine::TweenManager>();
  tweens.Kill(black);
  black->color.a = 0.0f;
  tweens.Fade(*black, kDimAlpha, kFadeSeconds);
}

void TutorialManager::HideTutorial() {
  if (black == nullptr || popup == nullptr) return;
  // Presses are released when the fade starts, but the popup stays active until it ends, so
  // IsShown remains true for kFadeSeconds more.
  black->raycastTarget = false;
  auto& tweens = scene().Service<engine::TweenManager>();
  tweens.Kill(black);
  tweens.Fade(*black, 0.0f, kFadeSeconds).OnComplete([this] {
    // A step shown again during the fade keeps the overlay.
    if (black->raycastTarget) return;
    popup->SetActive(false);
  });
}

TutorialItem* TutorialManager::FindTarget(TutorialState step) {
  // If several items share a step, the one registered first wins. The result is null when no live
  // item has it.
  for (TutorialItem* item : TutorialItems)
    if (item != nullptr && item->State == step) return item;
  return nullptr;
}

engine::Vec2 TutorialManager::ToOverlay(engine::Vec2 screen) const {
  const auto* rect = GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = mProject::CanvasManager::UICanvas();
  const float scale = canvas != nullptr && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
  const engine::Vec2 centre = rect != nullptr ? rect->GetWorldRect().center() : engine::Vec2{};
  // Measures from the overlay's centre and undoes the canvas scale. With the centre at (540, 960)
  // and a scale of 0.5, the screen point (640, 860) becomes (200, -200). A missing canvas or a
  // scale that is not positive counts as 1, which avoids a division by zero.
  return {(screen.x - centre.x) / scale, (screen.y - centre.y) / scale};
}
