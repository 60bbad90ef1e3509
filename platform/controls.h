#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/strings.h"

namespace platform {

// A list of text lines with one selected line (-1 for none).
class ListBox : public Control {
 public:
  ListBox(Form& owner, std::string name, Bounds bounds);

  const std::vector<std::string>& items() const { return items_.lines; }
  void add(const std::string& line);
  void remove(int index);
  void clear();
  int count() const { return static_cast<int>(items_.count()); }
  int item_index() const { return item_index_; }
  void set_item_index(int index);
  int index_of(const std::string& line) const { return items_.index_of(line); }
  void set_color(Color color);
  void set_font(const Font& font);

 private:
  void refresh();
  StringList items_;
  int item_index_ = -1;
  Color color_ = clBlack;
  Font font_;
};

// A menu that pops up at a screen point; its items run their handlers when chosen.
class PopupMenu {
 public:
  struct Item {
    std::string name;
    std::string caption;
    std::function<void()> on_click;
  };
  explicit PopupMenu(Form& owner) : owner_(owner) {}
  Item& add(std::string name, std::string caption, std::function<void()> on_click);
  const std::vector<Item>& items() const { return items_; }
  // Shows the menu at a screen point; a chosen item runs inside the guard.
  void popup(int screen_x, int screen_y);
  bool popped_up() const { return popped_up_; }
  // Chooses an item as the player would, while the menu is up.
  void choose(const std::string& item_name);

 private:
  Form& owner_;
  std::vector<Item> items_;
  bool popped_up_ = false;
};

// The framework's own yes/no question box, with a question icon.
bool ask_yes_no(const std::string& caption, const std::string& text);

}  // namespace platform
