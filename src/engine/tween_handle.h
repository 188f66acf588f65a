// Names a tween for later. Safe to keep after the tween ended (its record may
// be reused: the generation tells them apart); a default handle names nothing.
// It must not outlive the scene whose TweenManager made the tween.
#pragma once

#include <cstdint>

namespace engine {

class Tween;

class TweenHandle {
 public:
  TweenHandle() = default;
  // Implicit, so a setup chain can end in a handle: TweenHandle h = tweens.Move(...).SetDelay(1);
  TweenHandle(Tween& tween);

  // Waiting out its delay or playing.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  // Kills the tween if it has not ended; complete = true first jumps to its end
  // and runs OnComplete. Harmless on an ended tween.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  // The tween while it is active, else null.
  Tween* get() const;

 private:
  Tween* tween_ = nullptr;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
