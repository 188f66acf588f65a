/*
 * Fits a camera to the screen by turning the screen's size into a viewport rectangle and writing
 * it to the Camera on the same object. Apply also keeps the screen's revision number, which lets
 * Update skip frames in which nothing changed.
 */
#include "menus/scale_camera.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/screen.h"

engine::Rect ScaleCamera::ViewportFor(float screenWidth, float screenHeight) {
  const float a = (std::max(screenWidth, 1.0f) / std::max(screenHeight, 1.0f)) / kAspect;
  // For 1080x2400, a = 0.45 / 0.5625 = 0.8, giving {0, 0.1, 1, 0.8}.
  if (a < 1.0f) return {0.0f, (1.0f - a) / 2.0f, 1.0f, a};
  return {(1.0f - 1.0f / a) / 2.0f, 0.0f, 1.0f / a, 1.0f};
}

void ScaleCamera::Apply() {
  const engine::Screen& screen = scene().Service<engine::Screen>();
  screenRevision_ = screen.revision();
  if (engine::Camera* camera = GetComponent<engine::Camera>())
    camera->rect = ViewportFor(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
}

void ScaleCamera::Start() { Apply(); }

void ScaleCamera::Update() {
  if (followScreen && scene().Service<engine::Screen>().revision() != screenRevision_) Apply();
}
