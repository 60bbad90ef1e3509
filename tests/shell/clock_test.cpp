// The main screen: its clock, mood and health decay, its keys and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>

#include "app/main.h"
#include "career/find_work.h"
#include "career/now_work.h"
#include "city/ccar.h"
#include "city/trav.h"
#include "hardware/device.h"
#include "hardware/vexel34komp.h"
#include "platform/application.h"
#include "screen/qmes.h"
#include "tests/shell/shell_fixture.h"

namespace shell {
namespace {

using namespace platform::testing;

// Each test here starts on the main screen with the player's names set, so the timers that showing
// starts are already running when the body begins.
class ClockTest : public ShellTest {
 protected:
  void SetUp() override { enter_main_screen(); }
};

// The cases run in one game and build on each other. The year and flags set by an earlier case
// stay set: the last case still runs soft2 and cpp1level. Hiding first in each case proves that
// the previous show's timers were all stopped.
TEST_F(ClockTest, ShowingStartsTheRunningTimersAndHidingStopsAllNineteen) {
  struct Case {
    const char* what;
    std::function<void()> before_show;
    // The names, as kClock spells them, of the timers expected to be enabled right after show.
    Names running;
  };
  const Case cases[] = {
      {"as created", [] {}, kAlwaysRunning},
      {"a study year and a course",
       [] {
         // The year caption picks the study timer: "2007" runs pas, and "2010" in the last case
         // runs cpp instead.
         menu->year->set_caption("2007");  // September 2007: Pascal
         menu->cpp1On = true;
       },
       {"ttime", "tfun", "thp", "umTimer", "devt1", "soft1", "twork", "pas", "cpp1level"}},
      {"the software calendar handed over",
       [] {
         menu->soft1On = false;
         menu->soft2On = true;
       },
       {"ttime", "tfun", "thp", "umTimer", "devt1", "soft2", "twork", "pas", "cpp1level"}},
      {"the fifth study year",
       [] { menu->year->set_caption("2010"); },
       {"ttime", "tfun", "thp", "umTimer", "devt1", "soft2", "twork", "cpp", "cpp1level"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    menu->hide();
    // An empty set: no row of kClock has its timer enabled.
    EXPECT_EQ(running_timers(), Names{});
    c.before_show();
    menu->show();
    EXPECT_EQ(running_timers(), c.running);
  }
  // Leaving stops every timer, the course and study timers included.
  menu->hide();
  EXPECT_EQ(running_timers(), Names{});
}

// The clock's table against the timers as the game names them: each row drives
// the timer of its name, at its interval.
TEST_F(ClockTest, EveryTimerOfTheClockHasItsRowAndInterval) {
  struct Case {
    const char* name;
    platform::Timer* timer;
    uint32_t interval;
  };
  const Case cases[] = {
      {"ttime", &menu->ttime, 1500},
      {"tfun", &menu->tfun, 2000},
      {"thp", &menu->thp, 2900},
      {"umTimer", &menu->umTimer, 2500},
      {"devt1", &menu->devt1, 1200},
      {"devt2", &menu->devt2, 1200},
      {"devt3", &menu->devt3, 1200},
      {"soft1", &menu->soft1, 1200},
      {"soft2", &menu->soft2, 1200},
      {"twork", &menu->twork, 1200},
      {"cpp", &menu->cpp, 11000},
      {"pas", &menu->pas, 11000},
      {"php", &menu->php, 11000},
      {"cpp1level", &menu->cpp1level, 4500},
      {"pas1level", &menu->pas1level, 4500},
      {"php1level", &menu->php1level, 4500},
      {"cpp2level", &menu->cpp2level, 6750},
      {"pas2level", &menu->pas2level, 6750},
      {"php2level", &menu->php2level, 6750},
  };
  // Equal sizes plus every one of these nineteen distinct names being found means kClock holds
  // exactly these rows, no more.
  ASSERT_EQ(Tmenu::kClock.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto row = std::find_if(Tmenu::kClock.begin(), Tmenu::kClock.end(),
                                  [&](const Tmenu::ClockTimer& t) { return t.name == std::string(c.name); });
    ASSERT_NE(row, Tmenu::kClock.end());
    // row->timer is a pointer to a member of Tmenu. Applied to menu, it must give the very Timer
    // object the case names, not just one with the same interval.
    EXPECT_EQ(&(menu->*row->timer), c.timer);
    // Intervals are in milliseconds, as clock.advance counts them. ttime at 1500 matches kDay, one
    // game day, in the fixture.
    EXPECT_EQ(c.timer->interval(), c.interval);
  }
  // A course's row in the clock is its flag's and its timer's.
  for (const Tmenu::Course& course : Tmenu::kCourses) {
    // Rows are matched by the course entry's address, so each kCourses item needs its own row.
    // That row's name, run member and timer must agree with the course.
    const auto row = std::find_if(Tmenu::kClock.begin(), Tmenu::kClock.end(),
                                  [&](const Tmenu::ClockTimer& t) { return t.course == &course; });
    ASSERT_NE(row, Tmenu::kClock.end()) << course.name;
    EXPECT_EQ(row->name, course.name);
    EXPECT_EQ(row->run, course.on) << course.name;
    EXPECT_EQ(row->timer, course.timer) << course.name;
  }
}

// Which timers are still (or already) on while pending events run in the
// middle of a stop and of a start.
TEST_F(ClockTest, PendingEventsRunBetweenTheCalendarsAndTheStudyTimers) {
  // The year and cpp1On only take effect on the next show, so the screen is hidden first.
  menu->hide();
  menu->year->set_caption("2007");  // September 2007: Pascal
  menu->cpp1On = true;
  menu->show();
  Names during_stop, during_start;
  // The posted callback runs when hide lets pending events run, so it samples the timers in the
  // middle of the stop. Only pas and cpp1level are still on there: the calendar timers are stopped
  // before the events run, and the study timers after.
  platform::testing::post_to_loop([&] { during_stop = running_timers(); });
  menu->hide();
  EXPECT_EQ(during_stop, (Names{"pas", "cpp1level"}));
  EXPECT_EQ(running_timers(), Names{});

  // Mirror of the stop: during show the seven always-running timers are already on, while the
  // study timers start only after pending events.
  platform::testing::post_to_loop([&] { during_start = running_timers(); });
  menu->show();
  EXPECT_EQ(during_start, (Names{"ttime", "tfun", "thp", "umTimer", "devt1", "soft1", "twork"}));
  EXPECT_EQ(running_timers(),
            (Names{"ttime", "tfun", "thp", "umTimer", "devt1", "soft1", "twork", "pas", "cpp1level"}));
}

// While the message box is open, ttime is off. After OK, a visible main screen gets its
// always-running timers back, but a hidden one gets none.
TEST_F(ClockTest, GameMessageStopsTheClockAndRestartsItOnlyOnTheMainScreen) {
  expect_message("Проверка", [] { EXPECT_FALSE(menu->ttime.enabled()); });
  tarv->show_message("Проверка");
  EXPECT_EQ(running_timers(), kAlwaysRunning);

  menu->hide();
  expect_message("Проверка");
  tarv->show_message("Проверка");
  EXPECT_EQ(running_timers(), Names{});
}

// The info box does not stop the clock. A full kDay inside it turns the day from the starting 2 to
// 3.
TEST_F(ClockTest, InformationBoxLeavesTheClockRunningBehindIt) {
  expect_info("Проверка", [this] {
    EXPECT_TRUE(menu->ttime.enabled());
    clock.advance(kDay);
    EXPECT_EQ(menu->day->caption(), "3");
  });
  tarv->show_info("Проверка");
  EXPECT_EQ(running_timers(), kAlwaysRunning);
}

// The cases share one game, and Enter must come last. It answers yes and terminates, so a later
// case would find the game already ended.
TEST_F(ClockTest, ExitQuestionStopsTheClockAndOnlyYesEndsTheGame) {
  struct Case {
    const char* what;
    std::function<void(platform::Form&)> answer;
    bool ends;
  };
  const Case cases[] = {
      {"НЕТ", [](platform::Form&) { click(*ques->no); }, false},
      {"Escape, then НЕТ",
       [](platform::Form& box) {
         // Escape leaves the question open; the box stays visible and still needs НЕТ.
         key_down(box, platform::kKeyEscape);
         EXPECT_TRUE(box.visible());
         click(*ques->no);
       },
       false},
      {"Enter", [](platform::Form& box) { key_down(box, platform::kKeyReturn); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // logged counts matching log lines, so each click must add exactly one question line whatever
    // the answer.
    const long asked = logged("Подтверждение о выходе...");
    answer_next_modal([&c](platform::Form& box) {
      EXPECT_EQ(box.name(), "ques");
      EXPECT_FALSE(menu->ttime.enabled());
      c.answer(box);
    });
    click(*menu->qexit);
    EXPECT_EQ(logged("Подтверждение о выходе..."), asked + 1);
    EXPECT_EQ(platform::app().terminated(), c.ends);
    if (!c.ends) {
      EXPECT_EQ(running_timers(), kAlwaysRunning);
    }
  }
  // After the ending answer the log's last lines are the two game-end lines, then the question's
  // own line.
  EXPECT_EQ(last_events(3), (Texts{game_end_lines()[0], game_end_lines()[1], "Подтверждение о выходе..."}));
}

// One tick of mood or health decay from a starting value set in the data file.
struct DecayCase {
  // health picks the hp label and its 2900 ms tick, otherwise funny and its 2000 ms tick. start is
  // the data-file value, after the caption one tick later.
  const char* name;
  bool health;
  const char* start;
  const char* after;
  // Boxes expected on the first tick in order, all answered with OK; next_tick_messages are those
  // of the second tick.
  Texts messages;
  bool ends;
  Texts next_tick_messages = {};
};
// Lets gtest print a row by its name in failure output.
void PrintTo(const DecayCase& row, std::ostream* os) { *os << row.name; }

const char kLowMood[] = "Внимание! Ваше настроение находится на низком уровне!";
const char kLowHealth[] = "Внимание! Ваше здоровье находится на низком уровне!";

// Warnings start below 25. 26 to 25 stays quiet, and the warning comes on the next tick, at 24. It
// is then given once: 24 to 23 adds none.
const DecayCase kDecayCases[] = {
    {"MoodAt25StaysQuiet", false, "26", "25", {}, false, {kLowMood}},
    {"MoodBelow25WarnsOnce", false, "25", "24", {kLowMood}, false},
    {"MoodAt3IsUrgent",
     false,
     "4",
     "3",
     {kLowMood, "ВНИМАНИЕ! Ваше настроение почти иссякло! Срочно примите меры!"},
     false},
    {"MoodAt0EndsTheGame",
     false,
     "1",
     "0",
     {kLowMood, "Для Вас, Иван, игра закончена, потому что Ваше настроение достигло самого низкого уровня!"},
     true},
    // A mood already at zero ends the game instead of wrapping round.
    {"MoodStartingAt0EndsTheGame",
     false,
     "0",
     "0",
     {kLowMood, "Для Вас, Иван, игра закончена, потому что Ваше настроение достигло самого низкого уровня!"},
     true},
    {"HealthBelow25WarnsOnce", true, "25", "24", {kLowHealth}, false},
    {"HealthAt3IsUrgent",
     true,
     "4",
     "3",
     {kLowHealth, "ВНИМАНИЕ! Ваше здоровье почти иссякло! Срочно примите меры!"},
     false},
    {"HealthAt0EndsTheGame",
     true,
     "1",
     "0",
     {kLowHealth,
      "Для Вас, Иван, игра закончена, потому что Ваше здоровье достигло самого низкого уровня и Вы умерли!"},
     true},
    {"HealthStartingAt0EndsTheGame",
     true,
     "0",
     "0",
     {kLowHealth,
      "Для Вас, Иван, игра закончена, потому что Ваше здоровье достигло самого низкого уровня и Вы умерли!"},
     true},
};

using DecayTest = ShellTableTest<DecayCase>;

TEST_P(DecayTest, OneTick) {
  const DecayCase& c = GetParam();
  if (c.health) {
    config.set("Health", c.start);
    config.set("Home", "3");  // mood well away from its own warnings
    config.set("Fun", "100");
  } else {
    config.set("Fun", c.start);
  }
  enter_main_screen();
  // One advance of exactly the decaying timer's interval is exactly one tick of it.
  const int64_t period = c.health ? 2900 : 2000;
  platform::Label& value = c.health ? *menu->hp : *menu->funny;
  expect_messages(c.messages);
  clock.advance(period);
  EXPECT_EQ(value.caption(), c.after);
  EXPECT_EQ(platform::app().terminated(), c.ends);
  // The streamed errors.front() is only evaluated when the check fails, that is, when errors is
  // not empty.
  EXPECT_TRUE(errors.empty()) << errors.front();
  if (c.ends) {
    // An ending row stops here; the log must end with the two game-end lines.
    EXPECT_EQ(last_events(2), game_end_lines());
    return;
  }
  // A warning is given once (the urgent one at 3 only).
  const size_t boxes = modal_windows.size();
  expect_messages(c.next_tick_messages);
  clock.advance(period);
  EXPECT_EQ(modal_windows.size(), boxes + c.next_tick_messages.size());
  // The value keeps falling by one per tick: "24" becomes "23", and "3" becomes "2".
  EXPECT_EQ(value.caption(), std::to_string(std::stoi(c.after) - 1));
}

INSTANTIATE_TEST_SUITE_P(Decay, DecayTest, ::testing::ValuesIn(kDecayCases), row_name<DecayCase>);

// The caption is set just before each tick, and the picture follows the value after it: 101 to 100
// gives high, 75 to 74 good, 50 to 49 middle, and 25 to 24 bad plus the low-mood warning.
TEST_F(ClockTest, MoodPictureFollowsTheMood) {
  struct Case {
    const char* before_tick;
    const char* picture;
  };
  const Case cases[] = {{"101", "high.bmp"}, {"75", "good.bmp"}, {"50", "middle.bmp"}, {"25", "bad.bmp"}};
  for (const auto& c : cases) {
    menu->funny->set_caption(c.before_tick);
    if (std::string(c.before_tick) == "25") expect_message(kLowMood);
    clock.advance(2000);
    const std::string& file = menu->smile->file();
    // Only the file name after the last '/' is compared. With no '/', rfind gives npos, npos + 1
    // wraps to 0, and the whole string is kept.
    EXPECT_EQ(file.substr(file.rfind('/') + 1), c.picture) << c.before_tick;
  }
}

using MainScreenTest = ShellTest;

TEST_F(MainScreenTest, ShowingTheScreenLowersAMoodAboveTheFlatsCap) {
  config.set("Fun", "50");  // the dormitory's cap is 30
  enter_main_screen();
  // The cap applies on show itself, with no clock tick in between.
  EXPECT_EQ(menu->funny->caption(), "30");
}

// The kit behind Alt+S, in the order it is bought.
TEST_F(ClockTest, AltSBuysTheKitItemsThatTheMoneyCoversAndRefusesTheRest) {
  // Alt+S tries six items in a fixed order. Money covering an item buys it, with an info box;
  // otherwise it opens a message box and nothing is spent. From 5000: 2400 leaves 2600, 1780
  // leaves 820, 4000 and 2100 are refused, 680 leaves 140, 3400 is refused.
  menu->money->set_caption("5000");
  expect_info("Вы купили жесткий диск - " + tarv->Hdd2);       // 2400, 2600 left
  expect_info("Вы купили материнскую плату - " + tarv->Mb1i);  // 1780, 820 left
  expect_message("Ваших денег недостаточно!");                 // monitor, 4000
  expect_message("Ваших денег недостаточно!");                 // processor, 2100
  expect_info("Вы купили ОЗУ - " + tarv->Ram1);                // 680, 140 left
  expect_message("Ваших денег недостаточно!");                 // video, 3400
  key_down(*menu, 'S', true);
  // modal_windows records box names in the order they opened: "mess" for the info box, "mes" for
  // the message box.
  EXPECT_EQ(modal_windows, (Texts{"mess", "mess", "mes", "mes", "mess", "mes"}));
  EXPECT_EQ(devset->hlist->items(), Texts{tarv->Hdd2});
  EXPECT_EQ(devset->mblist->items(), Texts{tarv->Mb1i});
  EXPECT_EQ(devset->rlist->items(), Texts{tarv->Ram1});
  // A refused item leaves its list empty.
  EXPECT_EQ(devset->mnlist->count() + devset->plist->count() + devset->vlist->count(), 0);
  EXPECT_EQ(menu->money->caption(), "140");
  EXPECT_EQ(menu->xp->caption(), "31");
  // The refused last item resumed the clock through its message.
  EXPECT_EQ(running_timers(), kAlwaysRunning);
}

// The kit costs 2400+1780+4000+2100+680+3400 = 14360, so 14361 buys everything and leaves 1. Only
// info boxes open, and none of them restarts the clock.
TEST_F(ClockTest, AltSWithTheWholeKitBoughtLeavesTheClockStopped) {
  menu->money->set_caption("14361");
  for (const std::string& bought :
       {"Вы купили жесткий диск - " + tarv->Hdd2, "Вы купили материнскую плату - " + tarv->Mb1i,
        "Вы купили монитор - " + tarv->Mon1, "Вы купили процессор - " + tarv->Pr1i, "Вы купили ОЗУ - " + tarv->Ram1,
        "Вы купили видео карту - " + tarv->Vid1g})
    expect_info(bought);
  key_down(*menu, 'S', true);
  EXPECT_EQ(menu->money->caption(), "1");
  EXPECT_EQ(running_timers(), Names{});
  // A fresh show starts the always-running timers again.
  menu->hide();
  menu->show();
  EXPECT_EQ(running_timers(), kAlwaysRunning);
}

// The responder runs while the devkomp window is modal. The clock is stopped inside it, and its
// close button plays close.wav and brings the clock back.
TEST_F(ClockTest, AltKShowsTheDeveloperComputerWithTheClockStoppedUntilItsCross) {
  answer_next_modal([](platform::Form& box) {
    EXPECT_EQ(box.name(), "devkomp");
    EXPECT_EQ(running_timers(), Names{});
    click(*devkomp->close);
  });
  key_down(*menu, 'K', true);
  EXPECT_EQ(modal_windows, Texts{"devkomp"});
  EXPECT_EQ(sound.played.back(), "close.wav");
  EXPECT_EQ(running_timers(), kAlwaysRunning);
}

TEST_F(ClockTest, TripStopsTheClockAndTheMapsCrossBringsItBack) {
  // Opening the map hides the main screen and stops every timer; its close button reverses both.
  click(*menu->trav);
  EXPECT_FALSE(menu->visible());
  EXPECT_TRUE(travel->visible());
  EXPECT_EQ(running_timers(), Names{});
  click(*travel->close);
  EXPECT_FALSE(travel->visible());
  EXPECT_TRUE(menu->visible());
  EXPECT_EQ(running_timers(), kAlwaysRunning);
  EXPECT_EQ(sound.played, (Texts{"click.wav", "close.wav"}));
}

// Each case starts from a shown main screen with the sound log cleared, so only this control's
// sound is counted. Leaving returns to Form1 with OnGame off and OnPlay on.
TEST_F(ClockTest, MainMenuButtonAndCrossLeaveTheGameOnPlay) {
  struct Case {
    platform::Control* control;
    const char* sound;
  };
  const Case cases[] = {{menu->main, "click.wav"}, {menu->mainl, "click.wav"}, {menu->close, "close.wav"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->name());
    Form1->hide();
    menu->show();
    sound.played.clear();
    click(*c.control);
    EXPECT_FALSE(menu->visible());
    EXPECT_TRUE(Form1->visible());
    EXPECT_FALSE(tarv->OnGame);
    EXPECT_TRUE(tarv->OnPlay);
    EXPECT_EQ(running_timers(), Names{});
    EXPECT_EQ(sound.played, Texts{c.sound});
  }
}

// The work button's caption is the employment state: it decides where the button leads.
TEST_F(ClockTest, WorkButtonFollowsItsCaption) {
  // A new game starts with the caption that leads to the job search.
  EXPECT_EQ(menu->workl->caption(), "Работа");
  tarv->Mark = "Программист";
  tarv->Office = "ООО Ромашка";
  // The largest uint32_t must reach nwork's salary caption unchanged, checked after the loop.
  tarv->Zp = 4294967295u;
  struct Case {
    const char* caption;
    platform::Form* opens;
  };
  // nullptr marks a caption that opens no form and leaves the main screen visible.
  const Case cases[] = {{"Работа", fwork}, {"На работе...", nwork}, {"Отпуск", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    menu->workl->set_caption(c.caption);
    click(*menu->work);
    EXPECT_EQ(menu->visible(), c.opens == nullptr);
    EXPECT_EQ(fwork->visible(), c.opens == fwork);
    EXPECT_EQ(nwork->visible(), c.opens == nwork);
    // Closes whatever opened and reshows the main screen, so every case clicks from the same
    // state.
    if (c.opens) c.opens->hide();
    menu->show();
  }
  EXPECT_EQ(nwork->mark->caption() + "|" + nwork->office->caption() + "|" + nwork->zp->caption(),
            "Программист|ООО Ромашка|4294967295");
}

TEST_F(ClockTest, CloseRequestAsksAndOnlyYesTerminatesWithoutTheGameEndLines) {
  Texts asked;
  bool answer = false;
  // The box is replaced with a lambda holding references to these locals. It is reset to nullptr
  // at the end so no later test calls it after they are gone.
  platform::services().question_box = [&](const std::string& caption, const std::string& text) {
    asked.push_back(caption + "|" + text);
    return answer;
  };
  request_close(*menu);
  // The question is asked once per request, and a false answer changes nothing.
  EXPECT_EQ(asked, Texts{"Завершение|Вы действительно хотите выйти? \n Весь прогресс будет потерян."});
  EXPECT_TRUE(menu->visible());
  EXPECT_FALSE(platform::app().terminated());

  answer = true;
  request_close(*menu);
  EXPECT_TRUE(platform::app().terminated());
  // Ending through the close request writes none of the game-end lines that the exit button's yes
  // writes.
  EXPECT_EQ(logged(game_end_lines()[0]), 0);
  platform::services().question_box = nullptr;
}

// While the window manager's question is open the game stands still: a
// minute goes by (forty game days, a month's end among them) and nothing
// changes. No gives the clock back as it was, timer by timer.
TEST_F(ClockTest, TheCloseQuestionHoldsTheClockAndNoGivesItBackAsItWas) {
  // driving_course is whether canCar's timer is expected to run alongside the clock.
  struct Case {
    const char* what;
    std::function<void()> before;
    Names running;
    bool driving_course;
  };
  const Case cases[] = {
      {"a study year, courses, the software calendar handed over",
       [] {
         menu->hide();
         menu->year->set_caption("2007");  // September 2007: Pascal
         menu->cpp1On = true;
         menu->soft1On = false;
         menu->soft2On = true;
         // With learning set, showing the screen also starts canCar's timer.
         canCar->learning = 1;
         menu->show();
       },
       {"ttime", "tfun", "thp", "umTimer", "devt1", "soft2", "twork", "pas", "cpp1level"},
       true},
      {"the clock already stopped", [] { menu->stop_timers(); }, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    ASSERT_EQ(running_timers(), c.running);
    ASSERT_EQ(canCar->timer.enabled(), c.driving_course);
    // Date, mood, health and money in one string, so any tick of any timer changes it.
    const auto shown = [] {
      return menu->day->caption() + " " + menu->month->caption() + " " + menu->year->caption() + " " +
             menu->funny->caption() + " " + menu->hp->caption() + " " + menu->money->caption();
    };
    const std::string before = shown();
    int asked = 0;
    platform::services().question_box = [&](const std::string& caption, const std::string&) {
      ++asked;
      EXPECT_EQ(caption, "Завершение");
      EXPECT_EQ(running_timers(), Names{});
      EXPECT_FALSE(canCar->timer.enabled());
      // 60000 ms is forty 1500 ms days, enough to cross a month's end. Nothing may change while
      // the question is open.
      clock.advance(60000);
      EXPECT_EQ(shown(), before);
      return false;
    };
    request_close(*menu);
    platform::services().question_box = nullptr;
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(menu->visible());
    EXPECT_FALSE(platform::app().terminated());
    // НЕТ restores exactly the timers that ran before, canCar's included.
    EXPECT_EQ(running_timers(), c.running);
    EXPECT_EQ(canCar->timer.enabled(), c.driving_course);
    clock.advance(1500);  // a game day, if the clock runs
    // A day passes only when something was running before the question.
    EXPECT_EQ(shown() != before, !c.running.empty());
  }
}

}  // namespace
}  // namespace shell
