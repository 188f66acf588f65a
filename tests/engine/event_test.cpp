/*
 * Tests an event whose handlers may change it while it is being raised: they end subscriptions,
 * add new ones, raise it again, clear it or destroy it. A handler stays registered as long as its
 * subscription object does, so the tests keep those objects in named variables. Handlers append to
 * a list, and one comparison of that list shows the order of the calls as well as the calls that
 * must not happen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"

namespace {

using engine::Event;
using engine::Subscription;

TEST(Event, HandlersRunInOrderAndSubscriptionsEndWhenReset) {
  Event<int> changed;
  std::vector<int> seen;
  Subscription a = changed.Subscribe([&](int v) { seen.push_back(v); });
  {
    Subscription b = changed.Subscribe([&](int v) { seen.push_back(v * 10); });
    changed.Raise(1);
  }  // b ends here
  changed.Raise(2);
  a.Reset();
  changed.Raise(3);
  // Raise(1) gives 1 and 10, Raise(2) gives only 2 because b has ended, and Raise(3) finds no
  // handler.
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
  EXPECT_TRUE(changed.empty());
}

TEST(Event, SubscriptionsMayEndAndStartDuringARaise) {
  Event<> raised;
  std::vector<char> seen;
  // Declared before the handlers because the first one captures all three by reference and resets
  // or assigns them as it runs.
  Subscription first, second, late;
  first = raised.Subscribe([&] {
    seen.push_back('a');
    second.Reset();  // a later handler of this very raise
    first.Reset();   // itself
    // The handler has just ended its own subscription but still uses its captures here, so they
    // must live until it returns.
    late = raised.Subscribe([&] { seen.push_back('l'); });
  });
  second = raised.Subscribe([&] { seen.push_back('b'); });
  Subscription third = raised.Subscribe([&] { seen.push_back('c'); });

  raised.Raise();
  EXPECT_EQ(seen, (std::vector<char>{'a', 'c'})) << "ended handlers skipped, new ones wait";
  seen.clear();
  raised.Raise();
  EXPECT_EQ(seen, (std::vector<char>{'c', 'l'}));
}

TEST(Event, NestedRaiseAndClear) {
  Event<int> e;
  std::vector<int> seen;
  Subscription s = e.Subscribe([&](int depth) {
    seen.push_back(depth);
    if (depth < 2) e.Raise(depth + 1);
    // Clears the event with three raises still on the stack; they must unwind without calling
    // anything more, and the later Raise(0) adds nothing to the three entries.
    if (depth == 2) e.Clear();
  });
  e.Raise(0);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  e.Raise(0);
  EXPECT_EQ(seen.size(), 3u);
  s.Reset();  // harmless after Clear
}

TEST(Event, ManySubscribedDuringARaiseJoinAfterItWhileTheRunningHandlerKeepsItsCaptures) {
  // Members are destroyed in reverse order, so the late subscriptions end before the list their
  // handlers write to and the event itself.
  struct World {
    Event<int> raised;
    std::vector<std::string> seen;
    std::vector<Subscription> late;
  } w;
  // Small enough to sit in the slot itself, so moving the slots would free it.
  std::string name = "first";
  Subscription first = w.raised.Subscribe([&w, name](int round) {
    if (round == 0)
      for (int k = 0; k < 100; ++k)  // well past any capacity the slots had
        w.late.push_back(w.raised.Subscribe([&seen = w.seen, k](int) { seen.push_back(std::to_string(k)); }));
    w.seen.push_back(name);  // its captures must survive the subscriptions above
    if (round == 0) w.raised.Raise(1);  // a nested raise does not call them either
  });
  w.raised.Raise(0);
  // One entry comes from round 0 and one from the nested round 1; none of the hundred new handlers
  // ran in either.
  EXPECT_EQ(w.seen, (std::vector<std::string>{name, name}));
  EXPECT_EQ(w.raised.size(), 101u);

  w.seen.clear();
  w.late[50].Reset();
  w.raised.Raise(2);
  ASSERT_EQ(w.seen.size(), 100u);
  EXPECT_EQ(w.seen.front(), name);
  // The first handler takes index 0, so late handler k lands at k + 1 up to 49. With number 50
  // gone, the later ones move down and land at index k.
  EXPECT_EQ(w.seen[1], "0") << "late subscribers run in subscription order";
  EXPECT_EQ(w.seen[50], "49");
  EXPECT_EQ(w.seen[51], "51") << "an ended late subscriber is gone";
}

TEST(Event, ALateSubscriptionEndedInTheSameRaiseNeverRuns) {
  Event<> raised;
  int lateCalls = 0;
  Subscription late;
  Subscription first = raised.Subscribe([&] {
    late = raised.Subscribe([&] { ++lateCalls; });
    late.Reset();
  });
  raised.Raise();
  raised.Raise();
  EXPECT_EQ(lateCalls, 0);
  // The slot of the ended late subscription must be gone too, not just skipped when raising.
  EXPECT_EQ(raised.size(), 1u);
}

TEST(Event, SubscriptionsOutlivingTheirEventAreDetached) {
  Subscription kept, moved;
  {
    Event<int> e;
    kept = e.Subscribe([](int) {});
    Subscription source = e.Subscribe([](int) {});
    // The move hands the registration over, leaving source inactive while the handler stays
    // subscribed through moved.
    moved = std::move(source);
    EXPECT_TRUE(kept.active());
    EXPECT_FALSE(source.active());
  }
  EXPECT_FALSE(kept.active());
  EXPECT_FALSE(moved.active());
  kept.Reset();  // the event is gone: nothing to unsubscribe from
  kept.Reset();
  Subscription reassigned = std::move(moved);
  // Assigning over a subscription ends the one it held, here one whose event no longer exists.
  reassigned = Subscription();
}  // and the destructors are harmless too

TEST(Event, AnEventDestroyedByItsOwnHandlerStopsRaising) {
  struct Case {
    const char* name;
    bool nested;  // destroyed from a raise nested in a handler
  };
  for (const Case c : {Case{"from a handler", false}, Case{"from a nested raise", true}}) {
    auto e = std::make_unique<Event<int>>();
    std::vector<int> seen;
    Subscription a = e->Subscribe([&](int depth) {
      seen.push_back(depth);
      if (c.nested && depth == 0) e->Raise(1);
    });
    Subscription b = e->Subscribe([&](int depth) {
      seen.push_back(10 + depth);
      // Destroys the event, and with it the stored handlers, while one or two raises are still on
      // the stack.
      if (!c.nested || depth == 1) e.reset();
    });
    Subscription d = e->Subscribe([&](int depth) { seen.push_back(20 + depth); });
    e->Raise(0);
    EXPECT_EQ(e, nullptr) << c.name;
    // In the nested case a records 0 and raises 1, then a records 1 and b records 11 and destroys
    // the event. The outer raise must then stop: 10 would mean it went on to b, and 20 or 21 that
    // it reached d.
    EXPECT_EQ(seen, c.nested ? (std::vector<int>{0, 1, 11}) : (std::vector<int>{0, 10})) << c.name;
    EXPECT_FALSE(a.active()) << c.name;
  }
}

}  // namespace
