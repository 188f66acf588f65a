/*
 * Checks how the CSV text of a sheet becomes typed records. The text is split into a grid, the
 * grid into rows, and the rows into records whose fields are matched by header name. Row 1 is the
 * header, row 2 holds comments, and data starts at row 3. The failing cases compare the error
 * text, which must lead an editor to the cell at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_tables/level_ref.h"
#include "config_tables/read_google_sheet.h"
#include "config_tables/start_booster_info.h"
#include "config_tables/tutorial_info.h"

namespace {

// A sheet drawn as its CSV lines; lines end in CR LF as the service sends them.
std::string Sheet(const std::vector<std::string>& lines) {
  // The break goes in only once there is text, so a single empty line gives an empty sheet.
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  return text;
}

template <class T>
std::vector<T> Fill(const std::vector<std::string>& lines) {
  return ReadGoogleSheet::FillRecords<T>(ReadGoogleSheet::RowsOf(ReadGoogleSheet::SplitCsvGrid(Sheet(lines))));
}

template <class T>
std::string FillError(const std::vector<std::string>& lines) {
  // Only SheetError is caught. A sheet that fills without error returns "(filled)", which differs
  // from every expected message and so fails the comparison.
  try {
    Fill<T>(lines);
  } catch (const SheetError& e) {
    return e.what();
  }
  return "(filled)";
}

TEST(SheetFill, HeadersNameFieldsCommentsAndUnknownColumnsStayOut) {
  // The comment row would convert without trouble, with 99 and 12.5 in number columns, so only
  // skipping it keeps it out of the records. The Unknown column matches no field and is ignored.
  const auto rows = Fill<StartBoosterInfoItem>({
      "Unknown,Name,Type,\"Cost1\r\",Rotation,Description",
      "ignored,what it is called,BOOSTER_TYPE,99,12.5,\"a comment, with a comma\"",
      "x,Rocket,BEGIN_ROCKET,150,45,\"Starts with a \"\"rocket\"\"\"",
      "y,Hammer,SINGLE_BREAKER,120,-0.25,",
      ",,,,,",
  });
  ASSERT_EQ(rows.size(), 3u) << "three data rows after the header and the comment row";
  EXPECT_EQ(rows[0].Name, "Rocket");
  EXPECT_EQ(rows[0].Type, BOOSTER_TYPE::BEGIN_ROCKET);
  EXPECT_EQ(rows[0].Cost1, 150) << "the header's carriage return is dropped";
  EXPECT_EQ(rows[0].Rotation, 45.0f);
  EXPECT_EQ(rows[0].Description, "Starts with a \"rocket\"");
  EXPECT_EQ(rows[1].Rotation, -0.25f);
  EXPECT_EQ(rows[1].Description, "") << "an empty cell keeps the default";
  EXPECT_EQ(rows[1].Cost2, 0) << "a missing column keeps the default";
  EXPECT_EQ(rows[2].Name, "") << "a blank row is a record of defaults";
  EXPECT_EQ(rows[2].Type, BOOSTER_TYPE::NONE);
}

TEST(SheetFill, EnumerationsByExactNameAndBooleansByWord) {
  // The dashes of the comment row are neither state names nor booleans, so reading that row as
  // data would throw.
  const auto steps = Fill<TutorialInfoItem>({
      "State,NextState,IsNextStep",
      "-,-,-",
      "Level31,Level31Step2,TRUE",
      "None,Welcome,false",
      "Level81,None,True",
  });
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].State, TutorialState::Level31);
  EXPECT_EQ(steps[0].NextState, TutorialState::Level31Step2);
  EXPECT_TRUE(steps[0].IsNextStep);
  EXPECT_EQ(steps[1].State, TutorialState::None);
  EXPECT_FALSE(steps[1].IsNextStep);
  EXPECT_TRUE(steps[2].IsNextStep);
}

TEST(SheetFill, CellsThatDoNotConvertNameTheirRowColumnAndText) {
  // Each cell is placed in the second column of the first data row, hence row 3, column B in the
  // messages. 99999999999 has digits only but does not fit a 32-bit integer. The line break inside
  // the last cell is shown as \n, which keeps the message on one line.
  const struct {
    std::string header, cell, error;
  } cases[] = {
      {"Type", "ROCKET", "row 3, column B (Type): \"ROCKET\" is not a BOOSTER_TYPE name"},
      {"Type", "begin_rocket", "row 3, column B (Type): \"begin_rocket\" is not a BOOSTER_TYPE name"},
      {"Type", "1", "row 3, column B (Type): \"1\" is not a BOOSTER_TYPE name"},
      {"Cost1", "12x", "row 3, column B (Cost1): \"12x\" is not an integer"},
      {"Cost1", " 12", "row 3, column B (Cost1): \" 12\" is not an integer"},
      {"Cost1", "99999999999", "row 3, column B (Cost1): \"99999999999\" is not an integer"},
      {"Cost1", "1.5", "row 3, column B (Cost1): \"1.5\" is not an integer"},
      {"Rotation", "nan", "row 3, column B (Rotation): \"nan\" is not a number"},
      {"Rotation", "\"4\n5\"", "row 3, column B (Rotation): \"4\\n5\" is not a number"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FillError<StartBoosterInfoItem>({"Name," + c.header, "-,-", "ok," + c.cell}), c.error) << c.cell;

  // Upper and lower case do not matter for the words, as TRUE, True and false pass above. A
  // number, a shortened word or a trailing blank is still refused.
  const std::string booleans[] = {"yes", "1", "Tru", "True "};
  for (const auto& text : booleans) {
    const std::string error = FillError<LevelRefItem>({"Level,Done", "-,-", "1," + text});
    EXPECT_NE(error.find("row 3, column B (Done)"), std::string::npos) << error;
    EXPECT_NE(error.find("is not True or False"), std::string::npos) << error;
  }
}

TEST(SheetFill, SheetsThatAreNoTableAreRefused) {
  // Two lines are only the header and the comment row, so nothing is left to fill.
  EXPECT_EQ(FillError<StartBoosterInfoItem>({"Name,Cost1", "comments"}), "the sheet has no data row");
  EXPECT_EQ(FillError<StartBoosterInfoItem>({""}), "the sheet has no data row");
  // This sheet has a data row, so the refusal comes from the header: a table that matches no
  // column would otherwise fill with records of defaults.
  EXPECT_EQ(FillError<StartBoosterInfoItem>({"Colour,Price", "-,-", "red,3"}),
            "the header row names none of the table's columns");
}

}  // namespace
