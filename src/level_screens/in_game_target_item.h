// One goal slot of the in-level display: the goal's icon, the amount still to
// collect and a tick once the goal is met. The top menu lays out four.
//
//   Init(info)            amount text = TargetAmount, number shown, tick hidden.
//   SetIcon(sprite)       the icon's sprite (the goal table's picture).
//   SetAmount(a, sound)   a <= 0: the number hides, the tick shows and
//                         OnCollectFull runs, once per goal met (a second 0
//                         changes nothing). a > 0: the number shows a, with
//                         sound collectTarget plays (cutting the slot's
//                         previous one short), the collect particles
//                         play and the icon bounces.
//   ShowAmount(a)         the number or the tick as SetAmount leaves them,
//                         with no effect or sound (a level under way).
//   OnCollectFull()       every particle system under CollectFullEffect
//                         plays, a collectTarget still sounding stops and
//                         goalBlocksMatched plays.
#pragma once

#include <string>
#include <string_view>

#include "board/target_info.h"
#include "engine/audio_backend.h"
#include "engine/math.h"
#include "engine/tween_handle.h"
#include "menus/base_ui_comp.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class InGameTargetItem : public mProject::BaseUIComp {
 public:
  static constexpr engine::Vec2 kSize{150.0f, 170.0f};
  static constexpr float kBounceScale = 1.25f;
  static constexpr float kBounceSeconds = 0.25f;
  static constexpr float kCountPopScale = 1.4f;  // the counter at an arrival, back to 1 over kBounceSeconds
  static constexpr float kCollectSoundGap = 0.1f;  // arrivals closer than this share one sound

  // A slot named name under parent, at position (reference units).
  static InGameTargetItem& Build(engine::GameObject& parent, std::string name, engine::Vec2 position);

  void Init(const TargetInfo& info);
  void SetIcon(std::string_view sprite);
  void SetAmount(int amount, bool isSound);
  void ShowAmount(int amount);
  void OnCollectFull();

  engine::Text* GetTxtAmount() const { return txtAmount; }
  engine::GameObject* GetObjCheck() const { return objCheck; }
  engine::Image* GetImgIcon() const { return imgIcon; }
  int amount() const { return amount_; }

  engine::Image* imgIcon = nullptr;
  engine::GameObject* objCheck = nullptr;
  engine::Text* txtAmount = nullptr;
  engine::ParticleSystem* CollectEffect = nullptr;
  engine::GameObject* CollectFullEffect = nullptr;

 protected:
  void OnDisable() override;

 private:

  int amount_ = 0;
  bool full_ = false;  // the tick shows: the goal's completion has played
  engine::TweenHandle bounce_;
  engine::TweenHandle countPop_;  // the number swelling as an arrival lands
};
