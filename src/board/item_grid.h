// The board controller of a level: the cells, the board's state and counters,
// and the queries every other part of the board uses.
//
// Index (item_grid.cpp unless named):
//   static switches and notifications
//   board state (size, moves, score, goals, counters)
//   templates and tables set with the scene
//   queries
//   level start and board generation
//   taps, groups and destruction          item_grid_taps.cpp
//   gravity, refill, shuffle and jam      item_grid_gravity.cpp
//   power-up firing and combos            item_grid_powerups.cpp
//   goals, collection and level end       item_grid_goals.cpp
//   boosters and extra moves              item_grid_boosters.cpp
//   hooks of later features (tutorials, hints)
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_enums.h"
#include "board/item_list_pool.h"
#include "board/target_info.h"
#include "level_screens/tutorial_state.h"
#include "common/manual_singleton.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/small_function.h"
#include "engine/template_ref.h"

class Node;
class Item;
class Cage;
struct BgConfigInfor;
struct ScoreConfigInfo;
namespace engine {
class GameObject;
}

class itemGrid : public engine::Component {
 public:
  itemGrid();
  ~itemGrid() override;
  void Awake() override;

  // --- static switches and notifications ----------------------------------------
  static itemGrid* Instance() { return instance_; }
  static inline bool canTouch = true;
  static inline bool canPressSetting = true;
  static inline int countClick = 0;
  static inline engine::Event<> OnTotalScoreChanged;
  static inline engine::Event<Item*> OnClickItem;

  // --- board state -------------------------------------------------------------------
  std::vector<Node*> nodes;
  int row = 0;
  int column = 0;
  engine::Vec3 firstNodePosition;
  float Width = 1.16f;
  float Height = 1.1f;
  GAME_STATE state = GAME_STATE::PREPARING_LEVEL;
  bool IsPlaying = false;
  int moveLeft = 0;
  int _score = 0;
  int star = 0;
  std::vector<TargetInfo> _targetInfors;
  std::vector<int> Targets = {0, 0, 0, 0};
  bool add5moves = false;
  BOOSTER_TYPE booster = BOOSTER_TYPE::NONE;
  std::vector<bool> UseStartBoosters = {false, false, false};
  int droppingCount = 0;
  int runningCount = 0;
  int spawnFlyCount = 0;
  int collectingCount = 0;
  bool IsCombining = false;
  bool isDrop = false;
  float delayDrop = 0.0f;
  float DelayMatchedBlockSound = 0.0f;
  Item* itemClick = nullptr;
  Item* first = nullptr;
  Item* boost = nullptr;
  Item* bombomItm = nullptr;
  std::vector<Item*> mushroomList;
  int numOfMushroomCleared = 0;
  bool canSpawnMushroom = true;
  std::vector<Item*> ListTutorialItems;
  bool isFirstTouch = false;
  bool isNextStep = false;
  float StartTime = 0.0f;
  bool doneFinishAnimation = false;
  bool isWined = false;
  bool breakWinState = false;  // the player skipped the finish banner: it closes at once
  int bonus = 0;
  bool lockSwap = false;
  std::vector<ITEM_TYPE> _rainbowType = {BLUERAINBOW, GREENRAINBOW, YELLOWRAINBOW, PINKRAINBOW, REDRAINBOW};
  std::array<std::string, 5> rainbowAnimName = {"bluedisco", "greendisco", "yellowdisco", "pinkdisco",
                                                "reddisco"};
  std::vector<int> rocketAngle = {90, -90, 0, -180};

  int Score() const { return _score; }
  // Raises OnTotalScoreChanged, then GameController::OnScoreChanged.
  void SetScore(int value);

