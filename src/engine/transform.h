// Position, rotation and scale of a GameObject relative to its parent. Local
// values are plain fields; world values are composed through the parents on
// demand (hierarchies are shallow). Rotation is 2D: only the z angle turns.
#pragma once

#include "engine/math.h"
#include "engine/math_affine.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 localPosition;
  Vec3 localEulerAngles;  // degrees
  Vec3 localScale = Vec3::one();

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  Vec3 position() const;
  void SetPosition(const Vec3& world);
  float rotationZ() const;  // world angle in degrees
  void SetRotationZ(float worldDegrees);
  Vec3 lossyScale() const;

  Affine2D LocalToWorld() const;
  Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld().Apply(local); }
  Vec3 InverseTransformPoint(const Vec3& world) const { return LocalToWorld().ApplyInverse(world); }
  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }

 private:
  GameObject* owner_;
};

}  // namespace engine
