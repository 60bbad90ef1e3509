// The bank: the credit with its debt and deadline, the amount's key filter,
// the repayment, and the lobby that offers one or the other.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "city/credit.h"
#include "city/creditgive.h"
#include "city/credittake.h"
#include "city/trav.h"
#include "engine/live.h"
#include "platform/application.h"
#include "tests/shell/shell_fixture.h"

namespace city {
namespace {

using platform::testing::click;
using platform::testing::press_key;
using platform::testing::retype;
using platform::testing::type_text;

constexpr char kTooMuch[] = "Слишком большая сумма!";
constexpr char kNotPositive[] = "Введите положительное число!";
constexpr char kShortOfMoney[] = "Вам не удалось отдать долг банку, потому что Вы не накопили нужной суммы!";

uint32_t shown(const platform::Label& caption) { return live::read_int(caption); }

class BankTest : public shell::ShellTest {
 protected:
  void SetUp() override {
    configure();
    config.set("Fun", "10");  // room under the mood cap for the bank's gain
    config.set("MaxFun", "30");
    // The data file holds counts past 2^31 as negative numbers.
    config.set("Money", std::to_string(static_cast<int32_t>(start_money_)));
    enter_main_screen();
    // What the city map's door does: the main screen hides, the lobby shows.
    menu->hide();
    bank->show();
  }
  virtual void configure() {}

  // From the lobby: the amount typed into the credit form and OK clicked.
  void take_credit(const std::string& amount) {
    ASSERT_TRUE(bank->visible());
    click(*bank->takea);
    ASSERT_TRUE(take->visible());
    retype(*take->size, amount);
    click(*take->ok);
  }
  static void set_date(const std::string& day, const std::string& month) {
    menu->day->set_caption(day);
    menu->month->set_caption(month);
  }
  static void expect_lobby_offers_repayment(bool repayment) {
    EXPECT_TRUE(bank->visible());
    EXPECT_EQ(bank->givea->enabled(), repayment);
    EXPECT_EQ(bank->givel->enabled(), repayment);
    EXPECT_EQ(bank->takea->enabled(), !repayment);
    EXPECT_EQ(bank->takel->enabled(), !repayment);
  }

  uint32_t start_money_ = 5000;
};

// The bank's two signs read as the city map's: bold black captions on the
// pale lime street-sign plates.
TEST_F(BankTest, TheSignsCaptionsAreBoldBlackOnTheMapsPlates) {
  const std::pair<platform::Image*, platform::Label*> signs[] = {{bank->takea, bank->takel},
                                                                 {bank->givea, bank->givel}};
  for (const auto& [plate, caption] : signs) {
    SCOPED_TRACE(caption->name());
    EXPECT_EQ(caption->font().color, platform::clBlack);
    EXPECT_TRUE(caption->font().bold);
    EXPECT_TRUE(plate->file().ends_with("/data/buttons/bnk_1.jpg")) << plate->file();
  }
}

// A credit taken through the form: the money paid out, the debt with its
// interest on whole hundreds, the experience, and the deadline five month
// names on with the day copied as it is.
struct CreditCase {
  const char* name;
  const char* typed;
  uint32_t amount;
  uint32_t debt;
  uint32_t xp;
  const char* day;
  const char* month;
  const char* deadline;
};
void PrintTo(const CreditCase& row, std::ostream* os) { *os << row.name; }

const CreditCase kCreditCases[] = {
    {"One", "1", 1, 1, 5, "2", "Сентябрь", "Февраль, 2"},
    {"BelowAHundred", "99", 99, 99, 5, "2", "Сентябрь", "Февраль, 2"},
    {"AHundred", "100", 100, 130, 5, "31", "Январь", "Июнь, 31"},
    {"HundredAndHalf", "150", 150, 180, 5, "15", "Август", "Январь, 15"},
    {"TwoHundred", "200", 200, 260, 5, "1", "Декабрь", "Май, 1"},
    {"JustBelowHalf", "4999", 4999, 6469, 5, "30", "Июль", "Декабрь, 30"},
    {"Half", "5000", 5000, 6500, 5, "10", "Октябрь", "Март, 10"},
    {"AboveHalf", "5001", 5001, 6501, 10, "28", "Февраль", "Июль, 28"},
    {"Most", "10000", 10000, 13000, 10, "5", "Май", "Октябрь, 5"},
    {"LeadingZeros", "007", 7, 7, 5, "3", "Ноябрь", "Апрель, 3"},
};

class CreditTest : public BankTest, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(CreditTest, PaysOutAndRecordsTheDebtAndTheDeadline) {
  const CreditCase& c = GetParam();
  set_date(c.day, c.month);
  const uint32_t xp = shown(*menu->xp);
  take_credit(c.typed);

