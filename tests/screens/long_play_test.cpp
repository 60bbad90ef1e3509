// A seeded random player: two game years of clicks, double clicks, odd amounts
// typed into the edits, close requests from the window manager and answers
// to the boxes. After every step something of the game is on screen (or the
// game has ended) and the live values still read back as numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/windows.h"
#include "engine/class.h"
#include "engine/live.h"
#include "hardware/vexel34komp.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "platform/text.h"
#include "screen/imes.h"
#include "screen/message.h"
#include "screen/play.h"
#include "screen/qmes.h"
#include "tests/screens/screen_fixture.h"

namespace screens {
namespace {

using namespace platform::testing;

class NoLauncher : public platform::Launcher {
 public:
  void start_program(const std::string&) override {}
  void open_url(const std::string&) override {}
};

// Every track plays until it is stopped.
class SilentMusic : public platform::MusicPlayer {
 public:
  void open(const std::string&) override {}
  void play() override { playing_ = true; }
  void stop() override { playing_ = false; }
  bool playing() const override { return playing_; }

 private:
  bool playing_ = false;
};

constexpr uint32_t kSeed = 20060902;
constexpr int kDaysInYear = 12 * 31;  // of the count below
constexpr int kGameDays = 2 * kDaysInYear;
constexpr int kMaxSteps = 20000;

class LongPlayTest : public ScreenTest {
 protected:
  LongPlayTest() {
    // A sturdy student with money for the fare: the years are about the windows.
    config.set("Money", "300000");
    config.set("Fun", "1000");
    config.set("MaxFun", "1000");
    config.set("Health", "1000");
    platform::Services& s = platform::services();
    s.launcher = &launcher_;
    s.music = &music_;
    s.question_box = [this](const std::string&, const std::string&) { return roll(50) == 0; };
    s.modal_responder = [this](platform::Form& box) { answer(box); };
  }
  ~LongPlayTest() override {
    platform::services().launcher = nullptr;
    platform::services().music = nullptr;
  }

  uint32_t roll(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(random_); }
  template <class T>
  T pick(const std::vector<T>& from) {
    return from[roll(static_cast<uint32_t>(from.size()))];
  }

  void new_game() {
    Form1->show();
    start_new_game();
    first_day_ = day_number();
  }

  // Days of the game's calendar, counting every month as 31 days.
  static int day_number() {
    const int64_t order = Tmenu::date_order(platform::str_to_int(menu->year->caption()), menu->month->caption(),
                                            platform::str_to_int(menu->day->caption()));
    return static_cast<int>(order / 10000 * kDaysInYear + order / 100 % 100 * 31 + order % 100);
  }
  int days_played() const { return day_number() - first_day_; }

  // A box: sometimes the window manager's close first, then its own answer.
  void answer(platform::Form& box) {
    ++boxes_;
    if (roll(4) == 0) request_close(box);
    if (!box.modal()) return;
    if (&box == mes) {
      if (roll(2))
        click(*mes->ok);
      else
        key_down(*mes, platform::kKeyReturn);
    } else if (&box == mess) {
      click(*mess->ok);
    } else if (&box == ques) {
      click(roll(30) ? *ques->no : *ques->yes);
    } else if (&box == devkomp) {
      click(*devkomp->close);
    }
    // Anything else is left open; its show hides it on return.
  }

  std::vector<platform::Form*> shown() const {
    std::vector<platform::Form*> out;
    for (platform::Form* f : platform::app().forms())
      if (f->visible()) out.push_back(f);
    return out;
  }

  static bool usable(const platform::Control& c) { return c.visible() && c.enabled(); }

