// The boosters as the start screen and the booster-buy popup show them: one
// row per BOOSTER_TYPE from BEGIN_ROCKET (1) to BEGIN_BOMB_BREAKER (8), in
// type order, so the row of type t is at position t - 1. Stored as the data
// asset "Data/StartBoosterInfo", reached through Database; filled from its
// sheet at design time (DocId and SheetId name it).
#pragma once

#include <string>
#include <vector>

#include "board/board_enums.h"
#include "config_tables/sheet_table.h"
#include "engine/json_record.h"

struct StartBoosterInfoItem {
  std::string Name;
  BOOSTER_TYPE Type = BOOSTER_TYPE::NONE;
  std::string Description;
  float Rotation = 0.0f;  // degrees, the icon on the start screen's button
  int Cost1 = 0;          // coins for a pack of 3
  int Cost2 = 0;          // coins for a pack of 10
};
MEADOW_JSON_RECORD(StartBoosterInfoItem, Name, Type, Description, Rotation, Cost1, Cost2)
MEADOW_SHEET_ROW(StartBoosterInfoItem, Name, Type, Description, Rotation, Cost1, Cost2)

struct StartBoosterInfo {
  std::string DocId;
  std::string SheetId;
  bool IsEditing = false;
  std::vector<StartBoosterInfoItem> dataArray;

  static constexpr const char* kResourcePath = "Data/StartBoosterInfo";
  static constexpr int kPackSmall = 3;
  static constexpr int kPackLarge = 10;

  // The row of a booster type; null when the table has none for it.
  const StartBoosterInfoItem* ForType(BOOSTER_TYPE type) const {
    const int k = static_cast<int>(type) - 1;
    return k >= 0 && k < static_cast<int>(dataArray.size()) ? &dataArray[static_cast<std::size_t>(k)] : nullptr;
  }

  bool LoadDataFromGoogleSheet(const ReadGoogleSheet& sheet, std::string* error = nullptr) {
    return sheet_table::LoadDataFromGoogleSheet(*this, sheet, error);
  }
  std::string GetJson() const;
  // Copies every field of each row.
  bool UpdateData(std::string_view json, std::string* error = nullptr);
};
MEADOW_JSON_RECORD(StartBoosterInfo, DocId, SheetId, IsEditing, dataArray)

inline std::string StartBoosterInfo::GetJson() const { return engine::JsonRecord::ToJson(*this); }
inline bool StartBoosterInfo::UpdateData(std::string_view json, std::string* error) {
  return sheet_table::UpdateData(
      *this, json, [](StartBoosterInfoItem& row, const StartBoosterInfoItem& from) { row = from; }, error);
}
