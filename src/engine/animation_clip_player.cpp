/*
 * Keeps named clips and runs one playhead over them from the scene's frame clock. Play points the
 * playhead at a clip and sets playing_; Update then advances it and raises the events and
 * completions it crosses. Handlers may call back into the player during that advance, so Play and
 * Stop both change serial_, and Update gives up the rest of the frame when it differs from the
 * value it saved.
 */
#include "engine/animation_clip_player.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {
namespace {
const std::string kNoClip;
}

void AnimationClipPlayer::AddClip(AnimationData clip) {
  clip.Prepare();
  for (auto& c : clips_) {
    if (c->name != clip.name) continue;
    // The box is reused below, so a playhead left on it would apply its old time and cursor to a
    // different event list.
    if (playhead_.clip() == c.get()) {
      Stop();
      playhead_.Reset();
    }
    *c = std::move(clip);
    return;
  }
  clips_.push_back(std::make_unique<AnimationData>(std::move(clip)));
}

float AnimationClipPlayer::ClipLength(std::string_view name) const {
  const AnimationData* c = Find(name);
  return c != nullptr ? c->duration : 0.0f;
}

bool AnimationClipPlayer::Play() {
  if (!defaultClip.empty()) return Play(defaultClip);
  if (clips_.empty()) {
    Log::Warning("no animation clip to play on '", gameObject().name(), "'");
    return false;
  }
  return Play(clips_.front()->name);
}

bool AnimationClipPlayer::Play(std::string_view name) {
  const AnimationData* clip = Find(name);
  if (clip == nullptr) {
    Log::Warning("animation clip '", name, "' not found on '", gameObject().name(), "'");
    return false;
  }
  ++serial_;
  playhead_.Start(clip, clip->loop);
  playing_ = true;
  return true;
}

void AnimationClipPlayer::Stop() {
  ++serial_;
  // The playhead is left alone, so currentClip and time still report what was stopped.
  playing_ = false;
}

const std::string& AnimationClipPlayer::currentClip() const {
  return playhead_.clip() != nullptr ? playhead_.clip()->name : kNoClip;
}

const AnimationData* AnimationClipPlayer::Find(std::string_view name) const {
  for (const auto& c : clips_)
    if (c->name == name) return c.get();
  return nullptr;
}

void AnimationClipPlayer::OnEnable() {
  Stop();
  // Play() logs a warning when there is nothing to start, hence the test.
  if (playAutomatically && (!defaultClip.empty() || !clips_.empty())) Play();
}

void AnimationClipPlayer::Update() {
  if (!playing_) return;
  const FrameTime& t = scene().time();
  const double delta = static_cast<double>(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * speed;
  // Comparing clips would miss a handler that restarts the same one; the count changes even then.
  const std::uint32_t serial = serial_;
  const std::string_view clip = playhead_.clip()->name;
  playhead_.Advance(
      delta,
      [&](const AnimationEventData& e) {
        onEvent.Raise(clip, e.name);
        return serial_ == serial;
      },
      [&] {
        if (playhead_.ended()) playing_ = false;  // before the handlers, which may play it again
        onComplete.Raise(clip);
        return serial_ == serial;
      });
}

}  // namespace engine
