#include <gtest/gtest.h>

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
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
  EXPECT_TRUE(changed.empty());
}

TEST(Event, SubscriptionsMayEndAndStartDuringARaise) {
  Event<> raised;
  std::vector<char> seen;
  Subscription first, second, late;
  first = raised.Subscribe([&] {
    seen.push_back('a');
    second.Reset();  // a later handler of this very raise
    first.Reset();   // itself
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
    if (depth == 2) e.Clear();
  });
  e.Raise(0);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  e.Raise(0);
  EXPECT_EQ(seen.size(), 3u);
  s.Reset();  // harmless after Clear
}

}  // namespace
