// The computer shop: the chooser's doors, each department's slots read from
// the catalogue, the slots that come later, and a purchase with and without
// the money.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "city/trav.h"
#include "hardware/department.h"
#include "hardware/device.h"
#include "hardware/dsel.h"
#include "tests/support/shop_fixture.h"

namespace hardware {
namespace {

using namespace platform::testing;
using shell::Texts;

struct Slot {
  const char* entry;  // the state's catalogue field
  bool shown;         // at start
};

struct Shelf {
  const char* name;
  const char* window;
  const char* door;         // the chooser's caption that leads here
  std::vector<Slot> slots;  // slot 1 first
  platform::ListBox* Tdevset::*inventory;
  const char* bought;  // the information box's text before the name
};
void PrintTo(const Shelf& row, std::ostream* os) { *os << row.name; }

const Shelf kShelves[] = {
    {"IntelBoards",
     "mbshop",
     "Материнские платы Intel",
     {{"Mb1i", true}, {"Mb2i", true}, {"Mb3i", false}},
     &Tdevset::mblist,
     "Вы купили материнскую плату - "},
    {"AmdBoards",
     "mbshop2",
     "Материнские платы AMD",
     {{"Mb1a", true}, {"Mb2a", false}, {"Mb3a", false}},
     &Tdevset::mblist,
     "Вы купили материнскую плату - "},
    {"IntelProcessors",
     "prshop2",
     "Процессоры Intel",
     {{"Pr1i", true}, {"Pr2i", true}, {"Pr3i", false}, {"Pr4i", false}},
     &Tdevset::plist,
     "Вы купили процессор - "},
    {"AmdProcessors",
     "prshop",
     "Процессоры AMD",
     {{"Pr1a", true}, {"Pr2a", true}, {"Pr3a", false}, {"Pr4a", false}},
     &Tdevset::plist,
     "Вы купили процессор - "},
    {"Memory",
     "rshop",
     "Оперативная память DDR II",
     {{"Ram1", true}, {"Ram2", true}, {"Ram3", true}, {"Ram4", false}},
     &Tdevset::rlist,
     "Вы купили ОЗУ - "},
    {"NvidiaCards",
     "vshop",
     "Видео карты NVidia (PCI-E)",
     {{"Vid1g", true}, {"Vid2g", true}, {"Vid3g", false}, {"Vid4g", false}},
     &Tdevset::vlist,
     "Вы купили видео карту - "},
    {"AtiCards",
     "vshop2",
     "Видео карты ATI (PCI-E)",
     {{"Vid1a", true}, {"Vid2a", true}, {"Vid3a", false}, {"Vid4a", false}},
     &Tdevset::vlist,
     "Вы купили видео карту - "},
    {"Disks",
     "hshop",
     "Жесткие диски",
     {{"Hdd1", true}, {"Hdd2", true}, {"Hdd3", true}, {"Hdd4", false}},
     &Tdevset::hlist,
     "Вы купили жесткий диск - "},
    {"Modems", "mdshop", "Модемы", {{"Mod1", true}, {"Mod2", false}}, &Tdevset::mdlist, "Вы купили модем - "},
    {"Monitors",
     "mnshop",
     "Мониторы LCD",
     {{"Mon1", true}, {"Mon2", false}, {"Mon3", false}},
     &Tdevset::mnlist,
     "Вы купили монитор - "},
};

class ShopTest : public shop::ShopFixture {
 protected:
  ShopTest() : ShopFixture("devsel") {}
};

class ShopDepartmentTest : public ShopTest, public ::testing::WithParamInterface<Shelf> {};

// Each door opens the department whose slots read that shelf's entries with
// their prices; the slots the calendar brings later are hidden, and the cross
// leads back.
TEST_P(ShopDepartmentTest, TheDoorOpensTheShelfOfItsCatalogue) {
  const Shelf& shelf = GetParam();
  stock(shelf.slots, true);
  enter_shop();
  expect_shelf(open(shelf.door, shelf.window), shelf.slots, true, "farm");
}

// Every slot, the late ones once revealed, sells its own entry for the price
// it shows into the inventory of its kind; money equal to the price is refused.
TEST_P(ShopDepartmentTest, EachSlotSellsForThePriceItShows) {
  const Shelf& shelf = GetParam();
  stock(shelf.slots, true);
  enter_shop();
  const platform::ListBox& inventory = *(devset->*shelf.inventory);
  Texts filed;
  walk_slots(open(shelf.door, shelf.window), shelf.slots.size(), [&](size_t i, platform::Control& slot) {
    SCOPED_TRACE(shelf.slots[i].entry);
    expect_refused(slot, price_of(i), inventory, filed);
    expect_sold(slot, price_of(i), shelf.bought + name_of(i), inventory, filed, name_of(i));
  });
}

INSTANTIATE_TEST_SUITE_P(Departments, ShopDepartmentTest, ::testing::ValuesIn(kShelves), shell::row_name<Shelf>);

// A price past the signed range shows as the signed number it is read as, and
// is charged as the unsigned one: no player has that much.
TEST_F(ShopTest, APriceReadAsNegativeShowsSignedAndCannotBeAfforded) {
  config.set("Ram1", "Диковина");
  config.set("Ram1c", "-100");
  enter_shop();
  set_money(100000);
  Department& memory = open("Оперативная память DDR II", "rshop");
  EXPECT_EQ(memory.rows[0].label->caption(), "Диковина - -100p.");
  expect_info("Ваших денег недостаточно!");
  click(*memory.rows[0].image);
  EXPECT_EQ(money(), "100000");
  EXPECT_TRUE(devset->rlist->items().empty());
}

// The chooser's cross goes back to the city map and charges nothing.
TEST_F(ShopTest, TheChoosersCrossGoesBackToTheMapForFree) {
  enter_shop();
  set_money(5000);
  click(*devsel->close);
  EXPECT_FALSE(devsel->visible());
  EXPECT_TRUE(travel->visible());
  EXPECT_EQ(money(), "5000");
}

}  // namespace
}  // namespace hardware
