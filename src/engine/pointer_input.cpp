/*
 * Queues platform input as it arrives and handles it once per frame in the Input phase, turning it
 * into key states and calls on pointer handler components. A press hit-tests the interface and
 * then the world, and records the pressed and draggable objects in a pointer slot; moves and the
 * release work from that slot. Handlers may destroy or disable objects, so remembered ones are
 * looked up again with Alive before they are called. Losing focus ends held keys and pointers
 * through the same paths as real releases.
 */
#include "engine/pointer_input.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/clipper.h"
#include "engine/collider_2d.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/hierarchy_order.h"
#include "engine/physics_2d.h"
#include "engine/pointer_handlers.h"

namespace engine {
namespace {

// --- handler dispatch --------------------------------------------------------

template <class H>
bool HasHandler(const GameObject& o) {
  for (const auto& c : o.components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) return true;
  return false;
}

// Walks up from start, itself included, and gives null when nothing on the way handles H.
template <class H>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* o = start; o != nullptr; o = o->parent())
    if (HasHandler<H>(*o)) return o;
  return nullptr;
}

// Calls every enabled H on the object. Indexes: a handler may add components.
template <class H, class Call>
void Execute(GameObject& o, Call call) {
  // The size is read afresh each round, so components added by a handler are visited too.
  for (std::size_t i = 0; i < o.components().size(); ++i) {
    Component* c = o.components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (H* h = dynamic_cast<H*>(c)) call(*h);
  }
}

// Sends to the first object up from start that handles H; returns it.
template <class H, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
  GameObject* target = FindHandler<H>(start);
  if (target != nullptr) Execute<H>(*target, call);
  return target;
}

// --- interface hit test ------------------------------------------------------

// Front to back: children last to first, deeper before their parent.
Graphic* RaycastTree(const GameObject& o, Vec2 p, bool blocking) {
  if (!o.activeInHierarchy()) return nullptr;
  // An enabled group combines with what its parents allow, so one non-blocking ancestor is enough
  // to turn hits off. ignoreParentGroups starts over from the group's own setting.
  if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g != nullptr && g->isActiveAndEnabled())
    blocking = g->ignoreParentGroups ? g->blocksRaycasts : blocking && g->blocksRaycasts;
  // A point outside an enabled clipper rules out the whole subtree, children included.
  if (const Clipper* c = o.GetComponent<Clipper>(); c != nullptr && c->isActiveAndEnabled() && !c->Contains(p))
    return nullptr;
  for (std::size_t i = o.childCount(); i-- > 0;)
    if (Graphic* hit = RaycastTree(*o.GetChild(i), p, blocking)) return hit;
  // Tested only after the children, because a child group that ignores its parents may have turned
  // blocking on again for its own subtree.
  if (!blocking) return nullptr;
  Graphic* g = o.GetComponent<Graphic>();
  return g != nullptr && g->isActiveAndEnabled() && g->raycastTarget && g->ContainsScreenPoint(p) ? g : nullptr;
}

// Compares addresses only and never reads through target, so it can be asked about an object that
// may already be destroyed.
bool Contains(const GameObject& root, const GameObject* target) {
  if (&root == target) return true;
  for (std::size_t i = 0; i < root.childCount(); ++i)
    if (Contains(*root.GetChild(i), target)) return true;
  return false;
}

}  // namespace

PointerInput::PointerInput(Scene& scene) : scene_(&scene) {
  queue_.reserve(64);
  handling_.reserve(64);
  canvases_.reserve(8);
}

std::int64_t PointerInput::frame() const { return scene_->time().frameCount; }

// --- platform side -------------------------------------------------------------

void PointerInput::Queue(const InputEvent& event) {
  // The listener hears of the event when it is queued, before any handler runs and even if that
  // happens in a later frame.
  if (listener_ != nullptr) listener_->OnInput(event, frame());
  queue_.push_back(event);
}

