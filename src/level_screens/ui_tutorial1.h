// The menu tutorial: a speech bubble that types each step's text, with an
// arrow at the step's target and a next button. Steps already done are
// passed over along the TutorialInfo chain; None closes the bubble.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/routine.h"
#include "level_screens/base_tutorial.h"
#include "level_screens/tutorial_state.h"

namespace engine {
class Button;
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

  engine::Text* content = nullptr;        // the typed text
  engine::Text* contentBorder = nullptr;  // the whole text at once, for the outline
  engine::Image* arrow = nullptr;
  engine::Image* bg = nullptr;  // the bubble's back, its width animated
  bool isAnimRunning = false;
  engine::Button* buttonNext = nullptr;
  engine::GameObject* popup = nullptr;  // the bubble
  TutorialItem* targetRect = nullptr;
  bool isShow = false;

  void Show();
  void ShowTutorial(TutorialState state);
  void NextState();
  void OnClickTutorial();
  void FinishUITutorial();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine OpenBubble();
  engine::Routine CloseBubble();
  void SetBgWidth(float width);

  std::string typing_;  // the text being typed
  float typed_ = -1.0f;  // characters shown so far; below 0: not typing
  engine::Subscription next_;
};
