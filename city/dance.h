#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/timer.h"
#include "ui/window.h"

// The disco behind the night club: a random track from the club's list, a
// light show beside it, and mood by the seconds spent.
class Tinclub : public ui::Window {
 public:
  Tinclub();
  void FormCreate() override;

  // The mood gain of a visit that lasted up to `up_to` seconds; leaving early
  // after the last band gives the flat's mood cap instead.
  struct GainBand {
    int32_t up_to;
    int32_t early;
    int32_t at_end;
  };
  static const std::array<GainBand, 6> kGain;
  static constexpr int32_t kMaxFunGain = -1;  // the `early` of the last band
  int32_t gain_for(bool at_end) const;

  static constexpr size_t kLamps = 11;
  static constexpr size_t kFrames = 10;
  // The lamps each frame of the light show lights, bit n-1 for lamp fn.
  static const std::array<uint16_t, kFrames> kShow;

  // The track names of the list file, by the framework's comma-text rules;
  // empty and blank names are skipped.
  // A list of more than kMaxListBytes is refused unread: the game's own is a
  // hundred bytes and a thousand tracks take under 64 KB. Each comma makes a
  // name, an empty one too, of some tens of bytes in memory, so the cap also
  // holds a list of commas to a few megabytes.
  static constexpr int64_t kMaxListBytes = int64_t{256} << 10;
  static std::vector<std::string> read_track_list(const std::string& path);

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  std::array<platform::Image*, kLamps> f{};
  platform::Label* Label1;
  platform::Label* Label2;
  platform::Label* Label3;
  platform::Label* exit;

  platform::Timer t_on_end{1000};
  platform::Timer fun_timer{1000};
  std::array<platform::Timer, kFrames> s;

  int32_t maxSeconds = 35;
  int32_t gain = 0;
  int32_t elapsed = 0;

 private:
  void FormShow();
  void t_on_endTimer();
  void fun_timerTimer();
  void frame(size_t index);
  void exitClick();
  void closeClick();
  void stop_show();
  void add_gain();

  // A visit whose mood is still to be given: set as it starts, cleared by
  // its finish, so no second click gives it again.
  bool visit_open_ = false;
};

extern Tinclub* inclub;
