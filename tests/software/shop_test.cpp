// The software shop: the chooser's doors, each department's slots read from
// the catalogue, the slots that come later, first and repeat purchases with
// and without the money, and the game that Alt+T brings out.
#include "software/shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "city/trav.h"
#include "hardware/department.h"
#include "platform/testing.h"
#include "screen/play.h"
#include "software/gs.h"
#include "software/soft.h"
#include "software/ssel.h"
#include "tests/shell/shell_fixture.h"

namespace software {
namespace {

using namespace platform::testing;
using shell::Texts;

struct Ware {
  const char* entry;    // the state's catalogue field of the caption
  const char* program;  // the name it is filed under
  uint32_t charge;
  bool shown;         // at start
  const char* again;  // said on a repeat purchase; none where it buys anew
};

struct Shelf {
  const char* name;
  Department** department;
  const char* door;
  bool priced;  // the caption carries the entry's price
  std::vector<Ware> wares;
  const char* bought;
  uint32_t first_xp;
  uint32_t again_xp;
};
void PrintTo(const Shelf& row, std::ostream* os) { *os << row.name; }

template <class Window>
Department** as_department(Window** window) {
  static_assert(std::is_base_of_v<Department, Window>);
  return reinterpret_cast<Department**>(window);
}

const Shelf kShelves[] = {
    {"Systems",
     as_department(&osshop),
     "Операционные системы",
     true,
     {
         {"Os1", "Linux Mandrake", 300, true, "Вы купили ОС Linux Mandrake."},
         {"Os2", "Windows XP Pro", 500, true, "Вы купили ОС Windows XP Professional."},
         {"Os3", "Windows Vista Basic", 1000, false, "Вы купили ОС Windows Vista Basic."},
         {"Os4", "Windows Vista Ult.", 2000, false, "Вы купили ОС Windows Vista Ultimate."},
     },
     "Вы купили операционную систему - ",
     5,
     0},
    {"Offices",
     as_department(&textshop),
     "Офисные пакеты",
     true,
     {
         {"Of1", "Plumwise", 500, true, "Вы купили офисный пакет Тулмарева Ивлара -  Plumwise."},
         {"Of2", "Open Office", 1000, false, "Вы купили офисный пакет Open Office."},
         {"Of3", "MS Office", 2000, false, "Вы купили офисный пакет MS Office."},
     },
     "Вы купили офисный пакет - ",
     7,
     0},
    {"Compilers",
     as_department(&kshop),
     "Компиляторы",
     true,
     {
         {"Kcpp1", "GNU C++", 700, true, "Вы купили компилятор GNU C++."},
         {"Kpas1", "Turbo Pascal", 300, true, "Вы купили компилятор Turbo Pascal."},
         {"Kphp1", "PHP Maker", 200, true, "Вы купили компилятор PHP Maker."},
         {"Kcpp2", "MS Visual C++", 1000, false, "Вы купили компилятор MS Visual C++."},
         {"Kpas2", "Borland Delphi", 700, false, "Вы купили компилятор Borland Delphi."},
         {"Kphp2", "PHP 5", 500, false, "Вы купили компилятор PHP 5."},
     },
     "Вы купили компилятор - ",
     5,
     0},
    {"Games",
     as_department(&gameshop),
     "Игры",
     false,
     {
         {"G1", "Тарвен 1.3", 200, true, nullptr},
         {"G2", "Тарвен 2.0", 200, true, nullptr},
         {"G3", "GTA: SA", 200, false, nullptr},
         {"G4", "Dark Messiah", 200, false, nullptr},
         {"G5", "AgeOfEmpires", 200, false, nullptr},
         {"G6", "F.E.A.R.", 200, false, nullptr},
         {"G7", "FIFA Football", 200, false, nullptr},
         {"G8", "NeedForSpeed", 200, false, nullptr},
         {"G9", "Test Drive", 200, false, nullptr},
     },
     "Вы купили игру - ",
     7,
     5},
};

class SoftwareShopTest : public shell::ShellTest {
 protected:
  // As the city map leaves the player at the chooser: the main screen hidden.
  void enter_shop() {
    enter_main_screen();
    menu->hide();
    softsel->show();
  }
  static platform::Label* door(const std::string& caption) {
    for (platform::Label* label : softsel->labels)
      if (label->caption() == caption) return label;
    ADD_FAILURE() << "no door " << caption;
    return softsel->labels[0];
  }
  static uint32_t xp() { return std::stoul(menu->xp->caption()); }
  static void set_money(uint32_t money) { menu->money->set_caption(std::to_string(money)); }
  static std::string money() { return menu->money->caption(); }
};

class SoftwareShopDepartmentTest : public SoftwareShopTest, public ::testing::WithParamInterface<Shelf> {
 protected:
  // Every entry gets a name and a caption price of its own, unlike what the
  // click charges and files, so a slot bound to the wrong field shows it.
  void stock_the_shelf() {
    const Shelf& shelf = GetParam();
    for (size_t i = 0; i < shelf.wares.size(); ++i) {
      config.set(shelf.wares[i].entry, name_of(i));
      if (shelf.priced) config.set(std::string(shelf.wares[i].entry) + "c", std::to_string(price_of(i)));
    }
  }
  static std::string name_of(size_t slot) { return "Программа №" + std::to_string(slot + 1); }
  static int price_of(size_t slot) { return 10 + 7 * static_cast<int>(slot); }
};

// Each door opens the department whose slots read that shelf's entries; the
// slots that come later are hidden, and the cross leads back to the chooser.
TEST_P(SoftwareShopDepartmentTest, TheDoorOpensTheShelfOfItsCatalogue) {
  const Shelf& shelf = GetParam();
  stock_the_shelf();
  enter_shop();
  click(*door(shelf.door));
  Department& department = **shelf.department;
  ASSERT_TRUE(department.visible());
  EXPECT_FALSE(softsel->visible());
  ASSERT_EQ(department.rows.size(), shelf.wares.size());
  for (size_t i = 0; i < shelf.wares.size(); ++i) {
    SCOPED_TRACE(shelf.wares[i].entry);
    const Department::Row& row = department.rows[i];
    EXPECT_EQ(row.label->caption(),
              shelf.priced ? name_of(i) + " - " + std::to_string(price_of(i)) + "p." : name_of(i));
    EXPECT_EQ(row.image->visible(), shelf.wares[i].shown);
    EXPECT_EQ(row.label->visible(), shelf.wares[i].shown);
  }
  mouse_move(*department.rows[0].label);
  EXPECT_TRUE(department.rows[0].image->file().ends_with("menu_2.jpg"));
  mouse_move(*department.top);
  for (const Department::Row& row : department.rows) EXPECT_TRUE(row.image->file().ends_with("menu_1.jpg"));
  click(*department.close);
  EXPECT_FALSE(department.visible());
  EXPECT_TRUE(softsel->visible());
}

// Every slot, the late ones once revealed, charges its own price and files
// its own name whatever the caption says; money equal to the price is
// refused; a second copy costs the price again and files nothing.
TEST_P(SoftwareShopDepartmentTest, EachSlotSellsItsProgramOnceAndAgainForItsOwnPrice) {
  const Shelf& shelf = GetParam();
  stock_the_shelf();
  enter_shop();
  click(*door(shelf.door));
  Department& department = **shelf.department;
  Texts owned;
  for (size_t i = 0; i < department.rows.size(); ++i) {
    const Ware& ware = shelf.wares[i];
    SCOPED_TRACE(ware.program);
    department.reveal(i + 1);
    const Department::Row& row = department.rows[i];
    ASSERT_TRUE(row.image->visible());
    ASSERT_TRUE(row.label->visible());
    // The picture and its caption both buy.
    platform::Control& slot = i % 2 ? static_cast<platform::Control&>(*row.label) : *row.image;

    set_money(ware.charge);
    const uint32_t xp_before = xp();
    expect_info("Ваших денег недостаточно!");
    click(slot);
    EXPECT_EQ(money(), std::to_string(ware.charge));
    EXPECT_EQ(softset->nseted->items(), owned);
    EXPECT_EQ(xp(), xp_before);

    set_money(ware.charge + 1);
    expect_info(shelf.bought + std::string(ware.program));
    click(slot);
    EXPECT_EQ(money(), "1");
    owned.push_back(ware.program);
    EXPECT_EQ(softset->nseted->items(), owned);
    EXPECT_EQ(xp(), xp_before + shelf.first_xp);

    // Not enough for a second copy: nothing said but the refusal.
    expect_info("Ваших денег недостаточно!");
    click(slot);
    EXPECT_EQ(money(), "1");

    set_money(ware.charge + 1);
    expect_info(ware.again ? std::string(ware.again) : shelf.bought + std::string(ware.program));
    click(slot);
    EXPECT_EQ(money(), "1");
    EXPECT_EQ(softset->nseted->items(), owned);
    EXPECT_EQ(xp(), xp_before + shelf.first_xp + shelf.again_xp);
  }
}

INSTANTIATE_TEST_SUITE_P(Departments, SoftwareShopDepartmentTest, ::testing::ValuesIn(kShelves),
                         shell::row_name<Shelf>);

// An installed program is owned too: buying it again is a repeat purchase.
TEST_F(SoftwareShopTest, AnInstalledProgramIsBoughtAgainAsOwned) {
  enter_shop();
  softset->seted->add("Turbo Pascal");
  click(*door("Компиляторы"));
  set_money(1000);
  const uint32_t xp_before = xp();
  sound.played.clear();
  // One click, one sound, by the time the box opens.
  expect_info("Вы купили компилятор Turbo Pascal.",
              [this] { EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), "click.wav"), 1); });
  click(*kshop->rows[1].image);
  EXPECT_EQ(money(), "700");
  EXPECT_TRUE(softset->nseted->items().empty());
  EXPECT_EQ(softset->seted->items(), Texts{"Turbo Pascal"});
  EXPECT_EQ(xp(), xp_before);
}

