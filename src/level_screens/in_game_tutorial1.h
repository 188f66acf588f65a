// The in-level tutorial: the board dimmed, a bubble with the step's text and
// a hand on the highlighted item; only a tap on one of the board's
// ListTutorialItems goes through (OnTutorialRayCastClick), and it records
// the step, performs the item's tap, releases the items and undims.
//
// Booster steps (BoosterStepOf) point at an in-level booster button first:
// only a press on that button goes through, and it arms the booster (a player
// without one is given one, so the step never opens the shop). The hand then
// moves to the first board item of the step's target kind, row by row, which
// alone takes the next tap: the armed booster fires at it and the step is
// recorded. A step whose row continues (IsNextStep) into a booster step keeps
// the board dimmed until it settles, then the board shows the booster step.
#pragma once

#include "board/board_enums.h"
#include "engine/math.h"
#include "level_screens/base_tutorial.h"
#include "level_screens/tutorial_state.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class InGameBoosterItem;
class Item;

class InGameTutorial1 : public BaseTutorial {
 public:
  static constexpr float kBubbleAbove = 4.0f;  // world units over the pointed item
  static constexpr float kBubbleOverButton = 300.0f;  // overlay units over a pointed button

  struct BoosterStep {
    TutorialState step;
    BOOSTER_TYPE booster;
    ITEM_TYPE target;  // the kind of item the booster is aimed at
  };
  // The booster step of a tutorial step, or null for a step on board items.
  static const BoosterStep* BoosterStepOf(TutorialState state);

  engine::Text* content = nullptr;
  engine::GameObject* hand = nullptr;
  engine::GameObject* popup = nullptr;  // the bubble
  bool isShow = false;
  // While a booster step waits for its button; null otherwise.
  InGameBoosterItem* boosterButton = nullptr;
  // Between a step's tap and the booster step the board shows once it settles.
  bool waitingNextStep = false;

  void Show(TutorialState state);
  // A tap at a world point: true when it hit a highlighted item and was taken.
  bool OnTutorialRayCastClick(engine::Vec2 world);
  // A press at a screen point: true when it hit the button a booster step
  // waits for and armed its booster.
  bool OnTutorialScreenClick(engine::Vec2 screen);
  // Closes a shown step without recording it (its level ended).
  void Hide();
  // The item the hand points at: the first listed one when only one is
  // listed, else the second; null when none.
  static Item* PointedItem();

 private:
  // Hand and bubble on the pointed item, the dim round the listed items.
  void PointAtItems();
  void PointAtButton(const InGameBoosterItem& button);
  // The booster step's first half: give a booster if none is left, point at its button.
  void StartBoosterStep(const BoosterStep& step);
  // The second half: the button was pressed; list the item to aim at.
  void AimBooster(const BoosterStep& step);
};
