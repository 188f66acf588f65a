#include "config_tables/block_config_info.h"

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
  return row.PrefabName.empty() ? std::string() : kItemFolder + row.PrefabName;
}

std::string BlockConfigInfo::OverTemplatePath(const BlockConfigInfoItem& row) {
  return row.PrefabName.empty() ? std::string() : kOverFolder + row.PrefabName;
}
