/*
 * Holds the player's progress in memory and writes the whole record to the preferences after each
 * change. Awake loads the tables and then the record, repairing what is damaged and setting a copy
 * aside before anything overwrites it. Setters change Data, call Save and, where the value has an
 * event, raise it afterwards; level results build on the same Save. Save is also the gate that
 * moves an access token out of the record, so code that changes Data directly must still go
 * through it.
 */
#include "progress/game_data.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "board/game_config.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "menus/main_menu.h"
#include "menus/story_menu.h"
#include "progress/access_token_store.h"
#include "progress/countdown_manager.h"
#include "progress/local_count_down.h"

namespace {

constexpr int kCharacterEvery = 20;  // levels between character rewards

// The parser's message quotes the text it stopped at, which may hold the
// token of an old record: keep the position, drop the quote.
std::string WithoutQuotedText(std::string message) {
  if (const auto cut = message.find("; last read"); cut != std::string::npos) message.erase(cut);
  return message;
}

// Far deeper than the record nests; writing a deeper tree back out could
// exhaust the stack.
constexpr int kMaxCopyDepth = 32;

// The damaged value with its access token blanked, or nothing when it is not
// JSON (or absurdly deep): then the token, if there is one, could be anywhere in it.
std::optional<std::string> WithoutToken(const std::string& bytes) {
  using Json = nlohmann::ordered_json;
  // The parser calls this for each element with its nesting depth, so the deepest level is known
  // before dump recurses through the tree. Returning true keeps the element.
  int depth = 0;
  const auto measure = [&depth](int at, Json::parse_event_t, Json&) {
    depth = std::max(depth, at);
    return true;
  };
  // With exceptions turned off, text that is not JSON gives a discarded value instead of throwing.
  // The ordered type keeps the members in their stored order, so the copy still resembles the
  // damaged record.
  Json json = Json::parse(bytes, measure, false);
  if (json.is_discarded() || depth > kMaxCopyDepth) return std::nullopt;
  if (json.is_object()) {
    if (const auto it = json.find("TokenString"); it != json.end()) *it = "";
  }
  // An indent of -1 writes compact text. The replace handler substitutes bytes that are not valid
  // UTF-8, where the default one would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Numbered as the store file's own damaged copies are: "GameData.corrupt", "GameData.2.corrupt", ...
std::string CopyName(int n) {
  const std::string key = GameData::kPrefsKey;
  return n == 1 ? key + ".corrupt" : key + "." + std::to_string(n) + ".corrupt";
}

// Keeps a damaged value under the first name free both in the store and in
// the data folder; says where, or nothing when it could not be kept.
std::optional<std::string> KeepDamaged(const std::string& bytes) {
  const std::optional<std::string> scrubbed = WithoutToken(bytes);
  const bool folder = !engine::DataFolder::Path().empty();
  std::string name;
  // Both places are checked because a copy may have gone to either one. With "GameData.corrupt" in
  // the store and "GameData.2.corrupt" in the folder, the third name is taken. GetAny also sees
  // values that are not text, so those are not overwritten either.
  for (int n = 1;; ++n) {
    name = CopyName(n);
    if (!engine::PlayerPrefs::Store().GetAny(name) && !(folder && engine::DataFolder::Exists(name))) break;
  }
  if (scrubbed) {
    if (!engine::PlayerPrefs::SetString(name, *scrubbed)) return std::nullopt;
    return "under \"" + name + "\"";
  }
  // The bytes are written unchanged here, token included if there is one, hence a file only its
  // owner can read and write. Without a data folder there is nowhere to put them, and the caller
  // learns that no copy exists.
  if (!folder || !engine::DataFolder::WriteFileAtomic(name, bytes, 0600)) return std::nullopt;
  return "in the file " + *engine::DataFolder::FilePath(name);
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += "; ";
    text += part;
  }
  return text;
}

}  // namespace

void GameData::Awake() {
  // The leading :: names the global types; inside the class the members of the same names hide
  // them.
  BlockConfigInfo = engine::Resources::Load<::BlockConfigInfo>(::BlockConfigInfo::kResourcePath);
  TargetData = engine::Resources::Load<::TargetData>(::TargetData::kResourcePath);
  Load();
}

// --- properties ---------------------------------------------------------------

