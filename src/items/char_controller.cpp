/*
 * Dresses and animates the character shown for the current level. UpdateState picks a row by level
 * and applies its skeleton, position and border. PlayAnim answers state events with a one-shot
 * reaction, and BackToIdle restores the loop after the reaction's length. A reaction starts only
 * from idle, so one that arrives during another is dropped.
 */
#include "items/char_controller.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/skeleton_animation.h"
#include "engine/transform.h"
#include "items/game_helper.h"
#include "progress/game_data.h"

namespace {
constexpr const char* kIdle = "idle";
}

int CharController::CharacterIndexForLevel(int level, int numOfCharacter) {
  if (numOfCharacter <= 0) return 0;
  // Whole division moves on one character every kLevelsPerCharacter levels; the clamp keeps later
  // levels on the last one and negative ones on the first.
  return std::clamp(level / kLevelsPerCharacter, 0, numOfCharacter - 1);
}

void CharController::Awake() {
  if (ani == nullptr) ani = GetComponent<engine::SkeletonAnimation>();
}

void CharController::Start() {
  playAnim_ = OnCharPlayAnim.Subscribe([this](eCharState state) { PlayAnim(state); });
}

void CharController::OnDestroy() { playAnim_.Reset(); }

void CharController::UpdateState() {
  // Without game data the first level is assumed.
  const int level = GameData::Instance() != nullptr ? GameData::Instance()->CurLevelIndex() : 0;
  const int rows = std::min(NumOfCharacter, static_cast<int>(CharacterUIInfos.size()));
  _a = CharacterIndexForLevel(level, NumOfCharacter);
  // With no rows _a is still set, but skeleton and borders stay as they were.
  if (rows <= 0) return;
  _a = std::min(_a, rows - 1);  // fewer rows authored than characters counted: the last stays
  const CharacterUIInfo& row = CharacterUIInfos[static_cast<std::size_t>(_a)];
  if (ani != nullptr) {
    ani->SetSkeletonData(row.CharacterAsset);
    ani->ClearTracks();
    if (auto* rect = GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition(row.AnchorPosition);
    } else {
      transform().localPosition = engine::Vec3{row.AnchorPosition.x, row.AnchorPosition.y, 0.0f};
    }
    ani->SetAnimation(0, kIdle, true);
  }
  for (std::size_t i = 0; i < TopBorder.size(); ++i) {
    // A TopIndex outside the list hides every border.
    if (TopBorder[i] != nullptr) TopBorder[i]->gameObject().SetActive(static_cast<int>(i) == row.TopIndex);
  }
}

void CharController::PlayAnim(eCharState state) {
  if (ani == nullptr) return;
  if (state == eCharState::Idle) {
    ani->SetAnimation(0, kIdle, true);
    return;
  }
  if (ani->currentAnimation(0) != kIdle) return;
  // States other than Idle and Collection play "lose".
  ani->SetAnimation(0, state == eCharState::Collection ? "collect" : "lose", false);
  // An Idle request leaves an earlier BackToIdle running; stopped here, it cannot cut the new
  // reaction short.
  StopAllRoutines();
  // The length of the reaction just started, so it plays out before idle resumes.
  if (gameObject().activeInHierarchy()) StartRoutine(BackToIdle(GetAnimationLeng(*ani)));
}

engine::Routine CharController::BackToIdle(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (ani != nullptr) ani->SetAnimation(0, kIdle, true);
}
