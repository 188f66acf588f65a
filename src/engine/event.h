// Multicast notification. Handlers run in subscription order. A subscription may
// end at any time, also from inside a raise: an ended handler is never called
// again. Handlers added during a raise join when the outermost raise is over, so
// neither that raise nor one nested in it calls them.
//
// Subscribe() returns a Subscription that unsubscribes when it is reset or
// destroyed, so a screen keeps one per event and resets it when disabled.
// Subscriptions may outlive their event: the event detaches them when it is
// destroyed, and resetting one afterwards does nothing. An event may also be
// destroyed by one of its own handlers; the raise then stops after that handler.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/small_function.h"

namespace engine {

class EventBase;

namespace detail {
// Shared by an event and its subscriptions; the event clears it when destroyed.
struct EventLife {
  EventBase* event = nullptr;
};
}  // namespace detail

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
  Subscription(Subscription&& o) noexcept : life_(std::move(o.life_)), id_(o.id_) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      life_ = std::move(o.life_);
      id_ = o.id_;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (life_ == nullptr) return;
    const std::shared_ptr<detail::EventLife> life = std::move(life_);
    if (life->event != nullptr) life->event->Unsubscribe(id_);
  }
  // Names an event that still lives (the handler may have been cleared by it).
  bool active() const { return life_ != nullptr && life_->event != nullptr; }

 private:
  template <class...>
  friend class Event;
  Subscription(std::shared_ptr<detail::EventLife> life, std::uint64_t id) : life_(std::move(life)), id_(id) {}

  std::shared_ptr<detail::EventLife> life_;
  std::uint64_t id_ = 0;
};

template <class... Args>
class Event final : public EventBase {
 public:
  using Handler = SmallFunction<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() override {
    if (life_ != nullptr) life_->event = nullptr;
  }

  // Room for count handlers, so that subscribing up to that many (outside a
  // raise) allocates nothing.
  void Reserve(std::size_t count) {
    if (life_ == nullptr) life_ = std::make_shared<detail::EventLife>(detail::EventLife{this});
    slots_.reserve(count);
  }

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    if (life_ == nullptr) life_ = std::make_shared<detail::EventLife>(detail::EventLife{this});
    const std::uint64_t id = ++lastId_;
    // While raising, slots_ must not reallocate: it holds the running handlers.
    (raising_ > 0 ? joining_ : slots_).push_back({id, std::move(handler)});
    return Subscription(life_, id);
  }

  void Raise(Args... args) {
    if (slots_.empty()) return;
    const std::shared_ptr<detail::EventLife> life = life_;  // outlives this event if a handler destroys it
    ++raising_;
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (slots_[i].id == 0) continue;
      slots_[i].handler(args...);
      if (life->event == nullptr) return;  // destroyed by that handler: touch nothing more
    }
    if (--raising_ == 0) Settle();
  }

  std::size_t size() const {
    std::size_t n = joining_.size();
    for (const auto& s : slots_) n += s.id != 0 ? 1 : 0;
    return n;
  }
  bool empty() const { return size() == 0; }

  // Ends every subscription; outstanding Subscription objects become harmless.
  void Clear() {
    for (auto& s : slots_) s.id = 0;
    joining_.clear();
    hasDead_ = true;
    if (raising_ == 0) Settle();
  }

 protected:
  void Unsubscribe(std::uint64_t id) override {
    for (auto& s : slots_) {
      if (s.id == id) {
        s.id = 0;
        hasDead_ = true;
        if (raising_ == 0) Settle();
        return;
      }
    }
    // Not called yet, so it may go at once.
    for (auto it = joining_.begin(); it != joining_.end(); ++it) {
      if (it->id == id) {
        joining_.erase(it);
        return;
      }
    }
  }

 private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
  };

  // After the outermost raise: drop ended slots, then let the late subscribers in.
  void Settle() {
    if (hasDead_) Compact();
    for (auto& s : joining_) slots_.push_back(std::move(s));
    joining_.clear();
  }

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
  std::vector<Slot> joining_;  // subscribed during a raise
  std::shared_ptr<detail::EventLife> life_;
  std::uint64_t lastId_ = 0;
  int raising_ = 0;
  bool hasDead_ = false;
};

}  // namespace engine
