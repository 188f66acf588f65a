/*
 * Lays out the strip across the top of the level screen and keeps its moves counter, goal slots
 * and score bar in step with the board. Build creates the widgets and stores pointers to them.
 * OnEnable subscribes to the controller's events and then brings the strip up to date through
 * UpdateStartInfo, which has to run before a score is shown because it loads the star thresholds
 * and zeroes the bar. A score event only records where the bar should go; Update moves curScore
 * there, and both the fill and the stars are worked out from curScore. The static position queries
 * go through instance_ and fall back to fixed points.
 */
#include "level_screens/game_play_top_menu.h"

#include <algorithm>
#include <cmath>

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/stage_loader.h"
#include "config_tables/target_data.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"
#include "level_screens/in_game_target_item.h"
#include "level_screens/screen_number.h"
#include "level_screens/screen_sound.h"
#include "menus/ui_layout.h"
#include "progress/game_data.h"

namespace {

// Rows of the panel, from its centre (it is kVisibleHeight + kOverTop tall).
constexpr float kTopRowY = 45.0f;
// Measured from its centre the panel runs from -190 to 190, and the top 40 units hang off screen,
// so what can be seen ends at 150. The 184 tall moves box centred on 45 reaches 137, and the 76
// tall stars centred on -130 reach down to -168.
constexpr float kScoreRowY = -130.0f;
constexpr float kLeftColumnX = -405.0f;
constexpr float kGoalsX = 90.0f;  // the goals and the bar share this centre

// A child of the bar, placed from the bar's left end.
engine::RectTransform& OnBar(engine::GameObject& child, float x) {
  // With both anchors on the bar's left edge, x is a distance along the bar, so a share of the
  // score times the bar's width can be used directly as a position.
  auto* rect = child.GetComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
  rect->SetAnchoredPosition({x, 0.0f});
  return *rect;
}

// Null without game data, or when the data has no goal table; UpdateTargets then sets no icons.
const TargetData* Goals() {
  const GameData* data = GameData::Instance();
  return data != nullptr ? data->TargetData : nullptr;
}

}  // namespace

// --- layout ------------------------------------------------------------------------------

GamePlayTopMenu& GamePlayTopMenu::Build(engine::GameObject& parent) {
  engine::GameObject& root = UiLayout::AddRect(parent, "GamePlayTopMenu", {0, 0}, {0, 0});
  auto& rect = *root.GetComponent<engine::RectTransform>();
  // The anchors span the parent's width but share one height. So sizeDelta.x is a difference from
  // the parent's width (-48, 24 a side), while sizeDelta.y is the plain height, 380. With the
  // pivot on the top edge, y = 40 lifts the rounded top out of view.
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.pivot = {0.5f, 1.0f};
  rect.sizeDelta = {-2.0f * kSideInset, kVisibleHeight + kOverTop};
  rect.SetAnchoredPosition({0.0f, kOverTop});
  // The panel takes the presses above the board: the boxes waiting there are hidden.
  engine::Image& panel = root.AddComponent<engine::Image>("ui_hud_panel");
  panel.type = engine::Image::Type::Sliced;
  // The component exists before its widgets do; its pointers are null until the lines below fill
  // them in.
  auto& menu = root.AddComponent<GamePlayTopMenu>();

  engine::Image& moves = UiLayout::AddImage(root, "MovesBack", "ui_hud_moves", {kLeftColumnX, kTopRowY}, {184, 184});
  UiLayout::AddText(moves.gameObject(), "txtMoves", "Moves", {0, 52}, {170, 44}, 32);
  menu.txtNumOfMove = &UiLayout::AddText(moves.gameObject(), "txtNumOfMove", "0", {0, -12}, {170, 100}, 84);
  menu.txtNumOfMove->bestFit = true;

  engine::GameObject& goals = UiLayout::AddRect(root, "Targets", {kGoalsX, kTopRowY}, {kBarWidth, 170});
  for (int k = 0; k < kSlotCount; ++k) {
    // Four slots centred on the group: -255, -85, 85 and 255. UpdateTargets moves them again once
    // it knows how many are shown.
    const float x = (static_cast<float>(k) - 1.5f) * kSlotSpacing;
    menu.inGameTargetItems[static_cast<std::size_t>(k)] =
        &InGameTargetItem::Build(goals, "InGameTargetItem" + std::to_string(k), {x, 0.0f});
  }
  // The prefab pointer is an alias of slot 0, not a separate object, so a change made through it
  // shows in the first goal.
  menu.inGameTargetItemPrefab = menu.inGameTargetItems[0];

  engine::Text& scoreText = UiLayout::AddText(root, "ScoreText", "0", {kLeftColumnX, kScoreRowY}, {190, 64}, 46);
  scoreText.color = UiLayout::kPanelText;
  scoreText.bestFit = true;
  engine::Image& bar = UiLayout::AddImage(root, "Progress", "ui_bar_back", {kGoalsX, kScoreRowY}, {kBarWidth, 44});
  bar.type = engine::Image::Type::Sliced;
  menu.progressBar = bar.rectTransform();
  engine::Image& fill = UiLayout::AddImage(bar.gameObject(), "imgProgress", "ui_bar_fill", {0, 0}, {0, 0});
  fill.rectTransform()->Stretch();
  fill.rectTransform()->SetOffsets({5, 5}, {-5, -5});
  // A filled image shows a share of its picture, so the score changes only the fill amount and the
  // rectangle keeps its 5 unit inset.
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.SetFillAmount(0.0f);
  menu.imgProgress = &fill;
  OnBar(UiLayout::AddImage(bar.gameObject(), "TotalScoreRect", "ui_score_marker", {0, 0}, {28, 60}).gameObject(), 0);
  // Addresses of the three members, so the loop can assign them by index. The marks start at
  // thirds of the bar (about 253, 507 and 760) until UpdateStartInfo places them by the level's
  // thresholds.
  engine::RectTransform** stars[] = {&menu.rectTransformStar1, &menu.rectTransformStar2, &menu.rectTransformStar3};
  for (int k = 0; k < 3; ++k) {
    engine::Image& star =
        UiLayout::AddImage(bar.gameObject(), "Star" + std::to_string(k + 1), menu.spriteStarOff, {0, 0}, {76, 76});
    *stars[k] = &OnBar(star.gameObject(), kBarWidth * static_cast<float>(k + 1) / 3.0f);
  }
  return menu;
}

