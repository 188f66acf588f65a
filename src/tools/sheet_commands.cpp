/*
 * Checks the options of the two table commands, turns them into a call on sheet_import and prints
 * the outcome. Each command rejects unknown or wrongly repeated options before any work, fills in
 * defaults, and hands the resulting status and message to Report.
 */
#include "sheet_commands.h"

#include <iostream>

#include "config_tables/curl_sheet_downloader.h"
#include "config_tables/database.h"
#include "config_tables/sheet_import.h"
#include "engine/resources.h"

namespace {

std::vector<std::string> All(const SheetCommandOptions& options, const std::string& key) {
  const auto it = options.find(key);
  return it == options.end() ? std::vector<std::string>{} : it->second;
}

// The fallback applies only when the option is absent; one given as an empty string stays empty.
std::string Last(const SheetCommandOptions& options, const std::string& key, const std::string& fallback = "") {
  const auto values = All(options, key);
  return values.empty() ? fallback : values.back();
}

// The shipped tables' folder: the asset root's table folder.
std::string DefaultDataDir() {
  // Trailing slashes are cut below, so root "assets" and path "Data/" give "assets/Data".
  std::string dir = engine::Resources::Root() + "/" + Database::Default().GetDefaultPath();
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

// Failures go to stderr, which keeps stdout free for the CSV. For status 2 the usage callback
// prints, and its result becomes the exit status.
int Report(int status, const std::string& line, const char* command, const SheetCommandUsage& usage) {
  if (status == 2) return usage(line);
  if (status == 0) {
    if (!line.empty()) std::cout << line << "\n";
  } else {
    std::cerr << command << ": " << line << "\n";
  }
  return status;
}

}  // namespace

int ImportSheetCommand(const SheetCommandOptions& options, const SheetCommandUsage& usage) {
  for (const auto& [key, values] : options) {
    // --data-dir is accepted but not used here, because main acts on it before running the
    // command.
    if (key != "--table" && key != "--csv" && key != "--doc" && key != "--sheet" && key != "--host" &&
        key != "--out" && key != "--data-dir")
      return usage("import-sheet does not take " + key);
    // --csv and --sheet may repeat, and All keeps their order, which matters for a table filled
    // from two sheets.
    if (values.size() > 1 && key != "--csv" && key != "--sheet") return usage(key + " given twice");
  }
  SheetImportRequest request;
  request.table = Last(options, "--table");
  if (request.table.empty()) return usage("import-sheet needs --table NAME");
  request.csvFiles = All(options, "--csv");
  request.doc = Last(options, "--doc");
  request.sheets = All(options, "--sheet");
  request.host = Last(options, "--host", ReadGoogleSheet::kDefaultHost);
  request.outDir = Last(options, "--out", DefaultDataDir());
  CurlSheetDownloader downloader;
  std::string line;
  const int status = sheet_import::Import(request, downloader, line);
  return Report(status, line, "import-sheet", usage);
}

int ExportSheetCommand(const SheetCommandOptions& options, const SheetCommandUsage& usage) {
  for (const auto& [key, values] : options) {
    if (key != "--table" && key != "--list" && key != "--from" && key != "--data-dir")
      return usage("export-sheet does not take " + key);
    if (values.size() > 1) return usage(key + " given twice");
  }
  const std::string table = Last(options, "--table");
  if (table.empty()) return usage("export-sheet needs --table NAME");
  std::string csv;
  std::string line;
  const int status = sheet_import::Export(table, Last(options, "--list"), Last(options, "--from", DefaultDataDir()),
                                          csv, line);
  // Printed only on success, so a failed export leaves no partial table on stdout.
  if (status == 0) std::cout << csv;
  return Report(status, line, "export-sheet", usage);
}
