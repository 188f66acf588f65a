/*
 * Finds items whose signature changed in two frames running, by comparing this frame's list with
 * the last one place by place.
 */
#include "platform/sdl/loose_items.h"

#include <algorithm>

namespace platform {

LooseItems::LooseItems() {
  // A level's still layers hold a few hundred items; more grows once.
  last_.resize(1024);
  now_.resize(1024);
}

bool LooseItems::Sign(std::size_t k, const void* c, std::uint64_t hash) {
  if (k >= now_.size()) now_.resize(std::max(k + 1, 2 * now_.size()));
  const bool same = k < lastCount_ && last_[k].component == c;
  const bool changed = same && last_[k].hash != hash;
  now_[k] = {c, hash, changed};
  signed_ = std::max(signed_, k + 1);
  if (!changed || !last_[k].changed) return false;
  // A full list still reports the item as loose; overflowed_ tells the caller that the list is
  // incomplete.
  if (count_ == kMost) {
    overflowed_ = true;
    return true;
  }
  loose_[count_++] = k;
  return true;
}

void LooseItems::End() {
  std::swap(last_, now_);
  if (now_.size() < last_.size()) now_.resize(last_.size());
  lastCount_ = signed_;
}

bool LooseItems::Contains(std::size_t k) const {
  // The binary search needs items signed in rising k, which keeps loose_ sorted.
  return std::binary_search(loose_.begin(), loose_.begin() + static_cast<std::ptrdiff_t>(count_), k);
}

}  // namespace platform
