/*
 * Walks a new player through a chain of menu steps, each shown as typed text in a bubble. Show
 * passes over recorded steps by way of NextState, then either plays the opening routine or, with
 * the bubble already up, goes straight to ShowTutorial, which sets the text, arrow and cut-out.
 * Update then types the text frame by frame. A press records the step and moves Manager->state
 * along the chain; None runs the closing routine. The current step lives in the manager, isShow
 * tells whether the bubble is up, and isAnimRunning holds presses back while it opens or closes.
 */
#include "level_screens/ui_tutorial1.h"

#include <algorithm>

#include "config_tables/tutorial_info.h"
#include "engine/button.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scroll_rect.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/tween_manager.h"
#include "level_screens/screen_sound.h"
#include "level_screens/tutorial_item.h"
#include "level_screens/tutorial_manager.h"
#include "progress/game_data.h"

namespace {
// Without game data no step counts as done, so each one is shown.
bool IsDone(TutorialState state) {
  const GameData* data = GameData::Instance();
  return data != nullptr && data->IsDoneTutorialState(state);
}
}  // namespace

void UiTutorial1::Awake() {
  if (buttonNext != nullptr) next_ = buttonNext->onClick.Subscribe([this] { OnClickTutorial(); });
}

void UiTutorial1::Update() {
  if (typed_ < 0.0f || content == nullptr) return;
  // Fractions add up across frames: at 0.01 s a frame typed_ grows by 0.5, so a character appears
  // every second frame. The min stops the count at the end of the text.
  typed_ += kCharsPerSecond * scene().time().deltaTime;
  const std::size_t shown = std::min(typing_.size(), static_cast<std::size_t>(typed_));
  if (content->text.size() != shown) {
    content->text.assign(typing_, 0, shown);
    FitScrollContent();
  }
  if (scroll != nullptr) {
    // Each frame covers a share of the way left to the bottom (0): a 0.02 s frame covers a tenth.
    // The cap at 1 keeps a frame longer than 0.2 s from overshooting.
    const float k = std::min(1.0f, kScrollFollow * scene().time().deltaTime);
    const float v = scroll->verticalNormalizedPosition();
    scroll->SetVerticalNormalizedPosition(v + (0.0f - v) * k);
  }
  if (shown >= typing_.size()) typed_ = -1.0f;
}

float UiTutorial1::TextHeight(const std::string& text, float width, float fontSize) {
  if (text.empty() || fontSize <= 0.0f) return 0.0f;
  // At width 520 and size 40 a line holds 26 characters, so a 30-character word takes two lines,
  // leaves 4 used on the second and gives a height of 104. The floor of 1 matters: with 0 per line
  // the loop that breaks long words would never end.
  const auto perLine = static_cast<std::size_t>(std::max(1.0f, width / (0.5f * fontSize)));
  std::size_t lines = 1, used = 0, at = 0;
  while (at < text.size()) {
    if (text[at] == '\n') {
      ++lines, used = 0, ++at;
      continue;
    }
    std::size_t end = text.find_first_of(" \n", at);
    if (end == std::string::npos) end = text.size();
    const std::size_t word = end - at;
    if (used > 0 && used + 1 + word > perLine) ++lines, used = 0;
    used += (used > 0 ? 1 : 0) + word;
    // A word longer than a line breaks inside itself.
    while (used > perLine) ++lines, used -= perLine;
    at = end < text.size() && text[end] == ' ' ? end + 1 : end;
  }
  return static_cast<float>(lines) * 1.3f * fontSize;
}

void UiTutorial1::FitScrollContent() {
  if (scroll == nullptr || scroll->content == nullptr || content == nullptr) return;
  const auto* view = scroll->GetComponent<engine::RectTransform>();
  const float viewHeight = view != nullptr ? view->rect().height : kScrollSize.y;
  const float width = view != nullptr ? view->rect().width : kScrollSize.x;
  scroll->content->sizeDelta.y = std::max(viewHeight, TextHeight(content->text, width, content->fontSize));
}

