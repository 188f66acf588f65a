/*
 * Drives CoinBar through a stepped scene and checks its two jobs: counting the text to the newest
 * coin value, and deciding which counter is visible. A coin change goes through `data`, starts a
 * tween in the TweenManager service, and shows up in the text as frames are stepped, so the tests
 * read text and tween state between steps. The hiding test toggles popup counters and watches
 * whether the main one stays active.
 */
#include "progress/coin_bar.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine/text.h"
#include "engine/tween_manager.h"
#include "game_screen_test_env.h"

namespace {

class CoinBarTest : public GameScreenTest {
 protected:
  // Built inactive so IsMain is set before the counter wakes, as a template does.
  CoinBar& AddBar(const char* name, bool isMain, bool active = true) {
    engine::GameObject& object = scene->CreateObject(name);
    object.SetActive(false);
    object.AddComponent<engine::Text>();
    CoinBar& bar = object.AddComponent<CoinBar>();
    bar.IsMain = isMain;
    object.SetActive(active);
    return bar;
  }
  static const std::string& TextOf(const CoinBar& bar) { return bar.txtCoin->text; }
};

TEST_F(CoinBarTest, CountsToTheLastChangeInHalfASecond) {
  struct Change {
    double after;  // seconds after the previous change
    int coin;
  };
  struct Case {
    const char* name;
    std::vector<Change> changes;
  };
  const Case cases[] = {
      {"one change", {{0.0, 250}}},
      {"a second change cancels the first count", {{0.0, 111}, {0.25, 99999}}},
      {"to fewer digits", {{0.0, 12345}, {0.1, 7}}},
      {"one frame apart", {{0.0, 40}, {1.0 / 60.0, 41}}},
  };
  data->SetCoin(30);
  CoinBar& bar = AddBar("Coins", true);
  scene->Step();
  EXPECT_EQ(TextOf(bar), "30") << "shows the coins when it starts";
  const engine::TweenManager& tweens = scene->Service<engine::TweenManager>();
  // Baseline of the tweens running once the bar has started. A change landing mid-count must leave
  // the total at baseline plus one, which fails if the earlier tween is left running beside the
  // new one.
  const std::size_t othersCounting = tweens.activeCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Change& change : c.changes) {
      scene->RunFor(change.after);
      data->SetCoin(change.coin);
      EXPECT_EQ(tweens.activeCount(), othersCounting + 1) << "one count at a time";
    }
    const std::string last = std::to_string(c.changes.back().coin);
    // Until the count ends every frame shows as many digits as the last
    // number: an earlier count that kept writing would show its own.
    for (int frame = 0; frame < 29; ++frame) {
      ASSERT_EQ(TextOf(bar).size(), last.size()) << "frame " << frame;
      ASSERT_TRUE(std::all_of(TextOf(bar).begin(), TextOf(bar).end(), [](char d) { return std::isdigit(d); }));
      ASSERT_TRUE(bar.coinTween.IsActive());
      scene->Step();
    }
    // Thirtieth step since the last change: the loop ran 29, and 30 frames of 1/60 s make the 0.5
    // s.
    scene->Step();
    EXPECT_EQ(TextOf(bar), last);
    EXPECT_FALSE(bar.coinTween.IsActive()) << "done in 0.5 s";
  }
}

TEST_F(CoinBarTest, AnotherCounterHidesTheMainOneWhileItIsEnabled) {
  CoinBar& main = AddBar("MainCoins", true);
  CoinBar& first = AddBar("PopupCoins", false, false);
  CoinBar& second = AddBar("OtherPopupCoins", false, false);
  scene->Step();
  ASSERT_EQ(CoinBar::MainCoinBar, &main);
  struct Step {
    const char* name;
    CoinBar* bar;
    bool active;
    bool mainShown;
  };
  // The steps share state, each starting from what the one before left. Two popups are open at the
  // third step, so closing one must not bring the main counter back yet.
  const Step steps[] = {
      {"a popup counter opens", &first, true, false},
      {"a second one over it", &second, true, false},
      {"the first closes, the second still shows", &first, false, false},
      {"the last closes", &second, false, true},
      {"one opens again", &second, true, false},
      {"and closes", &second, false, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.bar->gameObject().SetActive(s.active);
    EXPECT_EQ(main.gameObject().activeSelf(), s.mainShown);
  }
  second.gameObject().SetActive(true);
  data->SetCoin(75);
  // Longer than the 0.5 s count, so the text has reached 75 before the popup closes.
  scene->RunFor(0.6);
  second.gameObject().SetActive(false);
  EXPECT_EQ(TextOf(main), "75") << "a hidden main counter keeps counting";
}

}  // namespace
