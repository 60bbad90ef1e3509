// The window manager's close (Alt+F4, the desktop's own close) on every window
// of the game: it does what the window's closing cross does, and where the
// window offers no cross at that moment it is refused and the window stays.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main.h"
#include "career/devskills.h"
#include "career/find_work.h"
#include "career/now_work.h"
#include "career/skill.h"
#include "career/slev1.h"
#include "career/slev2.h"
#include "career/study_level.h"
#include "city/agenstvo.h"
#include "city/ak.h"
#include "city/avput.h"
#include "city/carbuy.h"
#include "city/ccar.h"
#include "city/club.h"
#include "city/credit.h"
#include "city/creditgive.h"
#include "city/credittake.h"
#include "city/dance.h"
#include "city/farm.h"
#include "city/kompsalon.h"
#include "city/kopilka.h"
#include "city/placek.h"
#include "city/san.h"
#include "city/trav.h"
#include "hardware/computer.h"
#include "hardware/device.h"
#include "hardware/dsel.h"
#include "hardware/shop.h"
#include "hardware/vexel34komp.h"
#include "platform/application.h"
#include "screen/af.h"
#include "screen/gamer.h"
#include "screen/inf.h"
#include "screen/instr.h"
#include "screen/mini.h"
#include "screen/player.h"
#include "screen/qmes.h"
#include "software/game.h"
#include "software/gs.h"
#include "software/setupedsoft.h"
#include "software/shop.h"
#include "software/soft.h"
#include "software/ssel.h"
#include "tests/shell/shell_fixture.h"

namespace {

using namespace platform::testing;
using Names = std::vector<std::string>;

// Plays every track it is given, or none.
class Music : public platform::MusicPlayer {
 public:
  void open(const std::string&) override {}
  // play() takes the value of plays, so setting plays to false makes every track fail to start.
  void play() override { playing_ = plays; }
  void stop() override { playing_ = false; }
  bool playing() const override { return playing_; }
  bool plays = true;

 private:
  bool playing_ = false;
};

class CloseRequestTest : public shell::ShellTest {
 protected:
  CloseRequestTest() {
    // Installed before entering the main screen, so any music started from then on goes to this
    // fake.
    platform::services().music = &music;
    enter_main_screen();
  }
  // Cleared so the services do not keep pointing at this fixture's member after it is destroyed.
  ~CloseRequestTest() override { platform::services().music = nullptr; }

  // Every window hidden, then the main screen with its clock running.
  static void back_on_the_main_screen() {
    // Gives each row the same start: whatever the last row left open is hidden.
    for (platform::Form* f : platform::app().forms()) f->hide();
    menu->show();
  }
  // Leaving the main screen stops the clock, as its buttons do; then the window.
  static std::function<void()> shown(platform::Form* window) {
    // Captures the window pointer, so the lambda can be stored in a row and run later.
    return [window] {
      menu->hide();
      window->show();
    };
  }

