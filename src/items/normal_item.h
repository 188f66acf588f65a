// A colour box: joins tap groups of its colour and blasts its neighbours.
// It scores nothing itself (the board scores groups), flies to its goal
// quickly without swelling, bounces when it lands, shows an outline while it
// slides into a new power-up and plays the match sound when it goes (not while
// the board mutes it, never when removed silently).
#pragma once

#include <array>
#include <string>

#include "engine/template_ref.h"
#include "items/item.h"

namespace engine {
class AnimationClipPlayer;
}

class NormalItem : public Item {
 public:
  NormalItem();

  // Group-size looks: 0 rocket (5-6), 1 bomb (7-8), 2 disc (9+), 3 plain (4 or fewer).
  std::array<std::string, 4> trangthai;
  static constexpr int kPlainLook = 3;
  // The look this box shows (an index of trangthai); plain when it arrives.
  void SetHintLook(int look);
  int hintLook() const { return hintLook_; }
  // The look of a group of this many boxes.
  static int LookForGroup(int size) { return size >= 9 ? 2 : size >= 7 ? 1 : size >= 5 ? 0 : kPlainLook; }
  engine::AnimationClipPlayer* landing = nullptr;  // the landing bounce
  engine::SpriteRenderer* Outer = nullptr;         // outline while sliding into a power-up

  // Replace this box by a power-up in its cell; null when the template is missing.
  Item* ChangeToRocket();  // row or column with equal chance
  Item* ChangeToBomb();
  Item* ChangeToDisco();   // one of GameReferences.Rainbows, uniformly
  // Spawns the template in this box's cell at the box's position, gives it the
  // cell and the board and the type nextType (NONE keeps the type its template
  // sets), and returns the box to the pool. Null (box kept) when the box has
  // no cell or the template does not spawn.
  Item* SpawnNextItem(const engine::TemplateRef& itemTemplate, ITEM_TYPE nextType);

  bool OnCollect(int targetIndex, int targetColor, Callback callBack) override;
  void SpawnDestroyEffect() override;
  void SetCollectionState() override;

  static constexpr float kMatchedSoundGap = 0.05f;  // seconds between two match sounds

 protected:
  void Awake() override;
  void OnPoolBuild() override;
  void OnEnable() override;
  void RemoveFromBoard() override;
  void RunEffectOnDropCompleted() override;

 private:
  Callback arrival_;  // the goal count's arrival, extended by OnCollect
  int hintLook_ = kPlainLook;
};
