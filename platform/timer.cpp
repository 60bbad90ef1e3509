/*
 * Arms the timer on the global clock only while it is enabled with a non-zero interval. armed_on_
 * records that clock so that rearm and the destructor can disarm it again. fire ignores ticks
 * while the timer is disabled or once the application is terminating, and runs on_timer through
 * guarded.
 */
#include "platform/timer.h"

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace platform {

Timer::Timer(uint32_t interval_ms, bool enabled) : interval_(interval_ms), enabled_(enabled) { rearm(); }

Timer::~Timer() {
  if (armed_on_) armed_on_->disarm(*this);
}

void Timer::set_interval(uint32_t ms) {
  if (ms == interval_) return;
  interval_ = ms;
  rearm();
}

void Timer::set_enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  rearm();
}

void Timer::rearm() {
  if (armed_on_) {
    armed_on_->disarm(*this);
    armed_on_ = nullptr;
  }
  if (!enabled_ || interval_ == 0) return;
  armed_on_ = &clock();
  armed_on_->arm(*this);
}

void Timer::fire() {
  if (!enabled_ || app().terminated()) return;
  if (on_timer) guarded(on_timer);
}

}  // namespace platform
