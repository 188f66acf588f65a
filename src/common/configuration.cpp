/*
 * Remembers template lookups by path for the whole process, and maps a win's star count to its
 * coin bonus.
 */
#include "common/configuration.h"

#include <map>

#include "engine/template_registry.h"

namespace {
// The map is built on first use, so calls during static initialization work too; std::less<>
// allows lookups by string_view without a copy.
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

int Configuration::BonusFor(int stars) const {
  if (stars < 1 || static_cast<std::size_t>(stars) > bonusStar.size()) return 0;
  return bonusStar[static_cast<std::size_t>(stars - 1)];
}