void GameData::SetLife(int value) {
  const int old = Data.Life;
  Data.Life = std::clamp(value, 0, GameConfig::MaxLife);
  Save();
  // Going from 5 to 4 gives true and starts a fresh interval; from 3 to 2 gives false, so the time
  // already counted stands.
  bool fromStart = old == GameConfig::MaxLife && value < GameConfig::MaxLife;
  if (IsCountDownChangedLife) {
    fromStart = true;
    // Cleared before the event is raised, so a subscriber that sets Life again does not inherit
    // the flag.
    IsCountDownChangedLife = false;
  }
  OnLifeChanged.Raise(fromStart);
}

// Shared body of the integer setters that have an event. The value is not compared with the old
// one, so writing an equal value still saves and raises.
void GameData::Write(int& member, int value, engine::Event<>& changed) {
  member = value;
  Save();
  changed.Raise();
}

namespace {
int AddWithinInt(int value, int amount) {
  // The sum is formed in the wider type because overflow of an int is undefined. For example
  // 2147483647 + 1 is 2147483648 there and is clamped back to 2147483647.
  const long long sum = static_cast<long long>(value) + amount;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void GameData::SetCoin(int value) { Write(Data.Coin, value, OnCoinChanged); }
void GameData::AddCoin(int amount) { SetCoin(AddWithinInt(Data.Coin, amount)); }
void GameData::SetNumFreeSpin(int value) { Write(Data.NumFreeSpin, value, OnNumFreeSpinChanged); }
void GameData::SetNumOfAdsSpin(int value) { Write(Data.AmountOfAdsSpin, value, OnNumAdsSpinChanged); }

void GameData::SetIsUnLimitLive(bool value) {
  Data.UnLimitLive = value;
  Save();
  OnUnLimitLiveChanged.Raise();
}

void GameData::SetCountStars(int value) {
  Data.CountStars = value;
  Save();
}

void GameData::AddCountStars(int amount) { SetCountStars(AddWithinInt(Data.CountStars, amount)); }

void GameData::SetIsFirstUseSpin(int value) {
  Data.IsFirstUseSpin = value;
  Save();
}

void GameData::SetNumOfRowBreaker(int value) { Write(Data.NumOfRowBreaker, value, OnNumOfRowBreakerChanged); }
void GameData::SetNumOfColumnBreaker(int value) { Write(Data.NumOfColumnBreaker, value, OnNumOfColumnBreakerChanged); }
void GameData::SetNumberOfResetBreaker(int value) {
  Write(Data.NumberOfResetBreaker, value, OnNumberOfResetBreakerChanged);
}
void GameData::SetNumberOfBombBreaker(int value) {
  Write(Data.NumberOfBombBreaker, value, OnNumberOfBombBreakerChanged);
}
void GameData::SetNumberOfRainBowBreaker(int value) {
  Write(Data.NumberOfRainBowBreaker, value, OnNumberOfRainBowBreakerChanged);
}
void GameData::SetNumberOfSingleBreaker(int value) {
  Write(Data.NumberOfSingleBreaker, value, OnNumberOfSingleBreakerChanged);
}
void GameData::SetNumberOfBeginRocket(int value) {
  Write(Data.NumberOfBeginRocket, value, OnNumberOfBeginRocketChanged);
}
void GameData::SetNumberOfHummer(int value) { Write(Data.NumberOfHummer, value, OnNumberOfHummerChanged); }

void GameData::SetCurLevelIndex(int value) {
  Data.CurLevel = value;
  Save();
}

void GameData::SetMaxLevelPlayed(int value) {
  Data.MaxLevelPlayed = value;
  Save();
}

void GameData::SetOldLevel(int value) {
  Data.OldLevel = value;
  Save();
}

void GameData::SetPlayerName(std::string value) {
  Data.PlayerName = std::move(value);
  Save();
}

// --- level results ------------------------------------------------------------

bool GameData::HasEntry(int levelIndex) const {
  // Valid indices run from 0 to size - 1. Negative ones are turned away before the cast to an
  // unsigned type.
  return levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < Data.Levels.size();
}

void GameData::SetStar(int levelIndex, int numOfStar, int score) {
  assert(HasEntry(levelIndex) && "SetStar: no level entry at this index");
  if (!HasEntry(levelIndex)) return;
  LevelUnlockInfoItem& entry = Data.Levels[static_cast<std::size_t>(levelIndex)];
  // Stars and score may come from different wins: a stored 2 stars and 900 points followed by 3
  // stars and 700 points leaves 3 and 900.
  entry.Star = std::max(entry.Star, numOfStar);
  entry.Score = std::max(entry.Score, score);
  Save();
}

void GameData::UpdateStar(int level, int amount) {
  if (!HasEntry(level)) return;
  LevelUnlockInfoItem& entry = Data.Levels[static_cast<std::size_t>(level)];
  if (entry.Star >= amount) return;
  entry.Star = amount;
  StoryMenu::IsUnlockNewLevel = true;
  Save();
}

void GameData::UnlockLevel(int levelUnlock) {
  // Runs before the entry check, so winning the last level still raises the highest level.
  // Unlocking index 20 stores 21.
  if (Data.MaxLevelPlayed < levelUnlock + 1) {
    Data.MaxLevelPlayed = levelUnlock + 1;
    Save();
  }
  // Index 0 is excluded because 0 % 20 is also 0. Index 20 gives character 1 and index 40 gives
  // character 2; this is noted even if the entry is already open.
  if (levelUnlock > 0 && levelUnlock % kCharacterEvery == 0) {
    MainMenu::CharacterUnlockedIndex = levelUnlock / kCharacterEvery;
  }
  // Winning the last level unlocks nothing further, but the last entry itself
  // must still open when the one before it is won.
  if (!HasEntry(levelUnlock)) return;
  // This reference is held across OnUnlockLevel, so a subscriber must not reload the record or
  // resize the level list. It will still find the entry closed.
  LevelUnlockInfoItem& entry = Data.Levels[static_cast<std::size_t>(levelUnlock)];
  if (entry.IsOpen) return;
  OnUnlockLevel.Raise();
  StoryMenu::IsUnlockNewLevel = true;
  entry.IsOpen = true;
  Save();
}

void GameData::SetComplete(int levelIndex) {
  assert(HasEntry(levelIndex) && "SetComplete: no level entry at this index");
  if (!HasEntry(levelIndex)) return;
  Data.Levels[static_cast<std::size_t>(levelIndex)].IsCompleted = true;
  Save();
}

bool GameData::IsUnlocked(int levelIndex) const {
  assert(HasEntry(levelIndex) && "IsUnlocked: no level entry at this index");
  // The index is tested again because assert disappears when NDEBUG is defined; an index without
  // an entry then reads as locked.
  return HasEntry(levelIndex) && Data.Levels[static_cast<std::size_t>(levelIndex)].IsOpen;
}

bool GameData::IsCompleted(int levelIndex) const {
  assert(HasEntry(levelIndex) && "IsCompleted: no level entry at this index");
  return HasEntry(levelIndex) && Data.Levels[static_cast<std::size_t>(levelIndex)].IsCompleted;
}

bool GameData::RecordWin(int numOfStar, int score) {
  const int level = CurLevelIndex();
  SetStar(level, numOfStar, score);
  // Must be read before SetComplete below, which would make every win look like a repeat. Winning
  // index 19 for the first time calls UnlockLevel(20); winning it again unlocks nothing and
  // returns false.
  const bool firstWin = !IsCompleted(level);
  if (firstWin) UnlockLevel(level + 1);
  SetComplete(level);
  UpdateStar(level, numOfStar);
  return firstWin;
}

// --- tutorials and unlimited lives ---------------------------------------------

void GameData::AddDoneTutorial(TutorialState state) {
  if (IsDoneTutorialState(state)) return;
  Data.TutorialDoneState.push_back(state);
  Save();
}

bool GameData::IsDoneTutorialState(TutorialState state) const {
  const auto& done = Data.TutorialDoneState;
  return std::find(done.begin(), done.end(), state) != done.end();
}

void GameData::SetUnLimitLive(int duration) {
  CountdownManager* manager = CountdownManager::Instance();
  if (manager != nullptr && manager->UnLimitLive != nullptr) {
    LocalCountDown& countdown = *manager->UnLimitLive;
    const std::chrono::seconds wanted(duration);
    // With 1800 seconds left, a request for 900 changes nothing and one for 3600 sets 3600. The
    // time is set before the flag, so subscribers to OnUnLimitLiveChanged already see it. Without
    // a manager only the flag is set.
    if (countdown.timeCount < wanted) countdown.timeCount = wanted;
  }
  SetIsUnLimitLive(true);
}

// --- the stored record ----------------------------------------------------------

void GameData::MoveTokenToStore() {
  if (Data.TokenString.empty()) return;
  if (!AccessTokenStore::Save(Data.TokenString)) {
    engine::Log::Warning("could not keep the social network token; the next login fetches a new one");
  }
  // Cleared even when the token store refused it: losing the token costs a login, while keeping it
  // would write it into the record.
  Data.TokenString.clear();
}

bool GameData::Save() {
  MoveTokenToStore();
  // One buffer for every save: a steady game writes its record without allocating.
  saveText_.clear();
  engine::JsonRecord::AppendJson(Data, saveText_);
  return engine::PlayerPrefs::SetString(kPrefsKey, saveText_);
}

void GameData::Load() {
  // Starts from defaults, so a member the stored text lacks does not keep a value from an earlier
  // load.
  Data = GameDataSaveInfo();
  const auto stored = engine::PlayerPrefs::Store().GetAny(kPrefsKey);
  const bool rescued = stored && ReadStored(*stored);
  // The stored number may lie outside the range, and SetLife is not used because it would save and
  // raise an event during loading. A stored 99 becomes 5.
  Data.Life = std::clamp(Data.Life, 0, GameConfig::MaxLife);
  LoadLevelUnlockInfo();
  // The save buffer sized now, with room for the record to grow: the first
  // save of play (a level won) then writes without growing it.
  saveText_.clear();
  engine::JsonRecord::AppendJson(Data, saveText_);
  saveText_.reserve(saveText_.size() * 2);
  // Moves the token out; after a rescue, replaces the damaged value, which is safe aside.
  if (rescued || !Data.TokenString.empty()) Save();
}

// False covers three cases: an empty text, a record read in full, and damage whose copy could not
// be kept. Only the last is logged. A value that is not text leaves Data at its defaults.
bool GameData::ReadStored(const engine::PreferenceStore::AnyValue& stored) {
  const bool text = stored.kind == "text";
  if (text && stored.bytes.empty()) return false;  // a first start
  std::string why;
  bool read = false;
  if (text) {
    std::vector<std::string> skipped;
    std::string error;
    read = engine::JsonRecord::FromJsonLenient(stored.bytes, Data, skipped, &error);
    // A record that was read but had members skipped still counts as damaged, since saving it
    // again would drop what those members held.
    if (read && skipped.empty()) return false;
    why = read ? "skipped " + Joined(skipped) : WithoutQuotedText(error);
  } else {
    why = "stored as " + std::string(stored.kind) + ", not text";
  }
  // The copy must be made here, before Load saves over the same key.
  const std::optional<std::string> kept = KeepDamaged(stored.bytes);
  engine::Log::Error("saved game data under \"", kPrefsKey, "\" is damaged (", why, "); ",
                     read ? "kept what could be read" : "started a new record", "; ",
                     kept ? "the damaged copy is " + *kept : std::string("could not keep a copy of it"));
  return kept.has_value();
}

void GameData::LoadLevelUnlockInfo() {
  // The list only grows: entries beyond MaxLevel keep their results. Entry 0 below needs MaxLevel
  // to be at least 1 when the stored list is empty.
  if (Data.Levels.size() < static_cast<std::size_t>(GameConfig::MaxLevel)) {
    Data.Levels.resize(static_cast<std::size_t>(GameConfig::MaxLevel));
  }
  Data.Levels[0].IsOpen = true;  // the first level is always playable
}

void GameData::ResetLevels() {
  // Entries are reset in place, so the list keeps its length; this also closes the first level,
  // which LoadLevelUnlockInfo opens again before the save.
  for (LevelUnlockInfoItem& entry : Data.Levels) entry = {};
  Data.CurLevel = 0;
  Data.MaxLevelPlayed = 0;
  LoadLevelUnlockInfo();
  Save();
}

// Data, the damaged copies and the token store are left untouched.
void GameData::ResetGameData() { engine::PlayerPrefs::DeleteKey(kPrefsKey); }
