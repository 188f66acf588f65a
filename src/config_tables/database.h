// The registry of the game's tables: each table type is served from its data
// asset (the type's kResourcePath), loaded on first use and kept for the life
// of the process. DataSources lists the tables it serves; asking for another
// is a programming error. A table whose asset is missing or broken is null
// (logged by the resource loader), and its screens fall back to showing less.
#pragma once

#include <algorithm>
#include <cassert>
#include <string_view>
#include <vector>

#include "engine/resources.h"

class Database {
 public:
  std::vector<std::string_view> DataSources;

  template <class T>
  const T* GetData() const {
    assert(std::find(DataSources.begin(), DataSources.end(), std::string_view(T::kResourcePath)) !=
               DataSources.end() &&
           "Database: that table is not among its DataSources");
    return engine::Resources::Load<T>(T::kResourcePath);
  }

  // The game's registry: every table the game reads through it.
  static const Database& Default();
};