void UiTutorial1::SetBgWidth(float width) {
  if (bg == nullptr) return;
  if (auto* rect = bg->GetComponent<engine::RectTransform>()) rect->sizeDelta.x = width;
}

void UiTutorial1::Show() {
  if (Manager == nullptr) return;
  // Steps done earlier are passed over along the chain.
  if (IsDone(Manager->state)) {
    // Show and NextState call each other until a step not yet done or None turns up, so the chain
    // has to lead to one of them.
    NextState();
    return;
  }
  Manager->ShowPopup();
  Manager->ClearCutOut();
  gameObject().SetActive(true);
  if (arrow != nullptr) arrow->gameObject().SetActive(false);
  if (isShow) {
    ShowTutorial(Manager->state);
    return;
  }
  StartRoutine(OpenBubble());
}

// Takes 1.6 s: a pause, the bubble's scale, its back's width, then the button, each later wait
// matching the tween started before it. isShow is set before the first wait, and the step to show
// is read from the manager only at the end.
engine::Routine UiTutorial1::OpenBubble() {
  if (buttonNext != nullptr) buttonNext->gameObject().SetActive(false);
  isShow = true;
  isAnimRunning = true;
  SetBgWidth(0.0f);
  if (popup != nullptr) popup->transform().localScale = {0, 0, 0};
  if (content != nullptr) content->text.clear();
  auto& tweens = scene().Service<engine::TweenManager>();
  co_await engine::WaitForSeconds(0.5);
  if (popup != nullptr) tweens.Scale(popup->transform(), 1.0f, 0.3f);
  co_await engine::WaitForSeconds(0.3);
  tweens.Float(0.0f, kBubbleWidth, [this](float w) { SetBgWidth(w); }, 0.5f).SetLink(gameObject());
  co_await engine::WaitForSeconds(0.5);
  if (buttonNext != nullptr) {
    buttonNext->gameObject().SetActive(true);
    buttonNext->transform().localScale = {0, 0, 0};
    tweens.Scale(buttonNext->transform(), 1.0f, 0.3f);
  }
  co_await engine::WaitForSeconds(0.3);
  isAnimRunning = false;
  if (Manager != nullptr) ShowTutorial(Manager->state);
}

