#pragma once

// What the tests of the computer shop and the software shop share: the way in
// through a shop's chooser, a department found by its window's name, the
// shelf as the player sees it, and the walk over a department's slots.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "hardware/department.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "screen/play.h"
#include "tests/shell/shell_fixture.h"
#include "ui/chooser.h"

namespace shop {

using shell::Texts;

// The game's window of this name, as the class the test reads it as.
template <class Window>
Window& window_named(const std::string& name) {
  for (platform::Form* form : platform::app().forms()) {
    if (form->name() != name) continue;
    if (auto* window = dynamic_cast<Window*>(form)) return *window;
  }
  throw std::logic_error("no window " + name + " of that class");
}

// A shop behind the chooser of this name. A shelf's slots are rows with the
// state's catalogue field `entry` and whether the slot is `shown` at start.
class ShopFixture : public shell::ShellTest {
 protected:
  explicit ShopFixture(std::string chooser) : chooser_(std::move(chooser)) {}

  ui::Chooser& chooser() const { return window_named<ui::Chooser>(chooser_); }
  // As the city map leaves the player at the chooser: the main screen hidden.
  void enter_shop() {
    enter_main_screen();
    menu->hide();
    chooser().show();
  }
  platform::Label* door(const std::string& caption) const {
    for (platform::Label* label : chooser().labels)
      if (label->caption() == caption) return label;
    ADD_FAILURE() << "no door " << caption;
    return chooser().labels[0];
  }
  // Through the door to the department of this name, shown in the chooser's place.
  Department& open(const std::string& door_caption, const std::string& window) {
    platform::testing::click(*door(door_caption));
    Department& department = window_named<Department>(window);
    EXPECT_TRUE(department.visible()) << window;
    EXPECT_FALSE(chooser().visible());
    return department;
  }

  static void set_money(uint32_t money) { menu->money->set_caption(std::to_string(money)); }
  static std::string money() { return menu->money->caption(); }

  // Every entry gets a name and, where the caption carries one, a price of
  // its own, so a slot bound to the wrong field shows it.
  template <class Slot>
  void stock(const std::vector<Slot>& slots, bool priced) {
    for (size_t i = 0; i < slots.size(); ++i) {
      config.set(slots[i].entry, name_of(i));
      if (priced) config.set(std::string(slots[i].entry) + "c", std::to_string(price_of(i)));
    }
  }
  static std::string name_of(size_t slot) { return "Товар №" + std::to_string(slot + 1); }
  static uint32_t price_of(size_t slot) { return 1000 + 111 * static_cast<uint32_t>(slot); }

  // The stocked slots read their entries, those that come later hidden; the
  // pointer over a slot lights its picture of the `stem` family, over the
  // title every slot is idle again; the cross leads back to the chooser.
  template <class Slot>
  void expect_shelf(Department& department, const std::vector<Slot>& slots, bool priced, const std::string& stem) {
    ASSERT_EQ(department.rows.size(), slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
      SCOPED_TRACE(slots[i].entry);
      const Department::Row& row = department.rows[i];
      EXPECT_EQ(row.label->caption(), priced ? name_of(i) + " - " + std::to_string(price_of(i)) + "p." : name_of(i));
      EXPECT_EQ(row.image->visible(), slots[i].shown);
      EXPECT_EQ(row.label->visible(), slots[i].shown);
    }
    platform::testing::mouse_move(*department.rows[0].label);
    EXPECT_TRUE(department.rows[0].image->file().ends_with(stem + "_2.jpg"));
    platform::testing::mouse_move(*department.top);
    for (const Department::Row& row : department.rows) EXPECT_TRUE(row.image->file().ends_with(stem + "_1.jpg"));
    platform::testing::click(*department.close);
    EXPECT_FALSE(department.visible());
    EXPECT_TRUE(chooser().visible());
  }

  // Each of the department's `count` slots in turn, the late ones revealed as
  // the calendar does, handed to `visit` with the control to click: the
  // picture or the caption by turns, as both buy.
  static void walk_slots(Department& department, size_t count,
                         const std::function<void(size_t slot, platform::Control& control)>& visit) {
    ASSERT_EQ(department.rows.size(), count);
    for (size_t i = 0; i < count; ++i) {
      department.reveal(i + 1);
      const Department::Row& row = department.rows[i];
      ASSERT_TRUE(row.image->visible());
      ASSERT_TRUE(row.label->visible());
      visit(i, i % 2 ? static_cast<platform::Control&>(*row.label) : *row.image);
    }
  }

  // Money equal to the price is refused: nothing is paid or filed.
  void expect_refused(platform::Control& slot, uint32_t price, const platform::ListBox& list, const Texts& filed) {
    set_money(price);
    expect_info("Ваших денег недостаточно!");
    platform::testing::click(slot);
    EXPECT_EQ(money(), std::to_string(price));
    EXPECT_EQ(list.items(), filed);
  }
  // A coin more buys: the box says `said`, one coin is left and `name` is filed.
  void expect_sold(platform::Control& slot, uint32_t price, const std::string& said, const platform::ListBox& list,
                   Texts& filed, const std::string& name) {
    set_money(price + 1);
    expect_info(said);
    platform::testing::click(slot);
    EXPECT_EQ(money(), "1");
    filed.push_back(name);
    EXPECT_EQ(list.items(), filed);
  }

 private:
  std::string chooser_;
};

}  // namespace shop
