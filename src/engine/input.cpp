/*
 * Passes each key and pointer question to the PointerInput of the active scene, which Active looks
 * up afresh on every call, so nothing is held between calls and a change of scene shows in the
 * next answer.
 */
#include "engine/input.h"

#include "engine/pointer_input.h"
#include "engine/scene.h"

namespace engine {
namespace {

PointerInput* Active() {
  Scene* scene = Scene::Active();
  return scene != nullptr ? &scene->Service<PointerInput>() : nullptr;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  const PointerInput* in = Active();
  return in != nullptr && in->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
  const PointerInput* in = Active();
  return in != nullptr && in->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
  const PointerInput* in = Active();
  return in != nullptr && in->GetKeyUp(key);
}

bool Input::GetMouseButton(int button) {
  const PointerInput* in = Active();
  return button == 0 && in != nullptr && in->pointerCount() > 0;
}

bool Input::GetMouseButtonDown(int button) {
  const PointerInput* in = Active();
  return button == 0 && in != nullptr && in->anyPointerDownThisFrame();
}

bool Input::GetMouseButtonUp(int button) {
  const PointerInput* in = Active();
  return button == 0 && in != nullptr && in->anyPointerUpThisFrame();
}

Vec2 Input::mousePosition() {
  const PointerInput* in = Active();
  return in != nullptr ? in->lastPointerPosition() : Vec2{};
}

int Input::touchCount() {
  const PointerInput* in = Active();
  // The same count GetMouseButton(0) tests, so this is at least 1 whenever that button reads as
  // held.
  return in != nullptr ? in->pointerCount() : 0;
}

}  // namespace engine