void PointerInput::PointerDown(int id, Vec2 screen) { Queue({Kind::Down, id, screen, {}, {}, false}); }
void PointerInput::PointerMove(int id, Vec2 screen) { Queue({Kind::Move, id, screen, {}, {}, false}); }
void PointerInput::PointerUp(int id, Vec2 screen) { Queue({Kind::Up, id, screen, {}, {}, false}); }
void PointerInput::Scroll(Vec2 screen, Vec2 delta) { Queue({Kind::Scroll, 0, screen, delta, {}, false}); }
// Both halves are queued together, so a tap is normally pressed and released within one Input
// phase.
void PointerInput::Tap(Vec2 screen, int id) {
  PointerDown(id, screen);
  PointerUp(id, screen);
}
void PointerInput::KeyDown(KeyCode key) { Queue({Kind::KeyDown, 0, {}, {}, key, true}); }
void PointerInput::KeyUp(KeyCode key) { Queue({Kind::KeyUp, 0, {}, {}, key, false}); }
void PointerInput::SetFocused(bool focused) { Queue({Kind::Focus, 0, {}, {}, KeyCode::None, focused}); }

void PointerInput::OnFrame(FramePhase phase) {
  if (phase != FramePhase::Input || queue_.empty()) return;
  // Handlers may queue more input; that waits for the next frame.
  handling_.swap(queue_);
  for (const Queued& e : handling_) Handle(e);
  handling_.clear();
}

void PointerInput::Handle(const Queued& e) {
  switch (e.kind) {
    case Kind::Down:
      Press(e.id, e.position);
      break;
    case Kind::Move:
      // A pointer that is not down has no slot, so its move only updates lastPosition_ and reaches
      // no handler.
      if (Pointer* p = Find(e.id)) Move(*p, e.position);
      lastPosition_ = e.position;
      break;
    case Kind::Up:
      if (Pointer* p = Find(e.id)) Release(*p, e.position, false);
      break;
    case Kind::Scroll:
      Wheel(e.position, e.delta);
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      Key(e.key, e.flag);
      break;
    case Kind::Focus:
      Focus(e.flag);
      break;
  }
}

// --- keys and focus ------------------------------------------------------------

void PointerInput::Key(KeyCode key, bool down) {
  if (key == KeyCode::None || key >= KeyCode::Count) return;
  KeyState& k = keys_[static_cast<std::size_t>(key)];
  // Leaving early keeps downFrame at the first press, so GetKeyDown is true for one frame however
  // long the key is held.
  if (k.held == down) return;  // the platform's auto-repeat
  k.held = down;
  (down ? k.downFrame : k.upFrame) = frame();
}

bool PointerInput::GetKey(KeyCode key) const {
  if (key >= KeyCode::Count) return false;
  const KeyState& k = keys_[static_cast<std::size_t>(key)];
  // A key pressed and released within one frame is no longer held, yet still counts as down for
  // that frame.
  return k.held || k.downFrame == frame();
}

bool PointerInput::GetKeyDown(KeyCode key) const {
  return key < KeyCode::Count && keys_[static_cast<std::size_t>(key)].downFrame == frame();
}

bool PointerInput::GetKeyUp(KeyCode key) const {
  return key < KeyCode::Count && keys_[static_cast<std::size_t>(key)].upFrame == frame();
}

void PointerInput::Focus(bool focused) {
  // Repeated notices of the same state do nothing; only the change from focused to unfocused
  // releases anything.
  if (focused == focused_) return;
  focused_ = focused;
  if (focused) return;
  // Key ignores None and keys that are not held, so every index can be passed. Keys that were held
  // get this frame as their upFrame.
  for (std::size_t i = 0; i < keys_.size(); ++i) Key(static_cast<KeyCode>(i), false);
  for (Pointer& p : pointers_)
    if (p.active) Release(p, p.data.position, true);
}

// --- hit tests -------------------------------------------------------------------

