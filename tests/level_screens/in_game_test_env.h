// The game scene of GameScreenTest with the in-level display pushed over the
// home screen, as a level start pushes it, and levels drawn as text
// (B G Y P R a box of that colour, ? a random box) started without the
// banner, so taps count at once.
//
// The shop and settings popups belong to other screens: stand-ins
// (StandInPopup, recording their parameters) replace their templates while a
// test runs. A replaced template is gone for the rest of the process, which
// ctest runs once per test.
#pragma once

#include <string>
#include <vector>

#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/level_info.h"
#include "board/node.h"
#include "engine/player_prefs.h"
#include "engine/pointer_event.h"
#include "engine/template_registry.h"
#include "items/item.h"
#include "level_screens/in_game_menu.h"
#include "menus/ui_param.h"
#include "progress/game_screen_test_env.h"

class StandInPopup : public mProject::BaseUIMenu {
 public:
  void Init(const mProject::UIParams& initParams) override { params = initParams; }
  mProject::UIParams params;
};

class InGameTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    for (const char* id : kStandIns) {
      own_.push_back(engine::TemplateRegistry::Find(Path(id)));
      engine::TemplateRegistry::Register(Path(id), [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().sizeDelta = {600, 600};
        root.AddComponent<StandInPopup>()._UILayer = mProject::eUILayer::Popup;
      });
    }
    for (const char* clip : {"star1", "star2", "star3", "collectTarget", "goalBlocksMatched", "FiveMovesLeft",
                             "balloonSequence"})
      if (!engine::AudioClipRegistry::Has(clip)) engine::AudioClipRegistry::Register(clip, {.length = 0.2f});
    menu = dynamic_cast<InGameMenu*>(mProject::CanvasManager::Push(GlobalInfo::UIGamePlayMenu));
    ASSERT_NE(menu, nullptr);
    top = menu->GamePlayTopMenu;
    bottom = menu->GamePlayBottomMenu;
    board = itemGrid::Instance();
  }
  void TearDown() override {
    if (GameController::IsPlaying) GameController::Instance()->StopGame();
    GameController::IsPlaying = false;
    GameScreenTest::TearDown();
    // The game's own screens come back for the tests after these.
    for (std::size_t k = 0; k < std::size(kStandIns) && k < own_.size(); ++k) {
      if (own_[k])
        engine::TemplateRegistry::Register(Path(kStandIns[k]), std::move(own_[k]));
      else
        engine::TemplateRegistry::Unregister(Path(kStandIns[k]));
    }
    own_.clear();
  }

  std::vector<engine::TemplateRegistry::Builder> own_;

  static constexpr const char* kStandIns[] = {GlobalInfo::UISellBoosterPopup, GlobalInfo::UIInGameSettingPopup};

  // One row of text per board row; goals and the three star steps.
  static LevelInfo Level(const std::vector<std::string>& rows, std::vector<ItemTargetInfo> goals, int moves = 20,
                         std::vector<int> stars = {100, 100, 100}) {
    LevelInfo level;
    level.NumOfMove = moves;
    level.Stars = std::move(stars);
    level.Targets = std::move(goals);
    for (const std::string& text : rows) {
      LevelInfoItem row;
      for (const char c : text) {
        const std::string kinds = "?.BGYPR";
        const auto at = kinds.find(c);
        if (at == std::string::npos) continue;
        CellBoardInfo cell;
        cell.SlotIndex = at == 0 ? ITEM_RANDOM : (at == 1 ? 0 : BLUEBOX + static_cast<int>(at) - 2);
        row.Cells.push_back(cell);
      }
      level.RowItems.push_back(std::move(row));
    }
    level.NumRow = static_cast<int>(level.RowItems.size());
    level.NumCol = level.NumRow > 0 ? static_cast<int>(level.RowItems[0].Cells.size()) : 0;
    return level;
  }
  void Start(const LevelInfo& level) {
    engine::PlayerPrefs::SetInt("showStartAnim", 1);
    GameController::Instance()->StartGame(false, &level);
    scene->Step();
  }
  // A player's tap on the cell's item; its group check runs next frame.
  void TapCell(int i, int j) {
    Item* item = board->GetNode(i, j)->item;
    ASSERT_NE(item, nullptr) << "no item at " << i << "," << j;
    engine::PointerEventData click;
    click.pointerPress = &item->gameObject();
    static_cast<engine::IPointerClickHandler&>(*item).OnPointerClick(click);
  }
  bool Settle(double maxSeconds = 60.0) {
    scene->Step();
    return scene->RunUntil([this] { return board->IsSettled(); }, maxSeconds);
  }
  static StandInPopup* ShownStandIn(const char* identifier) {
    return dynamic_cast<StandInPopup*>(mProject::CanvasManager::IsSpecificUIShown(identifier));
  }
  // The order of the clips' plays in the audio log.
  std::vector<std::string> Plays(const std::vector<std::string>& clips) const {
    std::vector<std::string> out;
    for (const engine::AudioCall& call : audio().calls())
      if (call.kind == engine::AudioCallKind::Play)
        for (const std::string& clip : clips)
          if (call.clip == clip) out.push_back(clip);
    return out;
  }

  InGameMenu* menu = nullptr;
  GamePlayTopMenu* top = nullptr;
  GamePlayBottomMenu* bottom = nullptr;
  itemGrid* board = nullptr;
};
