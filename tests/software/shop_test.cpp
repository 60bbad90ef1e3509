// The software shop: the chooser's doors, each department's slots read from
// the catalogue, the slots that come later, first and repeat purchases with
// and without the money, and the game that Alt+T brings out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "city/trav.h"
#include "hardware/department.h"
#include "platform/testing.h"
#include "screen/play.h"
#include "software/gs.h"
#include "software/soft.h"
#include "software/ssel.h"
#include "tests/support/shop_fixture.h"

namespace software {
namespace {

using namespace platform::testing;
using shell::Texts;
using shop::window_named;

struct Ware {
  const char* entry;    // the state's catalogue field of the caption
  const char* program;  // the name it is filed under
  uint32_t charge;
  bool shown;         // at start
  const char* again;  // said on a repeat purchase; none where it buys anew
};

struct Shelf {
  const char* name;
  const char* window;
  const char* door;
  bool priced;  // the caption carries the entry's price
  std::vector<Ware> wares;
  const char* bought;
  uint32_t first_xp;
  uint32_t again_xp;
};
void PrintTo(const Shelf& row, std::ostream* os) { *os << row.name; }

const Shelf kShelves[] = {
    {"Systems",
     "osshop",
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
     "textshop",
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
     "kshop",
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
     "gameshop",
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

class SoftwareShopTest : public shop::ShopFixture {
 protected:
  SoftwareShopTest() : ShopFixture("softsel") {}
  static uint32_t xp() { return std::stoul(menu->xp->caption()); }
};

class SoftwareShopDepartmentTest : public SoftwareShopTest, public ::testing::WithParamInterface<Shelf> {};

// Each door opens the department whose slots read that shelf's entries, the
// caption's price unlike what the click charges; the slots that come later
// are hidden, and the cross leads back to the chooser.
TEST_P(SoftwareShopDepartmentTest, TheDoorOpensTheShelfOfItsCatalogue) {
  const Shelf& shelf = GetParam();
  stock(shelf.wares, shelf.priced);
  enter_shop();
  expect_shelf(open(shelf.door, shelf.window), shelf.wares, shelf.priced, "menu");
}

// Every slot, the late ones once revealed, charges its own price and files
// its own name whatever the caption says; money equal to the price is
// refused; a second copy costs the price again and files nothing.
TEST_P(SoftwareShopDepartmentTest, EachSlotSellsItsProgramOnceAndAgainForItsOwnPrice) {
  const Shelf& shelf = GetParam();
  stock(shelf.wares, shelf.priced);
  enter_shop();
  Texts owned;
  walk_slots(open(shelf.door, shelf.window), shelf.wares.size(), [&](size_t i, platform::Control& slot) {
    const Ware& ware = shelf.wares[i];
    SCOPED_TRACE(ware.program);
    const uint32_t xp_before = xp();
    expect_refused(slot, ware.charge, *softset->nseted, owned);
    EXPECT_EQ(xp(), xp_before);
    expect_sold(slot, ware.charge, shelf.bought + std::string(ware.program), *softset->nseted, owned, ware.program);
    EXPECT_EQ(xp(), xp_before + shelf.first_xp);

    // Not enough for a second copy: nothing said but the refusal.
    expect_refused(slot, 1, *softset->nseted, owned);

    set_money(ware.charge + 1);
    expect_info(ware.again ? std::string(ware.again) : shelf.bought + std::string(ware.program));
    click(slot);
    EXPECT_EQ(money(), "1");
    EXPECT_EQ(softset->nseted->items(), owned);
    EXPECT_EQ(xp(), xp_before + shelf.first_xp + shelf.again_xp);
  });
}

INSTANTIATE_TEST_SUITE_P(Departments, SoftwareShopDepartmentTest, ::testing::ValuesIn(kShelves),
                         shell::row_name<Shelf>);

// An installed program is owned too: buying it again is a repeat purchase.
TEST_F(SoftwareShopTest, AnInstalledProgramIsBoughtAgainAsOwned) {
  enter_shop();
  softset->seted->add("Turbo Pascal");
  Department& compilers = open("Компиляторы", "kshop");
  set_money(1000);
  const uint32_t xp_before = xp();
  sound.played.clear();
  // One click, one sound, by the time the box opens.
  expect_info("Вы купили компилятор Turbo Pascal.",
              [this] { EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), "click.wav"), 1); });
  click(*compilers.rows[1].image);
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
      Department& department = window_named<Department>(shelf.window);
      EXPECT_TRUE(department.visible());
      click(*department.close);
      EXPECT_FALSE(department.visible());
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
