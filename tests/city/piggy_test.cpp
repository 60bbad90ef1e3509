// The piggy bank: its windows from the character sheet, the put and the take
// of amounts typed through the real edits, and the amounts that must not move
// money.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "city/ak.h"
#include "city/kopilka.h"
#include "city/placek.h"
#include "platform/application.h"
#include "screen/gamer.h"
#include "tests/shell/shell_fixture.h"

namespace city {
namespace {

using platform::testing::click;
using platform::testing::paste;
using platform::testing::retype;
using shell::Texts;

constexpr char kWrongNumber[] = "Введите правильное число!";
constexpr char kPut[] = "Вы положили деньги в копилку!";
constexpr char kTaken[] = "Вы взяли деньги из копилки!";

class PiggyTest : public shell::ShellTest {
 protected:
  void SetUp() override {
    config.set("Money", money_);
    config.set("Kopilka", kopilka_);
    config.set("Xp", "10");
    enter_main_screen();
    click(*menu->player);
    click(*person->kopilka);
    ASSERT_TRUE(kop->visible());
  }

  // Into the put or the take window, the amount typed key by key, then its button.
  void move(bool put, const std::string& typed) {
    click(put ? *kop->add : *kop->place);
    platform::Edit& count = put ? *addk->count : *takek->count;
    retype(count, typed);
    click(put ? *addk->add : *takek->take);
  }