  // --- templates and tables set with the scene --------------------------------------
  engine::TemplateRef NodePrefab = "Prefabs/Play/Node";  // the cell template
  engine::TemplateRef NoneTilePrefab = "Prefabs/Play/TileNone";
  engine::TemplateRef LightTilePrefab = "Prefabs/Play/TileLight";
  engine::TemplateRef DarkTilePrefab = "Prefabs/Play/TileDark";
  engine::TemplateRef Lock1 = "Prefabs/Play/Lock1";
  engine::TemplateRef Effect_CombineDoubleRainbow = "Effects/Effect_CombineDoubleRainbow";
  engine::TemplateRef Combo = "Effects/Combo";
  engine::TemplateRef Hammer = "Prefabs/Booster/Hammer";
  engine::TemplateRef Tornado = "Prefabs/Booster/Tornado";
  engine::TemplateRef Rock = "Prefabs/Booster/Rock";
  engine::TemplateRef Bomb = "Prefabs/Booster/ComboBombBomb";
  engine::TemplateRef FlyEffect = "Effects/FlyEffect";
  engine::TemplateRef StarGold = "Effects/StarGold";
  // Loaded from "Data/BgConfigInfor" with the scene when null, so the first
  // level does not wait for it.
  const BgConfigInfor* BgConfigInfo = nullptr;

  // --- queries -------------------------------------------------------------------------
  Node* GetNode(int r, int c) const;
  int NodeOrder(int i, int j) const { return i * column + j; }
  engine::Vec3 CalculateFirstNodePosition() const;
  engine::Vec3 NodeLocalPosition(int i, int j);
  std::vector<Item*> GetListItems() const;
  std::vector<Node*> GetListNodes() const;
  std::vector<Item*> GetListItemsInLastRow() const;
  std::vector<Item*> GetListCookies(const std::vector<Item*>& items) const;
  std::vector<Item*> ItemAround(const Node* node) const;
  std::vector<Node*> NodeAround(const Node* node) const;
  std::vector<Item*> ItemComboBomBom(const Node* node) const;
  std::vector<Item*> GetRandomItems(int number) const;
  std::vector<Item*> GetAllSpecialItems() const;
  Item* FindItemWithType(ITEM_TYPE type) const;
  // Output-buffer forms for the firing paths: out is cleared, then filled.
  void ItemAround(const Node* node, std::vector<Item*>& out) const;
  void ItemComboBomBom(const Node* node, std::vector<Item*>& out) const;
  void GetAllSpecialItems(std::vector<Item*>& out) const;
  void GetRandomItems(int number, std::vector<Item*>& out);  // candidates kept in a scratch list

  // --- level start and board generation ---------------------------------------------------
  void StartGame();
  // Item lists for count groups and lines in flight at once, and the
  // finishing show's, the tap's group, the hint's and the random draws'
  // candidates, each with room for cells items; slots for count groups
  // sliding into power-ups at once.
  void ReserveLists(int count, int cells) {
    listPool_.Reserve(static_cast<std::size_t>(std::max(count, 0)), static_cast<std::size_t>(std::max(cells, 0)));
    showItems_.reserve(static_cast<std::size_t>(std::max(cells, 0)));
    tapMatches.reserve(static_cast<std::size_t>(std::max(cells, 0)));
    pickedBoxes_.reserve(static_cast<std::size_t>(std::max(cells, 0)));
    hintGroup_.reserve(static_cast<std::size_t>(std::max(cells, 0)));
    combines_.reserve(static_cast<std::size_t>(std::max(count, 0)));
  }
  void GenerateBoard();
  void GenerateTileLayer();
  void GenerateTileBorder();
  void GenerateBreakableLayer();
  void GenerateItemLayer();
  void GenerateCageLayer();

  // --- taps, groups and destruction (item_grid_taps.cpp) ------------------------------
  using Callback = engine::SmallFunction<void()>;

