/*
 * Builds the in-level display in code and keeps it in step with the board. The registered template
 * makes the object tree and fills the menu's pointers, which the methods then use. Awake wires the
 * skip button once, while OnEnable and OnDisable open and drop the four board subscriptions. A
 * score change goes two ways: a tween counts the text up through shownScore_, and targetAnchor
 * becomes the goal that Update eases the marker towards. The moves warning is timed by a single
 * routine handle, so a new warning or a hide first cancels the wait still pending.
 */
#include "level_screens/in_game_menu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/stage_loader.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "engine/skeleton_data.h"
#include "items/char_controller.h"
#include "level_screens/character_pose.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"
#include "level_screens/screen_number.h"
#include "level_screens/screen_sound.h"
#include "menus/game_play_bg_controller.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"

namespace {

constexpr float kWarningPopScale = 0.6f;  // the warning grows in from this
constexpr float kWarningPopSeconds = 0.3f;

// Registers the skeleton only when it is not found, since the template may be built more than
// once. The panel is left inactive until CheckFiveMovesLeft turns it on.
engine::GameObject& BuildWarning(engine::GameObject& root) {
  if (!engine::SkeletonDataRegistry::Find(InGameMenu::kWarningSkeleton))
    engine::SkeletonDataRegistry::Register(InGameMenu::kWarningSkeleton,
                                           {.animations = {{"wave", InGameMenu::kWaveSeconds, false, {}}}});
  engine::GameObject& warning = UiLayout::AddRect(root, "FiveMoveLeft", {0, 160}, {820, 220});
  warning.AddComponent<engine::SkeletonAnimation>(InGameMenu::kWarningSkeleton);
  UiLayout::AddImage(warning, "Back", "ui_panel_dark", {0, 0}, {820, 220}).type = engine::Image::Type::Sliced;
  UiLayout::AddText(warning, "txtWarning", "5 moves left!", {0, 0}, {780, 150}, 88);
  warning.SetActive(false);
  return warning;
}

engine::GameObject& BuildSkipPanel(engine::GameObject& root, InGameMenu& menu) {
  // Over the booster bar, which has nothing to do while the finishing show plays.
  engine::GameObject& panel = UiLayout::AddRect(root, "panelSkipFinish", {0, 0}, {0, 0});
  // The x anchors span the parent, so sizeDelta.x is relative to its width: minus twice kSideInset
  // leaves one inset on each side. The y anchors are equal, so sizeDelta.y is the height itself.
  auto& rect = *panel.GetComponent<engine::RectTransform>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 0.0f};
  rect.pivot = {0.5f, 0.0f};
  rect.sizeDelta = {-2.0f * GamePlayBottomMenu::kSideInset,
                    GamePlayBottomMenu::kVisibleHeight + GamePlayBottomMenu::kUnderBottom};
  // Moves the panel down so that kUnderBottom of its height lies below the parent's edge and
  // kVisibleHeight stays in view.
  rect.SetAnchoredPosition({0.0f, -GamePlayBottomMenu::kUnderBottom});
  panel.AddComponent<engine::Image>("ui_panel_dark").type = engine::Image::Type::Sliced;
  // The visible part's centre is half of kUnderBottom above the panel's own centre, so the button
  // is raised by that much to look centred.
  menu.buttonSkipFinish = &UiLayout::AddButton(panel, "buttonSkipFinish", "ui_button_blue",
                                               {0, GamePlayBottomMenu::kUnderBottom * 0.5f}, {460, 150});
  UiLayout::AddText(menu.buttonSkipFinish->gameObject(), "Label", "Skip", {0, 0}, {420, 120}, 66);
  panel.SetActive(false);
  return panel;
}

