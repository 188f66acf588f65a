/*
 * Finds JSON assets under a root folder, reads them within a size limit and keeps the results in
 * one process-wide cache. LoadJson fills the JSON map, and the typed functions keep values
 * converted from it, keyed by type and path. Failures are stored as empty entries, so a lookup
 * tells "never tried" from "tried and failed". Pointers handed out point into the cache and last
 * until it is cleared.
 */
#include "engine/resources.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/json_record.h"

namespace engine {
namespace {

struct Cache {
  std::string root;
  // An empty optional marks an asset that failed to load. std::less<> lets a string_view be looked
  // up without building a string.
  std::map<std::string, std::optional<nlohmann::ordered_json>, std::less<>> json;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> typed;
};

Cache& TheCache() {
  // The environment is read once, on first use; an empty variable counts as unset.
  static Cache cache = [] {
    Cache c;
    const char* env = std::getenv("MEADOW_ASSETS");
    c.root = env != nullptr && *env != '\0' ? env : MEADOW_ASSETS_DIR;
    return c;
  }();
  return cache;
}

}  // namespace

const std::string& Resources::Root() { return TheCache().root; }

void Resources::SetRoot(std::string root) {
  TheCache().root = std::move(root);
  // Entries are keyed by relative path, so those from the old root would otherwise answer for the
  // new one. Pointers obtained earlier are invalid after this.
  ClearCache();
}

void Resources::ClearCache() {
  TheCache().json.clear();
  TheCache().typed.clear();
}

std::string Resources::FilePath(std::string_view path) {
  std::string file = Root();
  file += '/';
  file += path;
  file += ".json";
  return file;
}

bool Resources::Exists(std::string_view path) { return std::ifstream(FilePath(path)).good(); }

std::optional<std::string> Resources::ReadFile(const std::string& file, std::string& problem) {
  std::error_code error;
  // Checked before opening, since opening a pipe could block. A missing file passes this test and
  // is reported by the stream check below.
  const auto status = std::filesystem::status(file, error);
  if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    problem = "not a regular file";  // a directory, a device, a pipe: nothing we wrote
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (error || !in) {
    problem = "cannot read the file";
    return std::nullopt;
  }
  std::string text;
  // If the size cannot be had, file_size returns the largest value and the minimum still bounds
  // the reservation.
  text.reserve(std::min<std::uintmax_t>(std::filesystem::file_size(file, error), kMaxFileBytes + 1));
  // The last read usually fails for want of a full chunk but still delivers bytes, hence the
  // gcount test: 100000 bytes arrive as 65536 and then 34464.
  char chunk[1 << 16];
  // In pieces, so a file that grows while it is read still stops at the limit.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
      problem = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB, the limit of a data file";
      return std::nullopt;
    }
  }
  if (in.bad()) {
    problem = "cannot read the file";
    return std::nullopt;
  }
  return text;
}

const nlohmann::ordered_json* Resources::LoadJson(std::string_view path) {
  auto& cache = TheCache().json;
  if (auto it = cache.find(path); it != cache.end()) return it->second ? &*it->second : nullptr;

  std::optional<nlohmann::ordered_json> value;
  const std::string file = FilePath(path);
  std::string problem;
  if (!Exists(path)) {
    Log::Warning("missing asset: ", file);
  } else if (const std::optional<std::string> text = ReadFile(file, problem); !text) {
    Log::Error("bad asset ", file, ": ", problem);
  } else if (!JsonRecord::NestsWithinLimit(*text)) {
    Log::Error("bad asset ", file, ": ", JsonRecord::TooDeepMessage());
  } else {
    try {
      value = nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
      Log::Error("bad asset ", file, ": ", e.what());
    }
  }
  // Stored on failure too, which keeps later calls from reading and logging again. Map nodes do
  // not move, so the returned pointer survives further loads.
  auto [it, inserted] = cache.emplace(std::string(path), std::move(value));
  return it->second ? &*it->second : nullptr;
}

// Null means no attempt was made; a pointer to an empty shared_ptr means the load failed.
const std::shared_ptr<void>* Resources::FindTyped(std::type_index type, std::string_view path) {
  auto& typed = TheCache().typed;
  const auto it = typed.find({type, std::string(path)});
  return it != typed.end() ? &it->second : nullptr;
}

const std::shared_ptr<void>& Resources::StoreTyped(std::type_index type, std::string_view path,
                                                   std::shared_ptr<void> value) {
  return TheCache().typed[{type, std::string(path)}] = std::move(value);
}

}  // namespace engine
