/*
 * Composes world position, angle and scale by recursing up the parents, and turns world values
 * back into local ones on write; nothing is cached, so a change to a parent shows in the next
 * read.
 */
#include "engine/transform.h"

#include "engine/game_object.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p != nullptr ? &p->transform() : nullptr;
}

Affine2D Transform::LocalToWorld() const {
  const Affine2D local = Affine2D::FromTRS(localPosition, localEulerAngles.z, localScale);
  const Transform* p = parent();
  return p != nullptr ? p->LocalToWorld() * local : local;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p != nullptr ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& world) {
  const Transform* p = parent();
  localPosition = p != nullptr ? p->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
  const Transform* p = parent();
  return localEulerAngles.z + (p != nullptr ? p->rotationZ() : 0.0f);
}

// Subtracts the summed angle of the parents: a world angle of 90 under a parent at 30 stores a
// local angle of 60.
void Transform::SetRotationZ(float worldDegrees) {
  const Transform* p = parent();
  localEulerAngles.z = worldDegrees - (p != nullptr ? p->rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p != nullptr ? Vec3::Scale(p->lossyScale(), localScale) : localScale;
}

}  // namespace engine