  // The data file's values; it holds counts past 2^31 as negative numbers.
  std::string money_ = "100";
  std::string kopilka_ = "50";
};

TEST_F(PiggyTest, TheWindowsShowTheBalanceAndTheCashAndLeadBack) {
  EXPECT_EQ(kop->kopilka->caption(), "50");
  EXPECT_EQ(kop->money->caption(), "100");
  click(*kop->addl);
  ASSERT_TRUE(addk->visible());
  EXPECT_EQ(addk->kopilka->caption() + " " + addk->money->caption(), "50 100");
  click(*addk->close);
  click(*kop->placel);
  ASSERT_TRUE(takek->visible());
  EXPECT_EQ(takek->kopilka->caption() + " " + takek->money->caption(), "50 100");
  click(*takek->close);
  click(*kop->close);
  EXPECT_TRUE(person->visible());
  EXPECT_EQ(sound.played.back(), "close.wav");
}

// One amount typed into the put (cash 100) or the take (balance 50).
struct AmountCase {
  const char* name;
  bool put;
  const char* typed;
  const char* info;  // none when empty
  const char* money_after;
  uint32_t kopilka_after;
  const char* xp_after;  // from 10
};
void PrintTo(const AmountCase& row, std::ostream* os) { *os << row.name; }

const AmountCase kAmountCases[] = {
    {"PutNothing", true, "", "", "100", 50, "10"},
    {"PutZero", true, "0", "", "100", 50, "10"},
    {"PutOne", true, "1", kPut, "99", 51, "15"},
    {"PutAllButOneRouble", true, "99", kPut, "1", 149, "15"},
    {"PutAllTheCash", true, "100", "Вы не можете положить такую сумму в копилку!", "100", 50, "10"},
    {"PutLeadingZeros", true, "0042", kPut, "58", 92, "15"},
    {"PutLettersAreNotTyped", true, "1ж2x ", kPut, "88", 62, "15"},
    // 2^32 and beyond: cut down to 32 bits they would have put 0 or 1 rouble.
    {"PutTwoToThe32", true, "4294967296", kWrongNumber, "100", 50, "10"},
    {"PutTwoToThe32PlusOne", true, "4294967297", kWrongNumber, "100", 50, "10"},
    {"PutTwentyThreeDigits", true, "99999999999999999999999", kWrongNumber, "100", 50, "10"},
    {"TakeZero", false, "0", "", "100", 50, "10"},
    {"TakeOne", false, "1", kTaken, "101", 49, "15"},
    {"TakeAll", false, "50", kTaken, "150", 0, "15"},
    {"TakeMoreThanThereIs", false, "51", "В копилке нет такой суммы!", "100", 50, "10"},
    {"TakeTwoToThe32PlusTheBalance", false, "4294967346", kWrongNumber, "100", 50, "10"},
};

class PiggyAmountTest : public PiggyTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(PiggyAmountTest, OnlyAnAmountThatIsThereMoves) {
  const AmountCase& c = GetParam();
  const std::string info = c.info;
  const bool moved = info == kPut || info == kTaken;
  if (!info.empty()) expect_info(info);
  move(c.put, c.typed);
  EXPECT_EQ(menu->money->caption(), c.money_after);
  EXPECT_EQ(tarv->Kopilka, c.kopilka_after);
  EXPECT_EQ(menu->xp->caption(), c.xp_after);
  if (moved) {
    // Back in the piggy bank, which shows the new values.
    EXPECT_TRUE(kop->visible());
    EXPECT_EQ(kop->kopilka->caption(), std::to_string(c.kopilka_after));
    EXPECT_EQ(kop->money->caption(), c.money_after);
    EXPECT_EQ(sound.played.back(), "close.wav");
    EXPECT_EQ(last_events(2),
              (Texts{"Добавление опыта...", c.put ? "Положил деньги в копилку..." : "Взяты деньги из копилки..."}));
  } else {
    // A refusal keeps the window open with its amount.
    EXPECT_TRUE(c.put ? addk->visible() : takek->visible());
  }
}

INSTANTIATE_TEST_SUITE_P(Amounts, PiggyAmountTest, ::testing::ValuesIn(kAmountCases), shell::row_name<AmountCase>);

// The amount keeps the keyboard: after a refusal box, a click on the button
// with nothing to move, or on the background, the keys typed next land in the
// field (cash 100, balance 50). Clicks and keys go where the desktop sends them.
TEST_F(PiggyTest, TheAmountKeepsTheKeyboard) {
  using platform::testing::player_click;
  struct Step {
    const char* what;
    bool put;
    const char* amount;
    const char* info;  // the refusal's box; none when empty
    bool on_button;    // else on the background
    const char* typed;
    const char* field_after;
  };
  const Step steps[] = {
      {"put more than the cash", true, "100", "Вы не можете положить такую сумму в копилку!", true, "\b", "10"},
      {"put a wrong number", true, "4294967296", kWrongNumber, true, "\b", "429496729"},
      {"put nothing", true, "0", "", true, "3", "03"},
      {"put, the background", true, "0", "", false, "3", "03"},
      {"take more than there is", false, "51", "В копилке нет такой суммы!", true, "\b", "5"},
      {"take nothing", false, "0", "", true, "7", "07"},
      {"take, the background", false, "0", "", false, "7", "07"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (!kop->visible()) click(step.put ? *addk->close : *takek->close);
    click(step.put ? *kop->add : *kop->place);
    platform::Form& window = step.put ? static_cast<platform::Form&>(*addk) : *takek;
    platform::Edit& count = step.put ? *addk->count : *takek->count;
    player_click(count);
    count.set_text(step.amount);
    // Answered once the toolkit has shown it, as under its own loop: the box has the focus.
    if (*step.info) expect_info(step.info, [] { platform::app().process_messages(); });
    if (step.on_button)
      player_click(step.put ? *addk->add : *takek->take);
    else
      player_click(window, 10, window.height() - 10);
    for (const char* key = step.typed; *key; ++key)
      if (*key == '\b')
        platform::testing::press_key_at_focus(platform::kKeyBack);
      else
        platform::testing::type_at_focus(std::string(1, *key));
    EXPECT_EQ(count.text(), step.field_after);
  }
  EXPECT_EQ(tarv->Kopilka, 50u);
  EXPECT_EQ(menu->money->caption(), "100");
}

TEST_F(PiggyTest, ThePutAmountStartsAgainFromZeroAndTheTakeAmountStays) {
  expect_info(kPut);
  move(true, "10");
  click(*kop->add);
  EXPECT_EQ(addk->count->text(), "0");
  click(*addk->close);
  expect_info(kTaken);
  move(false, "7");
  click(*kop->place);
  EXPECT_EQ(takek->count->text(), "7");
}

// The same filter judges a paste, and one character it rejects refuses the
// whole paste: «-5» never becomes 5, nor «1e3» 13.
TEST_F(PiggyTest, APasteWithAnythingButDigitsIsRefusedWhole) {
  struct Case {
    const char* pasted;
    const char* text;
  };
  const Case cases[] = {{"-5", "2"}, {"1e3", "2"}, {"\r13", "2"}, {"7,5", "2"}, {"13", "213"}};
  for (platform::Edit* count : {addk->count, takek->count}) {
    SCOPED_TRACE(count->owner().name());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.pasted);
      count->set_text("2");
      paste(*count, c.pasted);
      EXPECT_EQ(count->text(), c.text);
    }
  }
}

// Texts the filter never lets into the field, as if they were there: the
// handler's own checks.
TEST_F(PiggyTest, TheHandlersRefuseWhatIsNoCountOfRoubles) {
  struct Case {
    const char* text;
    const char* info;
    const char* money_after;
  };
  const Case cases[] = {
      {"-5", kWrongNumber, "100"},
      {"abc", kWrongNumber, "100"},
      {"1e30", kWrongNumber, "100"},
      {"12.7", kPut, "88"},  // a fraction is cut off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (!kop->visible()) click(*addk->close);
    click(*kop->add);
    addk->count->set_text(c.text);
    expect_info(c.info);
    click(*addk->add);
    EXPECT_EQ(menu->money->caption(), c.money_after);
  }
  click(*kop->place);
  takek->count->set_text("-5");
  expect_info(kWrongNumber);
  click(*takek->take);
  EXPECT_EQ(tarv->Kopilka, 62u);
}

TEST_F(PiggyTest, ACashCaptionBeyondTheSignedRangeRefusesThePut) {
  menu->money->set_caption("2147483648");
  expect_info(kWrongNumber);
  move(true, "1");
  EXPECT_EQ(tarv->Kopilka, 50u);
  EXPECT_EQ(menu->money->caption(), "2147483648");
}

// A piggy bank past 4294967295 would wrap round to a few roubles, and cash
// past 2147483647 could no longer be read back by the month turn: the form
// refuses such a move as a wrong number and nothing moves.
struct EdgeCase {
  const char* name;
  const char* money;    // the data file's values
  const char* kopilka;  // (-1 holds 4294967295)
  bool put;
  const char* typed;
  const char* info;
  const char* money_after;
  uint32_t kopilka_after;
};
void PrintTo(const EdgeCase& row, std::ostream* os) { *os << row.name; }

const EdgeCase kEdgeCases[] = {
    {"PutIntoAFullPiggyBank", "100", "-1", true, "1", kWrongNumber, "100", 4294967295u},
    {"PutUpToTheTop", "100", "-2", true, "1", kPut, "99", 4294967295u},
    {"TakeIntoAFullPurse", "2147483647", "50", false, "1", kWrongNumber, "2147483647", 50},
    {"TakeUpToTheTop", "2147483637", "50", false, "10", kTaken, "2147483647", 40},
    {"TakeOnePastTheTop", "2147483637", "50", false, "11", kWrongNumber, "2147483637", 50},
    {"TakeTheWholeBalancePastTheTop", "2147483600", "50", false, "50", kWrongNumber, "2147483600", 50},
    // Cash the data file set past the top takes nothing more.
    {"TakeIntoAPursePastTheTop", "-1", "50", false, "1", kWrongNumber, "4294967295", 50},
    {"TakeTwoToThe31IntoAnEmptyPurse", "0", "-2147483648", false, "2147483648", kWrongNumber, "0", 2147483648u},
    {"TakeTwoToThe31LessOneIntoAnEmptyPurse", "0", "-2147483648", false, "2147483647", kTaken, "2147483647", 1},
};

class PiggyEdgeTest : public PiggyTest, public ::testing::WithParamInterface<EdgeCase> {
 protected:
  PiggyEdgeTest() {
    money_ = GetParam().money;
    kopilka_ = GetParam().kopilka;
  }
};

TEST_P(PiggyEdgeTest, NoSumPassesTheLargestCount) {
  const EdgeCase& c = GetParam();
  const std::string info = c.info;
  const Texts log_before = last_events(1);
  expect_info(info);
  move(c.put, c.typed);
  EXPECT_EQ(menu->money->caption(), c.money_after);
  EXPECT_EQ(tarv->Kopilka, c.kopilka_after);
  if (info == kWrongNumber) {
    EXPECT_EQ(tarv->Money, std::stoul(c.money_after));
    EXPECT_EQ(menu->xp->caption(), "10");
    EXPECT_EQ(last_events(1), log_before);
    EXPECT_TRUE(c.put ? addk->visible() : takek->visible());
  } else {
    EXPECT_EQ(kop->kopilka->caption(), std::to_string(c.kopilka_after));
    EXPECT_EQ(kop->money->caption(), c.money_after);
  }
}

INSTANTIATE_TEST_SUITE_P(Amounts, PiggyEdgeTest, ::testing::ValuesIn(kEdgeCases), shell::row_name<EdgeCase>);

}  // namespace
}  // namespace city
