/*
 * Runs the lives popup inside the whole game scene: lives and coins are set in the game data, the
 * popup is pushed on the canvas stack, and taps or the back key act on it. Results are read back
 * from its labels and panels, the game data, the countdown and the audio log. The scene, the data
 * and the popup instance carry over from one table case to the next, so the cases reset what they
 * depend on.
 */
#include "progress/live_popup.h"

#include <string>

#include "engine/button.h"
#include "engine/text.h"
#include "game_screen_test_env.h"

namespace {

using mProject::CanvasManager;

class LivePopupTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    fullLives = GameData::OnFullLive.Subscribe([this] { ++fullLiveCount; });
  }
  // OnFullLive is static and the callback holds this, so the subscription has to end before the
  // fixture does.
  void TearDown() override {
    fullLives.Reset();
    GameScreenTest::TearDown();
  }

  // Null if the push yields no screen or one of another type.
  static LivePopup* Push(mProject::UIParams params = {}) {
    return dynamic_cast<LivePopup*>(CanvasManager::Push(GlobalInfo::UILivePopup, std::move(params)));
  }
  static bool Shown() { return CanvasManager::IsSpecificUIShown(GlobalInfo::UILivePopup) != nullptr; }

  engine::Subscription fullLives;
  int fullLiveCount = 0;
};

// The price is 20 for each life below five: two lives lack three, so 60, and no lives cost 100. A
// purchase is all or nothing, so 59 coins against 60 buy not even two lives.
TEST_F(LivePopupTest, ARefillCostsTwentyCoinsPerMissingLifeAndNothingIsBoughtWhenShort) {
  struct Case {
    const char* name;
    int life;
    int coin;
    int price;
    int coinAfter;
    bool bought;
  };
  const Case cases[] = {
      {"two lives, exactly the price", 2, 60, 60, 0, true},
      {"two lives, a coin short", 2, 59, 60, 59, false},
      {"four lives", 4, 100, 20, 80, true},
      {"no lives", 0, 100, 100, 0, true},
      {"no lives, no coins", 0, 0, 100, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The popup stays open after a tap on buy, so the one from the case before is closed here and
    // the push below opens it afresh.
    CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
    SetLivesFromFull(c.life);
    data->SetCoin(c.coin);
    LivePopup* popup = Push();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->notFullPanel->activeSelf());
    EXPECT_FALSE(popup->fullPanel->activeSelf());
    EXPECT_EQ(popup->txtLive1->text, std::to_string(c.life));
    EXPECT_EQ(popup->txtCoinValue->text, std::to_string(c.price));
    EXPECT_EQ(popup->txtTime->text, live->GetTime());
    audio().ClearLog();
    // Setting the lives passes through full, for example from 2 up to 5 and down to 4, so whatever
    // that raised must not count as a refill.
    fullLiveCount = 0;

    Tap(*popup->buttonBuy);

    EXPECT_EQ(data->Life(), c.bought ? 5 : c.life);
    EXPECT_EQ(data->Coin(), c.coinAfter);
    EXPECT_EQ(audio().CountPlays("click"), 1);
    EXPECT_EQ(audio().CountPlays("coinPay"), c.bought ? 1 : 0);
    EXPECT_EQ(fullLiveCount, c.bought ? 1 : 0);
    EXPECT_EQ(live->IsTicking(), !c.bought) << "a refill stops the countdown";
    EXPECT_EQ(live->Done(), c.bought);
    EXPECT_EQ(Front(), GlobalInfo::UILivePopup) << "the popup stays open either way";
    EXPECT_EQ(popup->fullPanel->activeSelf(), c.bought);
    EXPECT_EQ(popup->notFullPanel->activeSelf(), !c.bought);
    EXPECT_EQ(popup->txtTime->text, c.bought ? "Full" : live->GetTime());
    if (c.bought) {
      EXPECT_EQ(popup->txtLive2->text, "5");
    }
  }
}

TEST_F(LivePopupTest, WithFullLivesItShowsTheFullPanelAndSellsNothing) {
  // Enough even for five missing lives, so a lack of coins cannot be why nothing is sold.
  data->SetCoin(100);
  LivePopup* popup = Push();
  EXPECT_TRUE(popup->fullPanel->activeSelf());
  EXPECT_FALSE(popup->notFullPanel->activeSelf());
  EXPECT_EQ(popup->txtLive2->text, "5");
  EXPECT_EQ(popup->txtTime->text, "Full");
  popup->ButtonBuyClick();  // its button is hidden; a stale price must not charge anyway
  EXPECT_EQ(data->Coin(), 100);
  EXPECT_EQ(audio().CountPlays("coinPay"), 0);
}

TEST_F(LivePopupTest, WhileOpenItFollowsTheCountdownAndTheLives) {
  SetLivesFromFull(3);
  LivePopup* popup = Push();
  EXPECT_EQ(popup->txtTime->text, "1:29");
  scene->RunFor(1.5);
  EXPECT_EQ(popup->txtTime->text, "1:28");
  // This brings the total to 90.5 s, half a second past the end of the 90 s interval. The life is
  // back by then and the next interval has already made its immediate first tick, from 90 to 89.
  scene->RunFor(kLifeInterval - 1.0);
  EXPECT_EQ(data->Life(), 4) << "a life came back";
  EXPECT_EQ(popup->txtLive1->text, "4");
  EXPECT_EQ(popup->txtCoinValue->text, "20");
  EXPECT_EQ(popup->txtTime->text, "1:29") << "the next interval";
  CanvasManager::Pop(GlobalInfo::UILivePopup);
  EXPECT_EQ(live->OnTick.size(), 0u) << "a closed popup follows nothing";
}

TEST_F(LivePopupTest, ClosingRunsTheCloseActionOfThisPushOnly) {
  enum class Close { Cross, FullPanelButton, BackKey };
  struct Case {
    const char* name;
    // Three lives bring up the panel with the cross, five the full panel with its own button.
    int life;
    bool withAction;
    Close how;
    const char* front;  // after closing
  };
  // In order: each push reuses the instance the case before closed.
  const Case cases[] = {
      {"cross, with an action", 3, true, Close::Cross, kReopened},
      {"back key, without an action", 3, false, Close::BackKey, kHome},
      {"back key, with an action", 3, true, Close::BackKey, kReopened},
      {"full panel's button, without an action", 5, false, Close::FullPanelButton, kHome},
  };
  LivePopup* first = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CanvasManager::PopAllLayer(mProject::eUILayer::Popup);
    SetLivesFromFull(c.life);
    int reopened = 0;
    mProject::UIParams params;
    // Cases with and without an action alternate, so an action left in the reused popup would show
    // up as a reopened screen in the next case.
    if (c.withAction) params.emplace_back([&reopened] {
      ++reopened;
      CanvasManager::Push(kReopened);
    });
    LivePopup* popup = Push(std::move(params));
    if (first == nullptr) first = popup;
    EXPECT_EQ(popup, first) << "reused";
    audio().ClearLog();

    switch (c.how) {
      case Close::Cross: Tap(*popup->buttonClose1); break;
      case Close::FullPanelButton: Tap(*popup->buttonClose2); break;
      case Close::BackKey: PressBack(); break;
    }

    EXPECT_FALSE(Shown());
    EXPECT_EQ(reopened, c.withAction ? 1 : 0);
    EXPECT_EQ(Front(), c.front);
    EXPECT_EQ(audio().CountPlays("click"), 1);
  }
}

}  // namespace
