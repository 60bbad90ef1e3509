// The computer shop: the chooser's doors, each department's slots read from
// the catalogue, the slots that come later, and a purchase with and without
// the money.
#include "hardware/shop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "city/trav.h"
#include "hardware/department.h"
#include "hardware/device.h"
#include "hardware/dsel.h"
#include "platform/text.h"
#include "tests/shell/shell_fixture.h"

namespace hardware {
namespace {

using namespace platform::testing;
using shell::Texts;

struct Shelf {
  const char* name;
  Department** department;
  const char* door;                  // the chooser's caption that leads here
  std::vector<const char*> entries;  // the state's catalogue fields, slot 1 first
  std::vector<bool> shown;           // at start
  platform::ListBox* Tdevset::*inventory;
  const char* bought;  // the information box's text before the name
};
void PrintTo(const Shelf& row, std::ostream* os) { *os << row.name; }

template <class Window>
Department** as_department(Window** window) {
  static_assert(std::is_base_of_v<Department, Window>);
  return reinterpret_cast<Department**>(window);
}

const Shelf kShelves[] = {
    {"IntelBoards",
     as_department(&mbshop),
     "Материнские платы Intel",
     {"Mb1i", "Mb2i", "Mb3i"},
     {true, true, false},
     &Tdevset::mblist,
     "Вы купили материнскую плату - "},
    {"AmdBoards",
     as_department(&mbshop2),
     "Материнские платы AMD",
     {"Mb1a", "Mb2a", "Mb3a"},
     {true, false, false},
     &Tdevset::mblist,
     "Вы купили материнскую плату - "},
    {"IntelProcessors",
     as_department(&prshop2),
     "Процессоры Intel",
     {"Pr1i", "Pr2i", "Pr3i", "Pr4i"},
     {true, true, false, false},
     &Tdevset::plist,
     "Вы купили процессор - "},
    {"AmdProcessors",
     as_department(&prshop),
     "Процессоры AMD",
     {"Pr1a", "Pr2a", "Pr3a", "Pr4a"},
     {true, true, false, false},
     &Tdevset::plist,
     "Вы купили процессор - "},
    {"Memory",
     as_department(&rshop),
     "Оперативная память DDR II",
     {"Ram1", "Ram2", "Ram3", "Ram4"},
     {true, true, true, false},
     &Tdevset::rlist,
     "Вы купили ОЗУ - "},
    {"NvidiaCards",
     as_department(&vshop),
     "Видео карты NVidia (PCI-E)",
     {"Vid1g", "Vid2g", "Vid3g", "Vid4g"},
     {true, true, false, false},
     &Tdevset::vlist,
     "Вы купили видео карту - "},
    {"AtiCards",
     as_department(&vshop2),
     "Видео карты ATI (PCI-E)",
     {"Vid1a", "Vid2a", "Vid3a", "Vid4a"},
     {true, true, false, false},
     &Tdevset::vlist,
     "Вы купили видео карту - "},
    {"Disks",
     as_department(&hshop),
     "Жесткие диски",
     {"Hdd1", "Hdd2", "Hdd3", "Hdd4"},
     {true, true, true, false},
     &Tdevset::hlist,
     "Вы купили жесткий диск - "},
    {"Modems",
     as_department(&mdshop),
     "Модемы",
     {"Mod1", "Mod2"},
     {true, false},
     &Tdevset::mdlist,
     "Вы купили модем - "},
    {"Monitors",
     as_department(&mnshop),
     "Мониторы LCD",
     {"Mon1", "Mon2", "Mon3"},
     {true, false, false},
     &Tdevset::mnlist,
     "Вы купили монитор - "},
};

class ShopTest : public shell::ShellTest {
 protected:
  // As the city map leaves the player at the chooser: the main screen hidden.
  void enter_shop() {
    enter_main_screen();
    menu->hide();
    devsel->show();
  }
  static platform::Label* door(const std::string& caption) {
    for (platform::Label* label : devsel->labels)
      if (label->caption() == caption) return label;
    ADD_FAILURE() << "no door " << caption;
    return devsel->labels[0];
  }
};

class ShopDepartmentTest : public ShopTest, public ::testing::WithParamInterface<Shelf> {
 protected:
  // Every entry of the shelf gets a name and a price of its own, so a slot
  // bound to the wrong field shows it.
  void stock_the_shelf() {
    const Shelf& shelf = GetParam();
    for (size_t i = 0; i < shelf.entries.size(); ++i) {
      config.set(shelf.entries[i], name_of(i));
      config.set(std::string(shelf.entries[i]) + "c", std::to_string(price_of(i)));
    }
  }
  static std::string name_of(size_t slot) { return "Деталь №" + std::to_string(slot + 1); }
  static uint32_t price_of(size_t slot) { return 1000 + 111 * static_cast<uint32_t>(slot); }
};

// Each door opens the department whose slots read that shelf's entries; the
// slots the calendar brings later are hidden, and the cross leads back.
TEST_P(ShopDepartmentTest, TheDoorOpensTheShelfOfItsCatalogue) {
  const Shelf& shelf = GetParam();
  stock_the_shelf();
  enter_shop();
  click(*door(shelf.door));
  Department& department = **shelf.department;
  ASSERT_TRUE(department.visible());
  EXPECT_FALSE(devsel->visible());
  ASSERT_EQ(department.rows.size(), shelf.entries.size());
  for (size_t i = 0; i < shelf.entries.size(); ++i) {
    SCOPED_TRACE(shelf.entries[i]);
    const Department::Row& row = department.rows[i];
    EXPECT_EQ(row.label->caption(), name_of(i) + " - " + std::to_string(price_of(i)) + "p.");
    EXPECT_EQ(row.image->visible(), shelf.shown[i]);
    EXPECT_EQ(row.label->visible(), shelf.shown[i]);
  }
  // The pointer over a slot lights it; over the title every slot is idle again.
  mouse_move(*department.rows[0].label);
  EXPECT_TRUE(department.rows[0].image->file().ends_with("farm_2.jpg"));
  mouse_move(*department.top);
  for (const Department::Row& row : department.rows) EXPECT_TRUE(row.image->file().ends_with("farm_1.jpg"));
  click(*department.close);
  EXPECT_FALSE(department.visible());
  EXPECT_TRUE(devsel->visible());
}

// Every slot, the late ones once revealed, sells its own entry for the price
// it shows into the inventory of its kind; money equal to the price is refused.
TEST_P(ShopDepartmentTest, EachSlotSellsForThePriceItShows) {
  const Shelf& shelf = GetParam();
  stock_the_shelf();
  enter_shop();
  click(*door(shelf.door));
  Department& department = **shelf.department;
  platform::ListBox& inventory = *(devset->*shelf.inventory);
  Texts filed;
  for (size_t i = 0; i < department.rows.size(); ++i) {
    SCOPED_TRACE(shelf.entries[i]);
    department.reveal(i + 1);
    const Department::Row& row = department.rows[i];
    ASSERT_TRUE(row.image->visible());
    ASSERT_TRUE(row.label->visible());
    // The picture and its caption both buy.
    platform::Control& slot = i % 2 ? static_cast<platform::Control&>(*row.label) : *row.image;

    menu->money->set_caption(std::to_string(price_of(i)));
    expect_info("Ваших денег недостаточно!");
    click(slot);
    EXPECT_EQ(menu->money->caption(), std::to_string(price_of(i)));
    EXPECT_EQ(inventory.items(), filed);

    menu->money->set_caption(std::to_string(price_of(i) + 1));
    expect_info(shelf.bought + name_of(i));
    click(slot);
    EXPECT_EQ(menu->money->caption(), "1");
    filed.push_back(name_of(i));
    EXPECT_EQ(inventory.items(), filed);
  }
}

INSTANTIATE_TEST_SUITE_P(Departments, ShopDepartmentTest, ::testing::ValuesIn(kShelves), shell::row_name<Shelf>);

// A price past the signed range shows as the signed number it is read as, and
// is charged as the unsigned one: no player has that much.
TEST_F(ShopTest, APriceReadAsNegativeShowsSignedAndCannotBeAfforded) {
  config.set("Ram1", "Диковина");
  config.set("Ram1c", "-100");
  enter_shop();
  menu->money->set_caption("100000");
  click(*door("Оперативная память DDR II"));
  EXPECT_EQ(rshop->rows[0].label->caption(), "Диковина - -100p.");
  expect_info("Ваших денег недостаточно!");
  click(*rshop->rows[0].image);
  EXPECT_EQ(menu->money->caption(), "100000");
  EXPECT_TRUE(devset->rlist->items().empty());
}

// The chooser's cross goes back to the city map and charges nothing.
TEST_F(ShopTest, TheChoosersCrossGoesBackToTheMapForFree) {
  enter_shop();
  menu->money->set_caption("5000");
  click(*devsel->close);
  EXPECT_FALSE(devsel->visible());
  EXPECT_TRUE(travel->visible());
  EXPECT_EQ(menu->money->caption(), "5000");
}

}  // namespace
}  // namespace hardware
