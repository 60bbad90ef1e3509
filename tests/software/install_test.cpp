// Installing and removing programs through the window's buttons, on the
// virtual clock: the cells' animation, the system gate, rivals and the disk.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "engine/class.h"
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

class SoftwareInstallTest : public shell::ShellTest {
 protected:
  SoftwareInstallTest() {
    enter_main_screen();
    menu->hide();
    softset->show();
  }
  static void own(const Texts& names) {
    for (const std::string& name : names) softset->nseted->add(name);
  }
  static std::string disk() { return comp->_disk->caption(); }
  static Texts slots() {
    return {ssoft->os->caption(), ssoft->kompilerc->caption(), ssoft->kompilerp->caption(),
            ssoft->kompilerphp->caption(), ssoft->office->caption()};
  }
  // Lit cells as '1', dark as '0', p1 first.
  static std::string cells() {
    std::string out;
    for (const platform::Image* cell : softset->p) out += cell->file() == softset->got->file() ? '1' : '0';
    return out;
  }
  static void expect_locked(bool locked) {
    for (platform::Control* c : std::initializer_list<platform::Control*>{softset->setup, softset->setupl, softset->del,
                                                                          softset->dell, softset->close})
      EXPECT_EQ(c->enabled(), !locked) << c->name();
  }
  // Selects the line, clicks the button and runs the clock a sweep tick at a
  // time until the box with the message; the window stays locked and cannot
  // be left meanwhile. Answers the milliseconds from the click to the box.
  int operate(platform::ListBox& list, const std::string& line, platform::Label& button, const std::string& message) {
    const int at = list.index_of(line);
    EXPECT_GE(at, 0) << line;
    click_line(list, at);
    bool ended = false;
    expect_info(message, [&] { ended = true; });
    click(button);
    int ms = 0;
    while (!ended && ms < 10000) {
      expect_locked(true);
      click(*softset->close);
      EXPECT_TRUE(softset->visible());
      clock.advance(250);
      ms += 250;
    }
    EXPECT_TRUE(ended) << message;
    expect_locked(false);
    EXPECT_EQ(cells(), "000000000");
    return ms;
  }
  int install(const std::string& name, const std::string& message) {
    return operate(*softset->nseted, name, *softset->setupl, message);
  }
  int remove(const std::string& name, const std::string& message) {
    return operate(*softset->seted, name, *softset->dell, message);
  }
  static std::string installed(const std::string& name) {
    return "Программа " + name + " установлена на Ваш компьютер.";
  }
};

// The first operation of a run takes 9 sweep and 9 fill ticks; later ones
// spend a tick of each phase resetting the shared steps.
TEST_F(SoftwareInstallTest, TheCellsSweepThenFill) {
  own({"Windows XP Pro", "GNU C++"});
  click_line(*softset->nseted, 0);
  click(*softset->setup);
  EXPECT_EQ(ssoft->os->caption(), "Windows XP Pro");
  EXPECT_EQ(disk(), "100");
  const char* const sweep[] = {"100000000", "010000000", "001000000", "000100000", "000010000",
                               "000001000", "000000100", "000000010", "000000001"};
  for (const char* expected : sweep) {
    clock.advance(250);
    EXPECT_EQ(cells(), expected);
  }
  for (int lit = 1; lit < 9; ++lit) {
    clock.advance(500);
    EXPECT_EQ(cells(), std::string(lit, '1') + std::string(9 - lit, '0'));
  }
  expect_info("Операционная система Windows XP установлена на Ваш компьютер.", [] {
    EXPECT_EQ(cells(), "000000000");
    EXPECT_EQ(disk(), "100") << "the disk is set after the box";
  });
  clock.advance(500);
  EXPECT_EQ(disk(), "97");
  EXPECT_EQ(slots(), (Texts{"MS Windows XP", "нет", "нет", "нет", "нет"}));

  // A later operation: its first sweep tick draws nothing.
  click_line(*softset->nseted, 0);
  click(*softset->setupl);
  clock.advance(250);
  EXPECT_EQ(cells(), "000000000");
  clock.advance(250);
  EXPECT_EQ(cells(), "100000000");
  expect_info(installed("GNU C++"));
  clock.advance(7500 - 500);
  EXPECT_EQ(softset->seted->items(), (Texts{"Windows XP Pro", "GNU C++"}));
}

