#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_fixture.h"

namespace {

class OnePlay : public BoardFixture {
 protected:
  // The level started from the seed and played by always tapping the first
  // group in reading order; the board drawn after every tap.
  std::vector<std::vector<std::string>> Play(const LevelInfo& level, std::uint64_t seed) {
    engine::Random::InitState(seed);
    Start(level);
    std::vector<std::vector<std::string>> pictures;
    std::vector<Item*> group;
    for (int tap = 0; tap < 8; ++tap) {
      bool tapped = false;
      for (int i = 0; i < board->row && !tapped; ++i)
        for (int j = 0; j < board->column && !tapped; ++j)
          if (Cell(i, j)->item != nullptr && Cell(i, j)->FindHint(group)) tapped = TapAndSettle(i, j);
      pictures.push_back(Picture());
    }
    GameController::Instance()->StopGame();
    return pictures;
  }
};

TEST_F(OnePlay, TheSameSeedAndTapsGiveTheSameGameAgainInOneProcess) {
  const LevelInfo level =
      Level({"? ? ? ? ? ?", "? ? ? ? ? ?", "? ? ? ? ? ?", "? ? ? ? ? ?", "? ? ? ? ? ?", "? ? ? ? ? ?"});
  const auto first = Play(level, 42);
  const auto again = Play(level, 42);
  ASSERT_EQ(first.size(), again.size());
  for (std::size_t k = 0; k < first.size(); ++k) EXPECT_EQ(first[k], again[k]) << "after tap " << k + 1;
}

}  // namespace