  EXPECT_FALSE(take->visible());
  EXPECT_EQ(take->size->text(), "0");
  expect_lobby_offers_repayment(true);
  EXPECT_EQ(shown(*menu->money), start_money_ + c.amount);
  EXPECT_EQ(tarv->Money, start_money_ + c.amount);
  EXPECT_EQ(tarv->Dolg, c.debt);
  EXPECT_TRUE(tarv->Duty);
  EXPECT_EQ(tarv->Bmonth + ", " + std::to_string(tarv->Bday), c.deadline);
  EXPECT_EQ(take->srok->caption(), c.deadline);
  EXPECT_EQ(give->srok->caption(), c.deadline);
  EXPECT_EQ(shown(*menu->funny), 15u);
  EXPECT_EQ(shown(*menu->xp), xp + c.xp);
  EXPECT_EQ(last_events(2), (shell::Texts{"Добавление настроения...", "Добавление опыта..."}));

  click(*bank->givea);
  EXPECT_EQ(give->size->caption(), std::to_string(c.debt));
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Bank, CreditTest, ::testing::ValuesIn(kCreditCases), shell::row_name<CreditCase>);

// Amounts the bank refuses: the box tells why, nothing changes, and the form
// stays open with the text. A sum past the range of a number is too large,
// not a broken number.
TEST_F(BankTest, RefusedAmountsChangeNothing) {
  struct Refusal {
    const char* typed;
    const char* message;  // "" for none
  };
  const Refusal refusals[] = {{"10001", kTooMuch}, {"99999999999999999999", kTooMuch}, {"0", ""}};
  click(*bank->takea);
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.typed);
    if (*r.message) expect_message(r.message);
    retype(*take->size, r.typed);
    click(*take->ok);
    EXPECT_TRUE(take->visible());
    EXPECT_EQ(take->size->text(), r.typed);
  }
  // The filter keeps a minus out of the edit, typed or pasted; the handler
  // still refuses a negative amount that reached it.
  expect_message(kNotPositive);
  take->size->set_text("-5");
  take->okClick();
  EXPECT_TRUE(take->visible());

  EXPECT_EQ(shown(*menu->money), start_money_);
  EXPECT_FALSE(tarv->Duty);
  EXPECT_EQ(tarv->Dolg, 0u);
  EXPECT_EQ(take->srok->caption(), "_____");
  EXPECT_TRUE(errors.empty());
}

// Cash that the credit would carry past 2147483647 (which the month turn could
// no longer read back) is refused as too large a sum; up to it the credit is
// paid out.
struct EdgeCase {
  const char* name;
  uint32_t money;
  const char* typed;
  bool paid;
};
void PrintTo(const EdgeCase& row, std::ostream* os) { *os << row.name; }

const EdgeCase kEdgeCases[] = {
    {"UpToTheTop", 2147473647u, "10000", true},
    {"OnePastTheTop", 2147473648u, "10000", false},
    {"OneIntoAFullPurse", 2147483647u, "1", false},
    {"OneIntoAPursePastTheTop", 4294967295u, "1", false},  // the data file's cash
};

class CreditEdgeTest : public BankTest, public ::testing::WithParamInterface<EdgeCase> {
 protected:
  void configure() override { start_money_ = GetParam().money; }
};