// Each kind goes in and comes out through the buttons, with its label, its
// units and its message.
TEST_F(SoftwareInstallTest, EachKindInstallsAndRemoves) {
  own({"Windows Vista Ult.", "MS Visual C++", "Borland Delphi", "PHP 5", "Open Office", "Тарвен 2.0"});
  EXPECT_EQ(install("Windows Vista Ult.", "Операционная система Windows Vista Ult. установлена на Ваш компьютер."),
            6750);
  EXPECT_EQ(disk(), "96");

  struct Case {
    const char* name;
    platform::Label* Tssoft::*label;  // nullptr: a game
    const char* installed_disk;
    const char* removal;
    const char* removed_disk;  // removed in the same order
  };
  const Case cases[] = {
      {"MS Visual C++", &Tssoft::kompilerc, "91", "Программа MS Visual C++ удалена с Вашего компьютера!", "79"},
      {"Borland Delphi", &Tssoft::kompilerp, "87", "Программа Borland Delphi удалена с Вашего компьютера!", "83"},
      {"PHP 5", &Tssoft::kompilerphp, "83", "Программа PHP 5 удалена с Вашего компьютера!", "87"},
      {"Open Office", &Tssoft::office, "77", "Офисный пакет Open Office удален с Вашего компьютера!", "93"},
      {"Тарвен 2.0", nullptr, "74", "Игра Тарвен 2.0 удалена с Вашего компьютера!", "96"},
  };
  Texts in_seted{"Windows Vista Ult."};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(install(c.name, installed(c.name)), 7500);
    in_seted.push_back(c.name);
    EXPECT_EQ(softset->seted->items(), in_seted);
    EXPECT_EQ(softset->nseted->index_of(c.name), -1);
    EXPECT_EQ(disk(), c.installed_disk);
    if (c.label)
      EXPECT_EQ((ssoft->*c.label)->caption(), c.name);
    else
      EXPECT_EQ(games->games->items(), Texts{c.name});
  }
  EXPECT_EQ(ssoft->os->caption(), "MS Windows Vista Ultimate");

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(remove(c.name, c.removal), 7500);
    EXPECT_EQ(softset->seted->index_of(c.name), -1);
    EXPECT_EQ(softset->nseted->items().back(), c.name);
    if (c.label) {
      EXPECT_EQ((ssoft->*c.label)->caption(), "нет");
    }
    EXPECT_EQ(disk(), c.removed_disk);
  }
  EXPECT_TRUE(games->games->items().empty());
  EXPECT_EQ(disk(), "96");

  // Removing the system takes everything with it.
  install("PHP 5", installed("PHP 5"));
  install("Тарвен 2.0", installed("Тарвен 2.0"));
  remove("Windows Vista Ult.", "Операционная система Windows Vista Ult. удалена с Вашего компьютера!");
  EXPECT_TRUE(softset->seted->items().empty());
  EXPECT_TRUE(games->games->items().empty());
  EXPECT_EQ(softset->nseted->items(),
            (Texts{"MS Visual C++", "Borland Delphi", "Open Office", "Windows Vista Ult.", "PHP 5", "Тарвен 2.0"}));
  EXPECT_EQ(slots(), (Texts{"нет", "нет", "нет", "нет", "нет"}));
  EXPECT_EQ(disk(), "100");
}

// Each system fills the summary's first line with its own text and leaves
// its own free units.
TEST_F(SoftwareInstallTest, EachSystemShowsItsOwnNameAndFreeUnits) {
  struct Case {
    const char* name;
    const char* message;
    const char* shown;
    const char* disk;
  };
  const Case cases[] = {
      {"Linux Mandrake", "Операционная система Linux Mandrake установлена на Ваш компьютер.", "Linux Mandrake", "97"},
      {"Windows XP Pro", "Операционная система Windows XP установлена на Ваш компьютер.", "MS Windows XP", "97"},
      {"Windows Vista Basic", "Операционная система Windows Vista Basic установлена на Ваш компьютер.",
       "MS Windows Vista Basic", "97"},
      {"Windows Vista Ult.", "Операционная система Windows Vista Ult. установлена на Ваш компьютер.",
       "MS Windows Vista Ultimate", "96"},
  };
  own({"Linux Mandrake", "Windows XP Pro", "Windows Vista Basic", "Windows Vista Ult."});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    install(c.name, c.message);
    EXPECT_EQ(slots(), (Texts{c.shown, "нет", "нет", "нет", "нет"}));
    EXPECT_EQ(platform::testing::shown_text(*ssoft->os), c.shown);
    EXPECT_EQ(disk(), c.disk);
    EXPECT_EQ(softset->seted->items(), Texts{c.name});
  }
}

