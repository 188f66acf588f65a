// A decoration that shrinks to nothing near the ends of a band of world
// heights [MinY, MaxY]: outside the band its scale is zero; inside, at distance
// d from the band's centre, it is 1 while d <= leng - Distance and
// max(0, (leng - d) / Distance) over the last Distance units before either
// end (x and y; z stays 1). center and leng (half the band) are computed when created.
#pragma once

#include "engine/component.h"

class TagControl : public engine::Component {
 public:
  // The scale at world height y (the rule above).
  float ScaleAt(float y) const;

  float MaxY = 1.0f;
  float MinY = -1.0f;
  float Distance = 0.5f;
  float center = 0.0f;  // computed
  float leng = 0.0f;    // computed

 protected:
  void Awake() override;
  void Update() override;
};
