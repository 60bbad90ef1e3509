// The city map: each door by fare and by car, the fare's money rule, the
// clock on the map, and the way back from the shop choosers.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "city/credit.h"
#include "city/san.h"
#include "city/trav.h"
#include "hardware/dsel.h"
#include "platform/application.h"
#include "software/ssel.h"
#include "tests/shell/shell_fixture.h"

namespace city {
namespace {

using namespace platform::testing;
using shell::Texts;

constexpr const char* kNoFare = "У Вас недостаточно денег на поездку!";

class MapTest : public shell::ShellTest {
 protected:
  // From the main screen onto the map with this much money and experience.
  void open_map(const std::string& money, const std::string& xp = "10") {
    script_roll(0);  // a car owner's daily roll stays harmless
    enter_main_screen();
    menu->money->set_caption(money);
    menu->xp->set_caption(xp);
    click(*menu->trav);
    ASSERT_TRUE(travel->visible());
  }
  static bool image_is(const platform::Image& image, const std::string& file) {
    return image.file().size() >= file.size() &&
           image.file().compare(image.file().size() - file.size(), file.size(), file) == 0;
  }
};

// Each door, top to bottom: its picture, its caption, where it leads and
// what the trip writes to the log.
struct DoorCase {
  const char* name;
  size_t door;
  const char* image;
  const char* label;
  const char* caption;
  const char* place;
  const char* log_line;
  bool paid;
};
void PrintTo(const DoorCase& row, std::ostream* os) { *os << row.name; }

const DoorCase kDoorCases[] = {
    {"ComputerShop", 0, "comp", "compl", "Поехать в компьютерный магазин", "devsel",
     "Поездка в компьютерный магазин...", true},
    {"SoftwareShop", 1, "soft", "softl", "Поехать в софтверный магазин", "softsel", "Поездка в софтверный магазин...",
     true},
    {"Pharmacy", 2, "hosp", "hospl", "Поехать в городскую аптеку", "apteka", "Поездка в аптеку...", true},
    {"CarMarket", 3, "avto", "avtol", "Поехать на авто рынок", "avpath", "Поездка на авто рынок...", true},
    {"Bank", 4, "bnk", "bnkl", "Поехать в банк", "bank", "Поездка в банк...", true},
    {"ComputerClub", 5, "salon", "salonl", "Поехать в компьютерный клуб", "ksalon", "Поездка в компьютерный салон...",
     true},
    {"NightClub", 6, "club", "clubl", "Поехать в ночной клуб", "setka", "Поездка в ночной клуб...", true},
    {"Sanatorium", 7, "san", "sanl", "Поехать в санаторий", "sanatory", "Поездка в санаторий...", false},
    {"EstateAgency", 8, "house", "housel", "Поехать в агенство недвижимости", "home",
     "Поездка в агенство недвижимости...", true},
};

class MapDoorTest : public MapTest, public ::testing::WithParamInterface<DoorCase> {
 protected:
  // The window the door's row names, found among all windows of the game.
  static platform::Form& place() {
    for (platform::Form* form : platform::app().forms())
      if (form->name() == GetParam().place) return *form;
    ADD_FAILURE() << "no window " << GetParam().place;
    return *travel;
  }
};

// Sixteen roubles are refused (the last rouble is never spent), seventeen
// pay the fare and leave one. The sanatorium's trip is free either way.
TEST_P(MapDoorTest, ByFareSixteenRoublesStayOnTheMapSeventeenGo) {
  const DoorCase& c = GetParam();
  open_map("16");
  ASSERT_FALSE(place().visible());
  if (c.paid) {
    expect_info(kNoFare);
    click(*travel->images[c.door]);
    EXPECT_TRUE(travel->visible());
    EXPECT_FALSE(place().visible());
    EXPECT_EQ(menu->money->caption(), "16");
    EXPECT_EQ(menu->xp->caption(), "10");
    EXPECT_EQ(last_events(1), Texts{c.log_line});
    menu->money->set_caption("17");
  }
  click(*travel->images[c.door]);
  EXPECT_TRUE(place().visible());
  EXPECT_FALSE(travel->visible());
  EXPECT_EQ(menu->money->caption(), c.paid ? "1" : "16");
  EXPECT_EQ(tarv->Money, c.paid ? 1u : 16u);
  EXPECT_EQ(menu->xp->caption(), c.paid ? "12" : "10");
  EXPECT_EQ(logged(c.log_line), c.paid ? 2 : 1);
  EXPECT_TRUE(running_timers().empty());
}

// A car makes every paid door free, for one point of experience; the
// caption is clicked this time, which is the same as the picture.
TEST_P(MapDoorTest, ByCarNoMoneyIsNeeded) {
  const DoorCase& c = GetParam();
  config.set("Car", "1");
  open_map("0");
  click(*travel->labels[c.door]);
  EXPECT_TRUE(place().visible());
  EXPECT_FALSE(travel->visible());
  EXPECT_EQ(menu->money->caption(), "0");
  EXPECT_EQ(menu->xp->caption(), c.paid ? "11" : "10");
  EXPECT_EQ(logged(c.log_line), 1);
  EXPECT_EQ(sound.played.back(), "click.wav");
}

INSTANTIATE_TEST_SUITE_P(Travel, MapDoorTest, ::testing::ValuesIn(kDoorCases), shell::row_name<DoorCase>);

// The doors stand top to bottom in the order of the rows, each picture with
// its bold black caption over it, 48 pixels apart from the top at 40.
TEST_F(MapTest, DoorsStandTopToBottomWithBoldBlackCaptions) {
  open_map("100");
  for (const DoorCase& c : kDoorCases) {
    SCOPED_TRACE(c.name);
    platform::Image& image = *travel->images[c.door];
    platform::Label& label = *travel->labels[c.door];
    EXPECT_EQ(image.name(), c.image);
    EXPECT_EQ(label.name(), c.label);
    EXPECT_EQ(travel->find(c.image), &image);
    EXPECT_EQ(travel->find(c.label), &label);
    EXPECT_EQ(shown_text(label), c.caption);
    EXPECT_EQ(label.font().color, platform::clBlack);
    EXPECT_TRUE(label.font().bold);
    EXPECT_EQ(image.left(), 16);
    EXPECT_EQ(image.top(), 40 + 48 * static_cast<int>(c.door));
    EXPECT_EQ(image.width(), 300);
    EXPECT_EQ(image.height(), 35);
  }
}

// The fare label names what a paid trip takes: sixteen roubles.
TEST_F(MapTest, TheFareLabelNamesTheFareATripTakes) {
  open_map("100");
  const std::string shown = shown_text(*travel->change);
  EXPECT_EQ(shown, "*** проезд 16 руб.");
  const std::string prefix = "*** проезд ";
  ASSERT_EQ(shown.rfind(prefix, 0), 0u) << shown;
  const int fare = std::stoi(shown.substr(prefix.size()));
  click(*travel->bnk);
  ASSERT_TRUE(bank->visible());
  EXPECT_EQ(tarv->Money, 100u - fare);
  EXPECT_EQ(menu->money->caption(), std::to_string(100 - fare));
}

// After a sanatorium stay the clock runs in the city: the free trip leaves it
// running, a paid trip stops it before the fare is tested.
TEST_F(MapTest, PaidTripStopsAClockThatAStayLeftRunning) {
  open_map("16");
  tarv->resume_game();
  ASSERT_FALSE(running_timers().empty());
  click(*travel->san);
  EXPECT_FALSE(running_timers().empty());
  click(*sanatory->close);  // back on the map, the clock still running
  ASSERT_TRUE(travel->visible());
  expect_info(kNoFare, [] { EXPECT_TRUE(running_timers().empty()); });
  click(*travel->bnk);
  EXPECT_TRUE(running_timers().empty());
}

// The cross leads home, where the clock starts again.
TEST_F(MapTest, ClosingCrossReturnsToTheRunningClock) {
  open_map("100");
  EXPECT_TRUE(running_timers().empty());
  click(*travel->close);
  EXPECT_FALSE(travel->visible());
  EXPECT_TRUE(menu->visible());
  EXPECT_EQ(running_timers(), shell::kAlwaysRunning);
  EXPECT_EQ(sound.played.back(), "close.wav");
}

// A shop's chooser returns to the map for nothing, all its doors idle again.
TEST_F(MapTest, ShopChoosersReturnToTheMapWithIdleButtons) {
  open_map("100");
  const std::vector<std::pair<platform::Image*, ui::Chooser*>> shops = {{travel->comp, devsel},
                                                                        {travel->soft, softsel}};
  for (const auto& [door, chooser] : shops) {
    mouse_move(*travel->house);
    click(*door);
    ASSERT_TRUE(chooser->visible()) << chooser->name();
    const std::string money = menu->money->caption();
    click(*chooser->close);
    EXPECT_TRUE(travel->visible());
    EXPECT_EQ(menu->money->caption(), money);
    for (platform::Image* image : travel->images) EXPECT_TRUE(image_is(*image, "bnk_1.jpg")) << image->name();
  }
}

// Whole-row switching: straight from one door onto the next leaves only the
// new one lit.
TEST_F(MapTest, OnlyTheDoorUnderThePointerIsLit) {
  open_map("100");
  mouse_move(*travel->comp);
  mouse_move(*travel->softl);
  for (size_t i = 0; i < travel->images.size(); ++i)
    EXPECT_TRUE(image_is(*travel->images[i], i == 1 ? "bnk_2.jpg" : "bnk_1.jpg")) << i;
  mouse_down(*travel->hosp);
  EXPECT_TRUE(image_is(*travel->soft, "bnk_1.jpg"));
  EXPECT_TRUE(image_is(*travel->hosp, "bnk_3.jpg"));
  mouse_move(*travel->top);
  for (platform::Image* image : travel->images) EXPECT_TRUE(image_is(*image, "bnk_1.jpg")) << image->name();
}

}  // namespace
}  // namespace city