// The companion: a screen-space skeleton that times its reactions, drawn by
// its body image (CharacterPose), one row per 20 levels.
::CharController& BuildCharacter(engine::GameObject& root, engine::GameObject& top) {
  static const char* const kNames[] = {"Pip",   "Bramble", "Clover", "Dot",    "Fern", "Hazel", "Juniper",
                                       "Maple", "Nettle",  "Poppy",  "Sorrel", "Tansy", "Willow"};
  engine::GameObject& stand = UiLayout::AddRect(root, "Character", {0, 0},
                                                {InGameMenu::kCharacterSize, InGameMenu::kCharacterSize});
  // The stand hangs from the root's bottom left corner with its pivot at the middle of its lower
  // edge, so the position in a CharacterUIInfos row says where the feet go.
  auto& rect = *stand.GetComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.pivot = {0.5f, 0.0f};
  auto& skeleton = stand.AddComponent<engine::SkeletonAnimation>();
  engine::Image& body = UiLayout::AddImage(stand, "Body", "", {0, 0},
                                           {InGameMenu::kCharacterSize, InGameMenu::kCharacterSize});
  auto& bodyRect = *body.gameObject().GetComponent<engine::RectTransform>();
  bodyRect.anchorMin = bodyRect.anchorMax = {0.5f, 0.0f};
  bodyRect.pivot = {0.5f, 0.0f};
  bodyRect.SetAnchoredPosition({0.0f, 0.0f});
  // The picture takes no presses, so it cannot block what lies under it.
  body.raycastTarget = false;
  auto& pose = stand.AddComponent<CharacterPose>();
  pose.ani = &skeleton;
  pose.body = &body;
  auto& character = stand.AddComponent<::CharController>();
  character.ani = &skeleton;
  // Stops at the shorter of NumOfCharacter and the 13 names, so a larger NumOfCharacter cannot
  // read past kNames.
  for (int k = 0; k < character.NumOfCharacter && k < static_cast<int>(std::size(kNames)); ++k) {
    const std::string asset = "Char" + std::to_string(k);
    if (!engine::SkeletonDataRegistry::Find(asset))
      engine::SkeletonDataRegistry::Register(
          asset, {.animations = {{"idle", 2.4f, true, {}}, {"collect", 0.8f, false, {}}, {"lose", 1.2f, false, {}}}});
    // The four trims are shared out in turn: character 3 takes trim 3, character 4 starts again at
    // trim 0 and character 5 takes trim 1.
    character.CharacterUIInfos.push_back(
        {kNames[k], {InGameMenu::kCharacterX, InGameMenu::kCharacterY}, asset, k % InGameMenu::kTopBorders});
  }
  // The trims under the top panel: the character's own is the one shown.
  for (int k = 0; k < InGameMenu::kTopBorders; ++k) {
    engine::Image& trim = UiLayout::AddImage(top, "TopBorder" + std::to_string(k), "top_border_" + std::to_string(k),
                                             {0, 0}, {0, InGameMenu::kTopBorderHeight});
    // Each trim is as wide as the top panel and is centred on its lower edge, so of its 56 units
    // 28 overlap the panel and 28 hang below. All start hidden.
    auto& trimRect = *trim.gameObject().GetComponent<engine::RectTransform>();
    trimRect.anchorMin = {0.0f, 0.0f};
    trimRect.anchorMax = {1.0f, 0.0f};
    trimRect.pivot = {0.5f, 0.5f};
    trimRect.SetAnchoredPosition({0.0f, 0.0f});
    trim.raycastTarget = false;
    trim.gameObject().SetActive(false);
    character.TopBorder.push_back(&trim);
  }
  return character;
}

// The part of the display sorted with the world: over the board's pieces and
// under its effects, so collected items fly over the panel into their slots
// while the boxes waiting above the board stay behind it.
engine::GameObject& BuildBackground(engine::GameObject& root) {
  engine::GameObject& background = UiLayout::AddRect(root, "Background", {0, 0}, {0, 0});
  background.GetComponent<engine::RectTransform>()->Stretch();
  auto& canvas = background.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayerName = InGameMenu::kBackgroundLayer;
  canvas.sortingOrder = InGameMenu::kBackgroundOrder;
  return background;
}

