#include "engine/resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

struct Cache {
  std::string root;
  std::map<std::string, std::optional<nlohmann::ordered_json>, std::less<>> json;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> typed;
};

Cache& TheCache() {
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

const nlohmann::ordered_json* Resources::LoadJson(std::string_view path) {
  auto& cache = TheCache().json;
  if (auto it = cache.find(path); it != cache.end()) return it->second ? &*it->second : nullptr;

  std::optional<nlohmann::ordered_json> value;
  const std::string file = FilePath(path);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning("missing asset: ", file);
  } else {
    std::ostringstream text;
    text << in.rdbuf();
    try {
      value = nlohmann::ordered_json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
      Log::Error("bad asset ", file, ": ", e.what());
    }
  }
  auto [it, inserted] = cache.emplace(std::string(path), std::move(value));
  return it->second ? &*it->second : nullptr;
}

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
