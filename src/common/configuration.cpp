#include "common/configuration.h"

#include <map>

#include "engine/template_registry.h"

namespace {
std::map<std::string, engine::TemplateRef, std::less<>>& Cache() {
  static std::map<std::string, engine::TemplateRef, std::less<>> cache;
  return cache;
}
}  // namespace

engine::TemplateRef Configuration::GetPrefab(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  engine::TemplateRef ref;
  if (engine::TemplateRegistry::Has(path)) ref.path = std::string(path);
  return cache.emplace(std::string(path), ref).first->second;
}

void Configuration::ClearPrefabCache() { Cache().clear(); }
