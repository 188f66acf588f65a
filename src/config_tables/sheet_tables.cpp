/*
 * Converts between the CSV text of a designer's sheet and the JSON text of a table asset.
 * ListTable and BlockTable bind each table's types into function pointers, so a caller needs only
 * the SheetTable it gets from Find or All. A fill reads the asset with ReadAsset, turns the CSV
 * into rows through Prepared and FillList, swaps the rows in and writes the asset again; toCsv
 * goes the other way through ListCsv. Failures travel as SheetError until FillFromCsv, which hands
 * them back as text.
 */
#include "config_tables/sheet_tables.h"

#include "config_tables/block_config_info.h"
#include "config_tables/default_sheet_tables.h"
#include "config_tables/default_tables.h"
#include "config_tables/level_ref.h"
#include "config_tables/popup_content.h"
#include "config_tables/read_google_sheet.h"
#include "config_tables/start_booster_info.h"
#include "config_tables/target_data.h"
#include "config_tables/tutorial_info.h"

namespace {

// A parse failure becomes a SheetError carrying the parser's reason, so the callers below use the
// result without a check.
template <class T>
T ReadAsset(std::string_view text) {
  std::string why;
  auto table = engine::JsonRecord::FromJson<T>(text, &why);
  if (!table) throw SheetError("the asset does not read: " + why);
  return std::move(*table);
}

// The text as the splitter takes it: a web page is refused, and the line
// break some editors end a file with does not make a blank last record.
std::string_view Prepared(std::string_view csv) {
  // Tested before anything scans the text. The limit is 4 << 20 = 4194304 bytes; a sheet of
  // exactly that size still passes, and >> 20 turns it back into the 4 of the message.
  if (csv.size() > sheet_tables::kMaxCsvBytes)
    throw SheetError("the sheet is larger than " + std::to_string(sheet_tables::kMaxCsvBytes >> 20) + " MiB");
  if (ReadGoogleSheet::LooksLikeWebPage(csv)) throw SheetError("that is a web page, not the sheet's CSV");
  // Drops one line break only: of "a\r\n\r\n" the first CR LF stays. The view shrinks without a
  // copy, so the result lives no longer than the caller's text.
  if (csv.size() >= 2 && csv.substr(csv.size() - 2) == "\r\n") csv.remove_suffix(2);
  return csv;
}

// The catch adds the CR LF hint only when the text has line feeds and not one CR LF; with at least
// one CR LF the first error goes on unchanged.
template <class Row>
std::vector<Row> FillList(std::string_view csv) {
  const std::string_view text = Prepared(csv);
  try {
    return ReadGoogleSheet::FillRecords<Row>(ReadGoogleSheet::RowsOf(ReadGoogleSheet::SplitCsvGrid(text)));
  } catch (const SheetError& e) {
    // Lines of CR-less text all run together into one.
    if (text.find("\r\n") == std::string_view::npos && text.find('\n') != std::string_view::npos)
      throw SheetError(std::string(e.what()) + " (its lines must end in CR LF)");
    throw;
  }
}

// Here row counts from 0 and is reported from 1. The text a "b", c comes out as "a ""b"", c",
// while text without a comma, quote or line feed, empty text included, is returned as it is.
std::string Field(std::string text, std::size_t row, std::string_view column) {
  if (text.find('\r') != std::string::npos)
    throw SheetError("record " + std::to_string(row + 1) + ", " + std::string(column) +
                     ": a carriage return cannot travel through a sheet");
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Header, comment row and records all walk the same column list, so their fields agree in number
// and order. An empty list still gives the first two lines.
template <class Row>
std::string ListCsv(const std::vector<Row>& rows) {
  const auto columns = SheetColumnsOf<Row>();
  std::string csv;
  const auto line = [&csv, &columns](auto cell) {
    // The break goes before a line instead of after it, which leaves none at the end of the text.
    if (!csv.empty()) csv += "\r\n";
    for (std::size_t j = 0; j < columns.size(); ++j) {
      if (j > 0) csv += ',';
      csv += cell(columns[j]);
    }
  };
  line([](const SheetColumn<Row>& column) { return std::string(column.name); });
  line([](const SheetColumn<Row>& column) { return Field(column.kind(), 0, column.name); });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    line([&rows, i](const SheetColumn<Row>& column) {
      std::string text;
      // One value that cannot be written stops the whole export, so no partial text is returned.
      if (!column.format(rows[i], text))
        throw SheetError("record " + std::to_string(i + 1) + ", " + column.name + ": the value has no name");
      return Field(std::move(text), i, column.name);
    });
  }
  return csv;
}

// A table with one sheet, filling dataArray.
template <class T>
SheetTable ListTable(std::string_view name) {
  using Row = typename decltype(T::dataArray)::value_type;
  SheetTable table;
  table.name = name;
  table.resourcePath = T::kResourcePath;
  table.lists = {"dataArray"};
  table.sheetInAsset = true;
  // The lambdas must stay without captures, or they no longer convert to the plain function
  // pointers of SheetTable; T and Row reach them through the template instead.
  table.fill = [](std::string_view assetText, std::span<const std::string_view> csv) {
    if (csv.size() != 1) throw SheetError("the table fills from one sheet");
    T asset = ReadAsset<T>(assetText);
    asset.dataArray = FillList<Row>(csv[0]);
    return SheetFill{sheet_tables::AssetText(asset), asset.dataArray.size()};
  };
  table.toCsv = [](std::string_view assetText, std::size_t) { return ListCsv(ReadAsset<T>(assetText).dataArray); };
  table.sheetOf = [](std::string_view assetText) {
    T asset = ReadAsset<T>(assetText);
    return std::make_pair(asset.DocId, asset.SheetId);
  };
  return table;
}

// Both lists share one row type, so the order of the csv texts alone decides which is which: 0 is
// Items, 1 is ItemsOvers. sheetInAsset keeps its default false, and sheetOf returns a pair of
// empty strings.
SheetTable BlockTable() {
  SheetTable table;
  table.name = "BlockConfigInfo";
  table.resourcePath = BlockConfigInfo::kResourcePath;
  table.lists = {"Items", "ItemsOvers"};
  table.fill = [](std::string_view assetText, std::span<const std::string_view> csv) {
    if (csv.size() != 2) throw SheetError("the table fills from two sheets, Items and ItemsOvers");
    BlockConfigInfo asset = ReadAsset<BlockConfigInfo>(assetText);
    // Puts the list's name before the reason, since with two sheets the record number alone would
    // not tell which one failed.
    const auto list = [&csv](std::size_t k, const char* listName) {
      try {
        return FillList<BlockConfigInfoItem>(csv[k]);
      } catch (const SheetError& e) {
        throw SheetError(std::string(listName) + ": " + e.what());
      }
    };
    auto items = list(0, "Items");
    auto overs = list(1, "ItemsOvers");
    // Counted before the moves below, after which the two vectors can no longer be relied on for
    // their sizes.
    const std::size_t rows = items.size() + overs.size();
    asset.TakeSheetRows(std::move(items), std::move(overs));
    return SheetFill{sheet_tables::AssetText(asset), rows};
  };
  table.toCsv = [](std::string_view assetText, std::size_t list) {
    const BlockConfigInfo asset = ReadAsset<BlockConfigInfo>(assetText);
    return ListCsv(list == 0 ? asset.Items : asset.ItemsOvers);
  };
  table.sheetOf = [](std::string_view) { return std::pair<std::string, std::string>(); };
  return table;
}

}  // namespace