  // The board's entry for a tap on an item. Ignored while a power-up runs, boxes
  // slide together, the state is not WAITING_USER_SWAP or no moves are left;
  // else marks the item (a box or power-up) for its group check next frame, or
  // hands it to an armed booster.
  void HitItem(Item* item);
  // With isSpecial false a group of 5 or more slides together into a power-up;
  // anything else is destroyed as it is (the routine below), after the group's
  // points. The list is copied: callers may reuse theirs at once.
  void DestroyMatches(const std::vector<Item*>& list, bool isSpecial, bool destroyNeighbor);
  void CombineToRowOrColBreaker(const std::vector<Item*>& combine, int count);
  void CombineToBombBreaker(const std::vector<Item*>& combine, int count);
  void CombineToRainbowBreaker(const std::vector<Item*>& combine, int count);
  // Slides every item of the list onto first's position in 0.3 s; when the last
  // one arrives: callBack, IsCombining = false, then the group's points.
  void MoveToCombine(const std::vector<Item*>& combine, int count, Callback callBack);
  // Destroys the items still on the board in list order, then waits for the
  // slide and the falls and follows up (jam, level end). Items that left the
  // board before their turn are skipped.
  engine::Routine DestroyMatchesWhenHaveSpecial(ItemListPool::Lease list, bool destroyNeighbor);
  // Neighbour hits of a destroyed box (its cached neighbour cells).
  void DestroyNeighbors(Item* item);
  void CheckTopOfNeighbors(Item* item);
  bool IsAroundCanBreak(const Item* item) const;
  // A score pop-up at position (colorIndex -1: uncoloured) and the points.
  void AddScore(const engine::Vec3& position, int score, bool isBig, int colorIndex);
  void SetDelayMatchedBlockSound(float delay) { DelayMatchedBlockSound = delay; }
  // Scratch list of a tap's group check, reused so taps do not allocate.
  std::vector<Item*> tapMatches;

  // --- gravity, refill, shuffle and jam (item_grid_gravity.cpp) -----------------------
  // A fall pass no earlier than delayTime seconds of idle board from now.
  void SetIsDrop(float delayTime);
  void Drop();            // one fall pass: SetDropTargets, GenerateNewItems, DropItems
  void SetDropTargets();  // the model only; items fall there afterwards
  void GenerateNewItems(bool IsDrop, const engine::Vec3& pos);
  void DropItems();
  void GenItemMushroom();
  // Shuffles the boxes among the cells that hold boxes, then checks again.
  engine::Routine ResetBooster();
  // Runs after every fall pass and at level start. A board without a tappable
  // group and without a power-up is shuffled one second later, but only when
  // a shuffle can give it a group: two boxes of one colour exist and two
  // adjacent cells hold boxes that can join a group (one of them tappable).
  // A board no shuffle can help is logged once and left as it is.
  engine::Routine FindHint(bool force);
  bool IsShuffling() const { return shuffling_ > 0; }  // waiting to shuffle, or shuffling
  // Nothing pending, falling, running, combining, flying, collected, being
  // shuffled or in the finishing show, and either taps are accepted or the
  // level has ended in a popup (or is not playing).
  bool IsSettled() const;
  // The busy counters against the items that hold them: none negative, the
  // falling, collected and flying counts equal to the items flagged so, and
  // runningCount at least the items running (routines hold the rest). Empty
  // when they agree, else what is wrong. Tests check it after every settle;
  // debug builds log it when the board settles.
  std::string CheckBusyCounters() const;
  // Plays a sound of the table by name (SoundExt); with minGap, not again
  // within minGap seconds of game time (PlaySoundOne).
  void PlaySound(std::string_view clip, float minGap = 0.0f);