  // One action of the player on one window; returns what it did.
  std::string step(platform::Form& window) {
    if (menu->pm.popped_up()) {
      menu->pm.choose(roll(2) ? "N7" : "");
      return "the icon's menu";
    }
    const uint32_t r = roll(100);
    if (&window == menu && r < 30) {
      keep_alive();
      clock.advance(1500 + roll(15000));
      return "waited on the main screen";
    }
    if (r >= 30 && r < 34) {
      request_close(window);
      return "close request on " + window.name();
    }
    std::vector<platform::Control*> controls, edits;
    for (const auto& c : window.controls()) {
      if (!usable(*c)) continue;
      controls.push_back(c.get());
      if (dynamic_cast<platform::Edit*>(c.get())) edits.push_back(c.get());
    }
    if (r >= 34 && r < 44 && !edits.empty()) {
      static const std::vector<std::string> kAmounts = {
          "0",  "1",   "-5",   "16", "999", "10000",      "10001", "4294967295",           "4294967296",
          "",   "abc", "12a",  " 7", "1e3", "2147483648", "00042", "99999999999999999999", "-0",
          "+3", "5 5", "１２", "3.5"};
      platform::Control* edit = pick(edits);
      const std::string amount = pick(kAmounts);
      retype(*edit, amount);
      return "typed \"" + amount + "\" into " + window.name() + "." + edit->name();
    }
    if (controls.empty()) return "nothing to click on " + window.name();
    platform::Control* target = pick(controls);
    const std::string what = window.name() + "." + target->name();
    if (auto* list = dynamic_cast<platform::ListBox*>(target)) {
      if (list->count() == 0) return "empty list " + what;
      const int line = static_cast<int>(roll(static_cast<uint32_t>(list->count())));
      if (roll(4) == 0)
        double_click_line(*list, line);
      else
        click_line(*list, line);
      return "line " + std::to_string(line) + " of " + what;
    }
    if (auto* pages = dynamic_cast<platform::PageControl*>(target)) {
      click_tab(*pages, static_cast<int>(roll(static_cast<uint32_t>(pages->page_count()))));
      return "a tab of " + what;
    }
    if (roll(10) == 0) {
      double_click(*target);
      return "double click on " + what;
    }
    click(*target);
    return "click on " + what;
  }

  // A player who rests now and then: mood and health that run low are
  // raised again, so that one game lasts the years.
  static void keep_alive() {
    for (platform::Label* caption : {menu->funny, menu->hp})
      if (live::read_int(*caption) < 10) live::write(*caption, 60);
  }

  // The live values as numbers; an empty string when they are.
  static std::string unreadable_live_value() {
    for (platform::Label* caption : {menu->money, menu->funny, menu->hp}) {
      try {
        live::read_int(*caption);
      } catch (const std::exception&) {
        return caption->name() + " reads \"" + caption->caption() + "\"";
      }
    }
    return {};
  }

  std::mt19937 random_{kSeed};
  NoLauncher launcher_;
  SilentMusic music_;
  int first_day_ = 0;
  int boxes_ = 0;
};

TEST_F(LongPlayTest, TwoGameYearsOfRandomPlayLeaveTheGameOnScreenAndItsValuesNumbers) {
  start_at_main_menu();
  new_game();
  int days = 0, games = 1, steps = 0;
  std::string last;
  while (days + days_played() < kGameDays && steps < kMaxSteps) {
    ++steps;
    const std::vector<platform::Form*> windows = shown();
    ASSERT_FALSE(windows.empty()) << "nothing on screen after: " << last;
    last = step(*pick(windows));
    clock.advance(50 + roll(300));  // the windows' own timers go on
    if (platform::app().terminated()) {
      // The game ended (a box's fatal OK, the exit question's yes): a new one.
      days += days_played();
      platform::app().destroy_forms();
      create_game_windows();
      new_game();
      ++games;
      continue;
    }
    ASSERT_FALSE(shown().empty()) << "nothing on screen after: " << last << " (step " << steps << ")";
    const std::string bad = unreadable_live_value();
    ASSERT_TRUE(bad.empty()) << bad << " after: " << last << " (step " << steps << ")";
  }
  days += days_played();
  EXPECT_GE(days, kGameDays) << "in " << steps << " steps";
  RecordProperty("steps", steps);
  RecordProperty("games", games);
  RecordProperty("boxes", boxes_);
}

}  // namespace
}  // namespace screens
