// Holds one of the board's busy counters for as long as a routine's frame
// lives: however the routine ends (finished, stopped, its owner deactivated),
// the count it took is given back.
#pragma once

class BusyWhileAlive {
 public:
  explicit BusyWhileAlive(int& counter) : counter_(&counter) { ++*counter_; }
  ~BusyWhileAlive() { Release(); }
  BusyWhileAlive(const BusyWhileAlive&) = delete;
  BusyWhileAlive& operator=(const BusyWhileAlive&) = delete;

  // Gives the count back early; later calls and the destructor do nothing.
  void Release() {
    if (counter_ != nullptr) --*counter_;
    counter_ = nullptr;
  }

 private:
  int* counter_;
};
