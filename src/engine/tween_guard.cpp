#include "engine/tween_guard.h"

#include "engine/tween_manager.h"

namespace engine {

// The scene destroys its objects before its services, so the manager is alive here.
TweenGuard::~TweenGuard() { manager_->KillLinked(&gameObject()); }

}  // namespace engine
