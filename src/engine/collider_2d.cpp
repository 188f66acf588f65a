/*
 * Adds the shape to the scene's Physics2D on enabling, removes it on disabling.
 */
#include "engine/collider_2d.h"

#include "engine/physics_2d.h"
#include "engine/scene.h"

namespace engine {

void Collider2D::OnEnable() { scene().Service<Physics2D>().Add(*this); }
void Collider2D::OnDisable() { scene().Service<Physics2D>().Remove(*this); }

}  // namespace engine
