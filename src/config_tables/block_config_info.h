// The item palette of the board: one row per cell item kind (Items) and per
// over-layer kind (ItemsOvers). Stored as the data asset "Data/BlockConfigInfo".
// A row's template is the resource "Prefabs/Items/" + PrefabName for Items and
// "Prefabs/AboveItem/" + PrefabName for ItemsOvers; an empty PrefabName, or a
// template that is not registered, means the row creates nothing.
#pragma once

#include <string>
#include <vector>

#include "board/board_enums.h"
#include "engine/json_record.h"

struct BlockConfigInfoItem {
  std::string Name;
  std::string ImageName;
  int Id = 0;
  int ChoosingItem = 0;
  int TargetId = 0;
  TARGET_TYPE TargetType = TARGET_TYPE::NONE;
  ITEM_TYPE ItemType = NONE;
  int TargetColor = 0;
  int DrawLayer = 0;
  bool IsUsed = false;
  std::string PrefabName;
  bool isMovable = false;
  bool AroundCanBreak = false;
  bool isBreaker = false;
  bool isBig = false;
  bool canThrough = false;
};
MEADOW_JSON_RECORD(BlockConfigInfoItem, Name, ImageName, Id, ChoosingItem, TargetId, TargetType, ItemType,
                   TargetColor, DrawLayer, IsUsed, PrefabName, isMovable, AroundCanBreak, isBreaker, isBig,
                   canThrough)

struct BlockConfigInfo {
  std::vector<BlockConfigInfoItem> Items;
  std::vector<BlockConfigInfoItem> ItemsOvers;
  std::vector<BlockConfigInfoItem> BaseItems;

  static constexpr const char* kResourcePath = "Data/BlockConfigInfo";
  static constexpr const char* kItemFolder = "Prefabs/Items/";
  static constexpr const char* kOverFolder = "Prefabs/AboveItem/";

  // The row with this Id, or null.
  const BlockConfigInfoItem* FindItemById(int id) const;
  // The first row of this item type, or null.
  const BlockConfigInfoItem* FindItemByType(ITEM_TYPE type) const;
  const BlockConfigInfoItem* FindOverById(int id) const;
  // "Prefabs/Items/<PrefabName>", or "" when the row names no template.
  static std::string ItemTemplatePath(const BlockConfigInfoItem& row);
  static std::string OverTemplatePath(const BlockConfigInfoItem& row);
};
MEADOW_JSON_RECORD(BlockConfigInfo, Items, ItemsOvers, BaseItems)
