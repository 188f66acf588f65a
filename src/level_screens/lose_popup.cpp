#include "level_screens/lose_popup.h"

#include <string>

#include "board/game_config.h"
#include "board/game_controller.h"
#include "board/game_references.h"
#include "config_tables/database.h"
#include "config_tables/start_booster_info.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text.h"
#include "level_screens/in_game_loading.h"
#include "level_screens/menu_return.h"
#include "level_screens/screen_sound.h"
#include "level_screens/start_booster_button.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"

namespace {
constexpr BOOSTER_TYPE kStartBoosters[] = {BOOSTER_TYPE::BEGIN_ROCKET, BOOSTER_TYPE::BEGIN_BOMB_BREAKER,
                                           BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER};

const engine::TemplateRegistrar kTemplate(
    std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UILosePopup, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().sizeDelta = {900, 1180};
      root.AddComponent<engine::Image>("ui_panel").type = engine::Image::Type::Sliced;
      auto& popup = root.AddComponent<LosePopup>();
      popup._UILayer = mProject::eUILayer::Popup;
      popup.txtLevel = &UiLayout::AddText(root, "txtLevel", "Level 1", {0, 480}, {780, 120}, 80);
      popup.txtLevel->color = UiLayout::kPanelText;
      UiLayout::AddText(root, "txtFailed", "Level failed", {0, 360}, {780, 100}, 60).color = UiLayout::kPanelText;
      engine::GameObject& lives = UiLayout::AddRect(root, "lifeGroup", {0, 170}, {780, 240});
      popup.lifeGroup = &lives;
      engine::Image& heart = UiLayout::AddImage(lives, "Heart", "ui_heart", {-150, 0}, {200, 190});
      popup.txtLive = &UiLayout::AddText(heart.gameObject(), "txtLive", "5", {0, 0}, {170, 110}, 72);
      popup.txtTime = &UiLayout::AddText(lives, "txtTime", "", {130, 0}, {380, 100}, 56);
      popup.txtTime->color = UiLayout::kPanelText;
      engine::GameObject& row = UiLayout::AddRect(root, "Boosters", {0, -90}, {780, 240});
      for (std::size_t k = 0; k < popup.boosters.size(); ++k)
        popup.boosters[k] = &StartBoosterButton::Build(row, k == 0 ? "boosterPrefab" : "boosterPrefab" + std::to_string(k),
                                                       -260.0f + 260.0f * static_cast<float>(k), 0.0f);
      popup.buttonReplay = &UiLayout::AddButton(root, "buttonReplay", "ui_button_green", {0, -390}, {480, 160});
      UiLayout::AddText(popup.buttonReplay->gameObject(), "Label", "Try again", {0, 0}, {440, 120}, 64);
      popup.ButtonClose = &UiLayout::AddButton(root, "ButtonClose", "ui_close", {390, 530}, {110, 110});
    });
}  // namespace

void LosePopup::Awake() {
  if (buttonReplay != nullptr) replay_ = buttonReplay->onClick.Subscribe([this] { ButtonReplayClick(); });
  if (ButtonClose != nullptr) close_ = ButtonClose->onClick.Subscribe([this] { OnButtonBackClick(); });
}

void LosePopup::InitPopup() {
  if (isInited) return;
  const StartBoosterInfo* table = Database::Default().GetData<StartBoosterInfo>();
  const GameReferences* refs = GameReferences::Instance();
  for (std::size_t p = 0; p < boosters.size(); ++p) {
    StartBoosterButton* b = boosters[p];
    if (b == nullptr) continue;
    const BOOSTER_TYPE type = kStartBoosters[p];
    const auto k = static_cast<std::size_t>(type) - 1;
    const StartBoosterInfoItem* row = table != nullptr ? table->ForType(type) : nullptr;
    b->Owner = this;
    b->position = static_cast<int>(p);
    b->Init(refs != nullptr && k < refs->StartBoosterIcon1Sprites.size() ? refs->StartBoosterIcon1Sprites[k] : "",
            row != nullptr ? row->Rotation : 0.0f, type);
  }
  UpdateUI();
  isInited = true;
}

