// The shared actions on the live values, the poster, the rent and the car accident.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/application.h"
#include "screen/af.h"
#include "tests/shell/shell_fixture.h"

namespace shell {
namespace {

using platform::testing::click;

// The refusal shown when a payment cannot leave at least one rouble.
constexpr char kNoMoney[] = "Ваших денег недостаточно!";

class ActionsTest : public ShellTest {
 protected:
  void SetUp() override { enter_main_screen(); }
};

TEST_F(ActionsTest, PayTakesOnlyWhatLeavesAtLeastOneRouble) {
  struct Case {
    const char* money;
    uint32_t price;
    bool paid;
    const char* money_after;
  };
  // Paying 100 out of 100 would leave 0 and is refused, while 99 leaves 1. A price of 0 is paid
  // and leaves the money as it was. "100.7" is read as 100, so 99 still leaves 1.
  const Case cases[] = {
      {"100", 100, false, "100"},
      {"100", 99, true, "1"},
      {"100", 0, true, "100"},
      {"100.7", 99, true, "1"},  // the caption is read as a number, fraction cut off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.money) + " - " + std::to_string(c.price));
    menu->money->set_caption(c.money);
    // On the main screen a refusal is a game message: the clock stands while it is open.
    if (!c.paid) expect_message(kNoMoney, [] { EXPECT_FALSE(menu->ttime.enabled()); });
    EXPECT_EQ(tarv->pay(c.price), c.paid);
    EXPECT_EQ(menu->money->caption(), c.money_after);
  }
  // Only the refused case opened a window, the game message "mes". After it closed, the clock runs
  // again.
  EXPECT_EQ(modal_windows, Texts{"mes"});
  EXPECT_TRUE(menu->ttime.enabled());
}

TEST_F(ActionsTest, PayRefusedAwayFromTheMainScreenUsesTheInformationBox) {
  // With the main screen hidden, a refusal goes to the information box "mess" instead, and the
  // money stays unchanged.
  menu->hide();
  menu->money->set_caption("50");
  expect_info(kNoMoney);
  EXPECT_FALSE(tarv->pay(50));
  EXPECT_EQ(modal_windows, Texts{"mess"});
  EXPECT_EQ(menu->money->caption(), "50");
}

TEST_F(ActionsTest, AddFunStopsAtTheFlatsCapAndLowersAMoodAboveIt) {
  struct Case {
    const char* mood;
    const char* mood_after;
  };
  // 20 + 5 = 25 stays under the cap of 30. 28 + 5 stops at 30. A mood of 40, already above the
  // cap, is brought down to 30 even though this is an add.
  const Case cases[] = {{"20", "25"}, {"28", "30"}, {"40", "30"}};
  ASSERT_EQ(tarv->MaxFun, 30u);
  for (const auto& c : cases) {
    menu->funny->set_caption(c.mood);
    tarv->add_fun(5);
    EXPECT_EQ(menu->funny->caption(), c.mood_after) << c.mood;
  }
  // Each call is logged once, also the one that lowered the mood.
  EXPECT_EQ(logged("Добавление настроения..."), 3);
}

TEST_F(ActionsTest, AddMoneyAndAddXpTakeOverACaptionChangedByHand) {
  // The add starts from the caption, not from the stored field: 1234 + 100 = 1334, and Money takes
  // the new value. For experience, "57.9" is read as 57, and 57 + 7 = 64.
  menu->money->set_caption("1234");
  tarv->add_money(100);
  EXPECT_EQ(menu->money->caption(), "1334");
  EXPECT_EQ(tarv->Money, 1334u);
  EXPECT_EQ(last_events(1), Texts{"Добавление денег..."});

  menu->xp->set_caption("57.9");
  tarv->add_xp(7);
  EXPECT_EQ(menu->xp->caption(), "64");
  EXPECT_EQ(last_events(1), Texts{"Добавление опыта..."});
}

// Money stops at 2147483647, the most the month turn can read back, and an
// add never lowers money that a data file set past it.
TEST_F(ActionsTest, AddMoneyStopsAtTheMostMoney) {
  struct Case {
    const char* money;
    uint32_t n;
    const char* money_after;
  };
  // 2147483547 + 100 lands exactly on the limit, and 2147483548 + 100 would pass it by one, so it
  // stops there. Money of 3000000000 is already above the limit, so the add of 5 is not applied
  // and the money stays.
  const Case cases[] = {
      {"2147483547", 100, "2147483647"}, {"2147483548", 100, "2147483647"},         {"2147483647", 1, "2147483647"},
      {"0", 4294967295u, "2147483647"},  {"2147483647", 4294967295u, "2147483647"}, {"3000000000", 5, "3000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.money) + " + " + std::to_string(c.n));
    menu->money->set_caption(c.money);
    tarv->add_money(c.n);
    EXPECT_EQ(menu->money->caption(), c.money_after);
    EXPECT_EQ(std::to_string(tarv->Money), c.money_after);
  }
}

TEST_F(ActionsTest, RemFunLeavesWhatIsAboveZero) {
  menu->funny->set_caption("6");
  // 6 − 5 leaves 1, which is above zero, so no message opens.
  tarv->rem_fun(5);
  EXPECT_EQ(menu->funny->caption(), "1");
  EXPECT_EQ(last_events(1), Texts{"Отнимание настроения..."});
  EXPECT_TRUE(modal_windows.empty());
}

TEST_F(ActionsTest, RemFunThatExhaustsTheMoodEndsTheGameOnTheMessagesOk) {
  menu->funny->set_caption("5");
  // The game ends only when the message is confirmed; while it is still open, the application has
  // not terminated.
  expect_message("Ваше настроение достигло самого низкого уровня! Для Вас игра закончена!",
                 [] { EXPECT_FALSE(platform::app().terminated()); });
  tarv->rem_fun(5);
  EXPECT_TRUE(platform::app().terminated());
  // The mood caption keeps 5 and is not lowered to 0.
  EXPECT_EQ(menu->funny->caption(), "5");
  EXPECT_EQ(last_events(2), game_end_lines());
}

TEST_F(ActionsTest, PosterTakesEachTextOnceButTellsLetterCaseApart) {
  const int before = afisha->list->count();
  // Adding the same text twice adds one line but logs twice. The lower-case variant counts as new
  // text and is appended at the end.
  tarv->add_to_afisha("Скоро новая видеокарта.");
  tarv->add_to_afisha("Скоро новая видеокарта.");
  EXPECT_EQ(afisha->list->count(), before + 1);
  EXPECT_EQ(logged("Добавлена запись в афишу..."), 2);
  tarv->add_to_afisha("скоро новая видеокарта.");
  EXPECT_EQ(afisha->list->count(), before + 2);
  EXPECT_EQ(afisha->list->items().back(), "скоро новая видеокарта.");
}

// Rent at the month end, on the step from the last day of September (a
// Wednesday: the school fare of 16 goes first when the money covers it).
struct RentCase {
  const char* name;
  // The HouseXN value before the month end. After a miss it is false, and the next rent is due at
  // the double rate.
  bool house_xn;
  const char* money;
  const char* stipend;
  const char* message;
  const char* money_after;
  bool house_xn_after;
  const char* mood_after;  // from 20
  const char* xp_after;    // from 10
  const char* event;
};
// Lets gtest name a failing row by its name field.
void PrintTo(const RentCase& row, std::ostream* os) { *os << row.name; }

constexpr char kRentPaid[] = "Оплата за квартиру прошла успешно!";

// Order of steps: the fare, then the stipend, then the rent of 800, charged only while money stays
// above it. In the first row, 5000 − 16 + 350 = 5334, and paying leaves 4534. In the second, 466 −
// 16 + 350 = 800 equals the rent and misses it. The double rate takes 1600 and leaves 3734. With 3
// roubles the fare is skipped; the second miss leaves 10 and sets HouseXN back to true. Paying
// adds 2 mood and 5 experience, while a miss takes 2 mood.
const RentCase kRentCases[] = {
    {"RentIsPaidWithMoodAndExperience", true, "5000", "350", kRentPaid, "4534", true, "22", "15",
     "Удалось оплатить счет за квартиру..."},
    {"MoneyEqualToTheRentMissesIt", true, "466", "350",
     "Не удалось оплатить счет за квартиру! В следующем месяце придется платить по 2-ой ставке!", "800", false, "18",
     "10", "Не удалось оплатить счет за квартиру в первый раз..."},
    {"AfterAMissTheDoubleRentIsDue", false, "5000", "350", kRentPaid, "3734", true, "20", "15",
     "Удалось оплатить счет за квартиру..."},
    {"ASecondMissLeavesTenRoubles", false, "3", "0", "Не удалось оплатить счет за квартиру! У Вас заберут все деньги!",
     "10", true, "18", "10", "Не удалось заплатить второй раз за квартиру..."},
    // The stipend stops at 2147483647, the most the next month turn can read back.
    {"TheStipendReachesTheMostMoney", true, "2147483313", "350", kRentPaid, "2147482847", true, "22", "15",
     "Удалось оплатить счет за квартиру..."},
    {"TheStipendStopsAtTheMostMoney", true, "2147483314", "350", kRentPaid, "2147482847", true, "22", "15",
     "Удалось оплатить счет за квартиру..."},
    {"ALargeStipendStopsAtTheMostMoney", true, "5000", "-1", kRentPaid, "2147482847", true, "22", "15",
     "Удалось оплатить счет за квартиру..."},
};

using RentTest = ShellTableTest<RentCase>;

TEST_P(RentTest, MonthEndChargesTheRent) {
  const RentCase& c = GetParam();
  config.set("HouseXN", c.house_xn ? "1" : "0");
  config.set("St", c.stipend);
  config.set("Fun", "20");
  config.set("UmAddMax", "100000");  // no education step, whose experience would mix in
  enter_main_screen();
  // Brings the game to day 30 of September; the next day's step is the month end.
  live_until("30", "Сентябрь");
  tarv->Fun = 20;  // the walk held the mood up
  menu->funny->set_caption("20");
  menu->money->set_caption(c.money);
  expect_message(c.message);
  clock.advance(kDay);
  EXPECT_EQ(menu->money->caption(), c.money_after);
  EXPECT_EQ(tarv->HouseXN, c.house_xn_after);
  EXPECT_EQ(menu->funny->caption(), c.mood_after);
  EXPECT_EQ(menu->xp->caption(), c.xp_after);
  EXPECT_EQ(last_events(1), Texts{c.event});
}

INSTANTIATE_TEST_SUITE_P(Rent, RentTest, ::testing::ValuesIn(kRentCases), row_name<RentCase>);

// The daily roll of a car owner, scripted.
struct AccidentCase {
  const char* name;
  // The scripted random value for the day. 29950 is still safe, and 29951 causes an accident.
  uint32_t roll;
  const char* health;
  const char* health_after;
  const char* message;  // none when empty
  const char* event;
  // Whether the accident ends the game and terminates the application.
  bool ends;
};
void PrintTo(const AccidentCase& row, std::ostream* os) { *os << row.name; }

// With 21 health an accident takes 20 and leaves 1. At 20 health the same roll kills, and the
// health caption stays at 20.
const AccidentCase kAccidentCases[] = {
    {"RollAtTheLimitIsSafe", 29950, "21", "21", "", "", false},
    {"AccidentInjures", 29951, "21", "1",
     "Сегодня Вы попали в автомобильную аварию и были ранены! Рекомендуется пройти курс лечения.", "Ранен в аварии...",
     false},
    {"AccidentKillsAtTwentyHealth", 29951, "20", "20",
     "В сегодняшней автомобильной аварии Вы были смертельно ранены и скоропостижно скончались! Игра закончена.",
     "Погиб в аварии...", true},
};

using AccidentTest = ShellTableTest<AccidentCase>;

TEST_P(AccidentTest, CarOwnersRollOncePerDayBeforeTheDayTurns) {
  const AccidentCase& c = GetParam();
  config.set("Car", "1");
  enter_main_screen();
  script_roll(c.roll);
  menu->hp->set_caption(c.health);
  const std::string message = c.message;
  // While the accident message is open, the day caption already reads 2.
  if (!message.empty()) expect_message(message, [] { EXPECT_EQ(menu->day->caption(), "2"); });
  const size_t events_before = events().size();
  clock.advance(kDay);
  // Reseeded from the current second at every roll.
  EXPECT_EQ(random.seeds, std::vector<uint32_t>{static_cast<uint32_t>(clock.now_ms() / 1000)});
  EXPECT_EQ(menu->hp->caption(), c.health_after);
  EXPECT_EQ(platform::app().terminated(), c.ends);
  if (message.empty()) {
    // A safe roll logs nothing.
    EXPECT_EQ(events().size(), events_before);
  } else {
    Texts tail{c.event};
    // A death is followed by the two game-end lines after the accident event.
    if (c.ends) tail.insert(tail.end(), {game_end_lines()[0], game_end_lines()[1]});
    EXPECT_EQ(last_events(tail.size()), tail);
  }
}

// row_name names each generated test after its row's name field.
INSTANTIATE_TEST_SUITE_P(CarAccident, AccidentTest, ::testing::ValuesIn(kAccidentCases), row_name<AccidentCase>);

}  // namespace
}  // namespace shell
