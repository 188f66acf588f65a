/*
 * Follows a table's rows from CSV text to its JSON asset and back: export, download, splitting,
 * parsing and the final write. The fixture tests import into a temporary copy of the shipped
 * tables, so the real assets are only read. A canned downloader replaces the network and records
 * the addresses it was asked for, while the last two tests run the curl downloader against a local
 * server. An import is judged by its status (0 done, 1 failed, 2 a request that does not fit the
 * table), by its one-line message and by the bytes of the asset afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "config_tables/bg_config_infor.h"
#include "config_tables/block_config_info.h"
#include "config_tables/curl_sheet_downloader.h"
#include "config_tables/database.h"
#include "config_tables/level_ref.h"
#include "config_tables/popup_content.h"
#include "config_tables/sheet_import.h"
#include "config_tables/sheet_tables.h"
#include "config_tables/start_booster_info.h"
#include "config_tables/target_data.h"
#include "config_tables/tutorial_info.h"
#include "engine/resources.h"
#include "local_http_server.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR LF as it is, so comparisons are byte for byte. A file that cannot be opened
// reads as an empty string, not as an error.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& text) {
  // Truncation drops the former content, and binary mode keeps the line ends of the CSV texts
  // exactly as the tests spell them.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

fs::path ShippedDir() { return fs::path(engine::Resources::Root()) / "Data"; }

// A folder holding a copy of the shipped tables, removed afterwards.
class SheetImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "sheet-import-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place, so it needs the string's own
    // mutable buffer. Only after it succeeds does dir_ take the name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The import reads the present asset before it replaces the rows, so each test needs real
    // files in place, not an empty folder.
    for (const auto& [file, text] : sheet_tables::Shipped()) fs::copy_file(ShippedDir() / file, dir_ / file);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Directory iteration has no fixed order; sorting lets two listings be compared as vectors to
  // find a file that was added or lost.
  std::vector<std::string> FilesInDir() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

// Gives the same answer to each Get, so a table with two lists receives the same body for both.
// The recorded addresses show how many downloads were made and in which order.
class CannedDownloader : public SheetDownloader {
 public:
  explicit CannedDownloader(SheetAnswer answer) : answer_(std::move(answer)) {}
  SheetAnswer Get(const std::string& address) override {
    addresses.push_back(address);
    return answer_;
  }
  std::vector<std::string> addresses;

 private:
  SheetAnswer answer_;
};

// A finished download with status 200 and no error text. The type can be changed to test how the
// import tells a sheet from a page.
SheetAnswer Csv(std::string body, std::string type = "text/csv") { return {true, 200, std::move(type), std::move(body), {}}; }

// Compares whole files, so a hand edit of an asset fails here just as a changed builder does when
// its assets were not written again.
TEST(ShippedSheetTables, AssetsAreWhatTheBuildersWrite) {
  // Edit the builders and rewrite with `meadow-sim tables --out assets/Data`.
  for (const auto& [file, text] : sheet_tables::Shipped())
    EXPECT_EQ(ReadAll(ShippedDir() / file), text) << file << " differs from its builder";
}

TEST(ShippedSheetTables, TheGameReachesEveryTableThroughTheRegistry) {
  const Database& database = Database::Default();
  ASSERT_NE(database.GetData<StartBoosterInfo>(), nullptr);
  EXPECT_EQ(database.GetData<StartBoosterInfo>()->dataArray.size(), 8u);
  ASSERT_NE(database.GetData<TutorialInfo>(), nullptr);
  ASSERT_NE(database.GetData<PopupContent>(), nullptr);
  EXPECT_EQ(database.GetData<PopupContent>()->dataArray.size(), 15u) << "a character every 20 of 300 levels";
  ASSERT_NE(database.GetData<LevelRef>(), nullptr);
  EXPECT_NE(database.GetData<BlockConfigInfo>(), nullptr);
  EXPECT_NE(database.GetData<TargetData>(), nullptr);
  EXPECT_NE(database.GetData<BgConfigInfor>(), nullptr);

  // Every step of the overlay has its text; the menu chain ends.
  const TutorialInfo& tutorial = *database.GetData<TutorialInfo>();
  // Walking the enum's own member list means a new state is checked as soon as it is added. None
  // is left out because it marks the end of the chain and needs no row.
  for (const auto& [name, state] : SheetEnum<TutorialState>::Members()) {
    if (state == TutorialState::None) continue;
    EXPECT_NE(tutorial.Find(state), nullptr) << name;
  }
  // Follows NextState from Welcome. The limit of 30 turns a chain that loops back on itself into a
  // failed check instead of an endless test. Find is dereferenced directly, which relies on the
  // row for each state that the loop above looks for.
  int steps = 0;
  for (TutorialState s = TutorialState::Welcome; s != TutorialState::None && steps < 30; ++steps)
    s = tutorial.Find(s)->NextState;
  EXPECT_LT(steps, 30) << "the menu chain reaches None";
}

// Round trip: each list of a table is exported to CSV, imported again, and must give the shipped
// bytes. It covers quoting, number formats and enum names with real data, so a column that export
// and import treat differently shows up here.
TEST_F(SheetImportTest, EveryShippedTableComesBackUnchangedThroughItsSheet) {
  for (const SheetTable& table : sheet_tables::All()) {
    // The fields are the table name, CSV files, document key, sheet ids, host and asset folder.
    // Key and ids stay empty because the rows come from files.
    SheetImportRequest request{std::string(table.name), {}, {}, {}, ReadGoogleSheet::kDefaultHost, dir_.string()};
    for (const std::string_view list : table.lists) {
      std::string csv;
      std::string line;
      ASSERT_EQ(sheet_import::Export(request.table, std::string(list), ShippedDir().string(), csv, line), 0) << line;
      // One file for each list, named table, list, csv, as in BlockConfigInfo.ItemsOvers.csv. They
      // are pushed in the order of table.lists, and the import pairs files with lists by position.
      const fs::path file = dir_ / (request.table + "." + std::string(list) + ".csv");
      WriteAll(file, csv);
      request.csvFiles.push_back(file.string());
    }
    // Something to overwrite, so an import that wrote nothing fails.
    WriteAll(dir_ / (request.table + ".json"), "{}");
    // An import from files must not download; the empty address list checked below proves that it
    // did not.
    CannedDownloader unused(SheetAnswer{});
    std::string line;
    ASSERT_EQ(sheet_import::Import(request, unused, line), 0) << line;
    EXPECT_EQ(ReadAll(dir_ / (request.table + ".json")), ReadAll(ShippedDir() / (request.table + ".json")))
        << table.name;
    EXPECT_TRUE(unused.addresses.empty());
  }
}

// The cases go through the stages of an import in order: transport, HTTP status, kind of content,
// splitting, then cell values. A failure at any of them must leave both the asset and the folder's
// file list untouched.
TEST_F(SheetImportTest, AFailedImportLeavesTheAssetAsItWas) {
  const std::string header = "Name,Type,Description,Rotation,Cost1,Cost2\r\n-,-,-,-,-,-\r\n";
  // A web page is recognised by its content type or, when it is sent as plain text, by its body
  // even after leading blanks. The case with bare line feeds has no CR LF, so its three visible
  // lines count as one header line without data. "15O" ends in a letter: a cell must be an integer
  // as a whole, and its leading 15 is not accepted.
  const struct {
    SheetAnswer answer;
    std::string says;
  } cases[] = {
      {{false, 0, "", "", "Could not resolve host"}, "the download failed: Could not resolve host"},
      {{true, 404, "text/html", "<html>gone</html>", ""}, "the service answered 404"},
      {Csv("<!DOCTYPE html><html><body>Sign in</body></html>", "text/html; charset=utf-8"), "a web page"},
      {Csv("  <html><body>Sign in</body></html>", "text/plain"), "a web page"},
      {Csv(header), "the sheet has no data row"},
      {Csv("Name,Cost1\nRocket,150\nBomb,200"), "no data row (its lines must end in CR LF)"},
      {Csv(header + "Rocket,BEGIN_ROCKET,,45,150,450\r\nBomb,BOMB,,0,180,540"),
       "row 4, column B (Type): \"BOMB\" is not a BOOSTER_TYPE name"},
      {Csv(header + "Rocket,BEGIN_ROCKET,,45,15O,450"), "row 3, column E (Cost1): \"15O\" is not an integer"},
  };
  // Taken once before the loop, so each case is held to the state the fixture set up and not to
  // what an earlier case left.
  const std::string before = ReadAll(dir_ / "StartBoosterInfo.json");
  const auto files = FilesInDir();
  for (const auto& c : cases) {
    CannedDownloader downloader(c.answer);
    SheetImportRequest request{"StartBoosterInfo", {}, "DOC", {"7"}, ReadGoogleSheet::kDefaultHost, dir_.string()};
    std::string line;
    EXPECT_EQ(sheet_import::Import(request, downloader, line), 1) << c.says;
    EXPECT_NE(line.find(c.says), std::string::npos) << line;
    EXPECT_NE(line.find("StartBoosterInfo.json unchanged"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one line: " << line;
    EXPECT_EQ(ReadAll(dir_ / "StartBoosterInfo.json"), before) << c.says;
    EXPECT_EQ(FilesInDir(), files) << "no temporary file left behind";
  }
}

// The request gives neither key nor sheet id, so both must come from the DocId and SheetId stored
// in the asset. The asset therefore has to be written with them before the import runs.
TEST_F(SheetImportTest, TheDownloadAsksTheExportAddressOfTheTablesOwnSheet) {
  StartBoosterInfo table = *engine::JsonRecord::FromJson<StartBoosterInfo>(ReadAll(dir_ / "StartBoosterInfo.json"));
  table.DocId = "1AbC-d_EfGhIjKlMnOpQrStUvWxYz0123456789abcd";
  table.SheetId = "1042";
  table.IsEditing = true;
  WriteAll(dir_ / "StartBoosterInfo.json", sheet_tables::AssetText(table));

  // The columns are in another order than the record's fields and some are absent, so cells must
  // be matched by header name. After the header and the skipped line come a rocket row, a blank
  // line and a bomb row, which makes three rows; the blank one gets default values, hence Type
  // NONE.
  CannedDownloader downloader(
      Csv("Type,Cost1,Name\r\n,,\r\nBEGIN_ROCKET,75,\"Rocket, small\"\r\n\r\nBEGIN_BOMB_BREAKER,90,Bomb\r\n"));
  SheetImportRequest request{"StartBoosterInfo", {}, {}, {}, ReadGoogleSheet::kDefaultHost, dir_.string()};
  std::string line;
  ASSERT_EQ(sheet_import::Import(request, downloader, line), 0) << line;
  EXPECT_EQ(line, "StartBoosterInfo: 3 rows into " + (dir_ / "StartBoosterInfo.json").string());
  ASSERT_EQ(downloader.addresses.size(), 1u);
  // The key goes into key= and the sheet number into gid=; id=KEY is literal text that stays the
  // same for each document.
  EXPECT_EQ(downloader.addresses[0],
            "https://docs.google.com/spreadsheet/ccc?key=1AbC-d_EfGhIjKlMnOpQrStUvWxYz0123456789abcd"
            "&usp=sharing&output=csv&id=KEY&gid=1042");

  const auto after = engine::JsonRecord::FromJson<StartBoosterInfo>(ReadAll(dir_ / "StartBoosterInfo.json"));
  ASSERT_TRUE(after);
  EXPECT_EQ(after->DocId, table.DocId) << "only the rows change";
  EXPECT_TRUE(after->IsEditing);
  ASSERT_EQ(after->dataArray.size(), 3u) << "the final line break adds no row; the blank line does";
  EXPECT_EQ(after->dataArray[0].Name, "Rocket, small");
  EXPECT_EQ(after->dataArray[0].Cost1, 75);
  EXPECT_EQ(after->dataArray[0].Description, "") << "a column the sheet lacks takes the default";
  EXPECT_EQ(after->dataArray[1].Type, BOOSTER_TYPE::NONE);
  EXPECT_EQ(after->dataArray[2].Type, BOOSTER_TYPE::BEGIN_BOMB_BREAKER);
}

TEST_F(SheetImportTest, RequestsThatNameNoSheetOrAnUnsafeOneAreRefused) {
  CannedDownloader downloader(Csv(""));
  const std::string dir = dir_.string();
  // Status 2 stands for options that do not fit the table, such as an unknown name, files together
  // with a document key, or one sheet for BlockConfigInfo, which has two lists. Status 1 stands
  // for values that fail when used: a key, id or host of the wrong form, or an asset that cannot
  // be read. A key like "DOC&gid=0" would add a second gid to the address, so it is refused.
  const struct {
    SheetImportRequest request;
    int status;
    std::string says;
  } cases[] = {
      {{"Shop", {"a.csv"}, {}, {}, "docs.google.com", dir}, 2, "no sheet table 'Shop'"},
      {{"TutorialInfo", {}, {}, {}, "docs.google.com", dir}, 2, "names no sheet of its own"},
      {{"BlockConfigInfo", {}, "DOC", {"1"}, "docs.google.com", dir}, 2, "takes 2 --sheet"},
      {{"BlockConfigInfo", {"a.csv"}, {}, {}, "docs.google.com", dir}, 2, "takes 2 --csv"},
      {{"LevelRef", {"a.csv"}, "DOC", {"1"}, "docs.google.com", dir}, 2, "not both"},
      {{"LevelRef", {}, "DOC&gid=0", {"1"}, "docs.google.com", dir}, 1, "the document key is not one"},
      {{"LevelRef", {}, "DOC", {"1#x"}, "docs.google.com", dir}, 1, "the sheet id is not a number"},
      {{"LevelRef", {}, "DOC", {"1"}, "http://sheets.example", dir}, 1, "plain http only to this machine"},
      {{"LevelRef", {}, "DOC", {"1"}, "evil.example/x?", dir}, 1, "not a host name"},
      {{"LevelRef", {}, "DOC", {"1"}, "docs.google.com", dir + "/missing"}, 1, "LevelRef.json: cannot read"},
  };
  for (const auto& c : cases) {
    std::string line;
    EXPECT_EQ(sheet_import::Import(c.request, downloader, line), c.status) << c.says;
    EXPECT_NE(line.find(c.says), std::string::npos) << line;
  }
  // The cases share one downloader, so this single check shows that all of them were refused
  // before any download.
  EXPECT_TRUE(downloader.addresses.empty());
}

TEST_F(SheetImportTest, ItemTableFillsBothListsAndNamesItemsByType) {
  const fs::path items = dir_ / "items.csv";
  const fs::path overs = dir_ / "overs.csv";
  // The Name cells differ from the types on purpose, to show that ItemType wins. Booleans are read
  // in either spelling, False or TRUE, and the last row counts without a closing CR LF.
  WriteAll(items, "Id,ItemType,Name,PrefabName,isMovable\r\n,,,,\r\n0,NONE,anything,,False\r\n3,BLUEBOX,x,BlueBox,TRUE");
  WriteAll(overs, "Id,Name,PrefabName\r\n,,\r\n1,Waffle,Waffle");
  CannedDownloader unused(SheetAnswer{});
  SheetImportRequest request{"BlockConfigInfo", {items.string(), overs.string()}, {}, {}, "docs.google.com",
                             dir_.string()};
  std::string line;
  ASSERT_EQ(sheet_import::Import(request, unused, line), 0) << line;
  const auto table = engine::JsonRecord::FromJson<BlockConfigInfo>(ReadAll(dir_ / "BlockConfigInfo.json"));
  ASSERT_TRUE(table);
  ASSERT_EQ(table->Items.size(), 2u);
  EXPECT_EQ(table->Items[0].Name, "NONE");
  EXPECT_EQ(table->Items[1].Name, "BLUEBOX") << "an item row is named after its type";
  EXPECT_TRUE(table->Items[1].isMovable);
  ASSERT_EQ(table->ItemsOvers.size(), 1u);
  EXPECT_EQ(table->ItemsOvers[0].Name, "Waffle") << "over-layer rows keep their sheet's name";

  // A bad cell in the second sheet names the list it is in.
  WriteAll(overs, "Id,Name\r\n,\r\none,Waffle");
  // Taken after the good import, so it holds the new rows. The failing second list must not
  // disturb them, although the first file is still valid.
  const std::string before = ReadAll(dir_ / "BlockConfigInfo.json");
  EXPECT_EQ(sheet_import::Import(request, unused, line), 1);
  EXPECT_NE(line.find("ItemsOvers: row 3, column A (Id): \"one\" is not an integer"), std::string::npos) << line;
  EXPECT_EQ(ReadAll(dir_ / "BlockConfigInfo.json"), before);
}

// Rows are matched by index. State, Content, ArrowScale and IsNextStep are copied while NextState
// keeps its old value, and surplus rows in the text are ignored.
TEST(SheetTableUpdate, UpdateDataCopiesItsFieldsOverTheRowsThereAre) {
  TutorialInfo table;
  table.dataArray = {{TutorialState::Welcome, TutorialState::Coins, "old", 1, false}};
  TutorialInfo parsed;
  parsed.dataArray = {{TutorialState::Live, TutorialState::None, "new", -1, true},
                      {TutorialState::Coins, TutorialState::None, "extra", 1, false}};
  ASSERT_TRUE(table.UpdateData(parsed.GetJson()));
  ASSERT_EQ(table.dataArray.size(), 1u) << "rows are neither added nor removed";
  EXPECT_EQ(table.dataArray[0].State, TutorialState::Live);
  EXPECT_EQ(table.dataArray[0].Content, "new");
  EXPECT_EQ(table.dataArray[0].ArrowScale, -1);
  EXPECT_TRUE(table.dataArray[0].IsNextStep);
  EXPECT_EQ(table.dataArray[0].NextState, TutorialState::Coins) << "the chain is not copied";

  std::string error;
  // With three rows in the table and two in the text the update is refused. The text may have more
  // rows than the table, as in the first call, but not fewer.
  table.dataArray.resize(3);
  EXPECT_FALSE(table.UpdateData(parsed.GetJson(), &error));
  EXPECT_EQ(error, "the text has 2 rows, the table 3");
  EXPECT_FALSE(table.UpdateData("not json", &error));
}

// The same table object is loaded twice: first with a sign-in page, which must leave its row in
// place, then with a real sheet, whose two rows replace that row.
TEST(SheetTableLoad, ASheetReplacesTheRowsOnlyWhenItFills) {
  PopupContent table;
  table.DocId = "DOC";
  table.SheetId = "9";
  table.dataArray = {{"Pip", "kept"}};
  CannedDownloader page(Csv("<html>Sign in</html>", "text/html"));
  std::string error;
  EXPECT_FALSE(table.LoadDataFromGoogleSheet(ReadGoogleSheet(page), &error));
  EXPECT_NE(error.find("web page"), std::string::npos) << error;
  ASSERT_EQ(table.dataArray.size(), 1u);
  EXPECT_EQ(table.dataArray[0].Content, "kept");

  CannedDownloader sheet(Csv("CharacterName,Content\r\nwho,what\r\nClover,Hop!\r\nMoss,\"Ribbit, ribbit\""));
  // The origin can be given to the reader. Plain http passes here because the host is this
  // machine, and the canned answer means nothing listens on that port or needs to.
  ASSERT_TRUE(table.LoadDataFromGoogleSheet(ReadGoogleSheet(sheet, "http://127.0.0.1:9"), &error)) << error;
  EXPECT_EQ(sheet.addresses.at(0), "http://127.0.0.1:9/spreadsheet/ccc?key=DOC&usp=sharing&output=csv&id=KEY&gid=9");
  ASSERT_EQ(table.dataArray.size(), 2u);
  EXPECT_EQ(table.dataArray[1].Content, "Ribbit, ribbit");

  BlockConfigInfo blocks;
  // Both lists get this one body. It has no Name column, so the item row takes its name from
  // REDBOX while the over-layer row ends with an empty one. The ids "1" and "2" go to the lists in
  // order, which the second address confirms.
  CannedDownloader both(Csv("Id,ItemType\r\n,\r\n7,REDBOX"));
  ASSERT_TRUE(blocks.LoadDataFromGoogleSheet(ReadGoogleSheet(both), "DOC", "1", "2", &error)) << error;
  ASSERT_EQ(both.addresses.size(), 2u);
  EXPECT_NE(both.addresses[1].find("&gid=2"), std::string::npos);
  EXPECT_EQ(blocks.Items.at(0).Name, "REDBOX");
  EXPECT_EQ(blocks.ItemsOvers.at(0).Name, "") << "only item rows are named by type";
}

TEST(BorderTable, ConvertResetsEveryPlacementAndKeepsTheRest) {
  BgConfigInfor table;
  // Each vector starts at something other than its reset value, so a field that Convert skipped
  // would be noticed. Positions and the rotation go to zero, both scales to one.
  table.Items = {{"top_left", {1, 2, 3}, {2, 2, 2}, true, {4, 5, 6}, {0.5f, 0.5f, 1}, {0, 0, 90}, "corner"}};
  table.Convert();
  const BgConfigInforItem& row = table.Items[0];
  EXPECT_EQ(row.Position, engine::Vec3());
  EXPECT_EQ(row.Scale, engine::Vec3::one());
  EXPECT_EQ(row.SpritePosition, engine::Vec3());
  EXPECT_EQ(row.SpriteScale, engine::Vec3::one());
  EXPECT_EQ(row.SpriteRotate, engine::Vec3());
  EXPECT_EQ(row.Name, "top_left");
  EXPECT_TRUE(row.HasSprite);
  EXPECT_EQ(row.Bg, "corner");
}

TEST(SheetTableFuzzEntry, AnyTextGivesATableOrOneLine) {
  // Empty text, blank lines only, a lone quote, an open quote in the data, an unknown enum name
  // and a valid boolean. Each is given to each table, so most do not match its columns; the result
  // must be a table or a non-empty message without a line feed.
  const std::string texts[] = {"", "\r\n\r\n", "\"", "Name\r\n\r\n\"", "State\r\n-\r\nNope", "Done\r\n-\r\nTRUE"};
  for (const SheetTable& table : sheet_tables::All()) {
    for (const std::string& text : texts) {
      std::string error;
      const auto filled = sheet_tables::FillFromCsv(table.name, text, error);
      EXPECT_TRUE(filled.has_value() || (!error.empty() && error.find('\n') == std::string::npos))
          << table.name << ": " << error;
    }
  }
  // These two fixed outcomes keep the loop meaningful: a function that refused all input, or
  // accepted any table name, would fail here.
  std::string error;
  EXPECT_FALSE(sheet_tables::FillFromCsv("Nope", "", error));
  EXPECT_TRUE(sheet_tables::FillFromCsv("LevelRef", "Done\r\n-\r\nTRUE", error)) << error;
}

TEST_F(SheetImportTest, CurlDownloadsFromALocalServer) {
  const std::string csv = "Level,Done\r\n-,-\r\n7,True";
  // The answers are used up in order, one for each request, so the calls below must stay in this
  // sequence: a good sheet, then the import that meets the 500, then the oversized body.
  LocalHttpServer server({LocalHttpServer::Answer("200 OK", "text/csv", csv),
                          LocalHttpServer::Answer("500 Internal Server Error", "text/plain", "oops"),
                          LocalHttpServer::Answer("200 OK", "text/csv", std::string(5000, 'x'))});
  ASSERT_NE(server.Port(), 0);
  // The first argument is the size limit in bytes. The third answer has 5000, which is over 4096
  // and must fail even though its status is 200.
  CurlSheetDownloader downloader(4096, 5, 10);
  const std::string address = ReadGoogleSheet::ExportAddress(server.Origin(), "DOC", "3");

  const SheetAnswer ok = downloader.Get(address);
  ASSERT_TRUE(ok.ok) << ok.error;
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.contentType, "text/csv");
  EXPECT_EQ(ok.body, csv);

  SheetImportRequest request{"LevelRef", {}, "DOC", {"3"}, server.Origin(), dir_.string()};
  const std::string before = ReadAll(dir_ / "LevelRef.json");
  std::string line;
  EXPECT_EQ(sheet_import::Import(request, downloader, line), 1);
  EXPECT_NE(line.find("the service answered 500"), std::string::npos) << line;
  EXPECT_EQ(ReadAll(dir_ / "LevelRef.json"), before);

  const SheetAnswer large = downloader.Get(address);
  EXPECT_FALSE(large.ok);
  EXPECT_NE(large.error.find("larger than 4096 bytes"), std::string::npos) << large.error;

  // Three requests for three calls: the failed answer was not asked for again.
  ASSERT_EQ(server.Requests().size(), 3u);
  EXPECT_EQ(server.Requests()[0], "GET /spreadsheet/ccc?key=DOC&usp=sharing&output=csv&id=KEY&gid=3 HTTP/1.1");
}

TEST(SheetDownload, AServerThatIsNotThereIsAFailedDownload) {
  int port = 0;
  {
    // The server only lends a port number. It is destroyed at the end of this block, before the
    // download starts, so nothing of ours is listening there any more.
    const LocalHttpServer gone({});
    port = gone.Port();
  }
  CurlSheetDownloader downloader(4096, 5, 10);
  const SheetAnswer answer =
      downloader.Get(ReadGoogleSheet::ExportAddress("http://127.0.0.1:" + std::to_string(port), "DOC", "1"));
  EXPECT_FALSE(answer.ok);
  EXPECT_FALSE(answer.error.empty());
}

}  // namespace
