// Draws the board's companion from its skeleton's state: the body image shows
// "<prefix>_idle", "_collect" or "_lose" by the animation on track 0 (the
// prefix from the skeleton data name: "Char3" -> "char_3"), and moves with
// the animation's time: idle breathes, collect hops, lose sags.
//
// Sprite names are made when the skeleton data changes (a level's fill), so
// a frame of play only compares and copies names it already has.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"

namespace engine {
class Image;
class RectTransform;
class SkeletonAnimation;
}  // namespace engine

class CharacterPose : public engine::Component {
 public:
  enum Pose { kIdle = 0, kCollect = 1, kLose = 2 };
  static constexpr float kBreathe = 0.03f;   // idle: scale y swing
  static constexpr float kHop = 70.0f;       // collect: height of the hop, layout units
  static constexpr float kSag = 0.1f;        // lose: how far the body squashes

  engine::SkeletonAnimation* ani = nullptr;  // found on the same object when null
  engine::Image* body = nullptr;

  // "Char12" -> "char_12"; other names lower-cased.
  static std::string SpritePrefix(const std::string& skeletonDataName);
  static Pose PoseOf(const std::string& animation);
  Pose pose() const { return pose_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::string asset_;
  std::array<std::string, 3> sprites_;
  Pose pose_ = kIdle;
  engine::RectTransform* bodyRect_ = nullptr;
  float baseY_ = 0.0f;
};
