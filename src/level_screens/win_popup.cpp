/*
 * Builds the win screen and runs it from showing to leaving. Each activation goes through
 * UpdateInfo, which fills the texts from the board and the saved data, adds the stars to the count
 * and starts two animations side by side, the stars and the score. Init unlocks the one press
 * allowed. That press, from either button or the back key, brings up the loading screen, whose
 * callback closes the popup and lets Continue stop the game, choose the next level and open the
 * menu.
 */
#include "level_screens/win_popup.h"

#include <cstdio>
#include <string>

#include "board/game_config.h"
#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/level_info.h"
#include "engine/button.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "level_screens/in_game_loading.h"
#include "level_screens/menu_return.h"
#include "menus/main_menu.h"
#include "level_screens/screen_sound.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "progress/game_data.h"
#include "rankings/ranking_manager.h"

namespace {
constexpr engine::Vec2 kStarsEnterAt{0, 500};

const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIWinPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {900, 1100};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<WinPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      popup.txtLevel = &UiLayout::AddText(root, "txtLevel", "Level 1", {0, 430}, {800, 120}, 80);
      popup.txtLevel->color = UiLayout::kPanelText;
      // Stars sit at x -220, 0 and 220, the middle one 40 higher. Each filled star shares the
      // place of its empty slot, which stays visible while the star is off.
      for (int k = 0; k < 3; ++k) {
        UiLayout::AddImage(root, "StarSlot" + std::to_string(k + 1), "ui_star_empty",
                           {-220.0f + 220.0f * static_cast<float>(k), k == 1 ? 240.0f : 200.0f}, {200, 200});
        popup.imgStars[static_cast<std::size_t>(k)] =
            &UiLayout::AddImage(root, "Star" + std::to_string(k + 1), "ui_star",
                                {-220.0f + 220.0f * static_cast<float>(k), k == 1 ? 240.0f : 200.0f}, {200, 200});
      }
      popup.txtScore = &UiLayout::AddText(root, "txtScore", "Score: 0", {0, 20}, {800, 110}, 64);
      popup.txtScore->color = UiLayout::kPanelText;
      UiLayout::AddImage(root, "Coin", "ui_coin", {-90, -140}, {100, 100});
      popup.txtBonus = &UiLayout::AddText(root, "txtBonus", "0", {60, -140}, {200, 110}, 64);
      popup.txtBonus->color = UiLayout::kPanelText;
      popup.buttonContinue =
          &UiLayout::AddButton(root, "buttonContinue", "ui_button_green", {0, -380}, {520, 160});
      UiLayout::AddText(popup.buttonContinue->gameObject(), "Label", "Continue", {0, 0}, {480, 120}, 64);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {390, 490}, {110, 110});
    });
}  // namespace

void WinPopup::Awake() {
  // The resting places must be read before the first star comes in: ShowStars moves the stars to
  // kStarsEnterAt and needs these places to bring them back.
  for (std::size_t k = 0; k < imgStars.size(); ++k)
    if (imgStars[k] != nullptr)
      if (auto* rect = imgStars[k]->GetComponent<engine::RectTransform>()) DefaultAnchorPositions[k] = rect->anchoredPosition();
  isInit = true;
  // Buttons of a closed popup take no presses, so these live as long as it does.
  if (buttonContinue != nullptr) continue_ = buttonContinue->onClick.Subscribe([this] { OnButtonContinueClick(); });
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { OnButtonContinueClick(); });
}

// Opens the lock that the last showing's press closed; without it a reused popup would ignore its
// buttons.
void WinPopup::Init(const mProject::UIParams& /*initParams*/) { canClick = true; }

void WinPopup::OnEnable() { UpdateInfo(); }

