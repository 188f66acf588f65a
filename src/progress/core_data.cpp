/*
 * Moves progress between the fields, a JSON text and one file. Awake decodes the file and hands
 * its text to ReadText, which fills the fields only when the whole text fits; each change goes
 * back through SaveFile, which builds the text with ToText, encodes it and writes it out.
 * KeepsFile guards both directions, so without a folder the fields alone carry the progress.
 * Levels are searched from the front, so the first entry for a level is the one that counts.
 */
#include "progress/core_data.h"

#include "engine/json_record.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "progress/nrbf_string.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kFirstCoins = 100;  // a playerCoin of -1 marks a first start

// An integer member as a number or as the text of one; absent leaves out alone.
bool ReadInt(const Json& object, const char* name, int& out, std::string* error) {
  // An absent member counts as success, so the caller's value must already hold the default.
  const auto it = object.find(name);
  if (it == object.end()) return true;
  std::optional<int> value;
  if (it->is_number_unsigned()) {
    // Read as signed, a number past the signed range would wrap (2^64 - 1 as -1).
    const auto v = it->get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) value = static_cast<int>(v);
  } else if (it->is_number_integer()) {
    // The parser stores non-negative integers as unsigned, so in parsed text this branch sees the
    // negative ones.
    const auto v = it->get<std::int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) value = static_cast<int>(v);
  } else if (it->is_string()) {
    const auto& text = it->get_ref<const std::string&>();
    int parsed = 0;
    // The whole string has to be the number: "120" gives 120, while "12a" stops at the a and is
    // refused, as are a leading space and a value too large for int.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) value = parsed;
  }
  if (!value) {
    if (error != nullptr) *error = std::string(name) + ": expected an integer";
    return false;
  }
  out = *value;
  return true;
}

}  // namespace

bool CoreData::KeepsFile() const { return useFile && !engine::DataFolder::Path().empty(); }

void CoreData::Awake() {
  if (!KeepsFile()) return;
  const engine::DataFolder::ReadResult file = engine::DataFolder::ReadFile(kFileName);
  if (file) {
    std::string error;
    const std::optional<std::string> text = NrbfString::Decode(*file.bytes, &error);
    // ReadText changes no field when it fails, so falling through to the copy below leaves the
    // scene's values in place.
    if (text && ReadText(*text, &error)) return;
    // The next save writes over kFileName, so the unreadable bytes are set aside first.
    engine::DataFolder::WriteFileAtomic(kCorruptFileName, *file.bytes);
    engine::Log::Error("legacy progress file ", kFileName, " is unreadable (", error, "); kept it as ",
                       kCorruptFileName);
    return;
  }
  if (!file.missing) return;  // unreadable for another reason (logged): leave it alone
  if (playerCoin == -1) playerCoin = kFirstCoins;
  SaveFile();
}

// --- the file ---------------------------------------------------------------------

std::string CoreData::ToText() const {
  Json json = Json::object();
  json[player_coin] = playerCoin;
  // Only the text gets the 1; the field itself stays 0 until a file is read.
  json[opened_level] = openedLevel == 0 ? 1 : openedLevel;
  json[single_breaker] = singleBreaker;
  json[row_breaker] = rowBreaker;
  json[column_breaker] = columnBreaker;
  json[reset_breaker] = resetBreaker;
  json[begin_rocket] = beginRocket;
  json[begin_rainbow] = beginRainbow;
  json[begin_bomb_breaker] = beginBombBreaker;
  // The reference points into json, whose ordered members sit in a vector: adding another member
  // to json while levels is in use could leave it dangling.
  Json& levels = json[level_statistics] = Json::array();
  for (const LevelStatistic& level : levelStatistics) {
    Json& entry = levels.emplace_back(Json::object());
    entry[level_number] = level.level_number;
    entry[level_score] = level.level_score;
    entry[level_star] = level.level_star;
  }
  // An indent of -1 gives the compact form, and the replace handler keeps dump from throwing on
  // invalid UTF-8.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool CoreData::ReadText(std::string_view text, std::string* error) {
  // This has to come before the parse, so that text nested too deeply is turned away before a tree
  // is built from it.
  if (!engine::JsonRecord::NestsWithinLimit(text)) {
    if (error != nullptr) *error = "not JSON: " + engine::JsonRecord::TooDeepMessage();
    return false;
  }
  Json json;
  try {
    json = Json::parse(text);
  } catch (const nlohmann::json::exception&) {
    if (error != nullptr) *error = "not JSON";
    return false;
  }
  if (!json.is_object()) {
    if (error != nullptr) *error = "not a JSON object";
    return false;
  }
  // The reads go into copies that start from the current fields: an absent member keeps its value,
  // and a failure further down leaves no field half updated.
  int coin = playerCoin, opened = openedLevel, single = singleBreaker, row = rowBreaker, column = columnBreaker,
      reset = resetBreaker, rocket = beginRocket, rainbow = beginRainbow, bomb = beginBombBreaker;
  if (!ReadInt(json, player_coin, coin, error) || !ReadInt(json, opened_level, opened, error) ||
      !ReadInt(json, single_breaker, single, error) || !ReadInt(json, row_breaker, row, error) ||
      !ReadInt(json, column_breaker, column, error) || !ReadInt(json, reset_breaker, reset, error) ||
      !ReadInt(json, begin_rocket, rocket, error) || !ReadInt(json, begin_rainbow, rainbow, error) ||
      !ReadInt(json, begin_bomb_breaker, bomb, error)) {
    return false;
  }
  std::vector<LevelStatistic> levels;
  if (const auto it = json.find(level_statistics); it != json.end()) {
    if (!it->is_array()) {
      if (error != nullptr) *error = std::string(level_statistics) + ": expected an array";
      return false;
    }
    for (const Json& entry : *it) {
      LevelStatistic level;
      if (!entry.is_object() || !ReadInt(entry, level_number, level.level_number, error) ||
          !ReadInt(entry, level_score, level.level_score, error) ||
          !ReadInt(entry, level_star, level.level_star, error)) {
        // A failed member has already left its own reason; this one serves an entry that is not an
        // object.
        if (error != nullptr && error->empty()) *error = std::string(level_statistics) + ": expected objects";
        return false;
      }
      levels.push_back(level);
    }
  }
  playerCoin = coin;
  // This also applies when the member is absent: an openedLevel of 0 from the scene becomes 1
  // here.
  openedLevel = opened < 2 ? 1 : opened;
  singleBreaker = single;
  rowBreaker = row;
  columnBreaker = column;
  resetBreaker = reset;
  beginRocket = rocket;
  beginRainbow = rainbow;
  beginBombBreaker = bomb;
  // Entries are added, not replaced, so reading a text of 3 levels twice leaves 6. An entry
  // already present for a level stays ahead of the file's and wins the lookup.
  levelStatistics.insert(levelStatistics.end(), levels.begin(), levels.end());
  return true;
}