const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIGamePlayMenu, [](engine::GameObject& root) {
      // No picture of its own: presses between the menus reach the board.
      root.AddComponent<engine::RectTransform>().Stretch();
      GamePlayBGController::Build(root);  // behind the board and everything else
      auto& menu = root.AddComponent<InGameMenu>();
      menu._UILayer = mProject::eUILayer::Menu;
      // The order of the build calls matters: the top menu must exist before the lookups below and
      // before BuildCharacter, which hangs the trims on it.
      menu.GamePlayTopMenu = &GamePlayTopMenu::Build(BuildBackground(root));
      menu.GamePlayBottomMenu = &GamePlayBottomMenu::Build(root);
      engine::GameObject& top = menu.GamePlayTopMenu->gameObject();
      // These paths must match the names of the objects under the top menu, because the results of
      // Find are used without a test. Rename both sides together.
      menu.TextTotalScore = top.Find("ScoreText")->GetComponent<engine::Text>();
      menu.Progress = top.Find("Progress")->GetComponent<engine::RectTransform>();
      menu.imgProgress = top.Find("Progress/imgProgress")->GetComponent<engine::Image>();
      menu.TotalScoreRect = top.Find("Progress/TotalScoreRect")->GetComponent<engine::RectTransform>();
      menu.FiveMoveLeft = BuildWarning(root).GetComponent<engine::SkeletonAnimation>();
      menu.CharController = &BuildCharacter(root, top);
      // Built after the bottom menu, so it comes later among the root's children and can cover the
      // booster bar.
      menu.panelSkipFinish = &BuildSkipPanel(root, menu);
    });

}  // namespace

// --- lifecycle ------------------------------------------------------------------------------

void InGameMenu::Awake() {
  // This subscription is not dropped in OnDisable, unlike those made in OnEnable, because Awake
  // does not run again when the menu is enabled again.
  if (buttonSkipFinish != nullptr) skip_ = buttonSkipFinish->onClick.Subscribe([this] { OnSkipFinishClick(); });
  HideWarning();
}

void InGameMenu::Init(const mProject::UIParams& /*initParams*/) { HideWarning(); }

// Changes made while the menu was disabled were not heard, so UpdateInfo reads the board's present
// state afresh after subscribing.
void InGameMenu::OnEnable() {
  totalScore_ = itemGrid::OnTotalScoreChanged.Subscribe([this] { OnTotalScoreChanged(); });
  moves_ = GameController::OnNumMoveChanged.Subscribe([this] { CheckFiveMovesLeft(); });
  skipShown_ = GameController::OnShowSkillFinish.Subscribe([this](bool show) { ShowSkipPanel(show); });
  gameStarted_ = GameController::OnGameStarted.Subscribe([this] { UpdateInfo(); });
  HideWarning();
  UpdateInfo();
}

// The count-up calls back into this menu, so it is killed along with the subscriptions;
// HideWarning also ends the pending wait.
void InGameMenu::OnDisable() {
  totalScore_.Reset();
  moves_.Reset();
  skipShown_.Reset();
  gameStarted_.Reset();
  scoreTween.Kill();
  HideWarning();
}

void InGameMenu::Update() {
  if (TotalScoreRect == nullptr) return;
  engine::Vec2 at = TotalScoreRect->anchoredPosition();
  if (at.x == targetAnchor) return;
  // The factor is capped at 1 so a long frame lands on the goal and does not overshoot. With 0.02
  // s per frame it is 0.2: a marker 100 units away has 80 left after one frame and 64 after two.
  at.x = engine::mathf::Lerp(at.x, targetAnchor, std::min(1.0f, kMarkerSpeed * scene().time().deltaTime));
  // Interpolation alone only gets nearer, so the last hundredth of a unit is snapped. That makes
  // the equality test above true and ends the work.
  if (std::fabs(at.x - targetAnchor) < 0.01f) at.x = targetAnchor;
  TotalScoreRect->SetAnchoredPosition(at);
}

// --- what it shows ---------------------------------------------------------------------------

void InGameMenu::UpdateInfo() {
  // Sets everything at once, without animation. The count-up must be killed before ShowScore, or
  // its next step would write an older number over the fresh one.
  if (CharController != nullptr) CharController->UpdateState();
  ShowSkipPanel(false);
  scoreTween.Kill();
  const itemGrid* board = itemGrid::Instance();
  const int score = board != nullptr ? board->Score() : 0;
  ShowScore(score);
  targetAnchor = AnchorFor(score);
  if (TotalScoreRect != nullptr) TotalScoreRect->SetAnchoredPosition({targetAnchor, 0.0f});
}

void InGameMenu::ShowScore(int value) {
  // Remembers the number on screen, which is where the next count-up starts.
  shownScore_ = value;
  if (TextTotalScore != nullptr) ShowNumber(*TextTotalScore, value);
}

