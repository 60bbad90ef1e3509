#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/class.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "platform/timer.h"
#include "screen/imes.h"
#include "screen/message.h"
#include "screen/play.h"
#include "tests/support/game_fixture.h"

namespace shell {

using Texts = std::vector<std::string>;
using Names = std::set<std::string>;

// What the player sees, in order; the months of the academic year.
inline const Texts kMonths = {"Сентябрь", "Октябрь", "Ноябрь", "Декабрь", "Январь", "Февраль",
                              "Март",     "Апрель",  "Май",    "Июнь",    "Июль",   "Август"};
inline const Texts kWeekdays = {"Среда", "Четверг", "Пятница", "Суббота", "Воскресенье", "Понедельник", "Вторник"};

// The timers that run whenever the main screen is shown with the flags it is created with.
inline const Names kAlwaysRunning = {"ttime", "tfun", "thp", "umTimer", "devt1", "soft1", "twork"};

struct Date {
  const char* day;
  const char* dow;
  const char* month;
  const char* year;
};

// A roll that the test chooses; remembers every seed.
class ScriptedRandom : public platform::Random {
 public:
  explicit ScriptedRandom(uint32_t value) : value(value) {}
  void seed(uint32_t s) override { seeds.push_back(s); }
  uint32_t below(uint32_t n) override { return n ? value % n : 0; }
  uint32_t value;
  std::vector<uint32_t> seeds;
};

class ShellTest : public fixture::GameTest {
 protected:
  // The scripted random source dies with this fixture, before the game's.
  ~ShellTest() override { platform::services().random = nullptr; }

  // What the instructions' Next does: the player's names, then the main screen.
  void enter_main_screen() {
    start_game();
    tarv->player_name = "Иван";
    tarv->player_surname = "Петров";
    tarv->player_nick = "vanya";
    menu->show();
  }

  // The next box is the game message box with this text; `inside` runs while
  // it is open, then OK closes it.
  void expect_message(const std::string& text, std::function<void()> inside = nullptr) {
    answer_next_modal([text, inside](platform::Form& box) {
      EXPECT_EQ(box.name(), "mes") << text;
      EXPECT_EQ(mes->text->caption(), text);
      if (inside) inside();
      platform::testing::click(*mes->ok);
    });
  }
  void expect_messages(const Texts& texts) {
    for (const auto& text : texts) expect_message(text);
  }
  // The same for the information box.
  void expect_info(const std::string& text, std::function<void()> inside = nullptr) {
    answer_next_modal([text, inside](platform::Form& box) {
      EXPECT_EQ(box.name(), "mess") << text;
      EXPECT_EQ(mess->text->caption(), text);
      if (inside) inside();
      platform::testing::click(*mess->ok);
    });
  }

  // The log's event lines without their times.
  Texts events() const {
    Texts out;
    if (!std::filesystem::exists(system_dir() + "/TarvenLog.log")) return out;  // nothing logged yet
    for (const auto& line : log_file_lines()) {
      const size_t separator = line.rfind("  -  ");
      if (separator != std::string::npos) out.push_back(line.substr(0, separator));
    }
    return out;
  }
  long logged(const std::string& text) const {
    const Texts all = events();
    return std::count(all.begin(), all.end(), text);
  }
  // The last n event lines.
  Texts last_events(size_t n) const {
    const Texts all = events();
    return Texts(all.end() - static_cast<long>(std::min(n, all.size())), all.end());
  }
  static Texts game_end_lines() { return {"Завершение игры, как terminate()", "/////////////////////////////////"}; }

  static Names running_timers() {
    Names on;
    for (const Tmenu::ClockTimer& t : Tmenu::kClock)
      if ((menu->*t.timer).enabled()) on.insert(t.name);
    return on;
  }

  static void expect_date(const Date& d) {
    EXPECT_EQ(menu->day->caption(), d.day);
    EXPECT_EQ(menu->dow->caption(), d.dow);
    EXPECT_EQ(menu->month->caption(), d.month);
    EXPECT_EQ(menu->year->caption(), d.year);
  }

  // One day of play with mood and health held up, so that a long walk is about
  // the calendar. Every game message of the day is answered with OK; returns
  // their texts.
  Texts live_a_day() { return live_for(kDay); }
  // The same for a stretch of play of any length.
  Texts live_for(int64_t ms) {
    Texts messages;
    platform::Services& s = platform::services();
    const auto scripted = s.modal_responder;
    s.modal_responder = [&](platform::Form& box) {
      modal_windows.push_back(box.name());
      EXPECT_EQ(box.name(), "mes");
      messages.push_back(mes->text->caption());
      platform::testing::click(*mes->ok);
    };
    menu->funny->set_caption("1000");
    menu->hp->set_caption("1000");
    clock.advance(ms);
    s.modal_responder = scripted;
    return messages;
  }
  // Days of play until the main screen shows this day of this month.
  void live_until(const std::string& day, const std::string& month) {
    for (int i = 0; i < 400 && (menu->day->caption() != day || menu->month->caption() != month); ++i) live_a_day();
    ASSERT_EQ(menu->day->caption() + " " + menu->month->caption(), day + " " + month);
  }
  // The last day of every month that ends within so many days of play, as
  // "<day> <month>".
  Texts month_ends(int days) {
    Texts ends;
    for (int i = 0; i < days; ++i) {
      const std::string last = menu->day->caption() + " " + menu->month->caption();
      live_a_day();
      if (menu->day->caption() == "1") ends.push_back(last);
    }
    return ends;
  }

  // The accident roll the random source will give.
  void script_roll(uint32_t roll) {
    random.value = roll;
    platform::services().random = &random;
  }

  static constexpr int64_t kDay = 1500;  // one tick of the day timer
  ScriptedRandom random{0};
};

// A test run once per row of a table, each in a game of its own.
template <class Row>
class ShellTableTest : public ShellTest, public ::testing::WithParamInterface<Row> {};

template <class Row>
std::string row_name(const ::testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

}  // namespace shell
