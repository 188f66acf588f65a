// The item palette of the board: one row per cell item kind (Items) and per
// over-layer kind (ItemsOvers). Stored as the data asset "Data/BlockConfigInfo".
// A row's template is the resource "Prefabs/Items/" + PrefabName for Items and
// "Prefabs/AboveItem/" + PrefabName for ItemsOvers; an empty PrefabName, or a
// template that is not registered, means the row creates nothing.
//
// Filled at design time from two sheets of one document, Items from the
// first and ItemsOvers from the second (BaseItems is not imported); an Items
// row's Name is then its ItemType's name. A row's Sprite is the block picture
// named ImageName and its Prefab the template above, both looked up by name
// where they are drawn and built, so the asset keeps only the names.
#pragma once

#include <string>
#include <vector>

#include "board/board_enums.h"
#include "config_tables/read_google_sheet.h"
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
MEADOW_SHEET_ROW(BlockConfigInfoItem, Name, ImageName, Id, ChoosingItem, TargetId, TargetType, ItemType, TargetColor,
                 DrawLayer, IsUsed, PrefabName, isMovable, AroundCanBreak, isBreaker, isBig, canThrough)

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

  // Design time: fills Items from sheet itemsSheet and ItemsOvers from sheet
  // oversSheet of document docId. False, both lists kept and the reason in
  // *error, unless both sheets fill.
  bool LoadDataFromGoogleSheet(const ReadGoogleSheet& sheet, std::string_view docId, std::string_view itemsSheet,
                               std::string_view oversSheet, std::string* error = nullptr);
  // The two filled lists in place of Items and ItemsOvers, each Items row
  // named after its ItemType.
  void TakeSheetRows(std::vector<BlockConfigInfoItem> items, std::vector<BlockConfigInfoItem> overs);
};
MEADOW_JSON_RECORD(BlockConfigInfo, Items, ItemsOvers, BaseItems)
