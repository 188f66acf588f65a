// The registry of the game's tables. DataSources lists the tables it serves;
// Init (run on first use) maps each table's type to its entry, a type at most
// once. GetData<T> returns table T, loaded from its data asset (the type's
// kResourcePath) on first use and kept for the life of the process; asking
// for a table that is not among DataSources is a programming error (asserted;
// null in release builds). A table whose asset is missing or broken is null
// (logged by the resource loader), and its screens fall back to showing less.
//
// DefaultDataPath (the tables' folder under the asset root), DefaultScriptPath
// (where the table code lives) and DocId (the designers' spreadsheet) are
// settings of the table tooling.
#pragma once

#include <cassert>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/resources.h"

class Database {
 public:
  // One table the registry serves.
  struct Source {
    std::type_index type;
    std::string_view resourcePath;
    const void* (*load)();
  };
  template <class T>
  static Source Table() {
    return {typeid(T), T::kResourcePath, [] { return static_cast<const void*>(engine::Resources::Load<T>(T::kResourcePath)); }};
  }

  std::string DefaultDataPath = "Data/";
  std::string DefaultScriptPath = "src/config_tables/";
  std::string DocId;
  std::vector<Source> DataSources;

  Database() = default;
  explicit Database(std::vector<Source> sources) : DataSources(std::move(sources)) {}

  // Changing DataSources after first use needs another Init.
  void Init() const;

  template <class T>
  const T* GetData() const {
    if (!built_) Init();
    const auto it = byType_.find(typeid(T));
    assert(it != byType_.end() && "Database: that table is not among its DataSources");
    return it == byType_.end() ? nullptr : static_cast<const T*>(DataSources[it->second].load());
  }
  // Whether T is among DataSources.
  template <class T>
  bool Serves() const {
    if (!built_) Init();
    return byType_.count(typeid(T)) > 0;
  }

  const std::string& GetDefaultPath() const { return DefaultDataPath; }
  const std::string& GetDocId() const { return DocId; }

  // The game's registry: every table the game reads through it.
  static const Database& Default();

 private:
  mutable std::map<std::type_index, std::size_t> byType_;  // index into DataSources
  mutable bool built_ = false;
};
