// The car market: what it offers by year and licence, the driving school's
// fee and its course on the game clock, and the car purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "city/avput.h"
#include "city/carbuy.h"
#include "city/ccar.h"
#include "city/trav.h"
#include "platform/text.h"
#include "tests/shell/shell_fixture.h"

namespace city {
namespace {

using namespace platform::testing;
using shell::Texts;

constexpr const char* kLicence = "Вы прошли обучение на водительские права!";
constexpr int kCourseLength = 31;  // the gauge's days, from 1 at the start
constexpr uint32_t kTripFare = 16;

bool contains(const Texts& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class CarTest : public shell::ShellTest {
 protected:
  void start(const std::string& money, const std::string& year = "2007") {
    script_roll(0);
    enter_main_screen();
    menu->money->set_caption(money);
    menu->year->set_caption(year);
  }
  // From the main screen through the map's door, paying the fare.
  void to_market() {
    click(*menu->trav);
    click(*travel->avto);
    ASSERT_TRUE(avpath->visible());
  }
  void to_school() {
    to_market();
    click(*avpath->canl);
    ASSERT_TRUE(canCar->visible());
  }
  void school_to_main_screen() {
    click(*canCar->close);
    ASSERT_TRUE(avpath->visible());
    click(*avpath->close);
    click(*travel->close);
    ASSERT_TRUE(menu->visible());
  }
  uint32_t fee() const { return static_cast<uint32_t>(platform::str_to_int(config.get("CanCarPrice"))); }
  static bool offers(platform::Image* image, platform::Label* caption) {
    EXPECT_EQ(image->enabled(), caption->enabled()) << image->name();
    return image->enabled();
  }
};

struct MarketCase {
  const char* name;
  const char* year;
  const char* licence;
  bool school;
  bool purchase;
  bool notice;
};
void PrintTo(const MarketCase& row, std::ostream* os) { *os << row.name; }

const MarketCase kMarketCases[] = {
    {"ClosedIn2006", "2006", "0", false, false, true},
    {"SchoolFrom2007", "2007", "0", true, false, false},
    {"PurchaseWithALicence", "2008", "1", false, true, false},
};

using CarMarketTest = shell::ShellTableTest<MarketCase>;

TEST_P(CarMarketTest, OffersWhatTheYearAndTheLicenceAllow) {
  const MarketCase& c = GetParam();
  config.set("CanCar", c.licence);
  script_roll(0);
  enter_main_screen();
  menu->year->set_caption(c.year);
  click(*menu->trav);
  click(*travel->avto);
  ASSERT_TRUE(avpath->visible());
  EXPECT_EQ(avpath->can->enabled(), c.school);
  EXPECT_EQ(avpath->canl->enabled(), c.school);
  EXPECT_EQ(avpath->car->enabled(), c.purchase);
  EXPECT_EQ(avpath->carl->enabled(), c.purchase);
  EXPECT_EQ(avpath->a->visible(), c.notice);
}

INSTANTIATE_TEST_SUITE_P(CarMarket, CarMarketTest, ::testing::ValuesIn(kMarketCases), shell::row_name<MarketCase>);

// The fee follows the money rule: money equal to it is refused.
struct FeeCase {
  const char* name;
  uint32_t above_fee;  // roubles left over the fee on arrival
  bool starts;
};
void PrintTo(const FeeCase& row, std::ostream* os) { *os << row.name; }

const FeeCase kFeeCases[] = {
    {"MoneyEqualToTheFeeIsRefused", 0, false},
    {"OneRoubleMoreStartsAndLeavesOne", 1, true},
};

class SchoolFeeTest : public CarTest, public ::testing::WithParamInterface<FeeCase> {};

TEST_P(SchoolFeeTest, StartingTheCourse) {
  const FeeCase& c = GetParam();
  start(std::to_string(fee() + c.above_fee + kTripFare));
  to_school();
  if (!c.starts) expect_message("У Вас недостаточно денег для обучения!");
  click(*canCar->start);
  EXPECT_EQ(menu->money->caption(), c.starts ? "1" : std::to_string(fee()));
  EXPECT_EQ(canCar->pos->visible(), c.starts);
  EXPECT_EQ(canCar->pos->progress(), c.starts ? 1 : 0);
  EXPECT_EQ(canCar->learning, c.starts ? 1 : 0);
  EXPECT_FALSE(canCar->timer.enabled());  // the clock starts it, on the main screen
}

INSTANTIATE_TEST_SUITE_P(DrivingSchool, SchoolFeeTest, ::testing::ValuesIn(kFeeCases), shell::row_name<FeeCase>);

// The course advances one day per tick of the running clock only: not in the
// city, not while a game message is open. While it runs the start is off: a
// second click charges nothing and keeps the progress; the 31st tick after
// the start brings the licence.
TEST_F(CarTest, CourseRunsOnlyWithTheGameClock) {
  start("100000");
  to_school();
  click(*canCar->start);
  EXPECT_EQ(menu->money->caption(), std::to_string(100000 - kTripFare - fee()));
  clock.advance(20 * kDay);
  EXPECT_EQ(canCar->pos->progress(), 1);
  school_to_main_screen();
  menu->year->set_caption("2006");  // the calendar as it stands
  for (int day = 0; day < 5; ++day) live_a_day();
  EXPECT_EQ(canCar->pos->progress(), 6);
  answer_next_modal([this](platform::Form&) {
    clock.advance(10 * kDay);
    EXPECT_EQ(canCar->pos->progress(), 6);
    click(*mes->ok);
  });
  tarv->show_message("Пауза");
  EXPECT_EQ(canCar->pos->progress(), 6);

  menu->year->set_caption("2007");
  menu->money->set_caption("100000");
  to_school();
  EXPECT_EQ(canCar->pos->progress(), 6);  // kept between visits
  EXPECT_FALSE(canCar->start->enabled());
  EXPECT_FALSE(canCar->startl->enabled());
  sound.played.clear();
  click(*canCar->startl);
  click(*canCar->start);
  EXPECT_TRUE(sound.played.empty());
  EXPECT_EQ(menu->money->caption(), std::to_string(100000 - kTripFare));
  EXPECT_EQ(canCar->pos->progress(), 6);
  EXPECT_EQ(canCar->learning, 1);
  school_to_main_screen();
  menu->year->set_caption("2006");
  // One step a day at most: a day whose step opens a game message stops the
  // clock, and the restart begins the course's interval anew.
  Texts messages;
  int days = 0;
  while (canCar->pos->progress() < kCourseLength && days < 40) {
    const int before = canCar->pos->progress();
    for (const std::string& m : live_a_day()) messages.push_back(m);
    ++days;
    EXPECT_LE(canCar->pos->progress() - before, 1);
  }
  EXPECT_EQ(canCar->pos->progress(), kCourseLength);
  EXPECT_GE(days, kCourseLength - 6);
  EXPECT_FALSE(contains(messages, kLicence));
  EXPECT_FALSE(tarv->CanCar);

  EXPECT_TRUE(contains(live_a_day(), kLicence));
  EXPECT_TRUE(tarv->CanCar);
  EXPECT_EQ(canCar->learning, 0);
  EXPECT_FALSE(canCar->pos->visible());
  EXPECT_FALSE(canCar->timer.enabled());
  EXPECT_TRUE(canCar->start->enabled());
  EXPECT_TRUE(canCar->startl->enabled());
  live_a_day();
  EXPECT_FALSE(canCar->timer.enabled());
}

// The purchase reads the money back, refuses 13000 and buys with 13001; the
// button stays off for the run; the next trip goes by car.
TEST_F(CarTest, CarIsBoughtOnceForThirteenThousandAndOne) {
  config.set("CanCar", "1");
  start("100");
  to_market();
  click(*avpath->car);
  ASSERT_TRUE(cbuy->visible());
  menu->money->set_caption("13000");
  expect_message("У Вас недостаточно денег для покупки автомобиля! Советуем взять кредит в банке.");
  click(*cbuy->buy);
  EXPECT_FALSE(tarv->Car);
  EXPECT_EQ(menu->money->caption(), "13000");

  menu->money->set_caption("13001");
  menu->funny->set_caption("5");
  menu->xp->set_caption("10");
  expect_message("Поздравляем! Вы купили автомобиль!");
  click(*cbuy->buyl);
  EXPECT_TRUE(tarv->Car);
  EXPECT_EQ(menu->money->caption(), "1");
  EXPECT_EQ(menu->funny->caption(), "15");
  EXPECT_EQ(menu->xp->caption(), "160");
  EXPECT_FALSE(cbuy->buy->enabled());
  EXPECT_FALSE(cbuy->buyl->enabled());
  EXPECT_FALSE(avpath->car->enabled());

  click(*cbuy->close);
  ASSERT_TRUE(avpath->visible());
  click(*avpath->car);
  ASSERT_TRUE(cbuy->visible());
  click(*cbuy->buy);  // off: nothing is charged, no box opens
  EXPECT_EQ(menu->money->caption(), "1");

  click(*cbuy->close);
  click(*avpath->close);
  click(*travel->bnk);
  EXPECT_EQ(menu->money->caption(), "1");
  EXPECT_EQ(menu->xp->caption(), "161");
}

}  // namespace
}  // namespace city
