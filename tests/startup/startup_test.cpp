#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/main.h"
#include "app/windows.h"
#include "engine/class.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "tests/support/game_fixture.h"
#include "tests/support/planted_pipe.h"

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

// The icon is read as every picture is. Whatever stands at its name, the game
// starts without an icon, after one error box naming the file: the main
// screen's, which shows the same picture. The pipe has a writer, so that a
// reader let through gets a few bytes, never a wait.
TEST_F(StartupTest, AnIconThatCannotBeReadIsOneErrorBoxAndTheGameStartsWithoutIt) {
  namespace fs = std::filesystem;
  struct Row {
    const char* name;
    std::function<void(const std::string& path)> plant;
    const char* why;  // the end of the error; none for the game's own icon
    int icon_width;
  };
  std::optional<fixture::PlantedPipe> pipe;
  const std::string icon = program_path("data/images/ico.bmp");
  for (const Row& row : {
           Row{"the game's own", nullptr, nullptr, 32},
           Row{"pipe", [&](const std::string& path) { pipe.emplace(path); }, "Это не обычный файл", 0},
           Row{"link to a device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
               "Это не обычный файл", 0},
           Row{"over its cap", [](const std::string& path) { fixture::sparse_file(path, (int64_t{64} << 20) + 1); },
               "Файл больше 64 МБ", 0},
       }) {
    SCOPED_TRACE(row.name);
    fs::remove(icon);
    write_program_folder();
    if (row.plant) {
      fs::remove(icon);
      row.plant(icon);
    }
    errors.clear();
    create_game_windows();
    EXPECT_EQ(form_names(), kCreationOrder);
    EXPECT_EQ(platform::app().main_form(), Form1);
    if (row.why) {
      EXPECT_EQ(errors, std::vector<std::string>{"Не удается открыть файл \"" + icon + "\". " + row.why + "."});
    } else {
      EXPECT_TRUE(errors.empty()) << errors.front();
    }
    EXPECT_EQ(platform::testing::app_icon_width(), row.icon_width);
    platform::app().destroy_forms();  // built without start_game, so the fixture would not
    if (pipe) {
      EXPECT_TRUE(pipe->untouched()) << "the pipe was opened";
      pipe.reset();
    }
  }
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
