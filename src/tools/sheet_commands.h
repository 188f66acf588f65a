// The runner's table commands:
//   import-sheet --table NAME (--csv FILE | --doc KEY --sheet ID [--host HOST]) [--out DIR]
//       fill the table from its sheet's CSV (a file, or the spreadsheet
//       service's export) and rewrite its asset NAME.json in DIR (default: the
//       shipped assets/Data). BlockConfigInfo takes two of --csv or --sheet,
//       Items then ItemsOvers. Without --doc/--sheet a table's own DocId and
//       SheetId name its sheet.
//   export-sheet --table NAME [--list LIST] [--from DIR]
//       print the table (its list LIST, default the first) as CSV: header
//       row, comment row, data rows
// Exit status: 0 done, 1 failed with the asset untouched (one line on stderr
// says why), 2 bad usage.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

using SheetCommandOptions = std::map<std::string, std::vector<std::string>>;
using SheetCommandUsage = std::function<int(const std::string& why)>;

int ImportSheetCommand(const SheetCommandOptions& options, const SheetCommandUsage& usage);
int ExportSheetCommand(const SheetCommandOptions& options, const SheetCommandUsage& usage);