  Music music;
};

TEST_F(CloseRequestTest, DoesWhatTheCrossDoesOrIsRefusedOnEveryWindow) {
  struct Row {
    const char* what;
    platform::Form* window;
    // From the main screen, its clock running, to the window.
    std::function<void()> open;
    // The window on screen after the request: the window itself when refused.
    platform::Form* after;
    // A modal window gets the request while its show waits.
    bool modal = false;
  };
  // A row whose after equals its window expects a refusal; the modal rows are those whose opening
  // waits inside a modal show.
  const std::vector<Row> rows = {
      // The game's own boxes and the registration have no cross.
      {"game message box", mes, [] { tarv->show_message("Сообщение"); }, mes, true},
      {"information box", mess, [] { tarv->show_info("Сведения"); }, mess, true},
      {"exit question", ques, [] { click(*menu->qexit); }, ques, true},
      {"registration", init, shown(init), init},
      {"instructions", inst, shown(inst), inst},
      {"bank lobby", bank, shown(bank), bank},
      // Back to the main screen, whose clock runs again.
      {"character sheet", person, [] { click(*menu->player); }, menu},
      {"city map", travel, [] { click(*menu->trav); }, menu},
      {"computer", comp, [] { click(*menu->computer); }, menu},
      {"poster", afisha, [] { click(*menu->bill); }, menu},
      {"study level", teach_lev, [] { click(*menu->teach); }, menu},
      {"job search", fwork, [] { click(*menu->work); }, menu},
      {"current job", nwork, shown(nwork), menu},
      {"level-1 courses", study1, shown(study1), menu},
      {"level-2 courses", study2, shown(study2), menu},
      {"mini-game before a try", lines,
       [] {
         click(*menu->ico);
         // Chooses the icon menu's item named N7 to reach the mini-game.
         menu->pm.choose("N7");
       },
       menu},
      {"developer computer", devkomp, [] { key_down(*menu, 'K', true); }, menu, true},
      // Back to the main menu, the clock standing.
      {"information window", infor,
       [] {
         click(*menu->main);
         // Returns to the main menu, then opens the information window from its help button.
         click(*Form1->help);
       },
       Form1},
      // Back to the window each came from, the clock standing.
      {"skills", skills, shown(skills), person},
      {"advanced skills", devSkill, shown(devSkill), person},
      {"piggy bank", kop, shown(kop), person},
      {"piggy-bank deposit", addk, shown(addk), kop},
      {"piggy-bank withdrawal", takek, shown(takek), kop},
      {"device management", devset, shown(devset), comp},
      {"installed programs", ssoft, shown(ssoft), comp},
      {"install and remove", softset, shown(softset), comp},
      {"games", games, shown(games), ssoft},
      {"computer shop", devsel, shown(devsel), travel},
      {"software shop", softsel, shown(softsel), travel},
      {"pharmacy", apteka, shown(apteka), travel},
      {"computer club", ksalon, shown(ksalon), travel},
      {"car market", avpath, shown(avpath), travel},
      {"sanatorium", sanatory, shown(sanatory), travel},
      {"estate agency", home, shown(home), travel},
      {"night club", setka, shown(setka), travel},
      {"driving school", canCar, shown(canCar), avpath},
      {"car purchase", cbuy, shown(cbuy), avpath},
      {"new credit", take, shown(take), bank},
      {"repayment", give, shown(give), bank},
      {"Intel boards", mbshop, shown(mbshop), devsel},
      {"AMD boards", mbshop2, shown(mbshop2), devsel},
      {"AMD processors", prshop, shown(prshop), devsel},
      {"Intel processors", prshop2, shown(prshop2), devsel},
      {"RAM", rshop, shown(rshop), devsel},
      {"NVidia cards", vshop, shown(vshop), devsel},
      {"ATI cards", vshop2, shown(vshop2), devsel},
      {"hard disks", hshop, shown(hshop), devsel},
      {"modems", mdshop, shown(mdshop), devsel},
      {"monitors", mnshop, shown(mnshop), devsel},
      {"operating systems", osshop, shown(osshop), softsel},
      {"office suites", textshop, shown(textshop), softsel},
      {"compilers", kshop, shown(kshop), softsel},
      {"games department", gameshop, shown(gameshop), softsel},
      // While something runs the cross is hidden or off: nothing leaves.
      {"mini-game during a try", lines,
       [] {
         click(*menu->ico);
         menu->pm.choose("N7");
         // Same path as the earlier mini-game row, plus a click on its panel to start a try.
         click(*lines->panel);
       },
       lines},
      {"games during a play", games,
       [] {
         menu->hide();
         games->show();
         games->games->add("F.E.A.R.");
         // Selects the just-added first line, so play has a game to start.
         click_line(*games->games, 0);
         click(*games->play);
       },
       games},
      {"install during an install", softset,
       [] {
         menu->hide();
         softset->show();
         softset->nseted->add("Windows XP Pro");
         click_line(*softset->nseted, 0);
         // Selects the just-added first line, so setup has a program to install.
         click(*softset->setup);
       },
       softset},
      {"disco during a visit", inclub, shown(inclub), inclub},
      {"repayment forced by the deadline", give,
       [] {
         menu->hide();
         // Opened by the forced repayment rather than by a button, and shown modally.
         give->force_repayment();
       },
       give, true},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    back_on_the_main_screen();
    // A row expects a refusal exactly when its window is where the player should still be.
    const bool refused = row.after == row.window;
    // What the player sees right after the request: a modal window's show
    // still waits then.
    struct Seen {
      bool stayed = false, after_shown = false, clock_before = false, clock_after = false;
      Names sounds;
    } seen;
    // Captures everything at the moment of the request, because a modal show returns only after
    // it.
    const auto request = [&] {
      sound.played.clear();
      seen.clock_before = menu->ttime.enabled();
      request_close(*row.window);
      // For a modal window, staying also requires it to still be shown modally, not just visible.
      seen.stayed = row.window->visible() && (!row.modal || row.window->modal());
      seen.after_shown = row.after->visible();
      seen.clock_after = menu->ttime.enabled();
      seen.sounds = sound.played;
    };
    // A modal show blocks inside open(), so the request is queued to run on the next modal window;
    // other rows make the request after open() returns.
    if (row.modal) answer_next_modal([&](platform::Form&) { request(); });
    row.open();
    if (!row.modal) {
      ASSERT_TRUE(row.window->visible());
      request();
    }
    EXPECT_EQ(seen.stayed, refused);
    EXPECT_TRUE(seen.after_shown);
    // An accepted request plays close.wav as the cross does; a refused one plays nothing.
    EXPECT_EQ(seen.sounds, refused ? Names{} : Names{"close.wav"});
    if (refused)
      EXPECT_EQ(seen.clock_after, seen.clock_before) << "the clock as it was";
    else
      EXPECT_EQ(seen.clock_after, row.after == menu) << "the clock runs on the main screen only";
  }
  // No request, whether accepted or refused, ended the application.
  EXPECT_FALSE(platform::app().terminated());
}

TEST_F(CloseRequestTest, OnADiscoThatCouldNotStartLeavesByTheCrossWithItsReport) {
  // With music failing to start, showing the disco reports one error and an info box with no mood
  // gain.
  music.plays = false;
  menu->hide();
  inclub->show();
  ASSERT_EQ(errors.size(), 1u);
  expect_info("Ваше настроение повысилось на 0%!");
  // Even so, the request leaves for the city map with the close sound, as the cross does.
  request_close(*inclub);
  EXPECT_FALSE(inclub->visible());
  EXPECT_TRUE(travel->visible());
  EXPECT_EQ(sound.played.back(), "close.wav");
}

TEST_F(CloseRequestTest, TheMainScreenAsksItsOwnQuestionAndTheMainMenuEndsTheGameAtOnce) {
  Names asked;
  // Answers no to every question and records its caption, so the main screen stays and its clock
  // keeps running.
  platform::services().question_box = [&](const std::string& caption, const std::string&) {
    asked.push_back(caption);
    return false;
  };
  request_close(*menu);
  EXPECT_EQ(asked, Names{"Завершение"});
  EXPECT_TRUE(menu->visible());
  EXPECT_TRUE(menu->ttime.enabled());
  // Drops the replacement so it does not outlive this test's local list.
  platform::services().question_box = nullptr;

  click(*menu->main);
  ASSERT_TRUE(Form1->visible());
  // The main menu's request ends the application directly, without showing any question modally.
  request_close(*Form1);
  EXPECT_TRUE(platform::app().terminated());
  EXPECT_TRUE(modal_windows.empty()) << "no exit question";
}

}  // namespace
