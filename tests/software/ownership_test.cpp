// Programs bought into the owned list, the disk's free units in the computer
// window's caption, the installed summary and the games played for mood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/class.h"
#include "engine/programs.h"
#include "hardware/computer.h"
#include "platform/testing.h"
#include "screen/play.h"
#include "software/game.h"
#include "software/setupedsoft.h"
#include "software/soft.h"
#include "tests/shell/shell_fixture.h"

namespace software {
namespace {

using platform::testing::click;
using platform::testing::click_line;
using shell::Texts;

class SoftwareTest : public shell::ShellTest {
 protected:
  // The main screen hidden, as on the way to any of these windows.
  void start() {
    config.set("Money", "1000");
    enter_main_screen();
    menu->hide();
  }
  static uint32_t xp() { return std::stoul(menu->xp->caption()); }
  static uint32_t money() { return std::stoul(menu->money->caption()); }
};

class SoftwareOwnershipTest : public SoftwareTest {
 protected:
  SoftwareOwnershipTest() { start(); }
};

// A first copy goes into the owned list; a second, owned or installed, costs
// again and adds no line. Experience by kind and by whether it is new.
TEST_F(SoftwareOwnershipTest, APurchaseFilesTheNameOnceAndPaysEveryTime) {
  struct Case {
    const char* name;
    ProgramKind kind;
    const char* message;
    uint32_t first_xp;
    uint32_t again_xp;
  };
  const Case cases[] = {
      {"Test Drive", ProgramKind::Game, "Вы купили игру - ", 7, 5},
      {"MS Office", ProgramKind::Office, "Вы купили офисный пакет - ", 7, 5},
      {"Linux Mandrake", ProgramKind::Os, "Вы купили операционную систему - ", 5, 5},
      {"PHP 5", ProgramKind::Compiler, "Вы купили компилятор - ", 5, 5},
  };
  Texts owned;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint32_t xp_before = xp();
    const uint32_t money_before = money();
    expect_info(c.message + std::string(c.name));
    tarv->buy_program(10, c.name, c.kind);
    owned.push_back(c.name);
    EXPECT_EQ(softset->nseted->items(), owned);
    EXPECT_EQ(xp(), xp_before + c.first_xp);
    EXPECT_EQ(money(), money_before - 10);

    expect_info(c.message + std::string(c.name));
    tarv->buy_program(10, c.name, c.kind);
    EXPECT_EQ(softset->nseted->items(), owned);
    EXPECT_EQ(xp(), xp_before + c.first_xp + c.again_xp);
    EXPECT_EQ(money(), money_before - 20);
  }

