/*
 * Moves one table between its JSON asset and CSV text. Import reads the current asset, gathers one
 * text per list from files or downloads, lets the table's fill build the whole new asset in
 * memory, and only then writes it. A SheetError from any of these steps ends in one catch before
 * the file is replaced. Export goes the other way, from the asset to the CSV of a single list, and
 * writes no file.
 */
#include "config_tables/sheet_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "config_tables/sheet_tables.h"
#include "engine/resources.h"

namespace {

std::string TableNames() {
  std::string names;
  for (const SheetTable& table : sheet_tables::All()) {
    if (!names.empty()) names += ", ";
    names += table.name;
  }
  return names;
}

// On failure, line gets the path and the reason; on success it is left alone.
std::optional<std::string> ReadText(const std::string& path, std::string& line) {
  std::string problem;
  auto text = engine::Resources::ReadFile(path, problem);
  if (!text) line = path + ": " + problem;
  return text;
}

}  // namespace

namespace sheet_import {

int Import(const SheetImportRequest& request, SheetDownloader& downloader, std::string& line) {
  const SheetTable* table = sheet_tables::Find(request.table);
  if (table == nullptr) {
    line = "no sheet table '" + request.table + "' (tables: " + TableNames() + ")";
    return 2;
  }
  const std::size_t lists = table->lists.size();
  const std::string many = lists == 1 ? "one" : std::to_string(lists);
  if (!request.csvFiles.empty() && (!request.doc.empty() || !request.sheets.empty())) {
    line = "give --csv or --doc and --sheet, not both";
    return 2;
  }
  // No files at all passes, as that means a download; otherwise a table with two lists refuses one
  // file or three.
  if (!request.csvFiles.empty() && request.csvFiles.size() != lists) {
    line = request.table + " takes " + many + " --csv (one per list)";
    return 2;
  }
  if (!request.sheets.empty() && request.sheets.size() != lists) {
    line = request.table + " takes " + many + " --sheet (one per list)";
    return 2;
  }
  const std::string path = request.outDir + "/" + std::string(table->name) + ".json";
  const std::string prefix = std::string(table->name) + ": ";
  const std::string untouched = "; " + path + " unchanged";
  // Read before any download: the text may name the sheets and is also what fill starts from, so a
  // missing asset ends the import early.
  const auto current = ReadText(path, line);
  if (!current) return 1;

  std::vector<std::string> texts;
  try {
    if (!request.csvFiles.empty()) {
      for (const std::string& file : request.csvFiles) {
        auto text = ReadText(file, line);
        if (!text) return 1;
        texts.push_back(std::move(*text));
      }
    } else {
      std::string doc = request.doc;
      std::vector<std::string> sheets = request.sheets;
      if (table->sheetInAsset) {
        const auto [assetDoc, assetSheet] = table->sheetOf(*current);
        // The key and the sheet ids fall back separately: with only --doc given, the asset's own
        // sheet id is looked up in that document.
        if (doc.empty()) doc = assetDoc;
        if (sheets.empty() && !assetSheet.empty()) sheets = {assetSheet};
      } else {
        if (doc.empty()) doc = kBlockConfigDocId;
        if (sheets.empty() && *kBlockConfigItemsSheet != '\0') sheets = {kBlockConfigItemsSheet, kBlockConfigOversSheet};
      }
      // Checked again because the ids may now come from defaults, which the earlier count did not
      // cover.
      if (doc.empty() || sheets.size() != lists) {
        line = request.table + " names no sheet of its own: give --csv FILE or --doc KEY and " + many + " --sheet ID";
        return 2;
      }
      const ReadGoogleSheet reader(downloader, request.host);
      // Sheets are fetched in list order, and a failure on a later one throws, dropping the texts
      // already fetched.
      for (const std::string& sheet : sheets) texts.push_back(reader.Download(doc, sheet));
    }
    // The views point into texts, so it must not change until fill returns.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const SheetFill filled = table->fill(*current, views);
    std::string why;
    if (!WriteFileAtomically(path, filled.assetText, why)) {
      line = prefix + why + untouched;
      return 1;
    }
    line = prefix + std::to_string(filled.rows) + " rows into " + path;
    return 0;
  } catch (const SheetError& e) {
    line = prefix + e.what() + untouched;
    return 1;
  }
}

int Export(const std::string& tableName, const std::string& list, const std::string& dir, std::string& csv,
           std::string& line) {
  const SheetTable* table = sheet_tables::Find(tableName);
  if (table == nullptr) {
    line = "no sheet table '" + tableName + "' (tables: " + TableNames() + ")";
    return 2;
  }
  std::size_t index = 0;
  if (!list.empty()) {
    while (index < table->lists.size() && table->lists[index] != list) ++index;
    // Reaching the end means no list matched; stopping here keeps an index past the last list from
    // toCsv.
    if (index == table->lists.size()) {
      line = tableName + " has no list '" + list + "'";
      return 2;
    }
  }
  const std::string path = dir + "/" + std::string(table->name) + ".json";
  const auto current = ReadText(path, line);
  if (!current) return 1;
  try {
    csv = table->toCsv(*current, index);
    return 0;
  } catch (const SheetError& e) {
    line = path + ": " + e.what();
    return 1;
  }
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& why) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The temporary file sits in the same folder because rename cannot cross file systems. For
  // "out/A.json" the pattern is "out/.A.json.XXXXXX"; mkstemp replaces the X's in place, so temp
  // then holds the real name for the rename or removal below.
  std::string temp = folder + "/." + name + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    why = folder + ": cannot write there: " + std::strerror(errno);
    return false;
  }
  // mkstemp makes the file private; the asset keeps the mode it had.
  struct stat old {};
  // A path that does not exist yet gets 0644.
  bool ok = fchmod(fd, stat(path.c_str(), &old) == 0 ? (old.st_mode & 0777) : 0644) == 0;
  // write may take only part of the text: if 4096 of 10000 bytes go out, the next round starts at
  // byte 4096. An interrupted call is repeated, and empty text skips the loop.
  for (std::size_t done = 0; ok && done < text.size();) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    ok = wrote > 0;
    if (ok) done += static_cast<std::size_t>(wrote);
  }
  // The data on disk before the name points at it.
  ok = ok && fsync(fd) == 0;
  // Saved now, since close may overwrite the errno of a failed step above.
  const int failed = errno;
  // close stands first in the condition so the descriptor is released even when ok is already
  // false.
  ok = close(fd) == 0 && ok;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  // The reason is composed before remove, which may change errno itself.
  why = path + ": cannot write the file: " + std::strerror(ok ? errno : failed);
  std::remove(temp.c_str());
  return false;
}

}  // namespace sheet_import
