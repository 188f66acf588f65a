// Shared set-up of the interface tests: a scene with a 540 x 960 screen (half
// the reference resolution, so canvas units are two screen pixels) and a
// root canvas, plus a helper that lays out a child rectangle.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/screen.h"

namespace engine::testing_ui {

struct Layout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100.0f, 100.0f};
};

inline void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

inline RectTransform& AddRect(Scene& scene, GameObject& parent, std::string name, const Layout& l) {
  GameObject& o = scene.CreateObject(std::move(name), &parent);
  RectTransform& r = o.AddComponent<RectTransform>();
  r.anchorMin = l.anchorMin;
  r.anchorMax = l.anchorMax;
  r.pivot = l.pivot;
  r.sizeDelta = l.size;
  r.SetAnchoredPosition(l.position);
  return r;
}

class UiScene {
 public:
  UiScene() {
    scene.Service<Screen>().SetResolution(540, 960);
    canvasObject = &scene.CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
  }

  RectTransform& Add(std::string name, const Layout& l, GameObject* parent = nullptr) {
    return AddRect(scene, parent != nullptr ? *parent : *canvasObject, std::move(name), l);
  }

  Scene scene;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine::testing_ui