// With a bar 600 wide and score_Star_3 at 3000, a score of 1500 gives 300, and 4500 is capped to
// 3000 and gives 600. Without a positive score_Star_3 any score above 0 fills the bar, which also
// avoids dividing by zero.
float InGameMenu::AnchorFor(int score) const {
  const StageLoader* loader = StageLoader::instance();
  const int most = loader != nullptr ? loader->score_Star_3 : 0;
  const float width = Progress != nullptr ? Progress->rect().width : 0.0f;
  if (score <= 0) return 0.0f;
  return most > 0 ? width * static_cast<float>(std::min(score, most)) / static_cast<float>(most) : width;
}

void InGameMenu::OnTotalScoreChanged() {
  // Scores can change faster than the count runs. If a count from 100 to 200 has reached 120 when
  // the score becomes 300, the new one runs from 120 to 300 without a jump.
  scoreTween.Kill();
  const itemGrid* board = itemGrid::Instance();
  const int score = board != nullptr ? board->Score() : 0;
  targetAnchor = AnchorFor(score);
  // A score of 0 means a reset, not a gain, so text and marker go back directly and nothing counts
  // down.
  if (score == 0) {
    ShowScore(0);
    if (TotalScoreRect != nullptr) TotalScoreRect->SetAnchoredPosition({0.0f, 0.0f});
    return;
  }
  // The tween works in floats, and each step is rounded to the nearest whole number. The link ties
  // it to this object, because its callback uses the menu.
  scoreTween = scene()
                   .Service<engine::TweenManager>()
                   .Float(static_cast<float>(shownScore_), static_cast<float>(score),
                          [this](float value) { ShowScore(static_cast<int>(std::lround(value))); }, kCountSeconds)
                   .SetEase(engine::Ease::Linear)
                   .SetLink(gameObject());
}

// Tests for equality, not for "at most": a change from 6 to 5 warns, 5 to 4 does not, and each
// later change that arrives at 5 warns again.
void InGameMenu::CheckFiveMovesLeft() {
  const itemGrid* board = itemGrid::Instance();
  if (board == nullptr || board->moveLeft != kWarningMoves || board->state == GAME_STATE::OPENING_POPUP) return;
  if (FiveMoveLeft == nullptr) return;
  PlayScreenSound(scene(), "FiveMovesLeft");
  engine::GameObject& warning = FiveMoveLeft->gameObject();
  warning.SetActive(true);
  FiveMoveLeft->SetAnimation(0, "wave", false);
  warning.transform().localScale = engine::Vec3::one();
  // The panel pops from 0.6 to full size; OutBack takes it slightly past 1 before it settles.
  scene()
      .Service<engine::TweenManager>()
      .Scale(warning.transform(), 1.0f, kWarningPopSeconds)
      .From(engine::Vec3{kWarningPopScale, kWarningPopScale, 1.0f})
      .SetEase(engine::Ease::OutBack);
  // A wait left from an earlier warning would hide this one too soon, so it is stopped before the
  // new wait starts.
  if (warning_.running()) StopRoutine(warning_);
  const float wave = FiveMoveLeft->FindAnimationDuration("wave");
  // The routine runs on the menu, not on the warning object that it switches off. kWaveSeconds
  // stands in when the skeleton gives no length for "wave".
  warning_ = StartRoutine(HideWarningAfter(wave > 0.0f ? wave : kWaveSeconds));
}

engine::Routine InGameMenu::HideWarningAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (FiveMoveLeft != nullptr) FiveMoveLeft->gameObject().SetActive(false);
}

// Stops the wait as well as hiding the panel; otherwise the old wait could end during a later
// warning and cut it off.
void InGameMenu::HideWarning() {
  if (warning_.running()) StopRoutine(warning_);
  if (FiveMoveLeft != nullptr) FiveMoveLeft->gameObject().SetActive(false);
}

void InGameMenu::ShowSkipPanel(bool show) {
  if (panelSkipFinish != nullptr) panelSkipFinish->SetActive(show);
}

void InGameMenu::OnSkipFinishClick() {
  PlayScreenSound(scene(), "click");
  // The panel goes before the board is told, so it closes even when there is no board.
  ShowSkipPanel(false);
  if (itemGrid* board = itemGrid::Instance()) board->SetSkipFinish();
}
