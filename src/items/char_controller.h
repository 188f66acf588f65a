// The companion character beside the board, a skeletal animation in the level
// screen. One character row per 20 levels, in progression order:
// CharacterIndexForLevel(level) = level / 20 clamped to 0 .. NumOfCharacter - 1.
//
// UpdateState (the in-game screen, when it fills a level): picks the row for
// GameData's current level, gives the skeleton the row's data, places it at
// the row's anchor, plays "idle" looping and shows exactly the TopBorder
// picture whose index is the row's TopIndex.
//
// Reactions to OnCharPlayAnim (subscribed from Start to OnDestroy):
//   Idle                 "idle" looping;
//   Collection / Lose    only while track 0 plays "idle": "collect" / "lose"
//                        once, then after that animation's length
//                        "idle" looping again. A reaction
//                        that arrives while the character is busy is dropped.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace engine {
class GameObject;
class Image;
class SkeletonAnimation;
}  // namespace engine

enum class eCharState { Idle = 0, Collection = 1, Lose = 2 };

struct CharacterUIInfo {
  std::string Name;
  engine::Vec2 AnchorPosition;
  std::string CharacterAsset;  // skeleton data name
  int TopIndex = 0;
};

class CharController : public engine::Component {
 public:
  static inline engine::Event<eCharState> OnCharPlayAnim;

  static constexpr int kLevelsPerCharacter = 20;
  static int CharacterIndexForLevel(int level, int numOfCharacter);

  std::vector<engine::Image*> TopBorder;
  int _a = 0;
  engine::SkeletonAnimation* ani = nullptr;  // found on the same object when null
  engine::GameObject* mask = nullptr;
  engine::GameObject* mask1 = nullptr;
  std::vector<CharacterUIInfo> CharacterUIInfos;
  int NumOfCharacter = 13;
  int CurIndex = 0;

  void UpdateState();
  // As the handler does; public for screens that hold the character directly.
  void PlayAnim(eCharState state);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine BackToIdle(float seconds);

  engine::Subscription playAnim_;
};
