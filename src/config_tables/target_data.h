// The goal table: one row per goal type with the pictures of its goals, by
// colour or variant number (Key, the Color of a level's goal). Stored as the
// data asset "Data/TargetData" and reached through GameData::TargetData.
//
// A colour entry's Sprite is the goal icon of the in-level display; it names
// the sprite the board draws that piece with, so the icon matches the piece.
// Prefab is the template of the piece ("" when the goal counts no item).
// IconName is the row's picture for a goal whose Color has no entry.
#pragma once

#include <string>
#include <vector>

#include "board/board_enums.h"
#include "engine/json_record.h"

// How a counted piece reaches its goal. Stored as numbers: never renumber.
enum class CollectType : int { Break = 0, Fly = 1, FlyBig = 2 };

struct TargetColorData {
  int Key = 0;
  std::string Sprite;
  std::string Prefab;
};
MEADOW_JSON_RECORD(TargetColorData, Key, Sprite, Prefab)

struct TargetDataItem {
  std::string Name;
  int Id = 0;
  TARGET_TYPE TargetType = TARGET_TYPE::NONE;
  std::vector<TargetColorData> Colors;
  std::string IconName;
  std::string ColorData;  // the keys as text, for whoever edits the asset
  bool isUse = false;
  CollectType collectType = CollectType::Fly;
};
MEADOW_JSON_RECORD(TargetDataItem, Name, Id, TargetType, Colors, IconName, ColorData, isUse, collectType)

struct TargetData {
  std::vector<TargetDataItem> Items;

  static constexpr const char* kResourcePath = "Data/TargetData";

  // The first row of the goal type, or null.
  const TargetDataItem* Find(TARGET_TYPE type) const;
  // The row's entry with this Key, or null.
  static const TargetColorData* FindColor(const TargetDataItem& row, int key);
};
MEADOW_JSON_RECORD(TargetData, Items)

// The shipped table: a row per goal type but NONE, Id = the type's number.
// Keys are the TargetColor of the item palette's rows that count towards the
// type, so a goal of a colour finds the piece of that colour.
TargetData BuildDefaultTargetData();
