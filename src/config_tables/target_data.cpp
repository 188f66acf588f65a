/*
 * Builds the goal table out of the block palette and looks rows up in it. For each goal type
 * BuildDefaultTargetData takes pictures from the palette's Items, then from its ItemsOvers, and
 * falls back to a fixed or name-based one when neither gave any. All of them go in through
 * AddColor, where the first entry of a key wins, so the order of these sources is their priority.
 * The finders return pointers into the table's vectors, which adding rows or entries can
 * invalidate.
 */
#include "config_tables/target_data.h"

#include <cctype>
#include <string_view>

#include "board/board_enum_names.h"
#include "config_tables/block_config_info.h"
#include "config_tables/default_tables.h"

const TargetDataItem* TargetData::Find(TARGET_TYPE type) const {
  for (const auto& row : Items)
    if (row.TargetType == type) return &row;
  return nullptr;
}

const TargetColorData* TargetData::FindColor(const TargetDataItem& row, int key) {
  for (const auto& entry : row.Colors)
    if (entry.Key == key) return &entry;
  return nullptr;
}

namespace {

// "SpiderWeb" -> "spider_web", "ITEM_BONGBAYALL" -> "item_bongbayall": the
// board's sprites are named in lower case with underscores.
std::string SpriteCase(std::string_view name) {
  // An underscore goes in only between a lower-case letter and a capital, so a capital after a
  // digit gets none: "Box2A" gives "box2a". The unsigned char casts matter because the cctype
  // functions are undefined for negative values.
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (std::isupper(c) != 0 && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) != 0) out += '_';
    out += static_cast<char>(std::tolower(c));
  }
  return out;
}

// The sprite the item's template draws; kinds not drawn yet are named by the
// same rule, so their drawing will serve the goal too.
std::string ItemSprite(ITEM_TYPE type) {
  // Indexed by distance from the first enumerator, so BLUEBOX gives 0 and "box_blue". This relies
  // on both enum ranges running in this colour order without gaps.
  static const char* const kColours[] = {"blue", "green", "yellow", "pink", "red"};
  if (type >= BLUEBOX && type <= REDBOX) return std::string("box_") + kColours[type - BLUEBOX];
  if (type >= BLUERAINBOW && type <= REDRAINBOW) return std::string("disc_") + kColours[type - BLUERAINBOW];
  switch (type) {
    case ITEM_ROW: return "rocket_row";
    case ITEM_COLUMN: return "rocket_column";
    case ITEM_BOMB: return "bomb";
    case ITEM_RAINBOW: return "disc_color";
    default: return SpriteCase(ItemTypeName(type));
  }
}

// Pieces that move fly to their goal; fixed obstacles break where they stand.
CollectType CollectOf(const BlockConfigInfoItem& row) {
  // isBig counts only for movable rows; a big fixed piece still breaks.
  if (!row.isMovable) return CollectType::Break;
  return row.isBig ? CollectType::FlyBig : CollectType::Fly;
}

// Keeps ColorData in step with Colors: keys 1, 2, 1 leave two entries and the text "1,2".
void AddColor(TargetDataItem& row, int key, std::string sprite, std::string prefab) {
  if (TargetData::FindColor(row, key) != nullptr) return;  // the first piece of a key stands for it
  if (!row.ColorData.empty()) row.ColorData += ',';
  row.ColorData += std::to_string(key);
  row.Colors.push_back({key, std::move(sprite), std::move(prefab)});
}

}  // namespace

TargetData BuildDefaultTargetData() {
  const BlockConfigInfo palette = BuildDefaultBlockConfigInfo();
  TargetData table;
  // Item_Candle is the upper bound, so a goal type numbered after it gets no row until the bound
  // moves.
  for (int k = 1; k <= static_cast<int>(TARGET_TYPE::Item_Candle); ++k) {
    const auto type = static_cast<TARGET_TYPE>(k);
    TargetDataItem row;
    row.Id = k;
    row.Name = TargetTypeName(type);
    row.TargetType = type;
    row.isUse = true;
    row.collectType = CollectType::Break;
    // Lets only the first matching item choose collectType; later colours of the same goal add
    // pictures but leave it alone.
    bool counted = false;
    for (const BlockConfigInfoItem& item : palette.Items) {
      if (item.TargetType != type) continue;
      if (!counted) row.collectType = CollectOf(item);
      counted = true;
      AddColor(row, item.TargetColor, ItemSprite(item.ItemType), BlockConfigInfo::ItemTemplatePath(item));
    }
    // Overlays all use key 0, so at most one gets in, and none if an item already took that key.
    // They leave collectType as it was.
    for (const BlockConfigInfoItem& over : palette.ItemsOvers)
      if (over.TargetType == type && over.IsUsed)
        AddColor(row, 0, SpriteCase(over.Name), BlockConfigInfo::OverTemplatePath(over));
    // Goals that count no palette piece.
    if (row.Colors.empty()) {
      switch (type) {
        case TARGET_TYPE::SCORE: AddColor(row, 0, "ui_star", ""); break;
        case TARGET_TYPE::LOCK: AddColor(row, 0, "cage", "Prefabs/Play/Lock1"); break;
        case TARGET_TYPE::ROCKET: AddColor(row, 0, "rocket_row", "Prefabs/Items/RowRocket"); break;
        default: AddColor(row, 0, SpriteCase(row.Name), ""); break;
      }
    }
    // front() needs a non-empty list, which the switch above guarantees by adding an entry
    // whenever the palette gave none.
    row.IconName = row.Colors.front().Sprite;
    table.Items.push_back(std::move(row));
  }
  return table;
}
