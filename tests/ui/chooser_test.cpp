#include <gtest/gtest.h>

#include <string>

#include "city/trav.h"
#include "hardware/dsel.h"
#include "hardware/prs.h"
#include "hardware/prs2.h"
#include "platform/testing.h"
#include "software/osh.h"
#include "software/ssel.h"
#include "tests/support/game_fixture.h"

namespace {

using namespace platform::testing;

class ChooserTest : public fixture::GameTest {
 protected:
  ChooserTest() { start_game(); }

  static int count_showing(const ui::Chooser& chooser, const std::string& picture) {
    int n = 0;
    for (const platform::Image* image : chooser.images)
      if (image->file().ends_with(picture)) ++n;
    return n;
  }
};

TEST_F(ChooserTest, EachDoorLeadsToItsDepartmentAndItsDepartmentBack) {
  struct Case {
    ui::Chooser* chooser;
    size_t door;
    bool by_caption;
    platform::Form* department;
    std::string title;
  };
  const Case cases[] = {
      {devsel, 2, false, prshop2, "Отдел процессоров Intel"},
      {devsel, 3, true, prshop, "Отдел процессоров AMD"},
      {softsel, 0, true, osshop, "Отдел ОС"},
  };
  for (const Case& c : cases) {
    c.chooser->show();
    sound.played.clear();
    if (c.by_caption)
      click(*c.chooser->labels[c.door]);
    else
      click(*c.chooser->images[c.door]);
    EXPECT_FALSE(c.chooser->visible());
    ASSERT_TRUE(c.department->visible()) << c.title;
    auto* title = static_cast<platform::Label*>(c.department->find("top"));
    EXPECT_EQ(title->caption(), c.title);
    EXPECT_EQ(sound.played, std::vector<std::string>{"click.wav"});
    click(*c.department->find("close"));
    EXPECT_TRUE(c.chooser->visible()) << "a department returns to its chooser";
    c.chooser->hide();
  }
}

TEST_F(ChooserTest, OnlyTheButtonUnderThePointerLightsUp) {
  devsel->show();
  mouse_move(*devsel->images[0]);
  mouse_move(*devsel->labels[1]);
  EXPECT_EQ(count_showing(*devsel, "menu_2.jpg"), 1);
  EXPECT_TRUE(devsel->images[1]->file().ends_with("menu_2.jpg"));
  mouse_move(*devsel);
  EXPECT_EQ(count_showing(*devsel, "menu_1.jpg"), 10);
}

TEST_F(ChooserTest, TheCrossGoesBackToTheCityMap) {
  softsel->show();
  click(*softsel->close);
  EXPECT_FALSE(softsel->visible());
  EXPECT_TRUE(travel->visible());
}

}  // namespace