void LosePopup::UpdateUI() {
  for (StartBoosterButton* b : boosters)
    if (b != nullptr) b->UpdateUI();
  UpdateBoosterState();
}

void LosePopup::UpdateBoosterState() {
  const GameData* data = GameData::Instance();
  if (data == nullptr) return;
  const int stock[] = {data->NumberOfBeginRocket(), data->NumberOfBombBreaker(), data->NumberOfRainBowBreaker()};
  for (std::size_t k = 0; k < boosters.size(); ++k)
    if (boosters[k] != nullptr) boosters[k]->SetNumber(stock[k]);
}

void LosePopup::Init(const mProject::UIParams& initParams) {
  const bool takesLife = initParams.empty() || !initParams[0].IsBool() || initParams[0].AsBool();
  if (GameData* data = GameData::Instance(); data != nullptr && takesLife) data->SetLife(data->Life() - 1);
  if (lifeGroup != nullptr) lifeGroup->SetActive(!initParams.empty());
  for (StartBoosterButton* b : boosters)
    if (b != nullptr) b->ResetOnInit();
}

void LosePopup::OnEnable() {
  InitPopup();
  if (GameData* data = GameData::Instance(); data != nullptr && txtLevel != nullptr)
    txtLevel->text = "Level " + std::to_string(data->CurLevelView());
  if (countDown == nullptr && CountdownManager::Instance() != nullptr)
    countDown = CountdownManager::Instance()->LiveCountdown;
  if (countDown != nullptr) {
    tick_ = countDown->OnTick.Subscribe([this] {
      if (txtTime != nullptr) txtTime->text = countDown->GetTime();
    });
    const GameData* data = GameData::Instance();
    const bool notFull = data != nullptr && data->Life() < GameConfig::MaxLife;
    if (txtTime != nullptr) txtTime->text = countDown->IsTicking() || notFull ? countDown->GetTime() : kFullText;
  }
  lifeChanged_ = GameData::OnLifeChanged.Subscribe([this](bool) { ShowLife(); });
  fullLive_ = GameData::OnFullLive.Subscribe([this] {
    if (txtTime != nullptr) txtTime->text = kFullText;
  });
  ShowLife();
  UpdateUI();
}

void LosePopup::OnDisable() {
  tick_.Reset();
  lifeChanged_.Reset();
  fullLive_.Reset();
}

void LosePopup::ShowLife() {
  if (GameData* data = GameData::Instance(); data != nullptr && txtLive != nullptr)
    txtLive->text = std::to_string(data->Life());
}

void LosePopup::ButtonReplayClick() {
  PlayScreenSound(scene(), "click");
  GameData* data = GameData::Instance();
  if (data != nullptr && data->Life() <= 0) {
    mProject::CanvasManager::Push(GlobalInfo::UILivePopup, {[this] { OnLivePopupClose(); }});
    Pop();
    return;
  }
  Pop();
  mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
  if (GameController* controller = GameController::Instance()) {
    controller->StopGame();
    controller->StartGame(true);
  }
}

void LosePopup::OnButtonBackClick() {
  PlayScreenSound(scene(), "click");
  Pop();
  mProject::BaseUIMenu* pushed = mProject::CanvasManager::Push(GlobalInfo::UIInGameLoading);
  const auto leave = [] {
    if (GameController* controller = GameController::Instance()) controller->StopGame();
    ReturnToMenu();
  };
  if (auto* loading = dynamic_cast<InGameLoading*>(pushed))
    loading->Load(leave, nullptr);
  else
    leave();
}

// The life of this loss was taken already; the lives popup only refilled.
void LosePopup::OnLivePopupClose() { mProject::CanvasManager::Push(GlobalInfo::UILosePopup, {false}); }
