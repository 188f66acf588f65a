#include "level_screens/win_popup.h"

#include <string>

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/level_info.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "menus/global_info.h"
#include "level_screens/screen_sound.h"
#include "menus/ui_layout.h"
#include "progress/game_data.h"

namespace {
const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIWinPopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {900, 1100};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<WinPopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      popup.txtLevel = &UiLayout::AddText(root, "txtLevel", "Level 1", {0, 430}, {800, 120}, 80);
      popup.txtLevel->color = UiLayout::kPanelText;
      for (int k = 0; k < 3; ++k)
        popup.imgStars[static_cast<std::size_t>(k)] =
            &UiLayout::AddImage(root, "Star" + std::to_string(k + 1), "ui_star",
                                {-220.0f + 220.0f * static_cast<float>(k), k == 1 ? 240.0f : 200.0f}, {200, 200});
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
  // Buttons of a closed popup take no presses, so these live as long as it does.
  if (buttonContinue != nullptr) continue_ = buttonContinue->onClick.Subscribe([this] { OnButtonContinueClick(); });
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { OnButtonContinueClick(); });
}

void WinPopup::Init(const mProject::UIParams& /*initParams*/) { canClick = true; }

void WinPopup::OnEnable() { UpdateInfo(); }

void WinPopup::UpdateInfo() {
  const itemGrid* board = itemGrid::Instance();
  GameData* data = GameData::Instance();
  const int stars = board != nullptr ? board->star : 0;
  if (txtLevel != nullptr && data != nullptr) txtLevel->text = "Level " + std::to_string(data->CurLevelView());
  for (std::size_t k = 0; k < imgStars.size(); ++k)
    if (imgStars[k] != nullptr) imgStars[k]->gameObject().SetActive(static_cast<int>(k) < stars);
  if (data != nullptr && stars > 0) data->SetCountStars(data->CountStars() + stars);
  if (txtScore != nullptr) txtScore->text = "Score: " + std::to_string(board != nullptr ? board->Score() : 0);
  if (txtBonus != nullptr) txtBonus->text = std::to_string(board != nullptr ? board->bonus : 0);
}

void WinPopup::OnButtonContinueClick() {
  if (!canClick) return;
  canClick = false;
  PlayScreenSound(scene(), "click");
  Pop();
  GameController* controller = GameController::Instance();
  if (controller != nullptr) controller->StopGame();
  GameData* data = GameData::Instance();
  if (data == nullptr) return;
  data->SetCurLevelIndex(data->CurLevelIndex() + 1);
  // What the main menu's reward popup does with the bonus, until it exists.
  if (itemGrid* board = itemGrid::Instance(); board != nullptr && board->bonus > 0) {
    data->SetCoin(data->Coin() + board->bonus);
    board->bonus = 0;
  }
  if (!engine::Resources::Exists(LevelInfo::ResourcePath(data->CurLevelView()))) data->SetCurLevelIndex(0);
  if (controller != nullptr) controller->StartGame(true);
}
