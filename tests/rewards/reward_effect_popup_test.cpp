// The coin shower on the fixed clock: when the coins arrive, what is
// credited, where they fly.
#include "rewards/reward_effect_popup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/game_object.h"
#include "engine/rect.h"
#include "engine/rect_transform.h"
#include "menus/main_menu.h"
#include "progress/game_screen_test_env.h"

namespace {

using mProject::CanvasManager;

class RewardEffectPopupTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    // The guard leaves a clip that is already registered as it is, so the set-up can run before
    // each test without registering it twice.
    if (!engine::AudioClipRegistry::Has("coinAdd")) engine::AudioClipRegistry::Register("coinAdd", {.length = 0.5f});
  }
  // Opens the popup through the canvas manager, so that Front() and PopAllLayer deal with it as
  // with any other screen.
  RewardEffectPopup& Shower(int amount) {
    auto* popup = dynamic_cast<RewardEffectPopup*>(CanvasManager::Push(GlobalInfo::UIRewardEffectPopup, {amount}));
    return *popup;
  }
};

// Coins fly 0.5 s outwards and 0.5 to 0.8 s home: the first lands after 1 s,
// the last by 1.3 s.
TEST_F(RewardEffectPopupTest, FiftyCoinsArriveOnceWithTheFirstCoinAndThePopupClosesAfterTheTenth) {
  ASSERT_EQ(MainMenu::Instance, nullptr);
  const int coins = data->Coin();
  RewardEffectPopup& popup = Shower(50);
  EXPECT_EQ(popup.CoinsOut(), RewardEffectPopup::kCoins);
  // Stops 0.05 s short of the earliest landing, 0.5 + 0.5 = 1.0 s.
  scene->RunFor(0.95);
  EXPECT_EQ(data->Coin(), coins) << "nothing before a coin arrives";
  EXPECT_EQ(audio().CountPlays("coinAdd"), 0);
  while (popup.CoinsOut() == RewardEffectPopup::kCoins && scene->time().time < 2.0) scene->Step();
  // The loop above ends on the frame of the first landing, so an amount credited coin by coin
  // would show here as less than 50. Its limit of 2.0 s ends the wait if no coin lands.
  EXPECT_EQ(data->Coin(), coins + 50) << "the whole amount with the first coin";
  EXPECT_EQ(audio().CountPlays("coinAdd"), 1);
  // Had the other coins landed in the same frame, the popup could be closed already, so it is
  // looked for only while coins are out.
  if (popup.CoinsOut() > 0) {
    EXPECT_EQ(Front(), GlobalInfo::UIRewardEffectPopup);
  }
  // The last coin is at most 0.3 s behind the first, which 0.4 s covers.
  scene->RunFor(0.4);
  EXPECT_EQ(data->Coin(), coins + 50) << "once";
  EXPECT_EQ(Front(), kHome) << "closed after the last coin";
}

TEST_F(RewardEffectPopupTest, WithoutAMainMenuTheCoinsFlyToTheMiddle) {
  RewardEffectPopup& popup = Shower(5);
  const engine::Rect screen = popup.GetComponent<engine::RectTransform>()->GetWorldRect();
  // The limit holds on either axis, and the extra 0.01 absorbs float rounding.
  const float reach = screen.height * RewardEffectPopup::kSpread + 0.01f;
  std::vector<engine::RectTransform*> flying;
  popup.gameObject().GetComponentsInChildren<engine::RectTransform>(flying);
  scene->RunFor(0.98);  // out and on their way home, which is the middle too
  int nearOrigin = 0, checked = 0;
  for (engine::RectTransform* coin : flying) {
    // The search can return the popup's own transform and coins that are not in flight; neither
    // says where a coin flies.
    if (&coin->gameObject() == &popup.gameObject() || !coin->gameObject().activeInHierarchy()) continue;
    ++checked;
    const engine::Vec3 p = coin->transform().position();
    if (std::abs(p.x - screen.center().x) < reach && std::abs(p.y - screen.center().y) < reach) ++nearOrigin;
  }
  EXPECT_EQ(nearOrigin, checked);
  scene->RunFor(1.0);
  EXPECT_EQ(Front(), kHome);
}

TEST_F(RewardEffectPopupTest, AShowerClosedEarlyStillCreditsOnceAndReturnsItsCoins) {
  const int coins = data->Coin();
  Shower(30);
  scene->RunFor(0.3);
  // No coin has landed at 0.3 s, so the credit has to come from the closing itself.
  CanvasManager::PopAllLayer(mProject::eUILayer::AlwaysOnTop);
  EXPECT_EQ(data->Coin(), coins + 30);
  scene->RunFor(2.0);
  EXPECT_EQ(data->Coin(), coins + 30);
  // 30 + 10 makes 40; an amount kept from the first shower would give 60.
  Shower(10);
  scene->RunFor(2.0);
  EXPECT_EQ(data->Coin(), coins + 40) << "the reused popup credits its new amount";
}

}  // namespace
