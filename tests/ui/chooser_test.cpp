/*
 * Tests the two shop choosers. Each door's picture and caption opens its department window, which
 * closes back to the chooser. Only the door under the pointer lights up, the captions are drawn
 * black, and the cross returns to the city map. Helpers read the application's forms and labels to
 * list the visible windows, find one by name, and count chooser pictures by file ending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/trav.h"
#include "hardware/dsel.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "software/ssel.h"
#include "tests/support/game_fixture.h"

namespace {

using namespace platform::testing;
using Names = std::vector<std::string>;

class ChooserTest : public fixture::GameTest {
 protected:
  ChooserTest() { start_game(); }

  static Names visible_windows() {
    Names names;
    // Names come in the application's form order; the tests compare whole lists, so they expect
    // exactly one visible window.
    for (const platform::Form* form : platform::app().forms())
      if (form->visible()) names.push_back(form->name());
    return names;
  }

  static platform::Form* find_window(const std::string& name) {
    for (platform::Form* form : platform::app().forms())
      if (form->name() == name) return form;
    // Null when no form has that name; the caller asserts before using it.
    return nullptr;
  }

  static bool shows_caption(const platform::Form& form, const std::string& caption) {
    // Only visible labels count, so a hidden label with the right text does not match.
    for (const auto& control : form.controls()) {
      const auto* label = dynamic_cast<const platform::Label*>(control.get());
      if (label && label->visible() && label->caption() == caption) return true;
    }
    return false;
  }

  static int count_showing(const ui::Chooser& chooser, const std::string& picture) {
    int n = 0;
    for (const platform::Image* image : chooser.images)
      if (image->file().ends_with(picture)) ++n;
    return n;
  }
};

// Every door of both shops, by what the player reads: the caption on the door,
// then the window it opens and that window's title.
TEST_F(ChooserTest, EachDoorLeadsToItsDepartmentAndItsDepartmentBack) {
  struct Door {
    const char* caption;
    const char* department;
    const char* title;
  };
  struct Shop {
    ui::Chooser* chooser;
    std::vector<Door> doors;
  };
  const Shop shops[] = {
      {devsel,
       {
           {"Материнские платы Intel", "mbshop", "Отдел материнских плат Intel"},
           {"Материнские платы AMD", "mbshop2", "Отдел материнских плат AMD"},
           {"Процессоры Intel", "prshop2", "Отдел процессоров Intel"},
           {"Процессоры AMD", "prshop", "Отдел процессоров AMD"},
           {"Оперативная память DDR II", "rshop", "Отдел оперативной памяти"},
           {"Видео карты NVidia (PCI-E)", "vshop", "Отдел видео карт NVidia"},
           {"Видео карты ATI (PCI-E)", "vshop2", "Отдел видео карт ATI"},
           {"Жесткие диски", "hshop", "Отдел винчестеров SATA-II"},
           {"Модемы", "mdshop", "Отдел модемов"},
           {"Мониторы LCD", "mnshop", "Отдел мониторов LCD"},
       }},
      {softsel,
       {
           {"Операционные системы", "osshop", "Отдел ОС"},
           {"Офисные пакеты", "textshop", "Отдел офисных пакетов"},
           {"Компиляторы", "kshop", "Отдел компиляторов"},
           {"Игры", "gameshop", "Отдел игр"},
       }},
  };
  for (const Shop& shop : shops) {
    ui::Chooser& chooser = *shop.chooser;
    // The door table must match the chooser's image count, or indexing images and labels by door
    // would run out of range.
    ASSERT_EQ(chooser.images.size(), shop.doors.size()) << chooser.name();
    for (size_t i = 0; i < shop.doors.size(); ++i) {
      const Door& door = shop.doors[i];
      SCOPED_TRACE(door.caption);
      EXPECT_EQ(chooser.labels[i]->caption(), door.caption);
      chooser.show();
      // Cleared after showing, so the check below sees only the click's sound.
      sound.played.clear();
      // Both the picture and its caption open the door.
      platform::Control* const picture_or_caption[] = {chooser.images[i], chooser.labels[i]};
      // Even doors are opened by their picture and odd ones by their caption, so both paths are
      // covered in each shop.
      click(*picture_or_caption[i % 2]);
      // Opening a department must hide the chooser, leaving the department as the only visible
      // window.
      EXPECT_EQ(visible_windows(), Names{door.department});
      EXPECT_EQ(sound.played, Names{"click.wav"});
      platform::Form* department = find_window(door.department);
      ASSERT_NE(department, nullptr);
      EXPECT_TRUE(shows_caption(*department, door.title));
      click(*department->find("close"));
      EXPECT_EQ(visible_windows(), Names{chooser.name()}) << "a department returns to its chooser";
      // Hides every form, so the next door starts with just its chooser shown.
      for (platform::Form* form : platform::app().forms()) form->hide();
    }
  }
}

TEST_F(ChooserTest, OnlyTheButtonUnderThePointerLightsUp) {
  devsel->show();
  // Lights picture 0, then moves over caption 1, which must light picture 1 and idle picture 0.
  mouse_move(*devsel->images[0]);
  mouse_move(*devsel->labels[1]);
  EXPECT_EQ(count_showing(*devsel, "menu_2.jpg"), 1);
  EXPECT_TRUE(devsel->images[1]->file().ends_with("menu_2.jpg"));
  mouse_move(*devsel);
  // 10 is the computer shop's door count, so every picture is back to idle.
  EXPECT_EQ(count_showing(*devsel, "menu_1.jpg"), 10);
}

// The doors' captions are drawn in black, to read on their light plates.
TEST_F(ChooserTest, TheDoorsCaptionsAreDrawnBlack) {
  for (ui::Chooser* chooser : std::initializer_list<ui::Chooser*>{devsel, softsel}) {
    chooser->show();
    for (const platform::Label* label : chooser->labels) {
      const Ink ink = shown_ink(*label);
      int inked = 0, other = 0;
      // Pixels with coverage below 128 are skipped. Every well-covered pixel must be black, and at
      // least one must exist, so an empty label fails.
      for (size_t i = 0; i < ink.cover.size(); ++i) {
        if (ink.cover[i] < 128) continue;
        ++inked;
        if (ink.color[i] != platform::clBlack) ++other;
      }
      EXPECT_GT(inked, 0) << label->caption();
      EXPECT_EQ(other, 0) << label->caption();
    }
    chooser->hide();
  }
}

TEST_F(ChooserTest, TheCrossGoesBackToTheCityMap) {
  softsel->show();
  click(*softsel->close);
  EXPECT_FALSE(softsel->visible());
  EXPECT_TRUE(travel->visible());
}

}  // namespace
