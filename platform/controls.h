#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/strings.h"

namespace platform {

// A list of text lines with one selected line (-1 for none). Removing the
// selected line leaves none selected; the other lines keep their selection.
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

// A typed key as the edit sees it: a character (13 Enter, 8 Backspace).
// A handler that sets reject keeps the character out of the text.
struct KeyPress {
  char32_t ch = 0;
  bool reject = false;
};

// A one-line text field.
class Edit : public Control {
 public:
  Edit(Form& owner, std::string name, Bounds bounds);

  const std::string& text() const { return text_; }
  void set_text(const std::string& text);
  void set_color(Color color);
  void set_font(const Font& font);
  void set_focus();

  std::function<void(KeyPress&)> on_key_press;
  std::function<void()> on_change;

  // From the toolkit: a typed character; returns false when it was rejected.
  bool dispatch_key_press(char32_t ch);
  void text_changed(const std::string& text);

 private:
  void refresh();
  std::string text_;
  Color color_ = clWhite;
  Font font_;
};

// Several lines of text. Line breaks inside text() are CR LF, as the files
// have them; a line break shows as one.
class Memo : public Control {
 public:
  Memo(Form& owner, std::string name, Bounds bounds);

  const std::string& text() const { return text_; }
  void set_text(const std::string& text);
  void append(const std::string& more);
  void clear() { set_text(""); }
  // The lines of a Windows-1251 file, joined by CR LF; raises Error when the
  // file cannot be read or has more than max_bytes.
  void load_from_file(const std::string& path, int64_t max_bytes = kAnySize);
  void set_color(Color color);
  void set_font(const Font& font);
  void set_read_only(bool on);
  void set_vertical_scroll_bar(bool on);

 private:
  void refresh_style();
  std::string text_;
  Color color_ = clBlack;
  Font font_;
  bool read_only_ = false;
  bool scroll_bar_ = false;
};

// A bar from min to max; the position stays within them.
class ProgressBar : public Control {
 public:
  ProgressBar(Form& owner, std::string name, Bounds bounds, int min = 0, int max = 100);

  int position() const { return position_; }
  void set_position(int position);
  int min() const { return min_; }
  int max() const { return max_; }
  void set_bar_color(Color color);
  Color bar_color() const { return bar_color_; }

 private:
  void refresh();
  int min_;
  int max_;
  int position_;
  Color bar_color_ = clNavy;
};

// A gauge of the pie kind: a disc whose slice from twelve o'clock grows
// clockwise with the progress, from min (empty) to max (full).
class Gauge : public Control {
 public:
  Gauge(Form& owner, std::string name, Bounds bounds, int min = 0, int max = 100);

  int progress() const { return progress_; }
  void set_progress(int progress);
  int min() const { return min_; }
  int max() const { return max_; }
  // The share done, 0 to 100, as the gauge shows it.
  int percent() const;
  void set_back_color(Color color);
  void set_fore_color(Color color);
  Color back_color() const { return back_color_; }
  Color fore_color() const { return fore_color_; }

 private:
  void refresh();
  int min_;
  int max_;
  int progress_;
  Color back_color_ = clNavy;
  Color fore_color_ = clLime;
};

enum class Bevel { Raised, Sunken };

// A raised plate with a centred caption; sunken, it frames a static heading.
class Panel : public Control {
 public:
  Panel(Form& owner, std::string name, Bounds bounds, std::string caption);

  const std::string& caption() const { return caption_; }
  void set_caption(const std::string& caption);
  void set_color(Color color);
  void set_font(const Font& font);
  Bevel bevel() const { return bevel_; }
  void set_bevel(Bevel bevel);

 private:
  void refresh();
  std::string caption_;
  Color color_ = clNavy;
  Font font_;
  Bevel bevel_ = Bevel::Raised;
};

// An ordinary push button of the desktop's own look: a click (or Space while
// it has the focus) runs on_click. Buttons take the focus in creation order.
class Button : public Control {
 public:
  Button(Form& owner, std::string name, Bounds bounds, std::string caption);

  const std::string& caption() const { return caption_; }
  void set_caption(const std::string& caption);
  void set_font(const Font& font);

 private:
  void refresh();
  std::string caption_;
  Font font_;
};

// Tabs over pages: a row of tab buttons along the top and the sheet below
// them. The controls of a page are the window's own, put on the page; only
// the active page's controls are visible.
class PageControl : public Control {
 public:
  static constexpr int kTabHeight = 24;

  PageControl(Form& owner, std::string name, Bounds bounds);

  int add_page(const std::string& caption);
  void put_on_page(int page, Control& control);
  int page_count() const { return static_cast<int>(pages_.size()); }
  const std::string& page_caption(int page) const { return pages_.at(page).caption; }
  int active_page() const { return active_; }
  void set_active_page(int page);
  // The sheet's area in the window's coordinates.
  Bounds sheet() const;
  void set_font(const Font& font);

  std::function<void()> on_change;

  // From the toolkit: the player chose a tab.
  void dispatch_change(int page);

 private:
  struct Page {
    std::string caption;
    std::vector<Control*> controls;
  };
  void show_active();
  void refresh();
  std::vector<Page> pages_;
  int active_ = -1;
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
