// The pharmacy, the computer club and the sanatorium: their prices and
// thresholds, the club's teaching, the sanatorium's month away and its once a
// year, and the clock after a stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "city/farm.h"
#include "city/kompsalon.h"
#include "city/san.h"
#include "city/trav.h"
#include "tests/shell/shell_fixture.h"

namespace city {
namespace {

using platform::testing::click;
using shell::Texts;

constexpr char kNoMoney[] = "Ваших денег недостаточно!";
constexpr char kNoGame[] = "У Вас недостаточно денег для игры в салоне!";
constexpr char kStayDone[] =
    "Поздравляем! Вы прошли полный курс лечения в санаториe, теперь Ваше здоровье в отличной форме!";
constexpr char kStayRefused[] = "У Вас недостаточно денег для поездки в санаторий!";

class PlacesTest : public shell::ShellTest {
 protected:
  void SetUp() override {
    config.set("Money", "100000");
    enter_main_screen();
  }
  // Onto the city map from the main screen, then through the place's door.
  static void enter(platform::Form& place) {
    click(*menu->trav);
    ASSERT_TRUE(travel->visible());
    travel->hide();
    place.show();
  }
  static uint32_t value(const platform::Label& caption) { return std::stoul(caption.caption()); }
  void set_money(uint32_t money) { menu->money->set_caption(std::to_string(money)); }
  // One stay, from the sanatorium's door to its confirmation.
  void stay() {
    enter(*sanatory);
    expect_message(kStayDone);
    click(*sanatory->gol);  // the caption answers as its picture
    ASSERT_FALSE(sanatory->go->enabled());
  }
  // Back through the map to the main screen.
  void go_home(platform::Label& cross) {
    click(cross);
    ASSERT_TRUE(travel->visible());
    click(*travel->close);
    ASSERT_TRUE(menu->visible());
  }
};

template <class Row>
class PlacesTableTest : public PlacesTest, public ::testing::WithParamInterface<Row> {};

// ---- Pharmacy ----

struct MedicineCase {
  const char* name;
  bool strong;
  uint32_t health;
  uint32_t healed_to;
  uint32_t mood;
  bool full;  // which text
  uint32_t price;
};
void PrintTo(const MedicineCase& row, std::ostream* os) { *os << row.name; }

const MedicineCase kMedicineCases[] = {
    {"Strong59", true, 59, 99, 1, false, 500},    {"Strong60", true, 60, 100, 2, true, 500},
    {"StrongFull", true, 100, 100, 2, true, 500}, {"Weak74", false, 74, 99, 0, false, 300},
    {"Weak75", false, 75, 100, 2, true, 300},     {"WeakLow", false, 10, 35, 0, false, 300},
};

using MedicineTest = PlacesTableTest<MedicineCase>;

TEST_P(MedicineTest, HealsByThresholdAndLiftsTheMoodOnlyAsItSays) {
  const MedicineCase& c = GetParam();
  enter(*apteka);
  menu->hp->set_caption(std::to_string(c.health));
  menu->funny->set_caption("20");
  menu->hpWarned = true;
  const std::string text =
      c.full ? "Отлично! Теперь Ваше здоровье в отличной форме!" : "Теперь уровень Вашего здоровья повышен!";
  // The strong one tells through the information box, the weak one through the game box.
  if (c.strong)
    expect_info(text);
  else
    expect_message(text);
  click(c.strong ? *apteka->hard : *apteka->low);
  EXPECT_EQ(value(*menu->hp), c.healed_to);
  EXPECT_EQ(value(*menu->funny), 20 + c.mood);
  EXPECT_EQ(value(*menu->money), 100000 - c.price);
  EXPECT_FALSE(menu->hpWarned);
  EXPECT_TRUE(running_timers().empty());
  EXPECT_TRUE(apteka->visible());
}

INSTANTIATE_TEST_SUITE_P(Pharmacy, MedicineTest, ::testing::ValuesIn(kMedicineCases), shell::row_name<MedicineCase>);

// Money must exceed the price: at the price itself nothing is sold.
TEST_F(PlacesTest, PharmacySellsOnlyWhenMoneyExceedsThePrice) {
  enter(*apteka);
  menu->hp->set_caption("50");
  for (const auto& [control, price] : {std::pair{apteka->hard, 500u}, std::pair{apteka->low, 300u}}) {
    set_money(price);
    expect_info(kNoMoney);
    click(*control);
    EXPECT_EQ(value(*menu->money), price);
    EXPECT_EQ(menu->hp->caption(), "50");
  }
  set_money(301);
  expect_message("Теперь уровень Вашего здоровья повышен!");
  click(*apteka->low);
  EXPECT_EQ(menu->money->caption(), "1");
  EXPECT_EQ(menu->hp->caption(), "75");
  click(*apteka->close);
  EXPECT_TRUE(travel->visible());
  EXPECT_FALSE(apteka->visible());
}

// ---- Computer club ----

// The club's three games, top to bottom: the hint of the button and its
// caption, and the game box's text when the mood rose and when it hit the cap.
struct ClubGame {
  const char* hint;
  const char* raised;
  const char* capped;
};
const ClubGame kClubGames[] = {
    {"Играя в экшены Ваш уровень настроения повысится на 20%.", "Вы поиграли в шутеры и Ваше настроение увеличилось!",
     "Вы поиграли в шутеры и Ваше настроение в отличной форме!"},
    {"Играя в стратегии Ваше настроение повысится на 10% и увеличится уровень образования.",
     "Вы поиграли в стратегии и Ваше настроение увеличилось!",
     "Вы поиграли в стратегии и Ваше настроение в отличной форме!"},
    {"Играя в RPG Ваше настроение повысится на 15% и немного увеличится уровень образования.",
     "Вы поиграли в RPG и Ваше настроение увеличилось!", "Вы поиграли в RPG и Ваше настроение в отличной форме!"},
};

struct GameCase {
  const char* name;
  size_t game;
  uint32_t fun;  // before, under the flat's cap of 30
  uint32_t fun_after;
  bool capped;
  uint32_t sub_points;
};
void PrintTo(const GameCase& row, std::ostream* os) { *os << row.name; }

const GameCase kGameCases[] = {
    {"ShootRaised", 0, 9, 29, false, 0},   {"ShootCapped", 0, 10, 30, true, 0}, {"StrategRaised", 1, 19, 29, false, 2},
    {"StrategCapped", 1, 20, 30, true, 2}, {"RpgRaised", 2, 14, 29, false, 1},  {"RpgCapped", 2, 15, 30, true, 1},
    {"AboveTheCap", 0, 80, 30, true, 0},
};

using ClubGameTest = PlacesTableTest<GameCase>;

// A game raises the mood up to the flat's cap, with the text of the case, and
// teaches; its button and its caption carry the same hint and play the same game.
TEST_P(ClubGameTest, RaisesTheMoodUpToTheCapAndTeaches) {
  const GameCase& c = GetParam();
  const ClubGame& g = kClubGames[c.game];
  ASSERT_EQ(tarv->MaxFun, 30u);
  enter(*ksalon);
  platform::Image* const buttons[] = {ksalon->shoot, ksalon->strateg, ksalon->rpg};
  platform::Label* const captions[] = {ksalon->shootl, ksalon->strategl, ksalon->rpgl};
  EXPECT_EQ(buttons[c.game]->hint(), g.hint);
  EXPECT_EQ(captions[c.game]->hint(), g.hint);
  menu->funny->set_caption(std::to_string(c.fun));
  menu->funWarned = true;
  const uint32_t sub_before = tarv->Onum;
  expect_message(c.capped ? g.capped : g.raised);
  if (c.capped)
    click(*buttons[c.game]);
  else
    click(*captions[c.game]);
  EXPECT_EQ(value(*menu->funny), c.fun_after);
  EXPECT_EQ(tarv->Fun, c.fun_after);
  EXPECT_EQ(tarv->Onum, sub_before + c.sub_points);
  EXPECT_EQ(value(*menu->money), 100000u - 100u);
  EXPECT_FALSE(menu->funWarned);
  EXPECT_TRUE(running_timers().empty());
}

INSTANTIATE_TEST_SUITE_P(Club, ClubGameTest, ::testing::ValuesIn(kGameCases), shell::row_name<GameCase>);

TEST_F(PlacesTest, ClubRefusesAtItsPriceWithTwoBoxes) {
  enter(*ksalon);
  set_money(100);
  menu->funny->set_caption("10");
  expect_info(kNoMoney);
  expect_message(kNoGame);
  click(*ksalon->rpgl);
  EXPECT_EQ(menu->money->caption(), "100");
  EXPECT_EQ(menu->funny->caption(), "10");
  EXPECT_TRUE(running_timers().empty());
  click(*ksalon->close);
  EXPECT_TRUE(travel->visible());
}

// A full set of sub-points makes one education step.
TEST_F(PlacesTest, ClubSubPointsFillTheEducationBar) {
  const uint32_t bar = tarv->Umbar;
  tarv->Onum = tarv->Max - 1;
  enter(*ksalon);
  menu->funny->set_caption("10");
  expect_message("Вы поиграли в стратегии и Ваше настроение увеличилось!");
  click(*ksalon->strateg);
  EXPECT_EQ(tarv->Onum, 1u);
  EXPECT_EQ(tarv->Umbar, bar + 1);
}

// ---- Sanatorium ----

TEST_F(PlacesTest, StayRestoresHealthAndMoodOnceAYear) {
  menu->hp->set_caption("12");
  menu->funny->set_caption("7");
  const uint32_t xp = value(*menu->xp);
  stay();
  EXPECT_EQ(menu->hp->caption(), "100");
  EXPECT_EQ(value(*menu->funny), tarv->MaxFun);
  EXPECT_EQ(value(*menu->xp), xp + 10);
  EXPECT_EQ(value(*menu->money), 100000u - 1200u);
  EXPECT_TRUE(tarv->SanInThisYear);
  EXPECT_EQ(logged("Вызвана функция санатория..."), 1);
  go_home(*sanatory->close);
  click(*menu->trav);
  travel->hide();
  sanatory->show();
  EXPECT_FALSE(sanatory->go->enabled());
  EXPECT_FALSE(sanatory->gol->enabled());
  go_home(*sanatory->close);
  live_until("1", "Январь");
  EXPECT_FALSE(sanatory->go->enabled());
  live_a_day();  // the first ordinary day of the year opens it again
  EXPECT_TRUE(sanatory->go->enabled());
  EXPECT_TRUE(sanatory->gol->enabled());
  EXPECT_FALSE(tarv->SanInThisYear);
}

// A refused payment uses the year's attempt all the same; a flag left set in
// the data file does not close it.
TEST_F(PlacesTest, RefusedStayStillLocksUntilJanuary) {
  tarv->SanInThisYear = true;
  enter(*sanatory);
  EXPECT_TRUE(sanatory->go->enabled());
  set_money(1200);
  expect_info(kNoMoney);
  expect_info(kStayRefused);
  click(*sanatory->go);
  EXPECT_EQ(menu->money->caption(), "1200");
  EXPECT_EQ(menu->month->caption(), "Сентябрь");
  EXPECT_FALSE(sanatory->go->enabled());
  EXPECT_FALSE(sanatory->gol->enabled());
  EXPECT_TRUE(running_timers().empty());
  EXPECT_EQ(logged("Вызвана функция санатория..."), 1);
}

// A stay keeps the day of the month (its last day when the next month is
// shorter); the calendar then turns at the new month's end and goes on through
// every month in order, the year turning once, in January.
struct StayCase {
  const char* name;
  const char* day;
  const char* month;
  const char* year;
  shell::Date after;  // the stay's date; the weekday is the one before
  const char* next_month;
};
void PrintTo(const StayCase& row, std::ostream* os) { *os << row.name; }

const StayCase kStayCases[] = {
    {"December15", "15", "Декабрь", "2006", {"15", "", "Январь", "2007"}, "Февраль"},
    {"December31", "31", "Декабрь", "2006", {"31", "", "Январь", "2007"}, "Февраль"},
    {"January1", "1", "Январь", "2006", {"1", "", "Февраль", "2007"}, "Март"},
    {"January29", "29", "Январь", "2007", {"29", "", "Февраль", "2007"}, "Март"},
    {"January30", "30", "Январь", "2007", {"29", "", "Февраль", "2007"}, "Март"},
    {"January31", "31", "Январь", "2007", {"29", "", "Февраль", "2007"}, "Март"},
    {"March30", "30", "Март", "2007", {"30", "", "Апрель", "2007"}, "Май"},
    {"October31", "31", "Октябрь", "2006", {"30", "", "Ноябрь", "2006"}, "Декабрь"},
    {"July31", "31", "Июль", "2007", {"31", "", "Август", "2007"}, "Сентябрь"},
    {"August1", "1", "Август", "2007", {"1", "", "Сентябрь", "2007"}, "Октябрь"},
    {"August31", "31", "Август", "2007", {"30", "", "Сентябрь", "2007"}, "Октябрь"},
};

using StayDateTest = PlacesTableTest<StayCase>;

TEST_P(StayDateTest, CalendarRollsOnAfterTheStay) {
  const StayCase& c = GetParam();
  live_until(c.day, c.month);
  ASSERT_EQ(menu->year->caption(), c.year);
  const std::string weekday = menu->dow->caption();
  stay();
  expect_date({c.after.day, weekday.c_str(), c.after.month, c.after.year});
  go_home(*sanatory->close);

  // The next month end turns to the month after, and every month follows in
  // order for more than a year; the year turns only in January.
  const auto& months = shell::kMonths;
  auto at = std::find(months.begin(), months.end(), c.next_month);
  ASSERT_NE(at, months.end());
  int32_t year = std::stoi(c.after.year);
  for (int turn = 0; turn < 14 && !HasFailure(); ++turn) {
    int days = 0;
    do {
      live_a_day();
    } while (menu->day->caption() != "1" && ++days < 40);
    EXPECT_EQ(menu->month->caption(), *at) << "turn " << turn;
    if (*at == "Январь") {
      live_a_day();
      ++year;
    }
    EXPECT_EQ(menu->year->caption(), std::to_string(year)) << *at;
    EXPECT_GE(tarv->Nmonth, -1);
    EXPECT_LE(tarv->Nmonth, 11);
    if (++at == months.end()) at = months.begin();
  }
}

INSTANTIATE_TEST_SUITE_P(Sanatorium, StayDateTest, ::testing::ValuesIn(kStayCases), shell::row_name<StayCase>);

// After a stay the clock runs on in the city; the next place stops it, and a
// refused payment there must not start it again behind the shop's window.
TEST_F(PlacesTest, RefusedPaymentAfterAStayLeavesTheClockStopped) {
  stay();
  EXPECT_FALSE(running_timers().empty());
  click(*sanatory->close);
  ASSERT_TRUE(travel->visible());
  travel->hide();
  apteka->show();
  set_money(10);
  const std::string day = menu->day->caption();
  expect_info(kNoMoney);
  click(*apteka->hard);
  EXPECT_TRUE(running_timers().empty());
  clock.advance(10 * kDay);
  EXPECT_EQ(menu->day->caption(), day);
  EXPECT_FALSE(tarv->OnGame);
}

}  // namespace
}  // namespace city