  // Installed counts as owned: an installed game stands in two lists.
  softset->nseted->clear();
  softset->seted->add("Test Drive");
  games->games->add("Test Drive");
  EXPECT_EQ(tarv->count_program_copies("Test Drive"), 2u);
  EXPECT_EQ(tarv->count_program_copies("GTA: SA"), 0u);
  expect_info("Вы купили игру - Test Drive");
  tarv->buy_program(10, "Test Drive", ProgramKind::Game);
  EXPECT_TRUE(softset->nseted->items().empty());
}

// The money must exceed the price: an equal price is refused, the log line
// still written and nothing filed.
TEST_F(SoftwareOwnershipTest, APurchaseWithoutEnoughMoneyFilesNothing) {
  const uint32_t xp_before = xp();
  expect_info("Ваших денег недостаточно!");
  tarv->buy_program(1000, "GNU C++", ProgramKind::Compiler);
  EXPECT_TRUE(softset->nseted->items().empty());
  EXPECT_EQ(money(), 1000u);
  EXPECT_EQ(xp(), xp_before);
  EXPECT_EQ(events().back(), "Покупка программы...");
}

// The space actions read the caption back, so a caption changed between
// them is what counts; the free space stays between 0 and 100.
TEST_F(SoftwareOwnershipTest, TheDiskActionsKeepTheCaption) {
  tarv->set_space(100);
  EXPECT_TRUE(tarv->rem_space(5));
  EXPECT_EQ(comp->_disk->caption(), "95");
  comp->_disk->set_caption("7");
  EXPECT_TRUE(tarv->rem_space(7));
  EXPECT_EQ(comp->_disk->caption(), "0");
  EXPECT_EQ(tarv->DiskSpace, 0u);

  comp->_disk->set_caption("4");
  expect_info("Недостаточно свободного места на диске!");
  EXPECT_FALSE(tarv->rem_space(5));
  EXPECT_EQ(comp->_disk->caption(), "4");
  EXPECT_EQ(events().back(), "rem_space()");

  struct Give {
    const char* from;
    uint32_t n;
    const char* to;
  };
  for (const Give& g :
       {Give{"97", 7, "100"}, Give{"95", 5, "100"}, Give{"90", 4, "94"}, Give{"50", 4000000000u, "100"}}) {
    comp->_disk->set_caption(g.from);
    tarv->add_space(g.n);
    EXPECT_EQ(comp->_disk->caption(), g.to) << g.from << " + " << g.n;
  }
  tarv->set_space(96);
  EXPECT_EQ(comp->_disk->caption(), "96");
}

// The summary shows the slot labels as the install window left them, and
// its button leads to the games and their cross back to it.
TEST_F(SoftwareOwnershipTest, TheSummaryShowsTheSlotsAndLeadsToTheGames) {
  softset->seted->add("Windows Vista Ult.");
  comp->show();
  click(*comp->softl);
  ASSERT_TRUE(ssoft->visible());
  for (platform::Label* slot : {ssoft->os, ssoft->kompilerc, ssoft->kompilerp, ssoft->kompilerphp, ssoft->office})
    EXPECT_EQ(slot->caption(), "нет") << slot->name();
  EXPECT_EQ(ssoft->Label4->caption(), "Архиватор: WinRAR 4.5");
  EXPECT_EQ(ssoft->Label5->caption(), "Проигрыватель: Velmora 1.1");
  EXPECT_EQ(ssoft->game->file(), tarv->buttons_dir + "main_1.jpg");
  EXPECT_FALSE(ssoft->fon->empty());

  // A system installed through the install window, then the summary again
  // from the computer window.
  click(*ssoft->close);
  ASSERT_TRUE(comp->visible());
  softset->seted->clear();
  softset->nseted->add("Windows Vista Ult.");
  comp->hide();
  softset->show();
  click_line(*softset->nseted, 0);
  expect_info("Операционная система Windows Vista Ult. установлена на Ваш компьютер.");
  click(*softset->setupl);
  clock.advance(10000);
  click(*softset->close);
  ASSERT_TRUE(comp->visible());
  click(*comp->softl);
  ASSERT_TRUE(ssoft->visible());
  EXPECT_EQ(platform::testing::shown_text(*ssoft->os), "MS Windows Vista Ultimate");
  for (platform::Label* slot : {ssoft->kompilerc, ssoft->kompilerp, ssoft->kompilerphp, ssoft->office})
    EXPECT_EQ(slot->caption(), "нет") << slot->name();

  click(*ssoft->gamel);
  EXPECT_FALSE(ssoft->visible());
  ASSERT_TRUE(games->visible());
  click(*games->close);
  EXPECT_TRUE(ssoft->visible());
  click(*ssoft->close);
  EXPECT_TRUE(comp->visible());
}

class SoftwareGamesTest : public SoftwareTest {
 protected:
  SoftwareGamesTest() {
    config.set("Fun", "10");
    config.set("MaxFun", "100");
    start();
  }
  void open_games(const Texts& installed) {
    for (const std::string& title : installed) {
      softset->seted->add(title);
      games->games->add(title);
    }
    games->show();
  }
  // How many cells, from the left, show the lit picture.
  static int lit_cells() {
    int lit = 0;
    for (const platform::Image* cell : games->p)
      if (cell->file() == games->got->file()) ++lit;
    return lit;
  }
  // Advances one tick at a time until the end box; answers how many ticks.
  int play_to_the_end(const std::string& title) {
    bool ended = false;
    expect_info(
        "Вы прошли игру " + title + " и Ваше настроение увеличилось на 10%. Больше Вы не сможете играть в эту игру.",
        [&] { ended = true; });
    int ticks = 0;
    while (!ended && ticks < 20) {
      clock.advance(750);
      ++ticks;
    }
    return ticks;
  }
};

// Each installed game is played once per run: the first play ends on the 8th
// tick, a later one on the 9th; the buttons and cross are off meanwhile.
TEST_F(SoftwareGamesTest, EachGameIsPlayedOnceForMood) {
  open_games({"F.E.A.R.", "Тарвен 2.0"});
  EXPECT_EQ(lit_cells(), 0);

  click_line(*games->games, 0);
  click(*games->playl);
  EXPECT_FALSE(games->play->enabled());
  EXPECT_FALSE(games->close->enabled());
  clock.advance(750);
  EXPECT_EQ(lit_cells(), 1);
  click(*games->close);
  EXPECT_TRUE(games->visible()) << "the cross waits for the end of the play";
  EXPECT_EQ(play_to_the_end("F.E.A.R.") + 1, 8);
  EXPECT_EQ(lit_cells(), 0);
  EXPECT_EQ(menu->funny->caption(), "20");
  EXPECT_TRUE(games->play->enabled());
  EXPECT_TRUE(games->close->enabled());

  // Bound to the title, not the line: a played one stays spent.
  games->games->remove(0);
  games->games->add("F.E.A.R.");
  click_line(*games->games, 1);
  expect_info("Вы уже проходили игру F.E.A.R.");
  click(*games->play);
  EXPECT_FALSE(games->timer.enabled());
  EXPECT_EQ(menu->funny->caption(), "20");

  click_line(*games->games, 0);
  click(*games->play);
  clock.advance(750);
  EXPECT_EQ(lit_cells(), 0) << "a later play's first tick only resets the step";
  EXPECT_EQ(play_to_the_end("Тарвен 2.0") + 1, 9);
  EXPECT_EQ(menu->funny->caption(), "30");
}

// Nothing selected: the click only logs and sounds.
TEST_F(SoftwareGamesTest, APlayWithNothingSelectedDoesNothing) {
  open_games({"GTA: SA"});
  click(*games->play);
  EXPECT_FALSE(games->timer.enabled());
  EXPECT_EQ(events().back(), "Вызвана функция игры на компьютере...");
  EXPECT_EQ(sound.played.back(), "click.wav");
}

}  // namespace
}  // namespace software
