// Base of everything that sits in a cell's item slot: boxes, power-ups,
// blockers, collectibles. It owns what all kinds share: taking a tap and
// turning it into a move, the fall into a cell, the dispatch of a hit, goal
// counting with the flight to the goal display, and the destroy effect. Kinds
// override the virtual hooks.
//
// Items come from the board pool and go back to it; OnEnable resets every
// piece of per-use state, so a reused item starts clean.
#pragma once

#include <string>
#include <vector>

#include "board/board_enums.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/pointer_event.h"
#include "engine/routine.h"
#include "engine/small_function.h"
#include "engine/template_ref.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine

class Node;
class itemGrid;
struct PlayPieceList;

class Item : public engine::Component, public engine::IPointerClickHandler {
 public:
  using Callback = engine::SmallFunction<void()>;

  // --- fields, in declaration order ----------------------------------------
  bool canCollect = true;
  int countClick = -1;
  engine::Transform* Trans = nullptr;
  int score = 10;
  std::vector<engine::TemplateRef> explosiveEf;
  bool isSound = true;
  bool flyCollect = true;
  bool isCollected = false;
  bool canThrough = false;
  bool isBig = false;
  bool isNormal = false;
  bool isActiveSpecial = false;
  bool isDestroyWithFx = true;
  bool isMovable = false;
  bool isDestroyable = true;
  bool isBreaker = false;
  bool isAroundCanBreak = false;
  bool drag = false;
  bool dropping = false;
  bool isCollecting = false;
  bool isRunning = false;
  bool isFlying = false;
  bool checkUpdate = true;
  bool isBlank = false;
  bool isLive = true;
  itemGrid* board = nullptr;
  Node* node = nullptr;
  engine::SpriteRenderer* image = nullptr;
  int color = 0;
  ITEM_TYPE type = NONE;
  ITEM_TYPE next = NONE;
  Node* neighborNodeLeft = nullptr;
  Node* neighborNodeRight = nullptr;
  Node* neighborNodeTop = nullptr;
  Node* neighborNodeBottom = nullptr;
  Node* host = nullptr;
  engine::Animator* RootAnim = nullptr;
  static constexpr float w = 0.15f;  // the shake's length, shared by all items
  std::vector<Item*> listItemSpecial;
  static constexpr std::size_t kTouchingPowerUps = 16;  // room kept in listItemSpecial
  float DropSpeed = 1.0f;
  float scale1 = 1.5f;
  float scale2 = 2.0f;
  float scale3 = 0.8f;
  float moveSpeed = 10.0f;

  // --- virtual operations ----------------------------------------------------
  void OnPointerClick(const engine::PointerEventData& event) override;  // the tap handler
  virtual void checkNeighbor();
  virtual engine::Routine SimpleActiveSpecialItem(Item* item, bool drop);
  virtual void DestroyItem(bool destroyNeighbor);
  virtual void OnDestroyItem();
  virtual void CheckOnCannotDestroyable() {}
  virtual void RemoveItemFromNode();
  virtual void SpawnDestroyEffect();
  virtual void OnDestroyNeighbor(int itemColor);
  virtual void OnCompleteDrop();
  virtual bool OnCollect(int targetIndex, int targetColor, Callback callBack);
  virtual void SetPassThrough() {}
  virtual void SetCollectionState();
  virtual void SetTutorialState();
  virtual void RemoveTutorialState();
  virtual engine::Routine MovePathCollect(engine::Transform* targetTransform, engine::Vec3 startPoint,
                                          engine::Vec3 endPoint, Callback callBack);
  virtual engine::Routine CollectLastRow();
  virtual void SetCollectState();
  virtual void ResetToNormalState();
  // Hits (or steps) the item still takes before it goes; -1 for kinds that
  // have none. An ice cube is collected at the bottom only at its last one.
  virtual int HitPoints() const { return -1; }
  // What hits on this item spawn from the pools in play besides its breaking
  // effects (a falling book per book, the thinner block left behind), for
  // the level start to build idle. Most kinds spawn nothing more.
  virtual void ListPlayPieces(PlayPieceList& /*pieces*/) const {}

  // --- operations used by the board and the kinds -------------------------------
  void OnPointerClick();  // a tap passed on by a tutorial step
  void CheckMatches();
  bool Moveable() const;
  bool Matchable() const;
  bool IsCollectible() const;
  engine::Routine ActiveSpecialItem(Item* item);
  void SetRandomNextType();
  void ConvertToNextItem();
  void CollectItem();
  void MoveCollect(engine::Vec3 endPosition, Callback callBack);
  void Drop();
  void SetDrop();
  void RemoveDrop();
  void BombBreakerExplosion();
  void ScaleAppear();
  engine::Routine RunShakeAnim();
  engine::Transform* GetEffect(const std::string& key);
  engine::Transform* GetEffect(const engine::TemplateRef& effectTemplate);
  void DespawnItem() {}
  void SetFly();
  void RemoveFly();
  void SetCollecting();
  void RemoveCollecting();
  void SetRunning();
  void RemoveRunning();

  // Returns the item's object to the board pool, if the pool spawned it. The
  // object keeps its world position: effects spawned after the return (the
  // destroy effect follows the goal count) still read it.
  void ReturnToPool();

 protected:
  void Awake() override;
  void OnPoolBuild() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  virtual void RemoveFromBoard();
  virtual void RunEffectOnDropCompleted() {}
  // One fall step; see Drop().
  void FallStep(float deltaTime);

 private:
  void AddTapArea();
  void Count(bool& flag, int itemGrid::*counter, bool on);
  void HoldGather(bool on);  // the board's runningCount while touching power-ups slide together

  engine::RoutineHandle shake_;
  bool gathering_ = false;
  Callback collectArrival_;  // held here during the goal flight, so the flight's callback stays small
};
