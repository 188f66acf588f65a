// The pieces every table filled from one sheet shares. Such a table holds
// DocId (the spreadsheet's document key), SheetId (the sheet's number as
// text), IsEditing (a designer's flag, not read by the game) and dataArray,
// its rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config_tables/read_google_sheet.h"
#include "engine/json_record.h"

namespace sheet_table {

// Design time: the rows of the table's sheet replace dataArray. False, the
// rows kept and the reason in *error, when the sheet does not fill.
template <class Table>
bool LoadDataFromGoogleSheet(Table& table, const ReadGoogleSheet& sheet, std::string* error) {
  using Row = typename decltype(Table::dataArray)::value_type;
  std::string why;
  const bool filled = sheet.FillData2<Row>(
      table.DocId, table.SheetId, [&table](std::vector<Row> rows) { table.dataArray = std::move(rows); }, why);
  if (!filled && error != nullptr) *error = why;
  return filled;
}

// Copies, row by row, what copy takes from the rows of the same table given
// as JSON into the table's rows; rows are neither added nor removed. False,
// the table untouched, when the text is not such a table or has fewer rows.
template <class Table, class Copy>
bool UpdateData(Table& table, std::string_view json, Copy copy, std::string* error) {
  std::string why;
  const auto parsed = engine::JsonRecord::FromJson<Table>(json, &why);
  if (!parsed) {
    if (error != nullptr) *error = why;
    return false;
  }
  if (parsed->dataArray.size() < table.dataArray.size()) {
    if (error != nullptr)
      *error = "the text has " + std::to_string(parsed->dataArray.size()) + " rows, the table " +
               std::to_string(table.dataArray.size());
    return false;
  }
  for (std::size_t i = 0; i < table.dataArray.size(); ++i) copy(table.dataArray[i], parsed->dataArray[i]);
  return true;
}

}  // namespace sheet_table