  // --- power-up firing and combos (item_grid_powerups.cpp) ---------------------------
  // Every firing holds runningCount above 0 while its lines, fans or waves run.
  // The single firings: the power-up items call them from their own activation.
  engine::Routine SimpleDestroyColumn(Item* item, bool drop);
  engine::Routine SimpleDestroyRow(Item* item, bool drop);
  engine::Routine SimpleDestroyBoom(Item* item, bool drop);
  engine::Routine SimpleActiveDisco(Item* item, bool drop);
  // Chooses and runs the combo of a set of touching power-ups (item: the tapped
  // one). The list is copied before the routine first waits.
  engine::Routine CheckCombo(Item* item, bool haveRainbow, bool haveBoom, bool haveRowColumn, bool doubleRainbow,
                             int colorRainbow, bool doubleBoom, const std::vector<Item*>& list);
  // The combos that take the members read them while they run: the caller
  // keeps the list alive and unchanged until they end.
  engine::Routine ActiveComboRowColumn(Item* item, const std::vector<Item*>& listItemSpecial);
  engine::Routine ActiveComboBombRocket(Item* item);
  void ComboBombBombDestroy(Item* item);
  engine::Routine OnBombActiveDone();
  engine::Routine ComboDiscoRocketOrDiscoBomb(ITEM_TYPE itemType, Item* item, int colorRainbow,
                                              const std::vector<Item*>& listItemSpecial);
  engine::Routine ActiveComboDoubleDisco(Item* item);
  // The half-line of a rocket: Left = the node's row from its own column down to
  // column 0, Right = from the next column to the last, Up = the node's column
  // from its own row up to row 0, Down = from the next row to the last. Empty
  // cells give null entries; out is cleared first.
  void FindItemForRocketDestroy(eDirect direction, const Node* nde, std::vector<Item*>& out) const;
  // Fires one half-line (its rocket effect moves along moveDirect); returns the
  // number of boxes on it.
  int OnCheckDestroyLine(eDirect direct, Node* node, engine::Vec3 moveDirect);
  // Destroys the first nine entries, one every speed seconds, then lowers runningCount.
  engine::Routine OnDestroyLine(ItemListPool::Lease items, float speed);
  engine::Routine DelayDespawnRocket(engine::GameObject* rocket);
  engine::Routine DelayDestroy(Item* item, float delay);
  // Grows a lightning line from `from` to the target's position in 0.12 s, then
  // runs callback.
  engine::Routine LineRun(engine::GameObject* line, engine::Vec3 from, Item* target, Callback callback);
  // An instance of the effect template at key from the effect pool (null when
  // no such template is registered).
  engine::GameObject* GetEffect(std::string_view key);
  // The score table of the game (the default one when no GameConfig exists).
  static const ScoreConfigInfo& ScoreTable();

  // --- goals, collection and level end (item_grid_goals.cpp) -------------------------
  // Lowers by one every goal of the type still above 0, raising OnUpdateTarget.
  void UpdateTargetTypeAll(TARGET_TYPE targetType, bool isSound);
  // The character beside the board cheers: raised with every goal count.
  static void ChangeCharAniToCollect();
  // The index of the first goal of the type; 0 when there is none.
  int GetTargetInfo(TARGET_TYPE targetType) const;
  // Counts the item at once towards the first open goal of its table row's
  // type, unless it was counted already.
  void CheckCollectItemImmediately(Item* item);
  void collectMilk();                // every open MILK goal, by one, with sound
  void CollectCage(const Cage* cage);  // every open LOCK goal, by one, with sound
  // Collects the collectibles standing in the bottom row of their columns.
  void CollectCollectible();
  bool IsLevelCompleted() const;
  // Starts the finishing show when the goals are met, else ends the level in
  // the out-of-moves offer once no move is left and nothing moves.
  void CheckWin();
  void ShowGameover();
  // Moves to rockets, every power-up fired, then the win screen. A second
  // start while one runs does nothing.
  engine::Routine PreWinAutoPlay();
  // The display's skip: each move left and each power-up on the board is worth
  // a row of items at 10 points; then the win screen at once.
  void SetSkipFinish();
  engine::Routine ShowCompletePopup();
  // Stars from the thresholds, the level's record, and the first-win bonus.
  void SaveLevelInfo();
  // The finishing show or the way to the win screen is running.
  bool IsFinishing() const { return finishing_ > 0; }

