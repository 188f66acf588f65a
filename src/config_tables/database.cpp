#include "config_tables/database.h"

#include "config_tables/start_booster_info.h"

const Database& Database::Default() {
  static const Database database{{StartBoosterInfo::kResourcePath}};
  return database;
}
