#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "hardware/department.h"
#include "platform/timer.h"
#include "screen/play.h"

// The computer shop's release calendar: three stretches of six dates, one
// timer each. On its date an entry shows a department's slot and posts the
// next arrival; the last of a stretch hands over to the next one.
struct HardwareRelease {
  enum class End { none, hand_over, finish };
  size_t stretch;  // 0, 1, 2: devt1, devt2, devt3
  int32_t day;
  const char* month;
  int32_t year;
  Department* (*department)();  // its global, filled at start
  size_t slot;                  // numbered from 1, as its controls are
  const char* next_news;        // nullptr: nothing to post
  End end;
};
extern const std::array<HardwareRelease, 18> kHardwareReleases;

// Each stretch's timer and its running flag.
struct ReleaseStretch {
  platform::Timer Tmenu::*timer;
  bool Tmenu::*on;
};
inline constexpr std::array<ReleaseStretch, 3> kReleaseStretches{{
    {&Tmenu::devt1, &Tmenu::devt1On},
    {&Tmenu::devt2, &Tmenu::devt2On},
    {&Tmenu::devt3, &Tmenu::devt3On},
}};

// The software shop's release calendar: two stretches, soft1 and soft2. An
// entry may post two lines, in order.
struct SoftwareRelease {
  using End = HardwareRelease::End;
  size_t stretch;  // 0, 1: soft1, soft2
  int32_t day;
  const char* month;
  int32_t year;
  Department* (*department)();
  size_t slot;                      // numbered from 1
  std::array<const char*, 2> news;  // nullptr: nothing (more) to post
  End end;
};
extern const std::array<SoftwareRelease, 14> kSoftwareReleases;

inline constexpr std::array<ReleaseStretch, 2> kSoftwareStretches{{
    {&Tmenu::soft1, &Tmenu::soft1On},
    {&Tmenu::soft2, &Tmenu::soft2On},
}};