TEST_P(CreditEdgeTest, NoCreditPassesTheLargestCount) {
  const EdgeCase& c = GetParam();
  const uint32_t xp = shown(*menu->xp);
  const shell::Texts log_before = last_events(2);
  if (!c.paid) expect_message(kTooMuch);
  take_credit(c.typed);
  EXPECT_EQ(shown(*menu->xp), xp + (c.paid ? 10 : 0));
  if (!c.paid) {
    EXPECT_EQ(last_events(2), log_before);
  }
  const std::string money_after = c.paid ? "2147483647" : std::to_string(c.money);
  EXPECT_EQ(menu->money->caption(), money_after);
  EXPECT_EQ(std::to_string(tarv->Money), money_after);
  EXPECT_EQ(tarv->Duty, c.paid);
  EXPECT_EQ(tarv->Dolg, c.paid ? 13000u : 0u);
  EXPECT_EQ(take->visible(), !c.paid);
  EXPECT_EQ(menu->funny->caption(), c.paid ? "15" : "10");
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Bank, CreditEdgeTest, ::testing::ValuesIn(kEdgeCases), shell::row_name<EdgeCase>);

TEST_F(BankTest, TheAmountTakesDigitsAndBackspaceOnly) {
  click(*bank->takea);
  retype(*take->size, "");
  type_text(*take->size, "1a-2Ж+. 3,e");
  EXPECT_EQ(take->size->text(), "123");
  press_key(*take->size, platform::kKeyBack);
  EXPECT_EQ(take->size->text(), "12");
  press_key(*take->size, platform::kKeyReturn);
  EXPECT_EQ(take->size->text(), "12");
  platform::testing::paste(*take->size, "-5 x7\n");  // refused whole
  EXPECT_EQ(take->size->text(), "12");
  EXPECT_TRUE(take->visible());  // Enter took no credit
  EXPECT_FALSE(tarv->Duty);
}

// A pasted amount goes in whole or not at all: a paste holding anything but
// digits leaves the field as it was, its selection included, and so can never
// become another sum.
TEST_F(BankTest, APastedAmountIsTakenWholeOrRefused) {
  struct Case {
    const char* pasted;
    const char* text;
  };
  const Case cases[] = {{"1e5", "3"}, {"-5", "3"}, {"12", "312"}, {"+7", "3"}, {"12\r\n", "3"}, {"1 2", "3"}};
  click(*bank->takea);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    retype(*take->size, "3");
    platform::testing::paste(*take->size, c.pasted);
    EXPECT_EQ(take->size->text(), c.text);
  }
  press_key(*take->size, 'A', true);
  platform::testing::paste(*take->size, "1e5");
  type_text(*take->size, "6");  // still selected: the digit replaces it
  EXPECT_EQ(take->size->text(), "6");

  retype(*take->size, "");
  platform::testing::paste(*take->size, "1e5");
  click(*take->ok);
  EXPECT_TRUE(take->visible());
  EXPECT_FALSE(tarv->Duty);
  EXPECT_EQ(shown(*menu->money), start_money_);
  EXPECT_TRUE(errors.empty());
}

// The OK button opens and closes with the amount at once: nothing has to
// tick for it, and the closing cross leaves "0" behind.
TEST_F(BankTest, OkFollowsTheAmount) {
  click(*bank->takea);
  auto ok_open = [] {
    EXPECT_EQ(take->ok->enabled(), take->okl->enabled());
    return take->ok->enabled();
  };
  EXPECT_TRUE(ok_open());
  press_key(*take->size, platform::kKeyBack);
  EXPECT_EQ(take->size->text(), "");
  EXPECT_FALSE(ok_open());
  click(*take->okl);  // a closed button takes no click
  EXPECT_TRUE(take->visible());
  type_text(*take->size, "7");
  EXPECT_TRUE(ok_open());
  retype(*take->size, "");
  EXPECT_FALSE(ok_open());
  platform::testing::paste(*take->size, "x");
  EXPECT_FALSE(ok_open());
  platform::testing::paste(*take->size, "4");
  EXPECT_TRUE(ok_open());

  click(*take->close);
  EXPECT_FALSE(take->visible());
  EXPECT_TRUE(bank->visible());
  EXPECT_EQ(sound.played.back(), "close.wav");
  click(*bank->takea);
  EXPECT_EQ(take->size->text(), "0");
  EXPECT_TRUE(ok_open());
}

