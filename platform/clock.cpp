#include "platform/clock.h"

#include <algorithm>

#include "platform/timer.h"

namespace platform {

VirtualClock::VirtualClock(int64_t start_ms) : now_(start_ms) {}

void VirtualClock::arm(Timer& timer) {
  disarm(timer);
  entries_.push_back({&timer, now_ + timer.interval(), next_order_++});
}

void VirtualClock::disarm(Timer& timer) {
  std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

bool VirtualClock::armed(const Timer& timer) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

void VirtualClock::advance(int64_t ms) {
  const int64_t target = now_ + ms;
  for (;;) {
    auto due = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (due == entries_.end() || due->due > target) break;
    now_ = due->due;
    Timer* timer = due->timer;
    // The next tick is counted from this one, so ticks never pile up; the
    // handler may still disarm or rearm the timer.
    due->due += timer->interval();
    due->order = next_order_++;
    timer->fire();
  }
  now_ = target;
}

}  // namespace platform
