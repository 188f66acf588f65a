#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_tables/read_google_sheet.h"

namespace {

using Fields = std::vector<std::string>;

TEST(SheetSplit, FieldExpressionIsTheFormatsOwn) {
  EXPECT_EQ(ReadGoogleSheet::kFieldPattern.size(), 59u);
  EXPECT_EQ(ReadGoogleSheet::kFieldPattern, R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))re");
}

// Fields of one line after the grid's doubled-quote step.
Fields LineFields(const std::string& line) {
  const CsvGrid grid = ReadGoogleSheet::SplitCsvGrid(line);
  EXPECT_EQ(grid.lines.size(), 1u) << "one line: " << line;
  return grid.lines.empty() ? Fields{} : grid.lines[0];
}

TEST(SheetSplit, LinesSplitIntoFieldsAsTheFormatSays) {
  const struct {
    const char* line;
    Fields fields;
  } cases[] = {
      {R"(a,"b,c","d""e",)", {"a", "b,c", "d\"e"}},  // the final comma adds no field
      {"a,,b", {"a", "", "b"}},
      {",a", {"", "a"}},
      {"a,b,", {"a", "b"}},
      {"", {}},
      {"a\nb", {"a", "", "b"}},         // a lone line feed stays in the line, an empty field before it
      {"\"x\ny\",z", {"x\ny", "z"}},    // and inside quotes it is text
      {"a\rb", {"a", "", "b"}},
      {"\"\"\"hi\"\" she said\"", {"\"hi\" she said"}},
      {"\"\",b", {"\"", "b"}},          // two quotes are no quoted field: an unquoted one of a doubled quote
      {" spaced , out ", {" spaced ", " out "}},
      {"\"open,b", {"\"open", "b"}},    // an unclosed quote is plain text
      {"tr\xC3\xA8s,\xE2\x9C\xBF", {"tr\xC3\xA8s", "\xE2\x9C\xBF"}},
  };
  for (const auto& c : cases) EXPECT_EQ(LineFields(c.line), c.fields) << c.line;
}

TEST(SheetSplit, SplitCsvLineKeepsDoubledQuotesForTheGrid) {
  EXPECT_EQ(ReadGoogleSheet::SplitCsvLine(R"("d""e")"), Fields{"d\"\"e"});
}

TEST(SheetSplit, LinesEndAtCrLfOnlyAndShortLinesLeaveNullCells) {
  const CsvGrid grid = ReadGoogleSheet::SplitCsvGrid("h1,h2,h3\r\nc\r\n\r\nx,y\nz");
  ASSERT_EQ(grid.lines.size(), 4u);
  EXPECT_EQ(grid.width, 4u) << "the last line holds x, y, an empty field before the line feed, z";
  EXPECT_EQ(grid.Columns(), 5u);
  EXPECT_EQ(grid.Rows(), 5u);
  ASSERT_NE(grid.At(0, 1), nullptr);
  EXPECT_EQ(*grid.At(0, 1), "c");
  EXPECT_EQ(grid.At(1, 1), nullptr);
  EXPECT_EQ(grid.At(0, 2), nullptr) << "an empty line has no fields";
  EXPECT_EQ(grid.At(4, 0), nullptr) << "the extra column";
  EXPECT_EQ(grid.At(0, 4), nullptr) << "the extra row";

  const auto rows = ReadGoogleSheet::RowsOf(grid);
  ASSERT_EQ(rows.size(), 4u);
  for (const auto& row : rows) EXPECT_EQ(row.size(), 4u) << "every row is width cells";
  EXPECT_EQ(rows[1], (Fields{"c", "", "", ""}));
}

TEST(SheetSplit, HugeGridsAndTangledLinesAreRefused) {
  // A wide line over many empty lines would make a grid of 10^9 cells.
  std::string wide(100'000, ',');
  wide += "x";
  for (int i = 0; i < 10'000; ++i) wide += "\r\n";
  const CsvGrid grid = ReadGoogleSheet::SplitCsvGrid(wide);
  EXPECT_THROW(ReadGoogleSheet::RowsOf(grid), SheetError);
  EXPECT_THROW(ReadGoogleSheet::SplitCsvGrid(std::string(2'000'000, ',')), SheetError) << "too many fields";
  std::string tall;
  for (int i = 0; i < 70'000; ++i) tall += "\r\n";
  EXPECT_THROW(ReadGoogleSheet::SplitCsvGrid(tall), SheetError) << "too many lines";

  // A quoted field far longer than any cell runs out of the matcher's memory
  // bound instead of the machine's.
  std::string longQuoted = "\"" + std::string(4'000'000, 'a') + "\"";
  try {
    const Fields fields = ReadGoogleSheet::SplitCsvLine(longQuoted);
    ADD_FAILURE() << "split into " << fields.size();
  } catch (const SheetError& e) {
    EXPECT_NE(std::string(e.what()).find("too long"), std::string::npos) << e.what();
  }
}

}  // namespace
