// Starts and stops a level, and rotates the in-level music.
#pragma once

#include <cstdint>
#include <vector>

#include "board/board_enums.h"
#include "common/manual_singleton.h"
#include "engine/event.h"

struct LevelInfo;

class GameController : public ManualSingleton<GameController> {
 public:
  static inline bool IsPlaying = false;
  // A level that every start plays in place of the level's asset (a file a
  // tool or the window was given); null: the assets. Kept by whoever sets it.
  static inline const LevelInfo* LevelFile = nullptr;
  static inline engine::Event<> OnGameStarted;
  static inline engine::Event<> OnNumMoveChanged;
  static inline engine::Event<int> OnScoreChanged;
  static inline engine::Event<int, bool> OnUpdateTarget;  // goal index, play the collect sound
  static inline engine::Event<bool> OnShowSkillFinish;
  static inline engine::Event<> OnUseBoosterCompleted;

  // Whether the menu and level tutorials run: a setting, which every new
  // controller takes from DefaultUseTutorial (off unless a command line asks).
  static inline bool DefaultUseTutorial = false;
  bool IsUseTutorial = DefaultUseTutorial;
  int gamePlaySoundIndex = -1;

  // Preference-store switches of the level-editor launch.
  static bool IsEditorPlay();
  static void SetIsEditorPlay(bool value);
  static int LevelEditorPlay();
  static void SetLevelEditorPlay(int level);

  // Ignored while a level runs. The level is the one chosen in the saved
  // data, or the given one (a level file opened by a tool; it must outlive
  // the loading transition). With loading, the transition opens; once it
  // covers the screen the in-level display is pushed and the level loaded,
  // and the board starts when it fades out. Without, all of it at once.
  void StartGame(bool withLoading, const LevelInfo* level = nullptr);
  void StopGame();
  // Builds idle what taps make besides the board's own kinds, for a board of
  // cells with moves and colours drawn by weights, so a level's first taps
  // and its finishing show build nothing: power-ups, the rockets they fire,
  // refills, combine effects, score pops and routine frames. Tops up only:
  // a smaller level after a bigger one builds nothing. The scene reserves for
  // a common board; each level start for its own.
  static void ReservePlayPieces(int cells, int moves, const std::vector<ITEM_TYPE>& colours,
                                const std::vector<int>& weights);
  void PlayInGameBackgroundMusic();
  // The main menu's looping tune, in place of whatever music plays.
  void PlayMenuBackgroundMusic();
  // The level's track stops (out of moves, a win) and starts again from its
  // beginning when play resumes; the rotation does not move on.
  void StopBackgroundMusic();
  void ResumeBackgroundMusic();
  // The looping track last asked for ("" for none).
  const char* currentMusic() const;
};
