// The player's computer window and the developer's hidden note.
#include "hardware/computer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/class.h"
#include "hardware/device.h"
#include "hardware/vexel34komp.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "screen/play.h"
#include "software/setupedsoft.h"
#include "software/soft.h"
#include "tests/support/game_fixture.h"

namespace {

using namespace platform::testing;
using Texts = std::vector<std::string>;

// Records each program path and URL it is asked to open and launches nothing, so a test can
// compare the lists afterwards.
class RecordingLauncher : public platform::Launcher {
 public:
  void start_program(const std::string& path) override { started.push_back(path); }
  void open_url(const std::string& url) override { opened.push_back(url); }
  Texts started;
  Texts opened;
};

class ComputerWindowTest : public fixture::GameTest {
 protected:
  // The game is started and the main screen shown, so open_from_menu always begins from a visible
  // menu.
  ComputerWindowTest() {
    start_game();
    menu->show();
  }
  // The launcher is cleared because a test may register a RecordingLauncher that lives on its own
  // stack and dies when the test body ends.
  ~ComputerWindowTest() override { platform::services().launcher = nullptr; }

  // The slots as the device refresh shows them: every part but those left out.
  static void show_parts(const std::set<platform::Label*>& missing = {}) {
    // The ten value labels are given captions directly. A slot in `missing` gets "нет", the
    // empty-slot caption, and the others get any other text built from the label's name.
    for (platform::Label* slot : {comp->mboard, comp->proc, comp->ram1, comp->ram2, comp->ram3, comp->ram4, comp->video,
                                  comp->disk, comp->modem, comp->monitor})
      slot->set_caption(missing.count(slot) ? "нет" : "деталь " + slot->name());
  }
  // From the main screen, by its computer button.
  static void open_from_menu() {
    // Every window the computer window can lead to is hidden first. Then only the menu's button
    // can make comp visible, and the assertion checks that it did.
    for (platform::Form* f : std::initializer_list<platform::Form*>{comp, softset, ssoft, devset}) f->hide();
    menu->show();
    click(*menu->computer);
    ASSERT_TRUE(comp->visible());
  }
  // Out to device management and back: the show runs again.
  static void round_trip_through_devices() {
    // Closing device management returns to the computer window and runs its show again. That
    // re-reads the slot captions and re-decides which buttons are enabled.
    click(*comp->devicel);
    ASSERT_TRUE(devset->visible());
    click(*devset->close);
    ASSERT_TRUE(comp->visible());
  }
};

// The six parts a computer cannot run without gate the install window; the
// modem and the RAM slots 2 to 4 do not.
TEST_F(ComputerWindowTest, InstallOpensOnlyForAComputerWithTheSixRequiredParts) {
  struct Case {
    const char* what;
    std::set<platform::Label*> missing;
    bool complete;
  };
  // The "no modem and one RAM module" case keeps ram1, so slot 1 alone counts as enough memory.
  const Case cases[] = {
      {"everything", {}, true},
      {"no modem and one RAM module", {comp->modem, comp->ram2, comp->ram3, comp->ram4}, true},
      {"no board", {comp->mboard}, false},
      {"no processor", {comp->proc}, false},
      {"no RAM in slot 1", {comp->ram1}, false},
      {"no video card", {comp->video}, false},
      {"no disk", {comp->disk}, false},
      {"no monitor", {comp->monitor}, false},
      {"nothing",
       {comp->mboard, comp->proc, comp->ram1, comp->ram2, comp->ram3, comp->ram4, comp->video, comp->disk, comp->modem,
        comp->monitor},
       false},
  };
  for (const Case& c : cases) {
    // Both the picture and its label are tried for each case, because both must be gated the same
    // way.
    for (platform::Control* button : std::initializer_list<platform::Control*>{comp->program, comp->programl}) {
      SCOPED_TRACE(std::string(c.what) + ", " + button->name());
      show_parts(c.missing);
      open_from_menu();
      EXPECT_EQ(comp->program->enabled(), c.complete);
      EXPECT_EQ(comp->programl->enabled(), c.complete);
      // Cleared so that only this click's sounds are compared: an accepted click plays click.wav,
      // a refused one plays nothing.
      sound.played.clear();
      click(*button);
      EXPECT_EQ(softset->visible(), c.complete);
      EXPECT_EQ(comp->visible(), !c.complete);
      EXPECT_EQ(sound.played, c.complete ? Texts{"click.wav"} : Texts{});
    }
  }
}

// The summary follows the installed programs alone, whatever the parts.
TEST_F(ComputerWindowTest, InstalledSoftwareButtonOnlyWhileSomethingIsInstalled) {
  show_parts();
  open_from_menu();
  EXPECT_TRUE(comp->program->enabled());
  EXPECT_FALSE(comp->soft->enabled());
  EXPECT_FALSE(comp->softl->enabled());
  click(*comp->softl);
  EXPECT_FALSE(ssoft->visible());
  EXPECT_TRUE(comp->visible());

  // Adding an installed program changes nothing on its own. The buttons follow only after the
  // round trip runs the window's show again.
  softset->seted->add("Тарвен ОС");
  round_trip_through_devices();
  EXPECT_TRUE(comp->soft->enabled());
  EXPECT_TRUE(comp->softl->enabled());

  // A required part taken out closes the installer but not the summary.
  show_parts({comp->monitor});
  round_trip_through_devices();
  EXPECT_FALSE(comp->program->enabled());
  EXPECT_TRUE(comp->soft->enabled());
  for (platform::Control* button : std::initializer_list<platform::Control*>{comp->soft, comp->softl}) {
    SCOPED_TRACE(button->name());
    click(*button);
    EXPECT_TRUE(ssoft->visible());
    EXPECT_FALSE(comp->visible());
    click(*ssoft->close);
    EXPECT_TRUE(comp->visible());
  }
}

TEST_F(ComputerWindowTest, DiskIconTogglesTheFreeSpaceAndTheChoiceOutlivesAVisit) {
  open_from_menu();
  const std::vector<platform::Label*> labels = {comp->disk_title, comp->_disk, comp->z};
  // Lists the captions of the visible labels in order. An empty result means all three are hidden.
  auto shown = [&] {
    Texts out;
    for (platform::Label* l : labels)
      if (l->visible()) out.push_back(l->caption());
    return out;
  };
  EXPECT_EQ(shown(), Texts{});
  click(*comp->hard);
  EXPECT_EQ(shown(), (Texts{"Свободного места на диске:", "100", "%"}));
  // Closing and reopening from the menu must keep the free-space display on.
  click(*comp->close);
  EXPECT_TRUE(menu->visible());
  click(*menu->computer);
  EXPECT_EQ(shown(), (Texts{"Свободного места на диске:", "100", "%"}));
  click(*comp->hard);
  EXPECT_EQ(shown(), Texts{});
  // The globe beside it is only a picture.
  sound.played.clear();
  click(*comp->internet);
  EXPECT_EQ(shown(), Texts{});
  EXPECT_TRUE(comp->visible());
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(ComputerWindowTest, LinkOpensTheDevelopersPageThroughTheDesktopAndTheWindowStays) {
  RecordingLauncher launcher;
  platform::services().launcher = &launcher;
  open_from_menu();
  EXPECT_EQ(comp->link->caption(), "https://tarven.example/");
  // Hovering turns the link red. Moving over the background at (100, 20) below turns it white
  // again.
  mouse_move(*comp->link);
  EXPECT_EQ(comp->link->font().color, platform::clRed);
  click(*comp->link);
  EXPECT_EQ(launcher.opened, Texts{"https://tarven.example/"});
  EXPECT_TRUE(launcher.started.empty());
  EXPECT_TRUE(comp->visible());
  EXPECT_TRUE(errors.empty());
  mouse_move(*comp->fon, 100, 20);
  EXPECT_EQ(comp->link->font().color, platform::clWhite);
  platform::services().launcher = nullptr;
}

// The note stops the whole clock while it is open; its cross starts it again
// on the same date.
TEST_F(ComputerWindowTest, AltKOpensTheNoteWithTheClockStoppedAndItsCrossRestartsIt) {
  const std::string day = menu->day->caption();
  // The callback runs while the note is modal. Five ticks of 1500 ms must leave the date
  // unchanged, and every clock timer is checked to be off, before the cross closes the note.
  answer_next_modal([&](platform::Form& box) {
    EXPECT_EQ(box.name(), "devkomp");
    EXPECT_TRUE(menu->visible());
    clock.advance(5 * 1500);
    EXPECT_EQ(menu->day->caption(), day);
    for (const Tmenu::ClockTimer& t : Tmenu::kClock) EXPECT_FALSE((menu->*t.timer).enabled()) << t.name;
    click(*devkomp->close);
  });
  // The true argument sends the key with Alt held, giving Alt+K.
  key_down(*menu, 'K', true);
  EXPECT_EQ(modal_windows, Texts{"devkomp"});
  EXPECT_FALSE(devkomp->visible());
  EXPECT_EQ(sound.played.back(), "close.wav");
  EXPECT_EQ(menu->day->caption(), day);
  EXPECT_TRUE(menu->ttime.enabled());
  // One tick after the note closes the date moves, which shows the clock is running again.
  clock.advance(1500);
  EXPECT_NE(menu->day->caption(), day);
}

}  // namespace
