// How the design-time tooling describes a table: its collection (the table's
// name), its category (the asset folder under the data root) and its sheet.
#pragma once

#include <string>

struct DataSource {
  std::string CollectionName;
  std::string Category;
  std::string SheetId;
};

struct DataInfo {
  static constexpr const char* Booster = "BoosterInfor";
};
