/*
 * Lends vectors of items from a store that only grows: lists_ owns them, free_ holds those not on
 * loan, and a lease brings its vector back when it ends. The vectors sit behind unique_ptr, so
 * growth of lists_ moves pointers and not vectors, and a leased list keeps its address.
 */
#include "board/item_list_pool.h"

#include <utility>

ItemListPool::Lease::Lease(Lease&& other) noexcept
    : pool_(std::exchange(other.pool_, nullptr)), list_(std::exchange(other.list_, nullptr)) {}

ItemListPool::Lease& ItemListPool::Lease::operator=(Lease&& other) noexcept {
  if (this != &other) {
    // The list held so far goes back first; overwriting the pointers would keep it out of free_
    // for good.
    Release();
    pool_ = std::exchange(other.pool_, nullptr);
    list_ = std::exchange(other.list_, nullptr);
  }
  return *this;
}

void ItemListPool::Lease::Release() {
  if (list_ == nullptr) return;
  list_->clear();
  pool_->free_.push_back(list_);
  list_ = nullptr;
  pool_ = nullptr;
}

void ItemListPool::Reserve(std::size_t count, std::size_t capacity) {
  for (std::vector<Item*>* list : free_) list->reserve(capacity);
  while (free_.size() < count) {
    lists_.push_back(std::make_unique<std::vector<Item*>>());
    lists_.back()->reserve(capacity);
    free_.reserve(lists_.size());
    free_.push_back(lists_.back().get());
  }
}

ItemListPool::Lease ItemListPool::Acquire() {
  if (free_.empty()) {
    lists_.push_back(std::make_unique<std::vector<Item*>>());
    lists_.back()->reserve(16);
    // Room for every list ever built, so releasing never allocates.
    free_.reserve(lists_.size());
    return Lease(this, lists_.back().get());
  }
  std::vector<Item*>* list = free_.back();
  free_.pop_back();
  return Lease(this, list);
}
