// The board controller of a level: the cells, the board's state and counters,
// and the queries every other part of the board uses.
//
// Index:
//   static switches and notifications
//   board state (size, moves, score, goals, counters)
//   templates and tables set with the scene
//   queries
//   level start and board generation
//   hooks the items call (taps, destruction, gravity, goals)
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/board_enums.h"
#include "board/target_info.h"
#include "common/manual_singleton.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/template_ref.h"

class Node;
class Item;
struct BgConfigInfor;

class itemGrid : public engine::Component {
 public:
  itemGrid();
  ~itemGrid() override;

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
  const BgConfigInfor* BgConfigInfo = nullptr;  // loaded from "Data/BgConfigInfor" when null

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

  // --- level start and board generation ---------------------------------------------------
  void StartGame();
  void GenerateBoard();
  void GenerateTileLayer();
  void GenerateTileBorder();
  void GenerateBreakableLayer();
  void GenerateItemLayer();
  void GenerateCageLayer();

  // --- hooks the items call -----------------------------------------------------------------
  // These grow with taps, gravity, power-ups and goals; until then they keep
  // the board consistent and do nothing more.
  void HitItem(Item* item);
  void DestroyBoosterItems(Item* item);
  void DestroyMatches(std::vector<Item*> list, bool isSpecial, bool destroyNeighbor);
  void DestroyNeighbors(Item* item);
  void CheckTopOfNeighbors(Item* item);
  engine::Routine CheckCombo(Item* item, bool haveRainbow, bool haveBoom, bool haveRowColumn, bool doubleRainbow,
                             int colorRainbow, bool doubleBoom, std::vector<Item*> list);
  void SetIsDrop(float delayTime);
  void CheckWin();
  void CheckFirstCombine(Item* item);
  void BeginBooster();
  engine::Routine FindHint(bool force);
  void FindSpecialHint();
  engine::Routine DelayStart();
  engine::Routine CheckInGameTutorial(float delay);

 protected:
  void Update() override;

 private:
  static inline itemGrid* instance_ = nullptr;
};
