// JSON text from outside, read with the engine's depth cap and without exceptions.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json_record.h"

namespace backend {

inline bool ParseJson(std::string_view text, nlohmann::ordered_json& json, std::string& why) {
  if (!engine::JsonRecord::NestsWithinLimit(text)) {
    why = "not JSON: " + engine::JsonRecord::TooDeepMessage();
    return false;
  }
  json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    why = "not JSON";
    return false;
  }
  return true;
}

}  // namespace backend
