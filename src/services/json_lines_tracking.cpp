/*
 * Appends each event to a log file in the data folder, opening and closing the file per line. Init
 * resolves both paths and must come first, as Append drops lines while path_ is empty. TrackEvent
 * builds the JSON line and Append rotates, writes and reports failure, with warned_ shared by all
 * its failure paths.
 */
#include "services/json_lines_tracking.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "progress/wall_clock.h"

void JsonLinesTracking::Init() {
  const auto path = engine::DataFolder::FilePath(kFileName);
  const auto older = engine::DataFolder::FilePath(kOlderFileName);
  path_ = path.value_or("");
  olderPath_ = older.value_or("");
}

void JsonLinesTracking::TrackEvent(std::string_view eventName) { TrackEvent(eventName, {}); }

void JsonLinesTracking::TrackEvent(std::string_view eventName, std::span<const TrackingParam> parameters) {
  nlohmann::ordered_json line;
  line["time"] = WallClock::Iso8601(WallClock::Current().NowUnixSeconds());
  line["name"] = eventName;
  line["params"] = ToJson(parameters);
  Append(line.dump() + "\n");
}

void JsonLinesTracking::Append(const std::string& line) {
  if (path_.empty()) return;
  std::error_code ec;
  // With 1,048,500 bytes on disk, a 100-byte line makes 1,048,600, above 1,048,576, so the file is
  // moved first. A missing file sets ec and skips the move.
  if (std::filesystem::file_size(path_, ec) + line.size() > kMaxBytes && !ec)
    std::filesystem::rename(path_, olderPath_, ec);
  std::string error;
  if (!engine::DataFolder::Create(&error)) {
    if (!std::exchange(warned_, true)) engine::Log::Warning("analytics are not kept: ", error);
    return;
  }
  std::FILE* file = std::fopen(path_.c_str(), "ae");
  const bool written = file != nullptr && std::fwrite(line.data(), 1, line.size(), file) == line.size();
  // Saved before fclose, which may overwrite errno.
  const int why = errno;
  // Buffered bytes may reach the disk only at fclose, so its failure counts as a failed write too.
  if (file != nullptr && std::fclose(file) != 0 && written) {
    if (!std::exchange(warned_, true)) engine::Log::Warning("analytics are not kept: ", path_, ": ", std::strerror(errno));
    return;
  }
  if (!written && !std::exchange(warned_, true))
    engine::Log::Warning("analytics are not kept: ", path_, ": ", std::strerror(why));
}
