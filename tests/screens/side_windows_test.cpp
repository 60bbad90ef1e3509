/*
 * Tests three side windows of the game: the character sheet, the information window and the
 * poster. Each fixture constructor clicks its way from the main menu to its window, so every test
 * starts with that window on screen. The information tests install RecordingLauncher into the
 * platform services only where they call use_fake_launcher, and the fixture destructor clears that
 * pointer again. Captions, positions, font colours, played sounds and launch requests are read
 * back from the controls and the test doubles after simulated clicks and pointer moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main.h"
#include "career/devskills.h"
#include "engine/class.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "screen/af.h"
#include "screen/gamer.h"
#include "screen/inf.h"
#include "screen/play.h"
#include "tests/screens/screen_fixture.h"

namespace {

using namespace platform::testing;
using Names = std::vector<std::string>;

// Keeps every launch request in order instead of acting on it, so a test can compare the exact
// paths and see one entry per click.
class RecordingLauncher : public platform::Launcher {
 public:
  void start_program(const std::string& path) override { started.push_back(path); }
  void open_url(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> started;
  std::vector<std::string> opened;
};

// Starts a new game as Иван Петров, nick Ваня, and opens the character sheet from the main screen
// through menu->player.
class CharacterSheetTest : public screens::ScreenTest {
 protected:
  CharacterSheetTest() {
    start_at_main_menu();
    start_new_game("Иван", "Петров", "Ваня");
    click(*menu->player);
  }
};

TEST_F(CharacterSheetTest, RowsReadSurnameNameAkaNickTopToBottom) {
  ASSERT_TRUE(person->visible());
  // The rows are listed in their expected order from top to bottom; Label1 is the fixed "aka" row
  // between the name and the nick.
  const std::vector<platform::Label*> rows = {person->sname, person->name, person->Label1, person->nick};
  Names captions;
  for (size_t i = 0; i < rows.size(); ++i) {
    captions.push_back(rows[i]->caption());
    // The first row has nothing above it; each later row must lie strictly below the row before
    // it.
    if (i) {
      EXPECT_LT(rows[i - 1]->top(), rows[i]->top()) << rows[i]->name();
    }
  }
  EXPECT_EQ(captions, (Names{"Петров", "Иван", "aka", "Ваня"}));
}

TEST_F(CharacterSheetTest, EitherCaptionLineOpensTheAdvancedSkillsLikeThePicture) {
  // Each of the three caption labels must swap the sheet for devSkill, and closing devSkill must
  // bring the sheet back, so every pass of the loop starts from the same state.
  for (platform::Control* target :
       std::initializer_list<platform::Control*>{person->askill, person->askilll, person->askillll}) {
    click(*target);
    EXPECT_TRUE(devSkill->visible()) << target->name();
    EXPECT_FALSE(person->visible()) << target->name();
    click(*devSkill->close);
    EXPECT_TRUE(person->visible()) << target->name();
    EXPECT_FALSE(devSkill->visible()) << target->name();
  }
}

TEST_F(CharacterSheetTest, TheCrossReturnsToTheMainScreenAndRestartsTheClock) {
  // While the sheet is open the main screen's timer stands, and closing the sheet must start it
  // again.
  EXPECT_FALSE(menu->ttime.enabled());
  click(*person->close);
  EXPECT_FALSE(person->visible());
  EXPECT_TRUE(menu->visible());
  EXPECT_TRUE(menu->ttime.enabled());
}

class InformationTest : public screens::ScreenTest {
 protected:
  InformationTest() {
    start_at_main_menu();
    click(*Form1->help);
  }
  // Keeps the services from holding a pointer to this fixture's launcher once the fixture is gone.
  ~InformationTest() override { platform::services().launcher = nullptr; }

  void use_fake_launcher() { platform::services().launcher = &launcher; }

  struct Link {
    platform::Label* label;
    std::string program;  // relative to the program folder
  };
  // Pairs each link label with the program it should start; program_path turns the relative path
  // into the full path that the launcher receives.
  std::vector<Link> links() const {
    return {{infor->bug, "bin/TarvFaultCourier.exe"},
            {infor->info, "TarvHerald.exe"},
            {infor->edit, "bin/TarvForge.exe"},
            {infor->up, "bin/TarvRenewer.exe"}};
  }

  RecordingLauncher launcher;
};

TEST_F(InformationTest, OpensFromTheMainMenuInItsPlace) {
  EXPECT_TRUE(infor->visible());
  EXPECT_FALSE(Form1->visible());
}

TEST_F(InformationTest, EachLinkStartsItsToolOncePerClickAndTheWindowStays) {
  use_fake_launcher();
  for (const auto& link : links()) {
    launcher.started.clear();
    sound.played.clear();
    // Two clicks per link: the launcher and the click sound must each record two entries, one per
    // click.
    click(*link.label);
    click(*link.label);
    const std::string path = program_path(link.program);
    EXPECT_EQ(launcher.started, (Names{path, path})) << link.label->name();
    EXPECT_EQ(sound.played, (Names{"click.wav", "click.wav"})) << link.label->name();
    EXPECT_TRUE(infor->visible()) << link.label->name();
  }
  // None of the links goes through open_url.
  EXPECT_TRUE(launcher.opened.empty());
}

TEST_F(InformationTest, LinkColoursFollowThePointer) {
  use_fake_launcher();
  for (const auto& link : links()) {
    platform::Label& l = *link.label;
    // Hovering turns a link blue, pressing turns it red, and releasing turns it white.
    mouse_move(l);
    EXPECT_EQ(l.font().color, platform::clBlue) << l.name();
    mouse_down(l);
    EXPECT_EQ(l.font().color, platform::clRed) << l.name();
    mouse_up(l);
    EXPECT_EQ(l.font().color, platform::clWhite) << l.name();
  }
  // Two ways of leaving the links: a move onto empty window space at (200, 200) and a move onto
  // the logo. Each must whiten every link that hovering turned blue. The unary plus turns both
  // capture-free lambdas into plain function pointers, so they share one type in the list.
  for (auto whiten : {+[] { mouse_move(*infor, 200, 200); }, +[] { mouse_move(*infor->logo); }}) {
    for (const auto& link : links()) mouse_move(*link.label);
    whiten();
    for (const auto& link : links()) EXPECT_EQ(link.label->font().color, platform::clWhite) << link.label->name();
  }
}

TEST_F(InformationTest, AMissingToolStartsNothingAndSaysNothing) {
  // No fake launcher is installed here, so the clicks go to whatever launcher the services hold.
  for (const auto& link : links()) click(*link.label);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(modal_windows.empty());
  EXPECT_TRUE(infor->visible());
}

class PosterTest : public screens::ScreenTest {
 protected:
  // Starts a game with the default player and opens the poster through menu->bill.
  PosterTest() {
    start_at_main_menu();
    start_new_game();
    click(*menu->bill);
  }
};

TEST_F(PosterTest, PresetLinesFirstThenEachAnnouncementOnceAtTheEnd) {
  const Names preset = {"12 ноября 2006 года привезут Open Office.", "15 декабря 2006 года привезут новую материнку.",
                        "20 февраля 2007 года откроется новая вакансия."};
  ASSERT_TRUE(afisha->visible());
  EXPECT_EQ(afisha->list->items(), preset);
  // The same new line twice and one preset line again: only one line is added, and it goes after
  // the preset lines.
  tarv->add_to_afisha("1 марта 2007 года привезут новый процессор.");
  tarv->add_to_afisha("1 марта 2007 года привезут новый процессор.");
  tarv->add_to_afisha(preset[1]);
  Names expected = preset;
  expected.push_back("1 марта 2007 года привезут новый процессор.");
  EXPECT_EQ(afisha->list->items(), expected);
}

}  // namespace
