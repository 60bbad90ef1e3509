#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Timer;

// Where timers get their time: the real clock in the game, a virtual one in
// tests. Arming starts the timer's interval anew from now.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t now_ms() const = 0;  // wall time, milliseconds since the epoch
  virtual void arm(Timer& timer) = 0;
  virtual void disarm(Timer& timer) = 0;
};

// The clock of the game: toolkit timers and the system time.
Clock& real_clock();

// A clock that moves only when told to. advance() fires every due timer in
// order of its due time (equal times in order of arming); a handler may arm
// and disarm timers, its own included.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(int64_t start_ms);
  int64_t now_ms() const override { return now_; }
  void arm(Timer& timer) override;
  void disarm(Timer& timer) override;
  void advance(int64_t ms);
  bool armed(const Timer& timer) const;

 private:
  struct Entry {
    Timer* timer;
    int64_t due;
    uint64_t order;
  };
  std::vector<Entry> entries_;
  int64_t now_;
  uint64_t next_order_ = 0;
};

}  // namespace platform
