// The layout of one zone block of the level map, as stored in the asset
// "Map/Zone<k>" (assets/Map/Zone<k>.json) and made by Build(k): the block's
// level buttons with the road from each to the next, and its background
// pictures (the ground of each segment, then the scenery).
//
// Block space: the origin is the centre of background segment 0, y up; the
// four segments are kSegmentHeight tall and stacked from it (segment s is
// centred at y = s * kSegmentHeight), the block kBlockHeight tall, reaching
// ExtendBottom below segment 0. Buttons are in block space, pictures in the
// space of their segment (its centre at the origin). A button's road runs
// RoadLength at RoadAngle (degrees, counter-clockwise from +x) to the next
// level's button, also into the next block; the map's last button has none.
#pragma once

#include <string>
#include <vector>

#include "engine/json_record.h"

struct ZoneButton {
  float X = 0.0f;
  float Y = 0.0f;
  float RoadLength = 0.0f;
  float RoadAngle = 0.0f;
};
MEADOW_JSON_RECORD(ZoneButton, X, Y, RoadLength, RoadAngle)

struct ZonePicture {
  int Segment = 0;
  std::string Sprite;
  float X = 0.0f;
  float Y = 0.0f;
  float Width = 0.0f;
  float Height = 0.0f;
};
MEADOW_JSON_RECORD(ZonePicture, Segment, Sprite, X, Y, Width, Height)

struct ZoneLayout {
  static constexpr int kZoneCount = 12;
  static constexpr int kButtonsPerZone = 25;  // 12 x 25: the 300 levels
  static constexpr float kBlockHeight = 5220.0f;
  static constexpr float kSegmentHeight = 1280.0f;
  static constexpr int kSegments = 4;
  static constexpr float kWidth = 1080.0f;
  // Room below the first block, so level 1 stands clear of the main menu's
  // Play button when the map is at its bottom.
  static constexpr float kLeadIn = 300.0f;
  // Room above the last block (its ExtendTop), so level 300 stands clear of
  // the top bar when the map is at its top.
  static constexpr float kLeadOut = 300.0f;
  static constexpr float kRoadWidth = 84.0f;
  static constexpr const char* kGroundPrefix = "map_ground_";

  int ZoneIndex = 0;
  float ExtendBottom = 100.0f;
  float ExtendTop = 0.0f;  // room above segment 3 (the last block's: kLeadOut)
  std::vector<ZoneButton> Buttons;
  std::vector<ZonePicture> Pictures;

  // "Map/Zone<k>".
  static std::string ResourcePath(int zone);
  // The shipped layout of block `zone` (0 at the bottom): a winding road of
  // kButtonsPerZone buttons over the zone's ground with scattered trees,
  // bushes, flowers and rocks kept off the road. Deterministic.
  static ZoneLayout Build(int zone);
  // Where level button n of the map stands in map space (block k's origin
  // at (0, k * kBlockHeight)), without its road.
  static ZoneButton MapPosition(int n);
  // The segment a button at block-space height y goes under (0..3), with a
  // little slack above each segment's lower edge.
  static int SegmentOf(float y, float extendBottom);
};
MEADOW_JSON_RECORD(ZoneLayout, ZoneIndex, ExtendBottom, ExtendTop, Buttons, Pictures)