void PointerInput::AddCanvas(Canvas& canvas) {
  // A canvas is listed once however often it is added.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void PointerInput::RemoveCanvas(Canvas& canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

Graphic* PointerInput::RaycastInterface(Vec2 screen) const {
  // Sorted anew for each query, front first, so changes to sortingOrder or the hierarchy need no
  // notice. Canvases below a root are skipped in the loop because RaycastTree reaches them as
  // children.
  std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
    return CompareHierarchyOrder(a->gameObject(), b->gameObject()) > 0;
  });
  for (const Canvas* c : canvases_)
    if (c->isRootCanvas())
      if (Graphic* g = RaycastTree(c->gameObject(), screen, true)) return g;
  return nullptr;
}

Collider2D* PointerInput::RaycastWorld(Vec2 screen, Vec3* worldPoint) const {
  const Camera* camera = Camera::MainOf(*scene_);
  if (camera == nullptr) return nullptr;
  const Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  Collider2D* hit = scene_->Service<Physics2D>().FrontMostAt(world.xy());
  // With a hit, z comes from the collider; otherwise it stays that of the converted screen point.
  // Without a main camera worldPoint is left untouched.
  if (worldPoint != nullptr)
    *worldPoint = {world.x, world.y, hit != nullptr ? hit->transform().position().z : world.z};
  return hit;
}

// The interface wins over the world: colliders are tried only where no graphic takes the point.
PointerInput::Hit PointerInput::Raycast(Vec2 screen) const {
  if (Graphic* g = RaycastInterface(screen)) return {&g->gameObject(), Vec3(screen), true};
  Hit hit;
  if (Collider2D* c = RaycastWorld(screen, &hit.world)) hit.object = &c->gameObject();
  return hit;
}

// Searches the scene from its roots for the address and reads the object only once found, so a
// stale pointer gives false. Inactive objects count as not alive. Each call may walk the whole
// scene.
bool PointerInput::Alive(const GameObject* object) const {
  if (object == nullptr) return false;
  for (std::size_t i = 0; i < scene_->rootCount(); ++i)
    if (Contains(*scene_->GetRoot(i), object)) return object->activeInHierarchy();
  return false;
}

// --- pointers ----------------------------------------------------------------------

PointerInput::Pointer* PointerInput::Find(int id) {
  for (Pointer& p : pointers_)
    if (p.active && p.data.pointerId == id) return &p;
  return nullptr;
}

int PointerInput::pointerCount() const {
  int n = 0;
  for (const Pointer& p : pointers_) n += p.active ? 1 : 0;
  return n;
}

