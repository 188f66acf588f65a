// The tutorial overlay's steps: per TutorialState its text, the menu step
// that follows (None ends the menu chain), the arrow's side (1: from above,
// bubble above; -1: from below, bubble below) and whether a level step goes
// on with a step the board starts. Stored as the data asset
// "Data/TutorialInfo", reached through Database; filled from its sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config_tables/sheet_table.h"
#include "engine/json_record.h"
#include "level_screens/tutorial_state.h"

struct TutorialInfoItem {
  TutorialState State = TutorialState::Welcome;
  TutorialState NextState = TutorialState::Welcome;
  std::string Content;
  int ArrowScale = 0;
  bool IsNextStep = false;
};
MEADOW_JSON_RECORD(TutorialInfoItem, State, NextState, Content, ArrowScale, IsNextStep)
MEADOW_SHEET_ROW(TutorialInfoItem, State, NextState, Content, ArrowScale, IsNextStep)

struct TutorialInfo {
  std::string DocId;
  std::string SheetId;
  bool IsEditing = false;
  std::vector<TutorialInfoItem> dataArray;

  static constexpr const char* kResourcePath = "Data/TutorialInfo";

  // The first row of the step, or null (the step then shows no text).
  const TutorialInfoItem* Find(TutorialState state) const {
    for (const auto& row : dataArray)
      if (row.State == state) return &row;
    return nullptr;
  }

  bool LoadDataFromGoogleSheet(const ReadGoogleSheet& sheet, std::string* error = nullptr) {
    return sheet_table::LoadDataFromGoogleSheet(*this, sheet, error);
  }
  std::string GetJson() const { return engine::JsonRecord::ToJson(*this); }
  // Copies State, Content, ArrowScale and IsNextStep of each row; the chain
  // (NextState) stays.
  bool UpdateData(std::string_view json, std::string* error = nullptr) {
    return sheet_table::UpdateData(
        *this, json,
        [](TutorialInfoItem& row, const TutorialInfoItem& from) {
          row.State = from.State;
          row.Content = from.Content;
          row.ArrowScale = from.ArrowScale;
          row.IsNextStep = from.IsNextStep;
        },
        error);
  }
};
MEADOW_JSON_RECORD(TutorialInfo, DocId, SheetId, IsEditing, dataArray)