// Every other program: its line of the summary and its text there, the units
// it takes, and exactly those units given back on removal.
TEST_F(SoftwareInstallTest, EachProgramTakesAndGivesBackItsOwnUnits) {
  struct Case {
    const char* name;
    platform::Label* Tssoft::*label;  // nullptr: a game
    int units;
    const char* removal;
  };
  const Case cases[] = {
      {"GNU C++", &Tssoft::kompilerc, 4, "Программа GNU C++ удалена с Вашего компьютера!"},
      {"MS Visual C++", &Tssoft::kompilerc, 5, "Программа MS Visual C++ удалена с Вашего компьютера!"},
      {"Turbo Pascal", &Tssoft::kompilerp, 4, "Программа Turbo Pascal удалена с Вашего компьютера!"},
      {"Borland Delphi", &Tssoft::kompilerp, 4, "Программа Borland Delphi удалена с Вашего компьютера!"},
      {"PHP Maker", &Tssoft::kompilerphp, 4, "Программа PHP Maker удалена с Вашего компьютера!"},
      {"PHP 5", &Tssoft::kompilerphp, 4, "Программа PHP 5 удалена с Вашего компьютера!"},
      {"Plumwise", &Tssoft::office, 5, "Офисный пакет Plumwise удален с Вашего компьютера!"},
      {"Open Office", &Tssoft::office, 6, "Офисный пакет Open Office удален с Вашего компьютера!"},
      {"MS Office", &Tssoft::office, 7, "Офисный пакет MS Office удален с Вашего компьютера!"},
      {"F.E.A.R.", nullptr, 3, "Игра F.E.A.R. удалена с Вашего компьютера!"},
  };
  own({"Windows XP Pro"});
  install("Windows XP Pro", "Операционная система Windows XP установлена на Ваш компьютер.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    own({c.name});
    install(c.name, installed(c.name));
    EXPECT_EQ(disk(), std::to_string(97 - c.units));
    if (c.label)
      EXPECT_EQ(platform::testing::shown_text(*(ssoft->*c.label)), c.name);
    else
      EXPECT_EQ(games->games->items(), Texts{c.name});
    remove(c.name, c.removal);
    EXPECT_EQ(disk(), "97");
    EXPECT_EQ(slots(), (Texts{"MS Windows XP", "нет", "нет", "нет", "нет"}));
    EXPECT_TRUE(games->games->items().empty());
  }
}

// Without a system only a system starts; with nothing selected the click
// only sounds.
TEST_F(SoftwareInstallTest, NothingButASystemGoesOnAnEmptyDisk) {
  own({"GTA: SA", "PHP Maker", "Linux Mandrake"});
  comp->_disk->set_caption("0");
  click(*softset->setup);
  EXPECT_EQ(sound.played.back(), "click.wav");
  EXPECT_FALSE(softset->t1.enabled());
  for (const char* name : {"GTA: SA", "PHP Maker"}) {
    click_line(*softset->nseted, softset->nseted->index_of(name));
    expect_info("Установите операционную систему!");
    click(*softset->setupl);
    EXPECT_FALSE(softset->t1.enabled()) << name;
    expect_locked(false);
    EXPECT_EQ(softset->nseted->items(), (Texts{"GTA: SA", "PHP Maker", "Linux Mandrake"}));
    EXPECT_EQ(ssoft->os->caption(), "нет");
    EXPECT_EQ(disk(), "0");
  }
  install("Linux Mandrake", "Операционная система Linux Mandrake установлена на Ваш компьютер.");
  EXPECT_EQ(disk(), "97");
  EXPECT_EQ(ssoft->os->caption(), "Linux Mandrake");
  install("GTA: SA", installed("GTA: SA"));
  EXPECT_EQ(disk(), "94");
}

// A system over a system wipes the computer: everything installed goes back
// in its order and the new system stands alone.
TEST_F(SoftwareInstallTest, ASystemOverASystemEmptiesTheLists) {
  own({"Linux Mandrake", "Windows Vista Basic", "GNU C++", "F.E.A.R.", "Plumwise"});
  install("Linux Mandrake", "Операционная система Linux Mandrake установлена на Ваш компьютер.");
  install("GNU C++", installed("GNU C++"));
  install("F.E.A.R.", installed("F.E.A.R."));
  install("Plumwise", installed("Plumwise"));
  install("Windows Vista Basic", "Операционная система Windows Vista Basic установлена на Ваш компьютер.");
  EXPECT_EQ(softset->seted->items(), Texts{"Windows Vista Basic"});
  EXPECT_EQ(softset->nseted->items(), (Texts{"Linux Mandrake", "GNU C++", "F.E.A.R.", "Plumwise"}));
  EXPECT_TRUE(games->games->items().empty());
  EXPECT_EQ(slots(), (Texts{"MS Windows Vista Basic", "нет", "нет", "нет", "нет"}));
  EXPECT_EQ(disk(), "97");
}

