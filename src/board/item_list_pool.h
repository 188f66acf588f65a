// Item lists that outlive the call that made them (a group handed to the
// destruction routine, a group sliding into a power-up), reused so that taps
// do not allocate once the lists have grown to the board's size.
//
//   Acquire   an empty list, with the capacity it had when last released.
//   Release   (the lease's destructor) gives it back; the lease is then empty.
// A lease must not outlive its pool. A list the pool gave out stays the same
// object until released; after that any later Acquire may return it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class Item;

class ItemListPool {
 public:
  class Lease {
   public:
    Lease() = default;
    Lease(Lease&& other) noexcept;
    Lease& operator=(Lease&& other) noexcept;
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { Release(); }

    std::vector<Item*>& operator*() const { return *list_; }
    std::vector<Item*>* operator->() const { return list_; }
    explicit operator bool() const { return list_ != nullptr; }
    void Release();

   private:
    friend class ItemListPool;
    Lease(ItemListPool* pool, std::vector<Item*>* list) : pool_(pool), list_(list) {}

    ItemListPool* pool_ = nullptr;
    std::vector<Item*>* list_ = nullptr;
  };

  ItemListPool() = default;
  ItemListPool(const ItemListPool&) = delete;
  ItemListPool& operator=(const ItemListPool&) = delete;

  Lease Acquire();
  // Builds lists until count are free, each with room for capacity items.
  void Reserve(std::size_t count, std::size_t capacity);
  std::size_t listCount() const { return lists_.size(); }  // built so far
  std::size_t freeCount() const { return free_.size(); }

 private:
  std::vector<std::unique_ptr<std::vector<Item*>>> lists_;
  std::vector<std::vector<Item*>*> free_;
};
