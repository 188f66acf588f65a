// The new-character popup's texts: row n holds character n (a character
// every 20 levels). Stored as the data asset "Data/PopupContent", reached
// through Database; filled from its sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config_tables/sheet_table.h"
#include "engine/json_record.h"

struct PopupContentItem {
  std::string CharacterName;
  std::string Content;
};
MEADOW_JSON_RECORD(PopupContentItem, CharacterName, Content)
MEADOW_SHEET_ROW(PopupContentItem, CharacterName, Content)

struct PopupContent {
  std::string DocId;
  std::string SheetId;
  bool IsEditing = false;
  std::vector<PopupContentItem> dataArray;

  static constexpr const char* kResourcePath = "Data/PopupContent";

  // Character n's row, or null.
  const PopupContentItem* ForCharacter(int n) const {
    return n >= 0 && n < static_cast<int>(dataArray.size()) ? &dataArray[static_cast<std::size_t>(n)] : nullptr;
  }

  bool LoadDataFromGoogleSheet(const ReadGoogleSheet& sheet, std::string* error = nullptr) {
    return sheet_table::LoadDataFromGoogleSheet(*this, sheet, error);
  }
  std::string GetJson() const { return engine::JsonRecord::ToJson(*this); }
  // Copies CharacterName and Content of each row.
  bool UpdateData(std::string_view json, std::string* error = nullptr) {
    return sheet_table::UpdateData(
        *this, json, [](PopupContentItem& row, const PopupContentItem& from) { row = from; }, error);
  }
};
MEADOW_JSON_RECORD(PopupContent, DocId, SheetId, IsEditing, dataArray)
