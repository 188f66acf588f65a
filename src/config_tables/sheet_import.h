// The design-time import and export of sheet tables (the runner's
// import-sheet and export-sheet commands).
//
// Import: the table's lists are filled from CSV files or from the sheets'
// downloads and the table's asset in outDir (NAME.json, which must exist) is
// replaced whole: written to a temporary file beside it and renamed over it,
// so an interrupted import leaves the old file or the new one, never half of
// one. Any failure (a download that fails or brings a web page, a sheet
// without a data row, a cell that does not convert, an asset that does not
// read) leaves the file untouched.
#pragma once

#include <string>
#include <vector>

#include "config_tables/read_google_sheet.h"
#include "config_tables/sheet_downloader.h"

struct SheetImportRequest {
  std::string table;
  std::vector<std::string> csvFiles;  // one per list of the table; empty: download
  std::string doc;                    // "": the asset's DocId (the item table's setting)
  std::vector<std::string> sheets;    // one per list; empty: the asset's SheetId (the item table's settings)
  std::string host = ReadGoogleSheet::kDefaultHost;
  std::string outDir;
};

namespace sheet_import {

// Where the item table's two sheets live: settings of the import, as the
// item table keeps no DocId of its own. Empty until the palette moves into a
// sheet; --doc and --sheet give them meanwhile.
inline constexpr const char* kBlockConfigDocId = "";
inline constexpr const char* kBlockConfigItemsSheet = "";
inline constexpr const char* kBlockConfigOversSheet = "";

// 0: written (line says what), 1: failed, the asset untouched (line says
// why), 2: the request is not one (line says why).
int Import(const SheetImportRequest& request, SheetDownloader& downloader, std::string& line);

// The CSV of list (a name among the table's lists; "" the first) of the
// table's asset in dir. Same statuses as Import.
int Export(const std::string& table, const std::string& list, const std::string& dir, std::string& csv,
           std::string& line);

// Replaces path's contents with text through a temporary file in the same
// folder; false, with the reason in why and path untouched, on failure.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& why);

}  // namespace sheet_import
