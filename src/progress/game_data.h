// The one store of the player's progress, registered as the global instance
// when it is created, which is also when it loads its record.
//
// Every write of a property stores the value in Data, writes the whole
// record under the preference key "GameData" at once, then raises the
// property's notification (so a subscriber sees the stored value and may
// write again). Reads have no effect. Properties are Name() / SetName(value).
//
// Load: an absent or empty stored text is a first start (a default record).
// A stored record is read member by member: a member that does not fit keeps
// its default. A record with such members, a text that is no record at all
// or a value of another kind (an integer, a blob) is damaged: it is logged
// (what was skipped, never the text), kept aside under the first name free
// of "GameData.corrupt", "GameData.2.corrupt", ..., and the record is written
// again at once from what could be read, so a bad save never silently loses
// the player's progress. The copy goes to the preference store when it reads
// as JSON (nested no deeper than a record could be), with its TokenString
// blanked; otherwise the token could be anywhere in it, and it goes to an
// owner-only file of that name in the data folder. A copy that cannot be kept leaves the stored value alone until the
// next change. The level list is then padded with closed entries to
// GameConfig::MaxLevel (longer lists are kept) and entry 0 is forced open;
// nothing else is written until the next change.
//
// Level indices are zero-based. UnlockLevel and UpdateStar ignore indices at
// or past the number of entries; the other level operations expect an index
// of an existing entry (asserted; ignored in release builds).
//
// The access token never stays in the record: a non-empty TokenString, read
// or about to be written, is handed to AccessTokenStore and cleared first.
//
// The tables Database and ShopInfo join BlockConfigInfo and TargetData here
// as references once those tables exist.
#pragma once

#include <string>

#include "common/manual_singleton.h"
#include "config_tables/block_config_info.h"
#include "config_tables/target_data.h"
#include "engine/event.h"
#include "engine/preference_store.h"
#include "level_screens/tutorial_state.h"
#include "progress/game_data_save_info.h"

class GameData : public ManualSingleton<GameData> {
 public:
  using GameDataSaveInfo = ::GameDataSaveInfo;
  using LevelUnlockInfoItem = ::LevelUnlockInfoItem;

  static constexpr const char* kPrefsKey = "GameData";
  static constexpr const char* kCorruptPrefsKey = "GameData.corrupt";  // the first damaged copy

  // --- notifications (raised after the value is saved) ---------------------
  static inline engine::Event<bool> OnLifeChanged;  // true: restart the regeneration countdown
  static inline engine::Event<> OnFullLive;         // raised by the lives countdown
  static inline engine::Event<> OnCoinChanged;
  static inline engine::Event<> OnNumFreeSpinChanged;
  static inline engine::Event<> OnNumAdsSpinChanged;
  static inline engine::Event<> OnUnLimitLiveChanged;
  static inline engine::Event<> OnUnlockLevel;  // just before a closed level is opened
  static inline engine::Event<> OnNumOfRowBreakerChanged;
  static inline engine::Event<> OnNumOfColumnBreakerChanged;
  static inline engine::Event<> OnNumberOfResetBreakerChanged;
  static inline engine::Event<> OnNumberOfBombBreakerChanged;
  static inline engine::Event<> OnNumberOfRainBowBreakerChanged;
  static inline engine::Event<> OnNumberOfSingleBreakerChanged;
  static inline engine::Event<> OnNumberOfBeginRocketChanged;
  static inline engine::Event<> OnNumberOfHummerChanged;
  static inline engine::Event<> OnNumBoosterChanged;  // raised by the board and the booster button

  GameDataSaveInfo Data;
  // The item palette, loaded from "Data/BlockConfigInfo" when created; null
  // when the asset is missing. Tests may point it elsewhere.
  const ::BlockConfigInfo* BlockConfigInfo = nullptr;
  // The goal table, loaded from "Data/TargetData" the same way.
  const ::TargetData* TargetData = nullptr;
  // Set by the lives countdown just before it adds a regenerated life;
  // consumed by the next write of Life. Never stored.
  bool IsCountDownChangedLife = false;

