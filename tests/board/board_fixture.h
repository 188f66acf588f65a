// A running game scene with a level drawn as text, one token per cell:
//   B G Y P R   a blue, green, yellow, pink or red box     ?  a random box
//   .           an empty playable cell                     #  a hole
//   @T          an item of type T by its number (@25: ITEM_BIGTENNIS)
//   @NAME       an item of type NAME (@ITEM_BIGTENNIS, @IceCube); suffixes
//               follow a '+' (@COOKIES1+w)
// followed by any of: c (a cage), w (a waffle), s (a spider), x (a spider
// web), t (a tutorial cell).
//   BoardFixture f;
//   f.Start({"B B .",
//            "# Gc R"});
// Picture() draws the board back in the same tokens (items only), so a test
// can compare a whole board after taps and falls. Tap delivers a tap the way a
// player's arrives, through the item's pointer-click handler.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "board/board_enum_names.h"
#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/level_info.h"
#include "board/node.h"
#include "board/stage_loader.h"
#include "config_tables/block_config_info.h"
#include "progress/game_data.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "game_scene/game_scene.h"
#include "engine/pointer_event.h"
#include "items/big_item.h"
#include "items/item.h"

class BoardFixture : public ::testing::Test {
 protected:
  BoardFixture() {
    engine::PlayerPrefs::Reset();
    engine::Random::InitState(7);
    scene = std::make_unique<engine::Scene>();
    board = BuildGameScene(*scene).board;
  }
  ~BoardFixture() override {
    if (GameController::IsPlaying) GameController::Instance()->StopGame();
    GameController::IsPlaying = false;
    scene.reset();
    engine::PlayerPrefs::Reset();
  }

