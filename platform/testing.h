#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"

namespace platform {
class Gauge;
class ListBox;
class PageControl;
class ProgressBar;
}  // namespace platform

// Drives controls the way a player does, through the toolkit's own events.
namespace platform::testing {

void mouse_move(Control& control, int x = 1, int y = 1);
void mouse_down(Control& control, MouseButton button = MouseButton::Left, int x = 1, int y = 1);
void mouse_up(Control& control, MouseButton button = MouseButton::Left, int x = 1, int y = 1);
// Press and release inside the control: mouse-down, click, mouse-up.
void click(Control& control);
// Two quick left clicks, as the toolkit reports them: press, release, double-click, release.
void double_click(Control& control);
// A click, or two quick ones, on one line of a list.
void click_line(ListBox& list, int index);
void double_click_line(ListBox& list, int index);
// A click on one tab of a page control.
void click_tab(PageControl& pages, int index);
void mouse_move(Form& form, int x = 1, int y = 1);
void mouse_down(Form& form, MouseButton button = MouseButton::Left, int x = 1, int y = 1);
// Press a button at (1, 1), move the pointer by (dx, dy) with the button
// held, release there.
void drag(Control& control, int dx, int dy, MouseButton button = MouseButton::Left);
void drag(Form& form, int dx, int dy, MouseButton button = MouseButton::Left);
void key_down(Form& form, uint16_t key, bool alt = false, bool ctrl = false, bool shift = false);
// A key as a Russian keyboard layout reports it: the Cyrillic letter on that key.
void key_down_cyrillic(Form& form, char16_t letter, bool alt = false);
// Queues the call as an event: it runs at the next processing of events, by
// the main loop, a modal loop or process_messages.
void post_to_loop(std::function<void()> call);
// A key pressed and released in the control as the toolkit delivers it, with the
// text it types: the control's own key handling runs, then its window's.
void press_key(Control& control, uint16_t key, bool ctrl = false);
// Each character pressed as a key that types it.
void type_text(Control& control, const std::string& text);
// Select all and Backspace, then type: a field holding exactly the text.
void retype(Control& edit, const std::string& text);
// Puts text on the clipboard and presses Ctrl+V in the edit.
void paste(Control& edit, const std::string& text);
// A left click as the desktop delivers it: to the widget under the pointer,
// at the middle of the control or at a point of the window, as the toolkit's
// own input, so that it moves the keyboard focus as a real click does.
void player_click(Control& control);
void player_click(Form& form, int x, int y);
// Keys as the desktop delivers them: to the widget that holds the keyboard
// focus, or to the active window when none does; nowhere without either.
void press_key_at_focus(uint16_t key);
void type_at_focus(const std::string& text);
// The close request a window manager sends.
void request_close(Form& form);
// True when the widget is on screen (not just flagged visible by the game).
bool shown_on_screen(const Form& form);
// True when the toolkit has the window minimised (or would map it so).
bool minimized(const Form& form);
// The button texts of the yes/no question box as the toolkit would show them.
std::vector<std::string> question_box_buttons();
// Closes whatever box of the toolkit's own is open; true when one was.
bool close_toolkit_boxes();
// What a caption's widget shows, after the toolkit's reading of markup; what
// a memo's widget holds.
std::string shown_text(const Control& control);
// The mouse wheel turned over a scrolling control by whole notches: positive
// away from the player (towards the top), negative towards him.
void turn_wheel(Control& control, int notches);
// A click on the arrow at one end of a scrolling control's vertical bar.
void click_scroll_arrow(Control& control, bool down);
// How far down a scrolling control's view is, in its bar's steps.
int scroll_position(const Control& control);
// The width in pixels of the text a caption's widget shows, in its own font.
int shown_text_width(const Control& control);
// The position the bar's widget draws.
int shown_position(const ProgressBar& bar);
// The focus arriving in the control as its window comes back to the front.
void focus_in(Control& control);
// The lines the list's widget shows selected, in order.
std::vector<int> shown_selection(const ListBox& list);
// The colour the control's widget draws at a point of it, painted afresh.
Color shown_color(const Control& control, int x, int y);
// What the control's widget paints, painted afresh over a clear ground with
// its background left out: each pixel's colour and how much of it is covered,
// from 0 (nothing painted) to 255, row by row.
struct Ink {
  int width = 0, height = 0;
  std::vector<Color> color;
  std::vector<int> cover;
};
Ink shown_ink(const Control& control);
bool frameless(const Form& form);
// The width of the application's icon as the toolkit holds it; 0 for none.
int app_icon_width();
// True when the point of the window is part of its shape (every point of an unshaped window).
bool shape_covers(const Form& form, int x, int y);

}  // namespace platform::testing
