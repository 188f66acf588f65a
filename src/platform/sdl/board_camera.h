// Keeps the world camera on its object fitted to the board: the board's
// bounding box plus a margin, shown whole on the 9:16 screen (the wider of
// the two fits wins). Runs in LateUpdate, so the frame's moves are in and the
// next frame's pointer input sees the same view that was drawn.
//
// The box: every cell of the running level (cells sit under the board object,
// Width x Height apart), out to the cell edges and the outline around them.
// Without a level (no cells) the camera shows a default 8 x 8 box under the
// board's centre, so the first frames are not a blur of scale.
//
// Bands: topShare and bottomShare of the view's height are covered by the
// in-level display. The box then fits between them (margin on the sides and
// below), its top edge on the top band's edge, so boxes waiting above the
// board stay behind what covers that band. Without bands it is centred with
// the margin all round.
#pragma once

#include "engine/component.h"
#include "engine/rect.h"

class itemGrid;

namespace platform {

class BoardCamera : public engine::Component {
 public:
  static constexpr float kMargin = 0.6f;  // world units around the outline

  static engine::Rect BoardBounds(const itemGrid& board);
  // The orthographic size that shows box plus margin at this aspect (w / h).
  static float OrthographicSizeFor(const engine::Rect& box, float aspect, float margin = kMargin);
  struct Framing {
    engine::Vec2 centre;
    float orthographicSize = 1.0f;
  };
  static Framing FrameBetween(const engine::Rect& box, float aspect, float topShare, float bottomShare,
                              float margin = kMargin);

  // Fits now (LateUpdate does it every frame).
  void Fit();

  float topShare = 0.0f;
  float bottomShare = 0.0f;

 protected:
  void LateUpdate() override { Fit(); }
};

}  // namespace platform
