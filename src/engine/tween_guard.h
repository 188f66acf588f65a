// Put on an object by the TweenManager the first time it tweens something of
// that object. Its destruction, however the object goes, silently kills the
// object's tweens, so no tween touches a destroyed object. It stays disabled and
// costs nothing per frame; pooled objects keep theirs.
// Do not start a tween on an object from one of its own OnDestroy hooks.
#pragma once

#include "engine/component.h"

namespace engine {

class TweenManager;

class TweenGuard final : public Component {
 public:
  explicit TweenGuard(TweenManager& manager) : manager_(&manager) {}
  ~TweenGuard() override;

  TweenManager& manager() const { return *manager_; }

 private:
  TweenManager* manager_;
};

}  // namespace engine