void UiTutorial1::ShowTutorial(TutorialState state) {
  // typed_ stays below 0 when the step has no row, so Update leaves the text empty.
  typed_ = -1.0f;
  typing_.clear();
  if (content != nullptr) content->text.clear();
  FitScrollContent();
  if (scroll != nullptr) scroll->SetVerticalNormalizedPosition(1.0f);
  targetRect = TutorialManager::FindTarget(state);
  const TutorialInfoItem* row = Manager != nullptr && Manager->info != nullptr ? Manager->info->Find(state) : nullptr;
  if (row != nullptr) {
    if (contentBorder != nullptr) contentBorder->text = row->Content;
    typing_ = row->Content;
    typed_ = 0.0f;
  } else if (contentBorder != nullptr) {
    contentBorder->text.clear();
  }
  auto& tweens = scene().Service<engine::TweenManager>();
  auto* bubble = popup != nullptr ? popup->GetComponent<engine::RectTransform>() : nullptr;
  const auto* target = targetRect != nullptr ? targetRect->GetComponent<engine::RectTransform>() : nullptr;
  // With no target the whole screen is dimmed and the bubble slides back to height 0, since an
  // earlier step may have left it elsewhere.
  if (target == nullptr || arrow == nullptr || Manager == nullptr) {
    if (Manager != nullptr) Manager->ClearCutOut();
    if (arrow != nullptr) arrow->gameObject().SetActive(false);
    if (bubble != nullptr)
      tweens.Float([bubble] { return bubble->anchoredPosition().y; },
                   [bubble](float y) { bubble->SetAnchoredPosition({bubble->anchoredPosition().x, y}); },
                   0.0f, 0.3f).SetLink(gameObject());
    return;
  }
  // The target stands out of the dim.
  Manager->SetCutOut(target->GetWorldRect());
  // A negative ArrowScale flips the arrow and puts it and the bubble below the target. For a
  // target 100 high centred at y 200 the arrow goes to 270 and the bubble to 570; flipped, they go
  // to 130 and -170.
  const int side = row != nullptr && row->ArrowScale < 0 ? -1 : 1;
  arrow->transform().localScale = {1.0f, static_cast<float>(side), 1.0f};
  arrow->gameObject().SetActive(true);
  arrow->color.a = 0.0f;
  tweens.Fade(*arrow, 1.0f, 0.5f);
  const engine::Vec2 at = Manager->ToOverlay(target->GetWorldRect().center());
  const float lift = static_cast<float>(side) * (target->sizeDelta.y / 2.0f + kArrowGap);
  auto* arrowRect = arrow->GetComponent<engine::RectTransform>();
  if (arrowRect != nullptr) arrowRect->SetAnchoredPosition({at.x, at.y + lift});
  const float bubbleY = at.y + lift + static_cast<float>(side) * kBubbleOffset;
  if (bubble != nullptr)
    tweens.Float([bubble] { return bubble->anchoredPosition().y; },
                   [bubble](float y) { bubble->SetAnchoredPosition({bubble->anchoredPosition().x, y}); },
                 bubbleY, 0.3f).SetLink(gameObject());
}

void UiTutorial1::OnClickTutorial() {
  if (isAnimRunning || Manager == nullptr) return;
  PlayScreenSound(scene(), "click");
  targetRect = nullptr;
  Manager->ClearCutOut();
  // The step has to be recorded before NextState, which overwrites Manager->state.
  if (GameData* data = GameData::Instance()) data->AddDoneTutorial(Manager->state);
  NextState();
}

void UiTutorial1::NextState() {
  if (Manager == nullptr) return;
  const TutorialInfoItem* row = Manager->info != nullptr ? Manager->info->Find(Manager->state) : nullptr;
  // A step with no row ends the tutorial just as None does.
  Manager->state = row != nullptr ? row->NextState : TutorialState::None;
  if (Manager->state == TutorialState::None) {
    FinishUITutorial();
    return;
  }
  Show();
}

void UiTutorial1::FinishUITutorial() {
  if (!isShow) return;  // nothing was shown: the whole chain was done
  StartRoutine(CloseBubble());
}

engine::Routine UiTutorial1::CloseBubble() {
  if (buttonNext != nullptr) buttonNext->gameObject().SetActive(false);
  isAnimRunning = true;
  // Typing stops before the text is cleared; otherwise Update would fill it in again.
  typed_ = -1.0f;
  if (content != nullptr) content->text.clear();
  auto& tweens = scene().Service<engine::TweenManager>();
  const float from = bg != nullptr ? bg->GetComponent<engine::RectTransform>()->sizeDelta.x : 0.0f;
  tweens.Float(from, 0.0f, [this](float w) { SetBgWidth(w); }, 0.5f).SetLink(gameObject());
  co_await engine::WaitForSeconds(0.5);
  if (Manager != nullptr && Manager->black != nullptr) tweens.Fade(*Manager->black, 0.0f, 0.3f);
  if (popup != nullptr) tweens.Scale(popup->transform(), 0.0f, 0.3f);
  co_await engine::WaitForSeconds(0.3);
  // No wait follows the deactivation, so the flags and the manager's state are reset in the same
  // step. With isShow false the next Show plays the opening again.
  gameObject().SetActive(false);
  isAnimRunning = false;
  isShow = false;
  if (Manager != nullptr) {
    Manager->state = TutorialState::None;
    Manager->HideTutorial();
  }
}