// --- lifecycle -----------------------------------------------------------------------------

void GamePlayTopMenu::Awake() { instance_ = this; }

void GamePlayTopMenu::OnDestroy() {
  // Another menu may have woken and taken instance_ before this one is destroyed; its pointer must
  // survive.
  if (instance_ == this) instance_ = nullptr;
}

void GamePlayTopMenu::OnEnable() {
  gameStarted_ = GameController::OnGameStarted.Subscribe([this] { UpdateStartInfo(); });
  movesChanged_ = GameController::OnNumMoveChanged.Subscribe([this] { UpdateMoves(); });
  scoreChanged_ = GameController::OnScoreChanged.Subscribe([this](int score) { UpdateScore(score); });
  // The index comes from the event: slot() turns one outside 0 to 3 into null, and the size test
  // covers a board with fewer goals than slots.
  targetUpdated_ = GameController::OnUpdateTarget.Subscribe([this](int index, bool isSound) {
    itemGrid* board = itemGrid::Instance();
    InGameTargetItem* target = slot(index);
    if (board == nullptr || target == nullptr || index >= static_cast<int>(board->Targets.size())) return;
    target->SetAmount(board->Targets[static_cast<std::size_t>(index)], isSound);
    board->ChangeCharAniToCollect();  // the character beside the board cheers the count
  });
  UpdateStartInfo();
  // Shown mid-level: the level as it stands, without replaying its stars.
  const itemGrid* board = itemGrid::Instance();
  // This must follow UpdateStartInfo, which resets the score and loads the thresholds CheckStars
  // compares with. A score of 0 needs nothing more, as the bar is already empty. With curScore
  // equal to targetScore and isScoreChanging false, Update has nothing left to move.
  if (board != nullptr && board->Score() > 0) {
    curScore = targetScore = static_cast<float>(board->Score());
    SetFill(curScore);
    CheckStars(false);
  }
  isInited = true;
}

void GamePlayTopMenu::OnDisable() {
  gameStarted_.Reset();
  movesChanged_.Reset();
  scoreChanged_.Reset();
  targetUpdated_.Reset();
  // A killed tween can leave its star half grown. The next OnEnable repairs that: UpdateStartInfo
  // sets the scale back to one, and CheckStars(false) gives reached stars their full size.
  for (engine::TweenHandle& tween : starTweens_) tween.Kill();
}

// --- level start ---------------------------------------------------------------------------

