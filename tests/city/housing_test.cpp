// Housing: the estate agency's four flats with their prices, mood caps and
// rents, the rent states across months of the real day step, and the mood cap
// on the main screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "city/agenstvo.h"
#include "city/trav.h"
#include "tests/shell/shell_fixture.h"

namespace city {
namespace {

using platform::testing::click;

constexpr char kNoMoney[] = "Ваших денег недостаточно!";
constexpr char kRentPaid[] = "Оплата за квартиру прошла успешно!";
constexpr char kFirstMiss[] =
    "Не удалось оплатить счет за квартиру! В следующем месяце придется платить по 2-ой ставке!";
constexpr char kSecondMiss[] = "Не удалось оплатить счет за квартиру! У Вас заберут все деньги!";

class HousingTest : public shell::ShellTest {
 protected:
  void start(int home, const char* fun = "30") {
    config.set("Home", std::to_string(home));
    config.set("Fun", fun);
    config.set("St", "0");
    config.set("HouseXN", "1");
    config.set("UmAddMax", "2147483647");  // no education steps, whose experience would mix in
    enter_main_screen();
    menu->payFare = false;  // no school fare to mix into the money
  }
  // The city map stops the clock; its door to the agency hides it.
  void enter_agency() {
    click(*menu->trav);
    travel->hide();
    home->show();
  }
  void leave_agency() {
    click(*home->close);
    click(*travel->close);
    ASSERT_TRUE(menu->visible());
  }
  // The month end's rent with this much money on the screen; the box it shows.
  void month_end(const std::string& day, const std::string& month, const std::string& money,
                 const std::string& message) {
    live_until(day, month);
    menu->money->set_caption(money);
    expect_message(message);
    clock.advance(kDay);
    EXPECT_EQ(menu->day->caption(), "1");
  }
};

struct FlatCase {
  const char* name;
  int home;
  uint32_t price;
  uint32_t max_fun;
  uint32_t rent;
  const char* caption;
  const char* hint;
};
void PrintTo(const FlatCase& row, std::ostream* os) { *os << row.name; }

const FlatCase kFlatCases[] = {
    {"Dormitory", 0, 2000, 30, 800, "Общежитие", "Цена: 2000 руб. Максимальное настроение: 30. Оплата: 800 р\\месяц"},
    {"Middle", 1, 4000, 60, 1200, "Средний уровень",
     "Цена: 4000 руб. Максимальное настроение: 60. Оплата: 1200 р\\месяц"},
    {"Improved", 2, 7000, 80, 2000, "Улучшенная планировка",
     "Цена: 7000 руб. Максимальное настроение: 80. Оплата: 2000 р\\месяц"},
    {"Euro", 3, 10000, 100, 4000, "Евро квартира",
     "Цена: 10000 руб. Максимальное настроение: 100. Оплата: 4000 р\\месяц"},
};

class FlatTest : public HousingTest, public ::testing::WithParamInterface<FlatCase> {};

TEST_P(FlatTest, TheAgencySellsTheFlatAndTheMonthEndChargesItsRent) {
  const FlatCase& c = GetParam();
  start((c.home + 1) % 4);
  enter_agency();
  platform::Image& offer = *home->offers[static_cast<size_t>(c.home)];
  EXPECT_EQ(offer.hint(), c.hint);
  EXPECT_EQ(home->offer_captions[static_cast<size_t>(c.home)]->hint(), c.hint);

  // The price itself leaves nothing, so it is refused.
  menu->money->set_caption(std::to_string(c.price));
  expect_info(kNoMoney);
  click(offer);
  EXPECT_NE(tarv->Home, c.home);

  menu->money->set_caption(std::to_string(c.price + 1));
  answer_next_modal([](platform::Form& box) {
    EXPECT_EQ(box.name(), "mess");
    click(*mess->ok);
  });
  click(offer);
  EXPECT_EQ(tarv->Home, c.home);
  EXPECT_EQ(menu->money->caption(), "1");
  EXPECT_EQ(tarv->MaxFun, c.max_fun);
  EXPECT_EQ(menu->home->caption(), c.caption);
  for (size_t i = 0; i < home->offers.size(); ++i) {
    const bool open = static_cast<int>(i) != c.home;
    EXPECT_EQ(home->offers[i]->enabled(), open) << i;
    EXPECT_EQ(home->offer_captions[i]->enabled(), open) << i;
  }
  leave_agency();

  month_end("30", "Сентябрь", std::to_string(c.rent + 1000), kRentPaid);
  EXPECT_EQ(menu->money->caption(), "1000");
}

INSTANTIATE_TEST_SUITE_P(Flats, FlatTest, ::testing::ValuesIn(kFlatCases), shell::row_name<FlatCase>);

TEST_F(HousingTest, AMissedRentMakesTheNextOneDoubleAndASecondMissLeavesTenRoubles) {
  start(0);
  month_end("30", "Сентябрь", "800", kFirstMiss);  // the rent itself would leave nothing
  EXPECT_EQ(menu->money->caption(), "800");
  EXPECT_FALSE(tarv->HouseXN);

  // A move in the month after a miss: the double rent is the new flat's.
  live_a_day();
  enter_agency();
  menu->money->set_caption("4001");
  expect_info(
      "Вы переехали в среднюю квартиру! Теперь Вы ежемесячно будете платить 1200 руб. за проживание и максимальное "
      "настроение у Вас теперь 60.");
  click(*home->h2l);
  leave_agency();

  month_end("31", "Октябрь", "2401", kRentPaid);
  EXPECT_EQ(menu->money->caption(), "1");
  EXPECT_TRUE(tarv->HouseXN);

  month_end("30", "Ноябрь", "1200", kFirstMiss);
  EXPECT_FALSE(tarv->HouseXN);

  month_end("31", "Декабрь", "2400", kSecondMiss);
  EXPECT_EQ(menu->money->caption(), "10");
  EXPECT_TRUE(tarv->HouseXN);

  month_end("31", "Январь", "1201", kRentPaid);
  EXPECT_EQ(menu->money->caption(), "1");
  EXPECT_EQ(last_events(1), shell::Texts{"Удалось оплатить счет за квартиру..."});
}

TEST_F(HousingTest, AMoveToASmallerFlatCapsTheMoodWhenTheMainScreenIsBack) {
  start(3, "90");
  enter_agency();
  EXPECT_FALSE(home->h4->enabled());
  expect_info(
      "Вы переехали в общежитие! Теперь Вы ежемесячно будете платить 800 руб. за проживание, но максимальное "
      "настроение у Вас теперь 30.");
  click(*home->h1);
  EXPECT_EQ(tarv->MaxFun, 30u);
  EXPECT_EQ(tarv->Fun, 90u);
  EXPECT_EQ(menu->funny->caption(), "90");
  EXPECT_EQ(menu->Label17->hint(), "Общежитие (макс. настроение - 30)");
  leave_agency();
  EXPECT_EQ(menu->funny->caption(), "30");
}

}  // namespace
}  // namespace city