  // Without goals a level is won at once; fixtures that leave them out get a
  // score goal no test reaches, so they play on until their moves run out.
  static constexpr int kUnreachableScore = 1'000'000'000;
  static LevelInfo Level(const std::vector<std::string>& rows, int moves = 20) {
    LevelInfo level;
    level.NumOfMove = moves;
    level.Targets.push_back({kUnreachableScore, 0, TARGET_TYPE::SCORE});
    for (const std::string& text : rows) {
      LevelInfoItem row;
      std::size_t at = 0;
      while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        if (at >= text.size()) break;
        const std::size_t end = text.find(' ', at);
        row.Cells.push_back(Cell(text.substr(at, end == std::string::npos ? std::string::npos : end - at)));
        at = end == std::string::npos ? text.size() : end;
      }
      level.RowItems.push_back(std::move(row));
    }
    level.NumRow = static_cast<int>(level.RowItems.size());
    level.NumCol = level.NumRow > 0 ? static_cast<int>(level.RowItems[0].Cells.size()) : 0;
    return level;
  }  // The same board with these goals in place of the unreachable one.
  static LevelInfo WithGoals(const std::vector<std::string>& rows, std::vector<ItemTargetInfo> goals) {
    LevelInfo level = Level(rows);
    level.Targets = std::move(goals);
    return level;
  }
  // What goal k still needs.
  int Remaining(int goal) const { return board->Targets[static_cast<std::size_t>(goal)]; }


  // Starts the level without the banner and runs until taps are accepted.
  void Start(const LevelInfo& level) {
    engine::PlayerPrefs::SetInt("showStartAnim", 1);
    GameController::Instance()->StartGame(false, &level);
    scene->Step();
  }
  void Start(const std::vector<std::string>& rows, int moves = 20) { Start(Level(rows, moves)); }

  // Changes the item table for this test only (the copy lives in the fixture).
  template <class Edit>
  void EditPalette(Edit edit) {
    palette_ = *StageLoader::Palette();
    edit(palette_);
    GameData::Instance()->BlockConfigInfo = &palette_;
  }

  Node* Cell(int i, int j) const { return board->GetNode(i, j); }
  Item* ItemAt(int i, int j) const { return board->GetNode(i, j)->item; }

  // A tap on the cell's item (false when the cell is empty). Its group check
  // runs in the next frame.
  bool Tap(int i, int j) {
    Item* item = ItemAt(i, j);
    if (item == nullptr) return false;
    engine::PointerEventData click;
    click.pointerPress = &item->gameObject();
    static_cast<engine::IPointerClickHandler&>(*item).OnPointerClick(click);
    return true;
  }
  // Steps until the board has settled (at least one frame).
  // Every settle also checks that no busy counter outlives the items holding it.
  bool Settle(double maxSeconds = 120.0) {
    scene->Step();
    const bool settled = scene->RunUntil([this] { return board->IsSettled(); }, maxSeconds);
    EXPECT_EQ(board->CheckBusyCounters(), "") << "after settling";
    return settled;
  }
  bool TapAndSettle(int i, int j) { return Tap(i, j) && Settle(); }

  // The board's items in fixture tokens, one string per row.
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (int i = 0; i < board->row; ++i) {
      std::string line;
      for (int j = 0; j < board->column; ++j) {
        const Node* n = Cell(i, j);
        if (j > 0) line += ' ';
        line += Token(n);
      }
      rows.push_back(line);
    }
    return rows;
  }
  static std::string Token(const Node* n) {
    if (n->item == nullptr) return n->CanStoreItem() ? "." : "#";
    switch (n->item->type) {
      case BLUEBOX: return "B";
      case GREENBOX: return "G";
      case YELLOWBOX: return "Y";
      case PINKBOX: return "P";
      case REDBOX: return "R";
      default: return "@" + std::to_string(static_cast<int>(n->item->type));
    }
  }

  // Makes the big item at (i, j) cover its right, bottom and bottom-right cells.
  void LinkBig(int i, int j) {
    auto* big = dynamic_cast<BigItem*>(ItemAt(i, j));
    ASSERT_NE(big, nullptr) << "no big item at " << i << "," << j;
    big->SetClients(Cell(i, j + 1), Cell(i + 1, j), Cell(i + 1, j + 1));
  }

  std::unique_ptr<engine::Scene> scene;
  itemGrid* board = nullptr;

 private:
  BlockConfigInfo palette_;

  static CellBoardInfo Cell(const std::string& token) {
    CellBoardInfo cell;
    std::size_t k = 1;
    switch (token[0]) {
      case 'B': cell.SlotIndex = BLUEBOX; break;
      case 'G': cell.SlotIndex = GREENBOX; break;
      case 'Y': cell.SlotIndex = YELLOWBOX; break;
      case 'P': cell.SlotIndex = PINKBOX; break;
      case 'R': cell.SlotIndex = REDBOX; break;
      case '?': cell.SlotIndex = ITEM_RANDOM; break;
      case '.': cell.SlotIndex = 0; break;
      case '#': cell.SlotIndex = -1; break;
      case '@': {
        if (token.size() > 1 && std::isdigit(static_cast<unsigned char>(token[1]))) {
          k = token.find_first_not_of("0123456789", 1);
          if (k == std::string::npos) k = token.size();
          cell.SlotIndex = std::stoi(token.substr(1, k - 1));
          break;
        }
        k = std::min(token.find('+'), token.size());
        const std::string name = token.substr(1, k - 1);
        cell.SlotIndex = -2;
        for (int t = 0; t < kItemTypeCount; ++t)
          if (name == ItemTypeName(static_cast<ITEM_TYPE>(t))) cell.SlotIndex = t;
        if (cell.SlotIndex == -2) ADD_FAILURE() << "unknown item type " << name;
        break;
      }
      default: ADD_FAILURE() << "unknown cell token " << token;
    }
    for (; k < token.size(); ++k) {
      if (token[k] == 'c') cell.Over2Index = 0;
      if (token[k] == 'w') cell.Over1Index = 1;
      if (token[k] == 's') cell.Over1Index = static_cast<int>(WAFFLE_TYPE::Spider);
      if (token[k] == 'x') cell.Over1Index = static_cast<int>(WAFFLE_TYPE::SpiderWeb);
      if (token[k] == 't') cell.IsTutorial = true;
    }
    return cell;
  }
};
