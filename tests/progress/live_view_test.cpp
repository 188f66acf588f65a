/*
 * Puts a LiveView beside a text label in the game scene and compares the label with the lives and
 * the countdown. Time passes by running the scene and lives change through the game data, while
 * switching the holder off and on tests that the view drops and renews its subscriptions.
 */
#include "progress/live_view.h"

#include "engine/text.h"
#include "game_screen_test_env.h"

namespace {

class LiveViewTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    holder = &scene->CreateObject("LivesTime");
    text = &holder->AddComponent<engine::Text>();
    view = &holder->AddComponent<LiveView>();
    scene->Step();  // started
  }

  engine::GameObject* holder = nullptr;
  engine::Text* text = nullptr;
  LiveView* view = nullptr;
};

TEST_F(LiveViewTest, ShowsTheCountdownWhileItRunsAndFullOnceLivesAreFull) {
  struct Step {
    const char* name;
    double run;    // seconds of the scene's clock first
    int setLife;   // then lives set to this, -1 for none
    const char* text;
    int life;
  };
  // Half-second offsets keep every look clear of the countdown's ticks.
  const Step steps[] = {
      {"full lives", 0.0, -1, "Full", 5},
      {"a lost life starts a whole interval", 0.0, 4, "1:29", 4},
      {"a second later", 1.5, -1, "1:28", 4},
      {"a second loss does not restart it", 29.0, 3, "0:59", 3},
      {"a life back starts the next interval", 60.0, -1, "1:29", 4},
      {"the last life back", 90.0, -1, "Full", 5},
      {"still full", 10.0, -1, "Full", 5},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // Time runs before the lives change, and no frame follows the change, so the label must be
    // updated by the change itself. The loss at 30.5 s leaves the count at 89 - 30 = 59.
    scene->RunFor(s.run);
    if (s.setLife >= 0) data->SetLife(s.setLife);
    EXPECT_EQ(text->text, s.text);
    EXPECT_EQ(data->Life(), s.life);
  }
}

TEST_F(LiveViewTest, FollowsNothingWhileDisabledAndCatchesUpWhenEnabledAgain) {
  data->SetLife(4);
  EXPECT_TRUE(view->isRegistry());
  const std::size_t tickListeners = live->OnTick.size();
  holder->SetActive(false);
  EXPECT_FALSE(view->isRegistry());
  EXPECT_EQ(live->OnTick.size(), tickListeners - 1);
  // Ten ticks pass unseen: the countdown goes from 89 to 79 while the label keeps 1:29.
  scene->RunFor(10.5);
  EXPECT_EQ(text->text, "1:29");
  holder->SetActive(true);
  EXPECT_EQ(text->text, "1:19") << "the time now, without waiting for a tick";
  EXPECT_TRUE(view->isRegistry());

  // Both changes of state are missed while disabled, running to full and full to running.
  holder->SetActive(false);
  data->SetLife(5);
  holder->SetActive(true);
  EXPECT_EQ(text->text, "Full");
  holder->SetActive(false);
  data->SetLife(4);
  holder->SetActive(true);
  EXPECT_EQ(text->text, "1:29");
}

}  // namespace