// A rival sent back gives its units back: twenty swaps leave the disk as a
// single install would.
TEST_F(SoftwareInstallTest, RivalSwapsKeepTheDiskBalanced) {
  own({"Windows XP Pro", "GNU C++", "MS Visual C++", "Plumwise", "Open Office", "MS Office"});
  install("Windows XP Pro", "Операционная система Windows XP установлена на Ваш компьютер.");
  const std::map<std::string, int> kUnits = {
      {"GNU C++", 4}, {"MS Visual C++", 5}, {"Plumwise", 5}, {"Open Office", 6}, {"MS Office", 7}};
  const char* const compilers[] = {"GNU C++", "MS Visual C++"};
  const char* const offices[] = {"Plumwise", "Open Office", "MS Office"};
  for (int i = 0; i < 20; ++i) {
    const std::string name = i % 2 ? offices[i / 2 % 3] : compilers[i / 2 % 2];
    SCOPED_TRACE(name);
    install(name, installed(name));
    int used = 0;
    for (const std::string& line : softset->seted->items())
      if (line != "Windows XP Pro") used += kUnits.at(line);
    EXPECT_EQ(disk(), std::to_string(97 - used));
    EXPECT_EQ(softset->seted->count(), i == 0 ? 2 : 3);
    EXPECT_EQ(softset->seted->count() + softset->nseted->count(), 6);
  }
  // The last two: MS Visual C++ (5) and Plumwise (5).
  EXPECT_EQ(disk(), "87");
  EXPECT_EQ(ssoft->kompilerc->caption(), "MS Visual C++");
  EXPECT_EQ(ssoft->office->caption(), "Plumwise");
}

// Too little room: the refusal alone, and everything as it was. The units a
// rival gives back count towards the room: 1 free and Plumwise's 5 are short
// of MS Office's 7, 2 free are enough.
TEST_F(SoftwareInstallTest, ARefusedInstallChangesNothing) {
  own({"Windows XP Pro", "Plumwise", "MS Office", "Dark Messiah"});
  install("Windows XP Pro", "Операционная система Windows XP установлена на Ваш компьютер.");
  install("Plumwise", installed("Plumwise"));
  comp->_disk->set_caption("1");
  for (const char* name : {"Dark Messiah", "MS Office"}) {
    SCOPED_TRACE(name);
    operate(*softset->nseted, name, *softset->setupl, "Недостаточно свободного места на диске!");
    EXPECT_EQ(softset->nseted->items(), (Texts{"MS Office", "Dark Messiah"}));
    EXPECT_EQ(softset->seted->items(), (Texts{"Windows XP Pro", "Plumwise"}));
    EXPECT_EQ(slots(), (Texts{"MS Windows XP", "нет", "нет", "нет", "Plumwise"}));
    EXPECT_TRUE(games->games->items().empty());
    EXPECT_EQ(disk(), "1");
    EXPECT_TRUE(softset->toSetup.empty());
  }
  // 2 free and Plumwise's 5 back make room for MS Office's 7.
  comp->_disk->set_caption("2");
  install("MS Office", installed("MS Office"));
  EXPECT_EQ(disk(), "0");
  EXPECT_EQ(softset->seted->items(), (Texts{"Windows XP Pro", "MS Office"}));
}

// The line an operation moved leaves its list with nothing selected, so a
// second click on the same button starts nothing, even with the list
// focused again after the box.
TEST_F(SoftwareInstallTest, ASecondClickAfterAnOperationDoesNothing) {
  own({"Windows XP Pro", "GNU C++", "Plumwise", "PHP Maker"});
  install("Windows XP Pro", "Операционная система Windows XP установлена на Ваш компьютер.");
  for (const char* name : {"GNU C++", "Plumwise", "PHP Maker"}) install(name, installed(name));
  EXPECT_EQ(softset->nseted->item_index(), -1);

  remove("GNU C++", "Программа GNU C++ удалена с Вашего компьютера!");
  EXPECT_EQ(softset->seted->items(), (Texts{"Windows XP Pro", "Plumwise", "PHP Maker"}));
  EXPECT_EQ(softset->seted->item_index(), -1);
  platform::testing::focus_in(*softset->seted);
  const std::string free = disk();
  for (platform::Label* button : {softset->dell, softset->setupl}) {
    click(*button);
    expect_locked(false);
    clock.advance(10000);  // an unscripted box would fail the test
    EXPECT_EQ(softset->seted->items(), (Texts{"Windows XP Pro", "Plumwise", "PHP Maker"})) << button->name();
    EXPECT_EQ(softset->nseted->items(), Texts{"GNU C++"}) << button->name();
    EXPECT_EQ(disk(), free) << button->name();
  }
  EXPECT_EQ(slots(), (Texts{"MS Windows XP", "нет", "нет", "PHP Maker", "Plumwise"}));
}

}  // namespace
}  // namespace software