// The amount keeps the keyboard whatever the player clicks beside it or
// answers in between: after a refusal box, a click on the button (open or
// closed), on a text or on the background, the keys typed next land in the
// field. Clicks and keys go where the desktop sends them.
TEST_F(BankTest, TheAmountKeepsTheKeyboard) {
  using platform::testing::player_click;
  struct Step {
    const char* what;
    const char* amount;
    std::function<void()> act;
    const char* typed;  // '\b' is Backspace
    const char* field_after;
  };
  const Step steps[] = {
      {"a refusal", "10001",
       [this] {
         // Answered once the toolkit has shown it, as under its own loop: the box has the focus.
         expect_message(kTooMuch, [] { platform::app().process_messages(); });
         player_click(*take->ok);
       },
       "\b", "1000"},
      {"a closed button", "", [] { player_click(*take->okl); }, "5", "5"},
      {"an open button with nothing to take", "0", [] { player_click(*take->ok); }, "7", "07"},
      {"a text", "0", [] { player_click(*take->Label5); }, "\b", ""},
      {"the background", "0", [] { player_click(*take, 440, 260); }, "5", "05"},
  };
  click(*bank->takea);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    player_click(*take->size);
    take->size->set_text(step.amount);
    step.act();
    for (const char* key = step.typed; *key; ++key)
      if (*key == '\b')
        platform::testing::press_key_at_focus(platform::kKeyBack);
      else
        platform::testing::type_at_focus(std::string(1, *key));
    EXPECT_EQ(take->size->text(), step.field_after);
  }
  EXPECT_TRUE(take->visible());
  EXPECT_FALSE(tarv->Duty);
}

// A clock that knows which timers are armed on it.
class WatchedClock : public platform::VirtualClock {
 public:
  using VirtualClock::VirtualClock;
  void arm(platform::Timer& timer) override {
    VirtualClock::arm(timer);
    armed_timers.insert(&timer);
  }
  void disarm(platform::Timer& timer) override {
    VirtualClock::disarm(timer);
    armed_timers.erase(&timer);
  }
  std::set<const platform::Timer*> armed_timers;
};

// Outlives the game, whose timers disarm on it when they die.
struct WatchedClockHolder {
  WatchedClock watched{1157184000000LL};
};

class IdleBankTest : public WatchedClockHolder, public BankTest {
 protected:
  IdleBankTest() { platform::services().clock = &watched; }
};

// With the main screen hidden the game's clock stands, and the bank's forms
// keep nothing ticking: the deadline check is there but off.
TEST_F(IdleBankTest, NoTimerRunsWhileTheCreditFormIdles) {
  click(*bank->takea);
  ASSERT_TRUE(take->visible());
  EXPECT_TRUE(watched.armed_timers.empty()) << watched.armed_timers.size() << " timers armed";
  EXPECT_FALSE(take->btime.enabled());
  EXPECT_EQ(take->btime.interval(), 100u);
  type_text(*take->size, "5");
  watched.advance(60000);
  EXPECT_TRUE(watched.armed_timers.empty());
  EXPECT_EQ(menu->day->caption(), "2");  // no day passed in the bank
}

// The repayment takes the whole debt when the money exceeds it; any less, an
// equal sum included, is refused for 5 mood and nothing is taken.
struct RepaymentCase {
  const char* name;
  uint32_t start_money;  // a credit of 100 adds 100 and owes 130
  bool repaid;
  uint32_t money_after;
};
void PrintTo(const RepaymentCase& row, std::ostream* os) { *os << row.name; }

const RepaymentCase kRepaymentCases[] = {
    {"TooLittle", 0, false, 100},
    {"EqualToTheDebt", 30, false, 130},
    {"OneRoubleMore", 31, true, 1},
    {"MoreThanOwed", 5000, true, 4970},
};

class RepaymentTest : public BankTest, public ::testing::WithParamInterface<RepaymentCase> {
 protected:
  void configure() override { start_money_ = GetParam().start_money; }
};

