// The menu tutorial: a speech bubble that types each step's text, with an
// arrow at the step's target and a next button. Steps already done are
// passed over along the TutorialInfo chain; None closes the bubble.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "level_screens/base_tutorial.h"
#include "level_screens/tutorial_state.h"

namespace engine {
class Button;
class ScrollRect;
class GameObject;
class Image;
class Text;
}  // namespace engine

class TutorialItem;

class UiTutorial1 : public BaseTutorial {
 public:
  static constexpr float kBubbleWidth = 570.0f;
  static constexpr float kCharsPerSecond = 50.0f;
  static constexpr float kArrowGap = 20.0f;
  static constexpr float kBubbleOffset = 300.0f;
  static constexpr engine::Vec2 kScrollSize{520.0f, 200.0f};
  static constexpr float kFontSize = 40.0f;
  static constexpr float kScrollFollow = 5.0f;  // per second, towards the bottom while typing

  engine::Text* content = nullptr;        // the typed text
  engine::Text* contentBorder = nullptr;  // the whole text at once, for the outline
  engine::Image* arrow = nullptr;
  engine::Image* bg = nullptr;  // the bubble's back, its width animated
  bool isAnimRunning = false;
  engine::Button* buttonNext = nullptr;
  engine::ScrollRect* scroll = nullptr;  // the text's view; its content holds `content`
  engine::GameObject* popup = nullptr;  // the bubble
  TutorialItem* targetRect = nullptr;
  bool isShow = false;

  void Show();
  void ShowTutorial(TutorialState state);
  void NextState();
  void OnClickTutorial();
  void FinishUITutorial();
  // The height the text takes wrapped to width at fontSize: words are laid
  // greedily on lines of average glyphs (half the size wide), 1.3 sizes apart.
  // The renderer's wrap is the truth; this only sizes the scroll's content.
  static float TextHeight(const std::string& text, float width, float fontSize);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine OpenBubble();
  engine::Routine CloseBubble();
  void SetBgWidth(float width);
  // The scroll's content as tall as the shown text (at least the view).
  void FitScrollContent();

  std::string typing_;  // the text being typed
  float typed_ = -1.0f;  // characters shown so far; below 0: not typing
  engine::Subscription next_;
};
