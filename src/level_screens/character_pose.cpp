/*
 * Poses a body image each frame from track 0 of a skeleton: LateUpdate turns the animation name
 * into a pose, picks its sprite and works out a lift or squash from the track time. Nothing adds
 * up between frames, since the lift starts from the rest height read in Awake, so a change of pose
 * leaves no offset behind.
 */
#include "level_screens/character_pose.h"

#include <cctype>
#include <cmath>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/math.h"
#include "engine/rect_transform.h"
#include "engine/skeleton_animation.h"
#include "engine/track_entry.h"

std::string CharacterPose::SpritePrefix(const std::string& name) {
  // The name must be longer than "Char": that word alone is lower-cased to "char", without an
  // underscore.
  if (name.size() > 4 && name.compare(0, 4, "Char") == 0) return "char_" + name.substr(4);
  std::string out;
  // The cast matters because tolower is undefined for negative values, which a plain char can
  // hold.
  for (char c : name) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

CharacterPose::Pose CharacterPose::PoseOf(const std::string& animation) {
  if (animation == "collect") return kCollect;
  if (animation == "lose") return kLose;
  return kIdle;
}

void CharacterPose::Awake() {
  if (ani == nullptr) ani = GetComponent<engine::SkeletonAnimation>();
  if (body != nullptr) {
    bodyRect_ = body->gameObject().GetComponent<engine::RectTransform>();
    if (bodyRect_ != nullptr) baseY_ = bodyRect_->anchoredPosition().y;
  }
}

void CharacterPose::LateUpdate() {
  if (ani == nullptr || body == nullptr) return;
  if (asset_ != ani->skeletonDataName()) {
    asset_ = ani->skeletonDataName();
    const std::string prefix = SpritePrefix(asset_);
    // In the order of the Pose enum, which indexes this array.
    sprites_ = {prefix + "_idle", prefix + "_collect", prefix + "_lose"};
  }
  if (asset_.empty()) return;
  const engine::TrackEntry entry = ani->GetCurrent(0);
  pose_ = PoseOf(entry.animationName());
  if (body->sprite != sprites_[pose_]) body->sprite = sprites_[pose_];
  // A length of zero, as with no animation, becomes 1 s so that the divisions below stay valid.
  const float length = entry.animationDuration() > 0.0f ? entry.animationDuration() : 1.0f;
  const float t = entry.trackTime();
  // Idle wraps round: 1.5 s into a 1.2 s animation gives 0.25. The others stop at 1, where the hop
  // is back on the ground and the sag stays down.
  const float phase = pose_ == kIdle ? std::fmod(t, length) / length : engine::mathf::Clamp01(t / length);
  float lift = 0.0f, squash = 0.0f;
  switch (pose_) {
    case kIdle: squash = -kBreathe * std::sin(2.0f * engine::mathf::kPi * phase); break;
    case kCollect: lift = kHop * std::sin(engine::mathf::kPi * phase); break;
    // Full sag comes at half the animation and then holds: squash 0.1 gives a height of 0.9 and a
    // width of 1.05.
    case kLose: squash = kSag * std::sin(engine::mathf::kPi * 0.5f * std::min(1.0f, phase * 2.0f)); break;
  }
  body->transform().localScale = {1.0f + squash * 0.5f, 1.0f - squash, 1.0f};
  if (bodyRect_ != nullptr) bodyRect_->SetAnchoredPosition({bodyRect_->anchoredPosition().x, baseY_ + lift});
}