  // --- properties -----------------------------------------------------------
  int Life() const { return Data.Life; }
  // Clamped to 0..5. The notification's argument is true when the countdown
  // set IsCountDownChangedLife (which is cleared), else when lives go from
  // 5 to fewer (judged on the value before clamping).
  void SetLife(int value);
  int Coin() const { return Data.Coin; }
  void SetCoin(int value);
  // Adds to the coins, staying within an int: a record already at the top
  // (a damaged or edited save) stays there rather than wrapping.
  void AddCoin(int amount);
  int NumFreeSpin() const { return Data.NumFreeSpin; }
  void SetNumFreeSpin(int value);
  int NumOfAdsSpin() const { return Data.AmountOfAdsSpin; }
  void SetNumOfAdsSpin(int value);
  bool IsUnLimitLive() const { return Data.UnLimitLive; }
  void SetIsUnLimitLive(bool value);
  int CountStars() const { return Data.CountStars; }
  void SetCountStars(int value);
  void AddCountStars(int amount);  // within an int, as AddCoin
  int IsFirstUseSpin() const { return Data.IsFirstUseSpin; }
  void SetIsFirstUseSpin(int value);

  // Booster stock takes any integer: spending callers check first.
  int NumOfRowBreaker() const { return Data.NumOfRowBreaker; }
  void SetNumOfRowBreaker(int value);
  int NumOfColumnBreaker() const { return Data.NumOfColumnBreaker; }
  void SetNumOfColumnBreaker(int value);
  int NumberOfResetBreaker() const { return Data.NumberOfResetBreaker; }
  void SetNumberOfResetBreaker(int value);
  int NumberOfBombBreaker() const { return Data.NumberOfBombBreaker; }
  void SetNumberOfBombBreaker(int value);
  int NumberOfRainBowBreaker() const { return Data.NumberOfRainBowBreaker; }
  void SetNumberOfRainBowBreaker(int value);
  int NumberOfSingleBreaker() const { return Data.NumberOfSingleBreaker; }
  void SetNumberOfSingleBreaker(int value);
  int NumberOfBeginRocket() const { return Data.NumberOfBeginRocket; }
  void SetNumberOfBeginRocket(int value);
  int NumberOfHummer() const { return Data.NumberOfHummer; }
  void SetNumberOfHummer(int value);

  int CurLevelIndex() const { return Data.CurLevel; }
  void SetCurLevelIndex(int value);
  int CurLevelView() const { return Data.CurLevel + 1; }  // the number shown to the player
  int MaxLevelPlayed() const { return Data.MaxLevelPlayed; }
  void SetMaxLevelPlayed(int value);
  int OldLevel() const { return Data.OldLevel; }
  void SetOldLevel(int value);
  const std::string& PlayerName() const { return Data.PlayerName; }
  void SetPlayerName(std::string value);

  // --- level results --------------------------------------------------------
  // Keeps the larger star count and, separately, the larger score; saves.
  void SetStar(int levelIndex, int numOfStar, int score);
  // Raises the entry's stars to amount if lower (flagging the map's unlock
  // animation) and saves; otherwise, or past the last entry, nothing.
  void UpdateStar(int level, int amount);
  // Raises MaxLevelPlayed to levelUnlock + 1, notes the character reward of
  // every 20th level, then opens the entry if it exists and is closed
  // (OnUnlockLevel first, then the map's flag, then open and save).
  void UnlockLevel(int levelUnlock);
  void SetComplete(int levelIndex);
  bool IsUnlocked(int levelIndex) const;
  bool IsCompleted(int levelIndex) const;
  // Every level closed, starless and unplayed again but the first, which is
  // always open; the chosen and highest level go back to the first; saves.
  // Stars and milestones already counted towards the prize wheel stay counted.
  void ResetLevels();
  // The board's record of a won level, in order: SetStar; on the first win
  // UnlockLevel(next); SetComplete; UpdateStar. True on the first win, when
  // the board grants its first-win bonus.
  bool RecordWin(int numOfStar, int score);

  // --- tutorials and unlimited lives -----------------------------------------
  // Appends a step not yet recorded and saves; a recorded step changes nothing.
  void AddDoneTutorial(TutorialState state);
  bool IsDoneTutorialState(TutorialState state) const;
  // Lengthens the unlimited-lives countdown to duration seconds if less remains
  // (periods are not added up), then sets IsUnLimitLive.
  void SetUnLimitLive(int duration);

  // --- the stored record ----------------------------------------------------
  bool Save();
  void Load();
  void LoadLevelUnlockInfo();
  // Deletes the stored record only; the next change writes the one in memory.
  void ResetGameData();

 protected:
  void Awake() override;

 private:
  void Write(int& member, int value, engine::Event<>& changed);
  bool HasEntry(int levelIndex) const;
  void MoveTokenToStore();
  // True when the stored value was damaged and a copy of it kept aside.
  bool ReadStored(const engine::PreferenceStore::AnyValue& stored);

  std::string saveText_;  // the stored text, rebuilt in place by every Save
};
