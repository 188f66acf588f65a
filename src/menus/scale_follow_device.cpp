/*
 * Works out the current height / width ratio and sets the object's x and y scale from the pair of
 * table rows around it.
 */
#include "menus/scale_follow_device.h"

#include "engine/camera.h"
#include "engine/screen.h"
#include "engine/scene.h"
#include "engine/transform.h"

void ScaleFollowDevice::Awake() {
  if (enabled()) FixCamSizeFollowScreen();
}

void ScaleFollowDevice::FixCamSizeFollowScreen() {
  // The main camera's ratio, or the screen's when there is no camera.
  float widthOverHeight = 0.0f;
  if (const engine::Camera* camera = engine::Camera::MainOf(scene())) {
    widthOverHeight = camera->aspect();
  } else {
    const engine::Screen& screen = scene().Service<engine::Screen>();
    if (screen.height() > 0) widthOverHeight = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
  }
  if (widthOverHeight <= 0.0f) return;
  Aspect = 1.0f / widthOverHeight;
  for (std::size_t i = 0; i + 1 < Resolutions.size(); ++i) {
    const ResolutionInfor& lo = Resolutions[i];
    const ResolutionInfor& hi = Resolutions[i + 1];
    // Half-open, so a ratio equal to a row belongs to the pair above it, and two equal rows never
    // match, which keeps the division below from being by zero.
    if (!(lo.Aspect <= Aspect && Aspect < hi.Aspect)) continue;
    // With the default rows, a ratio of 1.6 lies about 0.6 of the way from 1.334 to 1.778, so s =
    // 1.2 - 0.6 * 0.2, about 1.08.
    const float s = lo.CamSize + (Aspect - lo.Aspect) / (hi.Aspect - lo.Aspect) * (hi.CamSize - lo.CamSize);
    transform().localScale = {s, s, 1.0f};
    return;
  }
}