  // --- boosters and extra moves (item_grid_boosters.cpp) ------------------------------
  // Turns a random movable box into each chosen pre-level power-up (rocket,
  // bomb, disc, in that order), each from its stock and each on a box no
  // earlier pick changed.
  void BeginBooster();
  // Fires the armed in-level booster at the item; every use costs a move.
  void DestroyBoosterItems(Item* boosterItem);
  engine::Routine UseHammerBooster(Item* boosterItem);
  engine::Routine UseBoulderBooster(Item* boosterItem);
  engine::Routine UseTornadoBooster(Item* boosterItem);
  engine::Routine UseResetBooster();
  // The out-of-moves offer's buy: five moves for CoinOfAddFiveMove coins, or
  // the offer again when the coins are short.
  void PlayOnWhenAdd5Moves();

  // --- hints and board tutorial hooks (item_grid.cpp) ----------------------------------
  // A power-up made from a group while a level step waits for one: it joins
  // the highlighted items and the next step shows once nothing falls.
  void CheckFirstCombine(Item* item);
  // The first box collected on level 1 hands Level1Goal to the menu view.
  void CheckFirstCollectItem();
  void FindSpecialHint();
  engine::Routine DelayStart();
  // With tutorials on, a level of the table whose first step is not done
  // blocks taps and the settings button, waits delay seconds, highlights the
  // level's tutorial cells and shows the step.
  engine::Routine CheckInGameTutorial(float delay);
  void SetItemToTutorialState();
  void RemoveItemFromTutorial();
  engine::Routine DelayShowTutorial();
  // Shows step next once the board has settled after the last step's tap;
  // a level that ended meanwhile undims instead.
  engine::Routine DelayShowNextTutorial(TutorialState next);
  // The first step of a level's board tutorial; None for levels without one.
  static TutorialState TutorialStepOfLevel(int level);
  // Between the level's start and its first tutorial step showing.
  bool IsTutorialPending() const { return tutorialPending_; }

 protected:
  void Update() override;

 private:
  friend class Node;  // the group search keeps its visited marks here

  struct Combine {
    Callback callBack;
    Item* target = nullptr;  // first: where the group slides to
    Item* last = nullptr;    // the item whose arrival ends the slide
    int count = 0;
    bool active = false;
  };

  void FinishCombine(std::size_t slot);
  void CheckOrphanedCombines();
  void StraightPass(bool setBigAside);
  void DropBigItem(Item* big);
  void MoveItemTo(Item* item, Node* target);
  void StartHint();
  // Every box shows its group's look; true when something can be tapped.
  bool ShowGroupLooks();
  bool BoardIsStuck();
  bool ShuffleCanMakeGroup() const;
  // Starts a group search; Visit marks a cell for it (true the first time).
  void BeginSearch();
  bool Visit(int order);

  static inline itemGrid* instance_ = nullptr;
  bool tutorialPending_ = false;

  ItemListPool listPool_;  // before everything that holds its leases
  std::vector<Combine> combines_;
  std::vector<std::uint32_t> searchMarks_;
  std::uint32_t searchStamp_ = 0;
  std::vector<Item*> bigItems_;
  std::vector<Item*> hintGroup_;
  std::vector<char> hintSeen_;  // the hint pass's cells already in a group
  std::vector<Item*> boxes_;  // shuffle and jam scratch
  std::vector<Node*> boxCells_;
  std::vector<int> unplaced_;
  engine::RoutineHandle hintRoutine_;
  int shuffling_ = 0;
  int tapsHeld_ = 0;                   // a combo still plays out: no tap yet, though the board may fall
  int finishing_ = 0;                  // the finishing show or the win screen's lead-in runs
  bool completing_ = false;            // the way to the win screen has begun: no skip any more
  int movesInFlight_ = 0;              // finishing show: moves taken, their rockets not placed yet
  engine::GameObject* flyingStar_ = nullptr;  // finishing show: the star on its way to a box
  std::vector<Item*> showItems_;       // the finishing show's scratch list
  std::vector<Item*> pickedBoxes_;     // the pre-level boosters' candidates
  bool stuckLogged_ = false;
  bool wasSettled_ = true;  // debug builds: the counters are checked when the board settles
  mutable std::vector<Item*> counted_;  // CheckBusyCounters' scratch
};