bool CoreData::SaveFile() const {
  return KeepsFile() && engine::DataFolder::WriteFileAtomic(kFileName, NrbfString::Encode(ToText()));
}

// --- operations -------------------------------------------------------------------

void CoreData::SaveOpendedLevel(int level) {
  // The field changes even when SaveFile writes nothing; the other Save methods behave the same
  // way.
  openedLevel = level;
  SaveFile();
}

void CoreData::SavePlayerCoin(int coin) {
  playerCoin = coin;
  SaveFile();
}

void CoreData::AddCoin(int coin) {
  // A file already at the top stays there rather than wrapping.
  const long long sum = static_cast<long long>(playerCoin) + coin;
  // At 2147483647 coins, adding 5 gives 2147483652 in the wider type and is cut back to
  // 2147483647. A negative coin subtracts, and the result may go below zero: 10 and -25 give -15.
  playerCoin = static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  SaveFile();
}

void CoreData::SaveBeginRocket(int amount) {
  beginRocket = amount;
  SaveFile();
}

void CoreData::SaveBeginRainbow(int amount) {
  beginRainbow = amount;
  SaveFile();
}

void CoreData::SaveBeginBombBreaker(int amount) {
  beginBombBreaker = amount;
  SaveFile();
}

void CoreData::SaveResetBreaker(int amount) {
  resetBreaker = amount;
  SaveFile();
}

void CoreData::SaveSingleBreaker(int amount) {
  singleBreaker = amount;
  SaveFile();
}

void CoreData::SaveRowBreaker(int amount) {
  rowBreaker = amount;
  SaveFile();
}

void CoreData::SaveColumnBreaker(int amount) {
  columnBreaker = amount;
  SaveFile();
}

// The pointer leads into levelStatistics and holds only until an entry is added.
const LevelStatistic* CoreData::FindLevel(int level) const {
  const auto it = std::find_if(levelStatistics.begin(), levelStatistics.end(),
                               [level](const LevelStatistic& s) { return s.level_number == level; });
  return it != levelStatistics.end() ? &*it : nullptr;
}

void CoreData::SaveLevelStatistics(int level, int score, int star) {
  // FindLevel returns a const entry, so the search is repeated here for one that can be changed.
  const auto found = std::find_if(levelStatistics.begin(), levelStatistics.end(),
                                  [level](const LevelStatistic& s) { return s.level_number == level; });
  if (found != levelStatistics.end()) {
    // Score and star are compared separately and may come from different plays: 500 with 3 stars,
    // then 700 with 2, leaves 700 with 3.
    found->level_score = std::max(found->level_score, score);
    found->level_star = std::max(found->level_star, star);
  } else {
    levelStatistics.push_back({level, score, star});
  }
  SaveFile();
}

int CoreData::GetLevelScore(int level) const {
  const LevelStatistic* found = FindLevel(level);
  // A result of 0 can also be a stored score, so it does not prove that the level has no entry.
  return found != nullptr ? found->level_score : 0;
}

int CoreData::GetLevelStar(int level) const {
  const LevelStatistic* found = FindLevel(level);
  return found != nullptr ? found->level_star : 0;
}