// Alt+T brings out the hidden game and says so every time; T alone or Alt
// with another letter does nothing (an unscripted box would fail the test).
TEST_F(SoftwareShopTest, AltTRevealsTheHiddenGameEveryTime) {
  enter_shop();
  click(*door("Игры"));
  const Department::Row& hidden = gameshop->rows.back();
  key_down(*gameshop, 'T');
  key_down(*gameshop, 'R', true);
  EXPECT_FALSE(hidden.image->visible());
  for (int i = 0; i < 3; ++i) {
    expect_info("Вы открыли скрытую игру Test Drive!");
    key_down(*gameshop, 'T', true);
    EXPECT_TRUE(hidden.image->visible());
    EXPECT_TRUE(hidden.label->visible());
  }
  // The calendar's games stay where they were.
  EXPECT_FALSE(gameshop->rows[2].image->visible());
}

// Every door of the chooser leads to its department and back; the chooser's
// cross goes back to the city map and charges nothing.
TEST_F(SoftwareShopTest, EveryDoorLeadsToItsDepartmentAndBack) {
  enter_shop();
  set_money(5000);
  for (const Shelf& shelf : kShelves) {
    SCOPED_TRACE(shelf.name);
    for (platform::Control* side : {static_cast<platform::Control*>(door(shelf.door)),
                                    static_cast<platform::Control*>(softsel->images[&shelf - kShelves])}) {
      click(*side);
      EXPECT_FALSE(softsel->visible());
      EXPECT_TRUE((*shelf.department)->visible());
      click(*(*shelf.department)->close);
      EXPECT_FALSE((*shelf.department)->visible());
      EXPECT_TRUE(softsel->visible());
    }
  }
  click(*softsel->close);
  EXPECT_FALSE(softsel->visible());
  EXPECT_TRUE(travel->visible());
  EXPECT_EQ(money(), "5000");
}

}  // namespace
}  // namespace software
