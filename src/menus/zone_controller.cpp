/*
 * Builds one zone block of the map and later hangs its buttons on the segments they stand in.
 * Build puts ground pictures in a separate layer, the other pictures under their segment, and the
 * buttons under a holder of their own; the background and button holders both sit at the block's
 * origin. Start then tilts the pictures and moves each button to the segment its height falls in,
 * finding the segments by the background child's name.
 */
#include "menus/zone_controller.h"

#include <string>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "menus/level_item.h"
#include "menus/ui_layout.h"
#include "menus/zone_layout.h"

namespace {

// A zero-sized holder whose point is the block's origin.
engine::GameObject& OriginHolder(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 at) {
  engine::GameObject& holder = UiLayout::AddRect(parent, std::move(name), {0, 0}, {0, 0});
  auto* rect = holder.GetComponent<engine::RectTransform>();
  // Both anchors share one point, so the holder keeps its zero size whatever the parent measures.
  rect->anchorMin = rect->anchorMax = anchor;
  rect->SetAnchoredPosition(at);
  return holder;
}

bool IsGround(const ZonePicture& p) { return p.Sprite.rfind(ZoneLayout::kGroundPrefix, 0) == 0; }

}  // namespace

ZoneController& ZoneController::Build(engine::GameObject& parent, const ZoneLayout& layout, engine::Vec2 at,
                                      engine::GameObject* groundLayer) {
  constexpr float kHalf = ZoneLayout::kSegmentHeight * 0.5f;
  engine::GameObject& block = UiLayout::AddRect(parent, "Zone" + std::to_string(layout.ZoneIndex), {0, 0},
                                                {ZoneLayout::kWidth, ZoneLayout::kBlockHeight});
  auto* rect = block.GetComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.5f, 0.0f};
  // The origin is segment 0's centre: the block hangs ExtendBottom below its lower edge.
  rect->pivot = {0.5f, (kHalf + layout.ExtendBottom) / ZoneLayout::kBlockHeight};
  rect->SetAnchoredPosition(at);
  auto& zone = block.AddComponent<ZoneController>();
  zone.ExtendBottom = layout.ExtendBottom;
  zone.ExtendTop = layout.ExtendTop;
  zone.ZoneIndex = layout.ZoneIndex;

  // Without a ground layer the block gets no ground at all, because the picture loop further down
  // skips those entries either way.
  if (groundLayer != nullptr) {
    // Ground has no segment objects here, so each picture's height adds its segment's offset:
    // segment 2 lies two segment heights above the origin.
    engine::GameObject& ground = OriginHolder(*groundLayer, block.name(), {0.5f, 0.0f}, at);
    for (const ZonePicture& p : layout.Pictures)
      if (IsGround(p))
        UiLayout::AddImage(ground, "Ground" + std::to_string(p.Segment), p.Sprite,
                           {p.X, p.Y + ZoneLayout::kSegmentHeight * static_cast<float>(p.Segment)}, {p.Width, p.Height});
  }

  // Anchoring at the block's own pivot fraction puts the holder exactly on the origin, at offset
  // zero.
  engine::GameObject& background = OriginHolder(block, kBackground, rect->pivot, {0, 0});
  std::vector<engine::GameObject*> segments;
  for (int s = 0; s < ZoneLayout::kSegments; ++s)
    segments.push_back(&UiLayout::AddRect(background, "Segment" + std::to_string(s),
                                          {0, ZoneLayout::kSegmentHeight * static_cast<float>(s)},
                                          {ZoneLayout::kWidth, ZoneLayout::kSegmentHeight}));
  for (const ZonePicture& p : layout.Pictures) {
    // The range test guards the index into segments; a picture naming a segment outside the block
    // is left out.
    if (IsGround(p) || p.Segment < 0 || p.Segment >= ZoneLayout::kSegments) continue;
    UiLayout::AddImage(*segments[static_cast<std::size_t>(p.Segment)], p.Sprite, p.Sprite, {p.X, p.Y},
                       {p.Width, p.Height});
  }

  engine::GameObject& buttons = OriginHolder(block, "Buttons", rect->pivot, {0, 0});
  for (const ZoneButton& b : layout.Buttons)
    zone.LevelItemsOfZone.push_back(&LevelItem::Build(buttons, {b.X, b.Y}, b.RoadLength, b.RoadAngle));
  return zone;
}

void ZoneController::Start() {
  engine::GameObject* background = gameObject().Find(kBackground);
  // An empty background would make last -1 and leave no segment to hold the buttons.
  if (background == nullptr || background->childCount() == 0) return;
  // Pictures first: the buttons are not pictures of the segment.
  for (std::size_t s = 0; s < background->childCount(); ++s) {
    engine::GameObject& segment = *background->GetChild(s);
    // Runs before the buttons move in; afterwards this loop would tilt them along with the
    // pictures.
    for (std::size_t k = 0; k < segment.childCount(); ++k) segment.GetChild(k)->transform().localEulerAngles.x = -10.0f;
  }
  const int last = static_cast<int>(background->childCount()) - 1;
  for (LevelItem* item : LevelItemsOfZone) {
    auto* rect = item->GetComponent<engine::RectTransform>();
    if (rect == nullptr) continue;
    // The height is read while the button still hangs under the origin holder, because it is
    // measured from the block's origin.
    int s = ZoneLayout::SegmentOf(rect->anchoredPosition().y, ExtendBottom);
    // A button above the top segment goes to that segment: with four of them, a result of 4
    // becomes 3.
    if (s > last) s = last;
    rect->SetParent(background->GetChild(static_cast<std::size_t>(s)), true);
  }
}