void GamePlayTopMenu::UpdateStartInfo() {
  // Nothing else clears these flags, so a star stays lit until the next reset even if the score
  // drops.
  isStar1 = isStar2 = isStar3 = false;
  for (int k = 0; k < 3; ++k) {
    // The tween has to go first, or it would keep writing the scale that is reset just below.
    starTweens_[static_cast<std::size_t>(k)].Kill();
    if (engine::RectTransform* star = Star(k)) {
      star->transform().localScale = engine::Vec3::one();
      if (auto* image = star->GetComponent<engine::Image>()) image->sprite = spriteStarOff;
    }
  }
  UpdateMoves();
  // Stops a move of the bar left over from the previous level, which would otherwise go on in the
  // next Update.
  isScoreChanging = false;
  curScore = targetScore = 0.0f;
  SetFill(0.0f);
  const StageLoader* loader = StageLoader::instance();
  // Without a loader the thresholds are 0, which CheckStars takes as nothing to light and SetFill
  // as an empty bar.
  targetStar1 = loader != nullptr ? loader->score_Star_1 : 0;
  targetStar2 = loader != nullptr ? loader->score_Star_2 : 0;
  targetStar3 = loader != nullptr ? loader->score_Star_3 : 0;
  maxScoreTarget = static_cast<float>(targetStar3);
  const float width = progressBar != nullptr ? progressBar->rect().width : kBarWidth;
  const int thresholds[] = {targetStar1, targetStar2, targetStar3};
  for (int k = 0; k < 3; ++k) {
    engine::RectTransform* star = Star(k);
    if (star == nullptr) continue;
    // The last mark ends the bar; the others sit at their share of the 3-star score.
    const float share =
        k == 2 || targetStar3 <= 0 ? 1.0f : static_cast<float>(thresholds[k]) / static_cast<float>(targetStar3);
    // For thresholds 1000, 2500 and 5000 on a bar 760 wide the marks stand at 152, 380 and 760.
    // The clamp keeps a mark on the bar when its threshold is above the third one. With no third
    // threshold the division is skipped and all three marks go to the end.
    star->SetAnchoredPosition({width * std::clamp(share, 0.0f, 1.0f), 0.0f});
  }
  UpdateTargets();
}

