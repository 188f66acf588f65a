// Multicast notification. Handlers run in subscription order. A subscription may
// end at any time, also from inside a raise: an ended handler is never called
// again, and handlers added during a raise first run on the next raise.
//
// Subscribe() returns a Subscription that unsubscribes when it is reset or
// destroyed, so a screen keeps one per event and resets it when disabled.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/small_function.h"

namespace engine {

class Subscription;

class EventBase {
 public:
  virtual ~EventBase() = default;

 protected:
  friend class Subscription;
  virtual void Unsubscribe(std::uint64_t id) = 0;
};

class Subscription {
 public:
  Subscription() = default;
  Subscription(EventBase* event, std::uint64_t id) : event_(event), id_(id) {}
  Subscription(Subscription&& o) noexcept : event_(std::exchange(o.event_, nullptr)), id_(o.id_) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      event_ = std::exchange(o.event_, nullptr);
      id_ = o.id_;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (event_ != nullptr) std::exchange(event_, nullptr)->Unsubscribe(id_);
  }
  bool active() const { return event_ != nullptr; }

 private:
  EventBase* event_ = nullptr;
  std::uint64_t id_ = 0;
};

template <class... Args>
class Event final : public EventBase {
 public:
  using Handler = SmallFunction<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const std::uint64_t id = ++lastId_;
    slots_.push_back({id, std::move(handler)});
    return Subscription(this, id);
  }

  void Raise(Args... args) {
    ++raising_;
    const std::size_t count = slots_.size();  // late subscribers wait for the next raise
    for (std::size_t i = 0; i < count; ++i) {
      if (slots_[i].id != 0) slots_[i].handler(args...);
    }
    if (--raising_ == 0 && hasDead_) Compact();
  }

  std::size_t size() const {
    std::size_t n = 0;
    for (const auto& s : slots_) n += s.id != 0 ? 1 : 0;
    return n;
  }
  bool empty() const { return size() == 0; }

  // Ends every subscription; outstanding Subscription objects become harmless.
  void Clear() {
    for (auto& s : slots_) s.id = 0;
    hasDead_ = true;
    if (raising_ == 0) Compact();
  }

 protected:
  void Unsubscribe(std::uint64_t id) override {
    for (auto& s : slots_) {
      if (s.id == id) {
        s.id = 0;
        hasDead_ = true;
        break;
      }
    }
    if (raising_ == 0 && hasDead_) Compact();
  }

 private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
  };

  void Compact() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].id == 0) continue;
      if (out != i) slots_[out] = std::move(slots_[i]);
      ++out;
    }
    slots_.resize(out);  // shrinking: Slot's default ctor is never needed
    hasDead_ = false;
  }

  std::vector<Slot> slots_;
  std::uint64_t lastId_ = 0;
  int raising_ = 0;
  bool hasDead_ = false;
};

}  // namespace engine
