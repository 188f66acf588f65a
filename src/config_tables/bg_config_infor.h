// Placement of the board's border pieces: one row per piece name. Stored as
// the data asset "Data/BgConfigInfor".
#pragma once

#include <string>
#include <vector>

#include "engine/json_record.h"
#include "engine/math.h"
#include "engine/math_json.h"

struct BgConfigInforItem {
  std::string Name;
  engine::Vec3 Position;
  engine::Vec3 Scale = engine::Vec3::one();
  bool HasSprite = false;
  engine::Vec3 SpritePosition;
  engine::Vec3 SpriteScale = engine::Vec3::one();
  engine::Vec3 SpriteRotate;  // Euler angles in degrees
  std::string Bg;             // sprite name
};
MEADOW_JSON_RECORD(BgConfigInforItem, Name, Position, Scale, HasSprite, SpritePosition, SpriteScale, SpriteRotate,
                   Bg)

struct BgConfigInfor {
  std::vector<BgConfigInforItem> Items;

  static constexpr const char* kResourcePath = "Data/BgConfigInfor";

  const BgConfigInforItem* Find(std::string_view name) const {
    for (const auto& row : Items)
      if (row.Name == name) return &row;
    return nullptr;
  }
  // Resets every row's placement (a design-time command).
  void Convert() {
    for (auto& row : Items) {
      row.Position = {};
      row.Scale = engine::Vec3::one();
      row.SpritePosition = {};
      row.SpriteScale = engine::Vec3::one();
      row.SpriteRotate = {};
    }
  }
};
MEADOW_JSON_RECORD(BgConfigInfor, Items)