namespace sheet_tables {

// Built on the first call and not changed afterwards, so the span, and the pointers Find returns
// into it, hold for the rest of the run.
std::span<const SheetTable> All() {
  static const std::vector<SheetTable> tables = {
      ListTable<StartBoosterInfo>("StartBoosterInfo"), ListTable<TutorialInfo>("TutorialInfo"),
      ListTable<PopupContent>("PopupContent"), ListTable<LevelRef>("LevelRef"), BlockTable()};
  return tables;
}

const SheetTable* Find(std::string_view name) {
  for (const SheetTable& table : All())
    if (table.name == name) return &table;
  return nullptr;
}

// Serialises each table anew on every call. BgConfigInfor and TargetData are shipped too, though
// All has no sheet table for them.
std::vector<std::pair<std::string, std::string>> Shipped() {
  return {
      {"BlockConfigInfo.json", AssetText(BuildDefaultBlockConfigInfo())},
      {"BgConfigInfor.json", AssetText(BuildDefaultBgConfigInfor())},
      {"StartBoosterInfo.json", AssetText(BuildDefaultStartBoosterInfo())},
      {"TargetData.json", AssetText(BuildDefaultTargetData())},
      {"TutorialInfo.json", AssetText(BuildDefaultTutorialInfo())},
      {"PopupContent.json", AssetText(BuildDefaultPopupContent())},
      {"LevelRef.json", AssetText(BuildDefaultLevelRef())},
  };
}

std::optional<std::string> FillFromCsv(std::string_view name, std::string_view csv, std::string& error) noexcept {
  try {
    const SheetTable* table = Find(name);
    if (table == nullptr) {
      error = "no sheet table " + std::string(name);
      return std::nullopt;
    }
    // One copy of the view per list satisfies the count check in fill: BlockConfigInfo gets two,
    // the other tables one.
    const std::vector<std::string_view> texts(table->lists.size(), csv);
    return table->fill("{}", texts).assetText;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace sheet_tables
