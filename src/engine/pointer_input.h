// The scene's input: the platform hands it pointer events (mouse and touch
// alike, by pointer id), keys and the window focus; they are queued and
// handled in order in the next frame's input phase (FramePhase::Input,
// before any Update), so handlers run inside a frame on the game clock.
// Input and Application are static views of it for game code.
//
// Routing a pointer. The front-most interface graphic under the point takes
// it: root canvases front first (see Canvas), within one the later siblings
// and deeper children first; a graphic counts as Graphic describes
// (raycastTarget, canvas groups, masks, active and enabled). Any such graphic
// blocks the world, even with no handler above it. When none is hit, the
// point goes through Camera::main() into the world, where the front-most 2D
// collider (see Physics2D) is hit. From the hit object the event goes to the
// first object up the hierarchy with a matching enabled handler (see
// pointer_handlers.h); a press with no down handler is still tracked for a
// click by the nearest click handler.
//
// Pointer ids: up to kMaxPointers at once; a down for an id already down
// first releases it (no click); further pointers are ignored. Losing the
// focus releases every key and cancels every pointer (ups, no clicks).
// Handlers may deactivate or destroy (deferred) any object, including the
// one handling; such objects get nothing more. DestroyImmediate from inside
// a handler of the same object is not supported.
//
// Keys: GetKey is true while held and in the frame it went down, even when it
// also came up in that frame, so a quick press is never lost; GetKeyDown and
// GetKeyUp are true in the frame of the change. The queue and the pointer
// table keep their capacity: steady input allocates nothing.
//
// Recording. Every event the platform hands in goes through Queue as an
// InputEvent, and a listener (one at a time) hears each as it is queued, in
// the frame it was queued in (the scene's frameCount then; the next Step
// handles it). Queue is also how a replay hands recorded events back.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/key_code.h"
#include "engine/math.h"
#include "engine/pointer_event_data.h"
#include "engine/scene.h"

namespace engine {

class Canvas;
class Collider2D;
class GameObject;
class Graphic;

// One event as the platform hands it in.
struct InputEvent {
  enum class Kind : std::uint8_t { Down, Move, Up, Scroll, KeyDown, KeyUp, Focus };
  Kind kind = Kind::Down;
  int id = 0;         // pointer id (Down, Move, Up)
  Vec2 position;      // screen point (Down, Move, Up, Scroll)
  Vec2 delta;         // Scroll
  KeyCode key = KeyCode::None;  // KeyDown, KeyUp
  bool flag = false;  // Focus: focused
};

class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void OnInput(const InputEvent& event, std::int64_t frame) = 0;
};

class PointerInput final : public SceneService {
 public:
  static constexpr int kMaxPointers = 10;

  explicit PointerInput(Scene& scene);

  // From the platform.
  void PointerDown(int pointerId, Vec2 screen);
  void PointerMove(int pointerId, Vec2 screen);
  void PointerUp(int pointerId, Vec2 screen);
  void Scroll(Vec2 screen, Vec2 delta);
  void Tap(Vec2 screen, int pointerId = 0);  // down and up, handled in one frame
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  void SetFocused(bool focused);
  void Queue(const InputEvent& event);
  // Null to stop listening; the listener must outlive its use.
  void SetListener(InputListener* listener) { listener_ = listener; }

  // For the game, as of this frame's input phase.
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool isFocused() const { return focused_; }
  int pointerCount() const;               // pointers now down
  bool anyPointerDownThisFrame() const { return pointerDownFrame_ == frame(); }
  bool anyPointerUpThisFrame() const { return pointerUpFrame_ == frame(); }
  Vec2 lastPointerPosition() const { return lastPosition_; }

  // Hit tests at a screen point that send nothing.
  Graphic* RaycastInterface(Vec2 screen) const;
  Collider2D* RaycastWorld(Vec2 screen, Vec3* worldPoint = nullptr) const;

  float dragThreshold = 10.0f;  // screen pixels a press moves before it drags

  void OnFrame(FramePhase phase) override;

  // Canvases register themselves while enabled.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

 private:
  using Kind = InputEvent::Kind;
  using Queued = InputEvent;
  struct Pointer {
    bool active = false;
    PointerEventData data;
  };
  struct KeyState {
    bool held = false;
    std::int64_t downFrame = -1;
    std::int64_t upFrame = -1;
  };
  struct Hit {
    GameObject* object = nullptr;
    Vec3 world;
    bool interface = false;
  };

  std::int64_t frame() const;
  void Handle(const Queued& e);
  Hit Raycast(Vec2 screen) const;
  bool Alive(const GameObject* object) const;
  Pointer* Find(int id);
  void Press(int id, Vec2 screen);
  void Move(Pointer& p, Vec2 screen);
  void Release(Pointer& p, Vec2 screen, bool cancelled);
  void Wheel(Vec2 screen, Vec2 delta);
  void Key(KeyCode key, bool down);
  void Focus(bool focused);

  Scene* scene_;
  InputListener* listener_ = nullptr;
  std::vector<Queued> queue_;
  std::vector<Queued> handling_;
  std::array<Pointer, kMaxPointers> pointers_{};
  std::array<KeyState, static_cast<std::size_t>(KeyCode::Count)> keys_{};
  mutable std::vector<Canvas*> canvases_;  // sorted front first at each hit test
  std::int64_t pointerDownFrame_ = -1;
  std::int64_t pointerUpFrame_ = -1;
  Vec2 lastPosition_;
  bool focused_ = true;
};

}  // namespace engine
