#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/main.h"
#include "app/windows.h"
#include "engine/class.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "tests/support/game_fixture.h"

namespace {

using StartupTest = fixture::GameTest;

TEST_F(StartupTest, CreatesEveryWindowHiddenWithTheMainMenuFirst) {
  start_game();
  auto forms = platform::app().forms();
  ASSERT_EQ(forms.size(), 58u);
  EXPECT_EQ(platform::app().main_form(), Form1);
  EXPECT_EQ(forms[1], tarv);
  for (auto* form : forms) EXPECT_FALSE(form->visible()) << form->name();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The main menu first (the main window), the game state second (loaded before
// anyone reads it), then the rest so that each only uses windows made before it.
const std::vector<std::string> kCreationOrder = {
    "Form1",   "tarv",   "init",     "inst",      "mes",      "menu",      "ques",     "bank",     "take",    "give",
    "travel",  "apteka", "ksalon",   "avpath",    "canCar",   "cbuy",      "sanatory", "lines",    "comp",    "devset",
    "devsel",  "mbshop", "mbshop2",  "prshop",    "prshop2",  "mess",      "rshop",    "vshop",    "vshop2",  "hshop",
    "mdshop",  "mnshop", "afisha",   "setka",     "inclub",   "info_home", "softset",  "ssoft",    "softsel", "games",
    "devkomp", "osshop", "textshop", "kshop",     "gameshop", "person",    "skills",   "fwork",    "nwork",   "kop",
    "addk",    "takek",  "infor",    "teach_lev", "study1",   "study2",    "home",     "devSkill",
};

std::vector<std::string> form_names() {
  std::vector<std::string> names;
  for (auto* form : platform::app().forms()) names.push_back(form->name());
  return names;
}

TEST_F(StartupTest, WindowsAreCreatedInTheFixedOrder) {
  start_game();
  EXPECT_EQ(form_names(), kCreationOrder);
}

TEST_F(StartupTest, OnlyTheGameStateHasABorderAndNothingIsOnScreen) {
  start_game();
  EXPECT_FALSE(platform::testing::frameless(*tarv));
  for (auto* form : platform::app().forms()) {
    EXPECT_FALSE(platform::testing::shown_on_screen(*form)) << form->name();
    if (form != tarv) {
      EXPECT_TRUE(platform::testing::frameless(*form)) << form->name();
    }
  }
}

TEST_F(StartupTest, ApplicationCarriesTheGamesTitle) {
  start_game();
  EXPECT_EQ(platform::app().title(), "Игра \"Тарвен 2\"");
}

TEST_F(StartupTest, MissingDataFileStillBuildsEveryWindowAfterOneErrorBox) {
  write_program_folder();
  std::filesystem::remove(program_path("config.pc"));
  create_game_windows();
  EXPECT_EQ(form_names(), kCreationOrder);
  EXPECT_EQ(platform::app().main_form(), Form1);
  EXPECT_EQ(errors.size(), 1u);
  platform::app().destroy_forms();  // built without start_game, so the fixture would not
}

TEST_F(StartupTest, EveryControlLiesInsideItsWindow) {
  start_game();
  for (auto* form : platform::app().forms())
    for (const auto& control : form->controls()) {
      const platform::Bounds& b = control->bounds();
      EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.left + b.width <= form->width() && b.top + b.height <= form->height())
          << form->name() << "." << control->name() << " at " << b.left << "," << b.top << " size " << b.width << "x"
          << b.height << " in " << form->width() << "x" << form->height();
    }
}

TEST_F(StartupTest, ControlNamesAreUniqueInEachWindow) {
  start_game();
  for (auto* form : platform::app().forms()) {
    std::set<std::string> seen;
    for (const auto& control : form->controls())
      EXPECT_TRUE(seen.insert(control->name()).second) << form->name() << "." << control->name();
  }
}

}  // namespace
