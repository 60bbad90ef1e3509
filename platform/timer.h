#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class Clock;

// Interval, enabled flag and handler. Enabling a running timer does not
// restart it; off to on, or a new interval while on, starts the interval anew.
// An interval of 0 never fires. After the application has been told to
// terminate, no timer fires.
class Timer {
 public:
  explicit Timer(uint32_t interval_ms = 1000, bool enabled = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  uint32_t interval() const { return interval_; }
  void set_interval(uint32_t ms);
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);

  std::function<void()> on_timer;

  // Called by the clock when the interval has passed.
  void fire();

 private:
  void rearm();
  uint32_t interval_;
  bool enabled_;
  Clock* armed_on_ = nullptr;
};

}  // namespace platform
