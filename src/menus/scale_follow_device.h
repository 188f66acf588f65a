// Scales its object to the screen's shape. Resolutions is a table of
// screen ratios (height / width, rising) with the scale each wants
// (CamSize); at creation, if enabled, the scale is interpolated between
// the two rows the current ratio falls between. A ratio below the first
// row or at or above the last leaves the scale alone.
#pragma once

#include <vector>

#include "engine/json_record.h"
#include "menus/base_ui_comp.h"

struct ResolutionInfor {
  float Aspect = 0.0f;
  float CamSize = 1.0f;
  float PerspectiveSize = 60.0f;
  float Scaler = 1.0f;
};
MEADOW_JSON_RECORD(ResolutionInfor, Aspect, CamSize, PerspectiveSize, Scaler)

class ScaleFollowDevice : public mProject::BaseUIComp {
 public:
  // 4:3, 16:9 and 19.5:9 screens. The map is laid out for 16:9; a wider
  // screen's canvas is wider, so the map grows to fill it.
  std::vector<ResolutionInfor> Resolutions = {
      {1.333984375f, 1.2f, 60.0f, 1.0f}, {1.7777778f, 1.0f, 60.0f, 1.0f}, {2.1662223f, 1.0f, 60.0f, 1.0f}};
  float Aspect = 0.0f;

  void FixCamSizeFollowScreen();

 protected:
  void Awake() override;
};
