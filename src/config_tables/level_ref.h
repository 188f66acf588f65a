// The designers' list of levels with notes (design time only; the game does
// not read it). Stored as the data asset "Data/LevelRef"; filled from its sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config_tables/sheet_table.h"
#include "engine/json_record.h"

struct LevelRefItem {
  bool Done = false;
  std::string Level;
  std::string Description;
};
MEADOW_JSON_RECORD(LevelRefItem, Done, Level, Description)
MEADOW_SHEET_ROW(LevelRefItem, Done, Level, Description)

struct LevelRef {
  std::string DocId;
  std::string SheetId;
  bool IsEditing = false;
  std::vector<LevelRefItem> dataArray;

  static constexpr const char* kResourcePath = "Data/LevelRef";

  bool LoadDataFromGoogleSheet(const ReadGoogleSheet& sheet, std::string* error = nullptr) {
    return sheet_table::LoadDataFromGoogleSheet(*this, sheet, error);
  }
  std::string GetJson() const { return engine::JsonRecord::ToJson(*this); }
  // Copies Level and Description of each row; Done stays.
  bool UpdateData(std::string_view json, std::string* error = nullptr) {
    return sheet_table::UpdateData(
        *this, json,
        [](LevelRefItem& row, const LevelRefItem& from) {
          row.Level = from.Level;
          row.Description = from.Description;
        },
        error);
  }
};
MEADOW_JSON_RECORD(LevelRef, DocId, SheetId, IsEditing, dataArray)