// Not a plain refresh: a second call in one showing would add the stars to the count again and
// start both animations again.
void WinPopup::UpdateInfo() {
  if (RankingManager* ranking = RankingManager::Instance(); ranking != nullptr && ranking->social().IsLoggedIn())
    ranking->UpdateStat("BestScore", nullptr);
  const itemGrid* board = itemGrid::Instance();
  GameData* data = GameData::Instance();
  const int stars = board != nullptr ? board->star : 0;
  if (txtLevel != nullptr && data != nullptr) txtLevel->text = "Level " + std::to_string(data->CurLevelView());
  // A reused popup still has the last showing's stars on, so they go off before the routine turns
  // on those won.
  for (engine::Image* star : imgStars)
    if (star != nullptr) star->gameObject().SetActive(false);
  StartRoutine(ShowStars(stars));
  if (data != nullptr && stars > 0) data->AddCountStars(stars);
  ShowScore(0.0f);
  const int score = board != nullptr ? board->Score() : 0;
  scene()
      .Service<engine::TweenManager>()
      .Float(0.0f, static_cast<float>(score), [this](float v) { ShowScore(v); }, kScoreCount)
      .SetEase(engine::Ease::Linear);
  if (txtBonus != nullptr) txtBonus->text = std::to_string(board != nullptr ? board->bonus : 0);
}

void WinPopup::ShowScore(float value) {
  if (txtScore == nullptr) return;
  char line[32];
  // The cast cuts the fraction off: for a score of 1501 the middle of the count, 750.5, shows as
  // 750. The prefix and the longest int take 18 characters, so the line fits the buffer and length
  // is valid for assign.
  const int length = std::snprintf(line, sizeof line, "Score: %d", static_cast<int>(value));
  txtScore->text.assign(line, static_cast<std::size_t>(length));
}

engine::Routine WinPopup::ShowStars(int stars) {
  static constexpr const char* kSounds[] = {"star1", "star2", "star3"};
  auto& tweens = scene().Service<engine::TweenManager>();
  co_await engine::WaitForSeconds(kStarsAfter);
  // Two stars come in at 0.2 s and 0.7 s, a third at 1.2 s. Each settles within 0.3 s, before the
  // next one starts. The bound on imgStars also keeps i inside kSounds.
  for (int i = 0; i < stars && i < static_cast<int>(imgStars.size()); ++i) {
    engine::Image* star = imgStars[static_cast<std::size_t>(i)];
    PlayScreenSound(scene(), kSounds[i]);
    if (star != nullptr) {
      star->gameObject().SetActive(true);
      star->transform().localScale = {3.0f, 3.0f, 3.0f};
      tweens.Scale(star->transform(), 1.0f, 0.3f);
      star->color.a = 0.0f;
      tweens.Fade(*star, 1.0f, 0.3f).SetEase(engine::Ease::Linear).SetUpdate(true);
      if (auto* rect = star->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(kStarsEnterAt);
        const engine::Vec2 rest = DefaultAnchorPositions[static_cast<std::size_t>(i)];
        tweens.Vector({kStarsEnterAt.x, kStarsEnterAt.y, 0.0f}, {rest.x, rest.y, 0.0f},
                      [rect](const engine::Vec3& p) { rect->SetAnchoredPosition({p.x, p.y}); }, 0.2f);
      }
    }
    co_await engine::WaitForSeconds(kStarEvery);
  }
}

void WinPopup::OnButtonContinueClick() {
  if (!canClick) return;
  // Closed before anything else, so a second press during the loading transition can't advance the
  // level twice.
  canClick = false;
  PlayScreenSound(scene(), "click");
  mProject::BaseUIMenu* pushed = mProject::CanvasManager::Push(GlobalInfo::UIInGameLoading);
  auto* loading = dynamic_cast<InGameLoading*>(pushed);
  if (loading == nullptr) {
    Pop();
    Continue();
    return;
  }
  loading->Load(nullptr, [this] {
    // Continue is static, so it needs nothing of the popup once Pop has closed it.
    Pop();
    Continue();
  });
}

void WinPopup::Continue() {
  if (GameController* controller = GameController::Instance()) controller->StopGame();
  if (GameData* data = GameData::Instance()) {
    // The last level stays the current one; so does the last level shipped.
    const int next = data->CurLevelIndex() + 1;
    // At index 4, next is 5, taken only when 5 is below MaxLevel and the resource for level number
    // 6 exists; the path takes a number one above the index.
    if (next < GameConfig::MaxLevel && engine::Resources::Exists(LevelInfo::ResourcePath(next + 1)))
      data->SetCurLevelIndex(next);
  }
  // The main menu's push hands the first-win bonus to its reward show.
  ReturnToMenu();
  if (MainMenu::Instance != nullptr) MainMenu::Instance->ShowUnlockCharacter();
  PlayMenuMusic();
}