TEST_P(RepaymentTest, TakesTheWholeDebtOrNothing) {
  const RepaymentCase& c = GetParam();
  take_credit("100");
  const std::string deadline = take->srok->caption();
  const uint32_t xp = shown(*menu->xp);
  const uint32_t mood = shown(*menu->funny);
  click(*bank->givea);
  ASSERT_TRUE(give->visible());
  EXPECT_EQ(give->size->caption(), "130");
  EXPECT_EQ(give->srok->caption(), deadline);
  if (!c.repaid) expect_message(kShortOfMoney);
  click(*give->ok);

  EXPECT_EQ(shown(*menu->money), c.money_after);
  EXPECT_EQ(tarv->Money, c.money_after);
  if (c.repaid) {
    EXPECT_FALSE(give->visible());
    expect_lobby_offers_repayment(false);
    EXPECT_EQ(tarv->Dolg, 0u);
    EXPECT_FALSE(tarv->Duty);
    EXPECT_EQ(tarv->Bmonth, "");
    EXPECT_EQ(tarv->Bday, 0u);
    EXPECT_EQ(give->srok->caption(), "----");
    EXPECT_EQ(take->srok->caption(), deadline);  // until the next credit
    EXPECT_EQ(shown(*menu->funny), mood + 5);
    EXPECT_EQ(shown(*menu->xp), xp + 5);
  } else {
    EXPECT_TRUE(give->visible());
    EXPECT_EQ(tarv->Dolg, 130u);
    EXPECT_TRUE(tarv->Duty);
    EXPECT_EQ(give->srok->caption(), deadline);
    EXPECT_EQ(shown(*menu->funny), mood - 5);
    EXPECT_EQ(shown(*menu->xp), xp);
    EXPECT_EQ(last_events(1), shell::Texts{"Отнимание настроения..."});
  }
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Bank, RepaymentTest, ::testing::ValuesIn(kRepaymentCases), shell::row_name<RepaymentCase>);

// A game that starts in debt: the repayment is offered at once, with the
// loaded debt and no deadline, since no credit of this run wrote one.
class LoadedDebtTest : public BankTest {
 protected:
  void configure() override {
    config.set("Duty", "1");
    config.set("Dolg", "650");
  }
};

TEST_F(LoadedDebtTest, TheLobbyOffersTheRepayment) {
  expect_lobby_offers_repayment(true);
  click(*bank->takel);  // closed: nothing happens
  EXPECT_TRUE(bank->visible());
  click(*bank->givel);
  EXPECT_EQ(give->size->caption(), "650");
  EXPECT_EQ(give->srok->caption(), "----");
  click(*give->close);
  EXPECT_TRUE(bank->visible());
  click(*bank->exitl);
  EXPECT_FALSE(bank->visible());
  EXPECT_TRUE(travel->visible());
}

// The deadline check, when switched on, opens the repayment on the day: it
// cannot be closed, paying lets the player go, and failing ends the game.
TEST_F(BankTest, AnEnforcedDeadlineForcesTheRepayment) {
  set_date("2", "Сентябрь");
  take_credit("100");
  set_date("2", "Февраль");
  take->btime.set_enabled(true);
  answer_next_modal([](platform::Form& box) {
    EXPECT_EQ(box.name(), "give");
    EXPECT_FALSE(give->close->enabled());
    click(*give->ok);
  });
  clock.advance(100);
  EXPECT_FALSE(take->btime.enabled());
  EXPECT_FALSE(tarv->Duty);
  EXPECT_TRUE(give->close->enabled());
  EXPECT_FALSE(give->forced);
  EXPECT_TRUE(bank->visible());

  take_credit("100");
  set_date("2", "Июль");
  live::write(*menu->money, 100);
  take->btime.set_enabled(true);
  answer_next_modal([this](platform::Form&) {
    expect_message(std::string(kShortOfMoney) + " Игра закончена!");
    click(*give->ok);
  });
  clock.advance(100);
  EXPECT_TRUE(platform::app().terminated());
  EXPECT_EQ(last_events(2), game_end_lines());
}

}  // namespace
}  // namespace city