// Works in two passes, because a slot's place depends on how many are shown: the first fills,
// shows or hides the slots and counts them, the second positions the shown ones.
void GamePlayTopMenu::UpdateTargets() {
  const StageLoader* loader = StageLoader::instance();
  const itemGrid* board = itemGrid::Instance();
  const TargetData* table = Goals();
  int shown = 0;
  for (int k = 0; k < kSlotCount; ++k) {
    InGameTargetItem* target = slot(k);
    if (target == nullptr) continue;
    // Once this holds, the loader is not null and k is a valid index, which the lines below rely
    // on.
    const bool has = loader != nullptr && k < static_cast<int>(loader->TargetInfos.size()) &&
                     loader->TargetInfos[static_cast<std::size_t>(k)].Type != TARGET_TYPE::NONE;
    target->gameObject().SetActive(has);
    if (!has) continue;
    ++shown;
    const TargetInfo& goal = loader->TargetInfos[static_cast<std::size_t>(k)];
    target->Init(goal);
    // The board's count: the goal's amount at the level's start, less once it is under way.
    if (board != nullptr && k < static_cast<int>(board->Targets.size()) && board->IsPlaying)
      target->ShowAmount(board->Targets[static_cast<std::size_t>(k)]);
    if (const TargetDataItem* row = table != nullptr ? table->Find(goal.Type) : nullptr) {
      const TargetColorData* entry = TargetData::FindColor(*row, goal.Color);
      target->SetIcon(entry != nullptr ? entry->Sprite : row->IconName);
    }
  }
  // The shown slots stand centred, in goal order.
  int placed = 0;
  for (int k = 0; k < kSlotCount; ++k) {
    InGameTargetItem* target = slot(k);
    // Reads back what the first pass set. activeSelf ignores hidden parents, so the slots are also
    // placed correctly while the display itself is hidden.
    if (target == nullptr || !target->gameObject().activeSelf()) continue;
    // Two shown goals stand at -85 and 85, three at -170, 0 and 170. Hidden slots leave no gap,
    // since placed counts only the shown ones.
    const float x = (static_cast<float>(placed) - 0.5f * static_cast<float>(shown - 1)) * kSlotSpacing;
    if (auto* rect = target->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({x, 0.0f});
    ++placed;
  }
}

// --- moves, score and stars ------------------------------------------------------------------

void GamePlayTopMenu::UpdateMoves() {
  if (txtNumOfMove == nullptr) return;
  const itemGrid* board = itemGrid::Instance();
  const StageLoader* loader = StageLoader::instance();
  // The board's count wins; the level's own number of moves serves while there is no board, and 0
  // when there is neither.
  ShowNumber(*txtNumOfMove, board != nullptr ? board->moveLeft : (loader != nullptr ? loader->moves : 0));
}

void GamePlayTopMenu::UpdateScore(int score) {
  // Only the destination changes, so a second score arriving while the bar moves redirects it from
  // where it is, without a jump.
  targetScore = static_cast<float>(score);
  isScoreChanging = true;
}

void GamePlayTopMenu::Update() {
  if (!isScoreChanging) return;
  // At 60 frames a second the step is about 0.167: from 0 towards 600 the bar goes to 100, then to
  // about 183. A frame of 0.1 s or longer is capped at 1 and lands on the target instead of
  // overshooting it.
  const float step = std::min(1.0f, kBarSpeed * scene().time().deltaTime);
  curScore = engine::mathf::Lerp(curScore, targetScore, step);
  // Each step closes only a share of the gap, so the snap is what ends the movement. It also lets
  // a star light whose threshold equals the final score, as curScore stays just below it until
  // then.
  if (std::fabs(curScore - targetScore) < 0.01f) {
    curScore = targetScore;
    isScoreChanging = false;
  }
  SetFill(curScore);
  CheckStars(true);
}

void GamePlayTopMenu::SetFill(float score) {
  // A third threshold of 0 would mean a division by zero, so the bar is shown empty.
  if (imgProgress != nullptr) imgProgress->SetFillAmount(maxScoreTarget > 0.0f ? score / maxScoreTarget : 0.0f);
}

// Compares the moving curScore rather than the final score, so a star lights when the bar gets to
// its mark. One call can light several stars if curScore passes several thresholds at once.
void GamePlayTopMenu::CheckStars(bool sound) {
  static constexpr const char* kClips[] = {"star1", "star2", "star3"};
  bool* const lit[] = {&isStar1, &isStar2, &isStar3};
  const int thresholds[] = {targetStar1, targetStar2, targetStar3};
  for (int k = 0; k < 3; ++k) {
    // No thresholds (no level loaded): nothing to light.
    if (*lit[k] || thresholds[k] <= 0 || curScore < static_cast<float>(thresholds[k])) continue;
    *lit[k] = true;
    engine::RectTransform* star = Star(k);
    if (star == nullptr) continue;
    if (auto* image = star->GetComponent<engine::Image>()) image->sprite = spriteStarOn;
    if (!sound) {
      // The size the tween would end on, set at once; the sound and the tween are skipped.
      star->transform().localScale = {kStarScale, kStarScale, 1.0f};
      continue;
    }
    PlayScreenSound(scene(), kClips[k]);
    // The handle is kept so that a level start or OnDisable can kill the tween.
    starTweens_[static_cast<std::size_t>(k)] = scene()
                                                   .Service<engine::TweenManager>()
                                                   .Scale(star->transform(), kStarScale, kStarSeconds)
                                                   .SetEase(engine::Ease::OutBack, kStarOvershoot);
  }
}

// Null for an index outside 0 to 2 as well as for a mark that was not built.
engine::RectTransform* GamePlayTopMenu::Star(int k) const {
  engine::RectTransform* const stars[] = {rectTransformStar1, rectTransformStar2, rectTransformStar3};
  return k >= 0 && k < 3 ? stars[k] : nullptr;
}

// Accepts an index from outside as it comes; callers must test for null.
InGameTargetItem* GamePlayTopMenu::slot(int index) const {
  return index >= 0 && index < kSlotCount ? inGameTargetItems[static_cast<std::size_t>(index)] : nullptr;
}

// --- where the board's items fly -------------------------------------------------------------

bool GamePlayTopMenu::WorldPointOf(const engine::RectTransform& rect, engine::Vec3& world) const {
  // Without a main camera world is left untouched and the callers use their fixed points.
  const engine::Camera* camera = engine::Camera::MainOf(scene());
  if (camera == nullptr) return false;
  const engine::Vec2 centre = rect.GetWorldRect().center();  // screen pixels under the overlay canvas
  // The conversion works from a screen point, so its depth is overwritten with 0, the plane the
  // callers are promised.
  world = camera->ScreenToWorldPoint({centre.x, centre.y, 0.0f});
  world.z = 0.0f;
  return true;
}

engine::Vec3 GamePlayTopMenu::GetTargetPosition(int targetIndex) {
  const GamePlayTopMenu* menu = instance_;
  if (menu != nullptr && menu->gameObject().activeInHierarchy())
    if (const InGameTargetItem* target = menu->slot(targetIndex); target != nullptr && target->imgIcon != nullptr)
      if (engine::Vec3 world; menu->WorldPointOf(*target->imgIcon->rectTransform(), world)) return world;
  // Goal 2 gives (0.5, 7). The index is not limited to the four slots here, so each further goal
  // lies one unit to the right.
  return {-1.5f + 1.0f * static_cast<float>(targetIndex), 7.0f, 0.0f};
}

engine::Vec3 GamePlayTopMenu::GetTxtNumOfMovePosition() {
  const GamePlayTopMenu* menu = instance_;
  if (menu != nullptr && menu->gameObject().activeInHierarchy() && menu->txtNumOfMove != nullptr)
    if (engine::Vec3 world; menu->WorldPointOf(*menu->txtNumOfMove->rectTransform(), world)) return world;
  // Reached when there is no menu, it is hidden, or it has no moves text or camera.
  return {2.5f, 7.0f, 0.0f};
}
