// The tables the designers keep in sheets, by name, for the import and export
// commands, and the text of every table the game ships.
//
// A sheet table fills one list per sheet: StartBoosterInfo, TutorialInfo,
// PopupContent and LevelRef their dataArray (the sheet named by the asset's
// DocId and SheetId), BlockConfigInfo its Items and ItemsOvers (document and
// sheets are settings of the import). Filling replaces only those lists; the
// asset's other members stay.
//
// As CSV (ToCsv), a list is a header row of the column names, a comment row
// saying what each column takes, and a row per record, lines ending in CR LF
// (none after the last); a field with a comma, a quote or a line feed is
// quoted, its quotes doubled. Texts with a carriage return cannot travel
// through a sheet (the import drops them) and are refused.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config_tables/data_source.h"
#include "engine/json_record.h"

struct SheetFill {
  std::string assetText;  // the whole asset, as the table tool writes it
  std::size_t rows = 0;   // records filled, over all lists
};

struct SheetTable {
  std::string_view name;          // also the asset's file name, name + ".json"
  std::string_view resourcePath;  // "Data/" + name
  std::vector<std::string_view> lists;
  bool sheetInAsset = false;  // DocId and SheetId are members of the asset

  // Each throws a SheetError. csvTexts: one per list, in order.
  SheetFill (*fill)(std::string_view assetText, std::span<const std::string_view> csvTexts);
  std::string (*toCsv)(std::string_view assetText, std::size_t list);
  // DocId and SheetId of the asset (sheetInAsset only).
  std::pair<std::string, std::string> (*sheetOf)(std::string_view assetText);

  DataSource Describe() const { return {std::string(name), "Data", {}}; }
};

namespace sheet_tables {

// No sheet of ours comes near this.
inline constexpr std::size_t kMaxCsvBytes = std::size_t{4} << 20;

std::span<const SheetTable> All();
const SheetTable* Find(std::string_view name);

// The shipped text of a table: JSON as the table tool writes it.
template <class T>
std::string AssetText(const T& table) {
  return engine::JsonRecord::ToJson(table, true) + "\n";
}

// Every table the game ships, file name ("TutorialInfo.json") and text, from
// the builders.
std::vector<std::pair<std::string, std::string>> Shipped();

// The fuzzing entry: fills table name (a sheet table) from csv, every list
// from the same text, over an empty asset. The filled asset's text, or
// nothing with the one-line reason in error. Never throws.
std::optional<std::string> FillFromCsv(std::string_view name, std::string_view csv, std::string& error) noexcept;

}  // namespace sheet_tables