void PointerInput::Press(int id, Vec2 screen) {
  // A second down with the same id means the release never came, so the old press is cancelled
  // first; otherwise two slots would share the id.
  if (Pointer* old = Find(id)) Release(*old, old->data.position, true);
  lastPosition_ = screen;
  pointerDownFrame_ = frame();
  Pointer* slot = nullptr;
  for (Pointer& p : pointers_)
    if (!p.active) {
      slot = &p;
      break;
    }
  // With every slot taken the press reaches no handler, though lastPosition_ and pointerDownFrame_
  // have been updated. Its later moves and release find no slot.
  if (slot == nullptr) return;
  slot->active = true;
  PointerEventData& e = slot->data;
  e = {};
  e.pointerId = id;
  e.position = e.pressPosition = screen;
  const Hit hit = Raycast(screen);
  e.pointerCurrentRaycast = e.pointerPressRaycast = hit.object;
  e.worldPosition = hit.world;
  e.overInterface = hit.interface;
  // The slot stays active with no target, so the pointer still counts as down until its release.
  if (hit.object == nullptr) return;
  e.eligibleForClick = true;
  GameObject* pressed =
      ExecuteHierarchy<IPointerDownHandler>(hit.object, [&e](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // The down handler may have destroyed or disabled the object that was hit; the searches below
  // would then walk up from a dead pointer.
  if (!Alive(hit.object)) return;
  // Without a down handler the press belongs to the nearest click handler, so an object that only
  // handles clicks can still be clicked.
  e.pointerPress = pressed != nullptr ? pressed : FindHandler<IPointerClickHandler>(hit.object);
  e.pointerDrag = FindHandler<IDragHandler>(hit.object);
  if (e.pointerDrag != nullptr)
    Execute<IInitializePotentialDragHandler>(
        *e.pointerDrag, [&e](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void PointerInput::Move(Pointer& p, Vec2 screen) {
  PointerEventData& e = p.data;
  e.delta = screen - e.position;
  e.position = screen;
  if (e.pointerDrag == nullptr) return;
  // Once the drag object is gone or inactive the pointer drags nothing more, even if the object
  // becomes active again before the release.
  if (!Alive(e.pointerDrag)) {
    e.pointerDrag = nullptr;
    return;
  }
  // Measured from where the pointer went down, so many small moves add up. The move that crosses
  // the threshold sends both the begin and the first drag.
  if (!e.dragging && (screen - e.pressPosition).Length() >= dragThreshold) {
    e.dragging = true;
    Execute<IBeginDragHandler>(*e.pointerDrag, [&e](IBeginDragHandler& h) { h.OnBeginDrag(e); });
  }
  if (!e.dragging) return;
  // When one object holds both press and drag, it keeps the press and stays eligible for a click.
  if (e.pointerPress != nullptr && e.pointerPress != e.pointerDrag) {
    // The drag takes the press away: the pressed object lets go, no click.
    if (Alive(e.pointerPress))
      Execute<IPointerUpHandler>(*e.pointerPress, [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
  }
  // Checked again because the begin-drag and up handlers above may have removed the object.
  if (Alive(e.pointerDrag)) Execute<IDragHandler>(*e.pointerDrag, [&e](IDragHandler& h) { h.OnDrag(e); });
}

void PointerInput::Release(Pointer& p, Vec2 screen, bool cancelled) {
  PointerEventData& e = p.data;
  e.delta = screen - e.position;
  e.position = screen;
  lastPosition_ = screen;
  pointerUpFrame_ = frame();
  // A cancelled release has no hit, so the handlers see no object under the pointer and no click
  // can follow.
  const Hit hit = cancelled ? Hit{} : Raycast(screen);
  e.pointerCurrentRaycast = hit.object;
  if (hit.object != nullptr) {
    e.worldPosition = hit.world;
    e.overInterface = hit.interface;
  }
  // The order is up, click, end drag, with the target checked again before each, as any of these
  // handlers may remove it.
  if (Alive(e.pointerPress)) {
    Execute<IPointerUpHandler>(*e.pointerPress, [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The handler under the release must be the object that took the press. Pressing one button
    // and letting go over another gives the first its up but clicks neither.
    if (!cancelled && e.eligibleForClick && Alive(e.pointerPress) && Alive(hit.object) &&
        FindHandler<IPointerClickHandler>(hit.object) == e.pointerPress)
      Execute<IPointerClickHandler>(*e.pointerPress, [&e](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (e.dragging && Alive(e.pointerDrag))
    Execute<IEndDragHandler>(*e.pointerDrag, [&e](IEndDragHandler& h) { h.OnEndDrag(e); });
  // The slot is freed only after the handlers have run, as they are handed a reference to its
  // data.
  p.active = false;
  e = {};
}

void PointerInput::Wheel(Vec2 screen, Vec2 delta) {
  lastPosition_ = screen;
  const Hit hit = Raycast(screen);
  if (hit.object == nullptr) return;
  // A wheel step needs no pressed pointer: it uses event data of its own and takes no slot.
  PointerEventData e;
  e.position = e.pressPosition = screen;
  e.scrollDelta = delta;
  e.worldPosition = hit.world;
  e.overInterface = hit.interface;
  e.pointerCurrentRaycast = hit.object;
  ExecuteHierarchy<IScrollHandler>(hit.object, [&e](IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace engine
