// Sheets of the designers' spreadsheet as table rows (design time only; the
// game reads the shipped assets).
//
// Splitting (SplitCsvGrid): lines end at every CR LF only (a lone LF or CR
// stays inside its line); each line splits into the fields matched by
// kFieldPattern, one field per match (its group x): an empty field before a
// comma or line break, a quoted field (the text between the quotes), or an
// unquoted run. An empty field at the very end of a line gives no field, and
// an empty line gives none. Doubled quotes in a field become one.
//
// Filling (FillRecords): row 0 names the columns (a CR in a header is
// dropped), row 1 is for comments, every later row is one record, blank rows
// included (all defaults). A column named after a field of the row (exact
// case) fills it; other columns are ignored; an empty cell keeps the default.
// The first cell that does not convert ends the fill with a SheetError naming
// its row and column as the sheet shows them (row 3 is the first data row,
// column A the first) and its text.
//
// Refused with a SheetError, so no table changes: a sheet of fewer than three
// rows (no data row), one whose header names no field of the row, one of
// more than kMaxLines lines or kMaxCells cells (fields, or rows x width), a
// line the expression cannot finish within its limits.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config_tables/sheet_column.h"
#include "config_tables/sheet_downloader.h"
#include "config_tables/sheet_error.h"

// The lines of a sheet, each with its fields; cells past a line's end are null.
struct CsvGrid {
  std::vector<std::vector<std::string>> lines;
  std::size_t width = 0;  // the most fields of any line

  // width + 1 columns and lines + 1 rows, as the splitting rules lay it out.
  std::size_t Columns() const { return width + 1; }
  std::size_t Rows() const { return lines.size() + 1; }
  // Cell (column, row), or null where the line does not reach.
  const std::string* At(std::size_t column, std::size_t row) const {
    return row < lines.size() && column < lines[row].size() ? &lines[row][column] : nullptr;
  }
};

class ReadGoogleSheet {
 public:
  // Exactly as the sheet format defines it: 59 characters, named groups x.
  static constexpr std::string_view kFieldPattern =
      R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))re";
  static constexpr const char* kDefaultHost = "docs.google.com";
  // No table comes near these; a bigger sheet is not one of ours.
  static constexpr std::size_t kMaxCells = std::size_t{1} << 20;
  static constexpr std::size_t kMaxLines = std::size_t{1} << 16;

  using Rows = std::vector<std::vector<std::string>>;

  // host: a host name ("docs.google.com": HTTPS), or an origin with its scheme
  // and port ("http://127.0.0.1:8080"); plain HTTP only to this machine.
  explicit ReadGoogleSheet(SheetDownloader& downloader, std::string host = kDefaultHost);

  // The fields of one line, with doubled quotes as they are in the text.
  static std::vector<std::string> SplitCsvLine(std::string_view line);
  static CsvGrid SplitCsvGrid(std::string_view csvText);
  // Row i: the width cells of line i (empty where the line ends early).
  static Rows RowsOf(const CsvGrid& grid);

  // Whether text is a web page (an error or sign-in page), not CSV.
  static bool LooksLikeWebPage(std::string_view text);

  // The export address of sheet gridId of document id on host. Throws a
  // SheetError for a key or id that is not one (keys are letters, digits, -
  // and _; sheet ids are digits) or a host that is not a host.
  static std::string ExportAddress(std::string_view host, std::string_view id, std::string_view gridId);

  // Downloads the sheet's CSV text. Throws a SheetError when the request
  // fails, the status is not 200, or the answer is a web page, not CSV.
  std::string Download(std::string_view id, std::string_view gridId) const;

  // Downloads and splits the sheet, then calls callBack with its rows. False,
  // with the reason in error and callBack not called, on any failure.
  bool GetTable(std::string_view id, std::string_view gridId, const std::function<void(const Rows&)>& callBack,
                std::string& error) const;

  // Downloads the sheet and fills one new T per data row; calBack gets them
  // only when every cell converted.
  template <class T>
  bool FillData2(std::string_view id, std::string_view gridId,
                 const std::function<void(std::vector<T>)>& calBack, std::string& error) const {
    std::optional<std::vector<T>> records;
    const bool got = GetTable(
        id, gridId,
        [&records](const Rows& rows) {
          records = FillRecords<T>(rows);
        },
        error);
    if (!got) return false;
    calBack(std::move(*records));
    return true;
  }

  // The records of rows (throws a SheetError, see above).
  template <class T>
  static std::vector<T> FillRecords(const Rows& rows);

 private:
  // "row 4, column E (Cost1)" for the cell at (row, column) of the rows.
  static std::string CellPlace(std::size_t row, std::size_t column, std::string_view header);
  // The text for an error line: quoted, control characters escaped, cut short.
  static std::string Quoted(std::string_view text);
  static std::string WithoutCarriageReturns(std::string_view text);

  SheetDownloader& downloader_;
  std::string host_;
};

template <class T>
std::vector<T> ReadGoogleSheet::FillRecords(const Rows& rows) {
  if (rows.size() < 3) throw SheetError("the sheet has no data row");
  const std::span<const SheetColumn<T>> columns = SheetColumnsOf<T>();
  std::vector<const SheetColumn<T>*> fieldOf(rows[0].size(), nullptr);
  bool anyField = false;
  for (std::size_t j = 0; j < rows[0].size(); ++j) {
    const std::string header = WithoutCarriageReturns(rows[0][j]);
    if (header.empty()) continue;
    for (const auto& column : columns) {
      if (header == column.name) {
        fieldOf[j] = &column;
        anyField = true;
      }
    }
  }
  if (!anyField) throw SheetError("the header row names none of the table's columns");
  // GetTable hands rows of one width; FillRecords may be given any.
  std::vector<T> records(rows.size() - 2);
  for (std::size_t i = 2; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < fieldOf.size() && j < rows[i].size(); ++j) {
      if (fieldOf[j] == nullptr || rows[i][j].empty()) continue;
      const std::string text = WithoutCarriageReturns(rows[i][j]);
      if (text.empty()) continue;
      if (!fieldOf[j]->parse(text, records[i - 2]))
        throw SheetError(CellPlace(i, j, fieldOf[j]->name) + ": " + Quoted(rows[i][j]) + " is not " +
                         fieldOf[j]->kind());
    }
  }
  return records;
}
