// Work a frame wants done and leaves for the spare time after it (painting
// allocates, frames must not): a fixed queue, so wanting allocates nothing,
// each item kept once and served first come, first served.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace platform {

template <class Item, std::size_t N>
class SpareTimeQueue {
 public:
  // Keeps item unless an equal one waits or the queue is full (a frame that
  // still wants it asks again).
  void Want(const Item& item) {
    for (std::size_t k = 0; k < count_; ++k)
      if (items_[k] == item) return;
    if (count_ < N) items_[count_++] = item;
  }
  // serve(item) for the waiting items in order, until timeUp() says so
  // after one; true while some are left.
  template <class ServeFn, class TimeUpFn>
  bool Serve(ServeFn serve, TimeUpFn timeUp) {
    std::size_t served = 0;
    while (served < count_) {
      serve(items_[served++]);
      if (timeUp()) break;
    }
    std::copy(items_.begin() + static_cast<std::ptrdiff_t>(served),
              items_.begin() + static_cast<std::ptrdiff_t>(count_), items_.begin());
    count_ -= served;
    return count_ > 0;
  }
  std::size_t size() const { return count_; }

 private:
  std::array<Item, N> items_{};
  std::size_t count_ = 0;
};

}  // namespace platform
