/*
 * Looks up palette rows by id or type, builds their template paths and replaces the rows from a
 * sheet import. Lookups scan in order, so the first of several matching rows wins and no match
 * gives null. An import collects both sheets in local lists and swaps them in only once both have
 * been read.
 */
#include "config_tables/block_config_info.h"

#include <utility>

#include "board/board_enum_names.h"

namespace {
const BlockConfigInfoItem* FindById(const std::vector<BlockConfigInfoItem>& rows, int id) {
  for (const auto& row : rows)
    if (row.Id == id) return &row;
  return nullptr;
}
}  // namespace

const BlockConfigInfoItem* BlockConfigInfo::FindItemById(int id) const { return FindById(Items, id); }
const BlockConfigInfoItem* BlockConfigInfo::FindOverById(int id) const { return FindById(ItemsOvers, id); }

const BlockConfigInfoItem* BlockConfigInfo::FindItemByType(ITEM_TYPE type) const {
  for (const auto& row : Items)
    if (row.ItemType == type) return &row;
  return nullptr;
}

std::string BlockConfigInfo::ItemTemplatePath(const BlockConfigInfoItem& row) {
  // A row without a prefab gives an empty path, not the bare folder name.
  return row.PrefabName.empty() ? std::string() : kItemFolder + row.PrefabName;
}

std::string BlockConfigInfo::OverTemplatePath(const BlockConfigInfoItem& row) {
  return row.PrefabName.empty() ? std::string() : kOverFolder + row.PrefabName;
}

bool BlockConfigInfo::LoadDataFromGoogleSheet(const ReadGoogleSheet& sheet, std::string_view docId,
                                              std::string_view itemsSheet, std::string_view oversSheet,
                                              std::string* error) {
  std::vector<BlockConfigInfoItem> items;
  std::vector<BlockConfigInfoItem> overs;
  std::string why;
  const auto keep = [](std::vector<BlockConfigInfoItem>& into) {
    // The callback writes to the caller's local list by reference, so it must not outlive the
    // import call.
    return [&into](std::vector<BlockConfigInfoItem> rows) { into = std::move(rows); };
  };
  if (!sheet.FillData2<BlockConfigInfoItem>(docId, itemsSheet, keep(items), why) ||
      !sheet.FillData2<BlockConfigInfoItem>(docId, oversSheet, keep(overs), why)) {
    if (error != nullptr) *error = why;
    return false;
  }
  TakeSheetRows(std::move(items), std::move(overs));
  return true;
}

void BlockConfigInfo::TakeSheetRows(std::vector<BlockConfigInfoItem> items, std::vector<BlockConfigInfoItem> overs) {
  // Item names are derived from the type, overwriting what the sheet held; overs keep theirs.
  for (auto& row : items) row.Name = ItemTypeName(row.ItemType);
  // Row pointers returned by the Find methods must not be kept across this replacement.
  Items = std::move(items);
  ItemsOvers = std::move(overs);
}
