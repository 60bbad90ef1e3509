#pragma once

#include <cstddef>
#include <string>

#include "platform/controls.h"
#include "platform/timer.h"
#include "ui/buttons.h"
#include "ui/window.h"

// The instructions, typed out one character at a time before the game starts.
class Tinst : public ui::Window {
 public:
  Tinst();
  void FormCreate() override;

  platform::Label* top;
  platform::Memo* text;
  platform::Image* back;
  platform::Label* backl;
  platform::Image* next;
  platform::Label* nextl;
  platform::Timer writer{50};

 private:
  void start_typing();
  void writerTimer();
  void show_all_at_once();
  // The file into the memo; on an error, its box and an empty memo.
  bool load_text();
  // The whole text is there: the memo scrolls and the game may start.
  void text_done();
  void nextClick();
  void backClick();
  void show_start_button(bool on);

  // The whole text and how much of it is on screen, in bytes of whole characters.
  std::string full_text_;
  size_t typed_bytes_ = 0;
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tinst* inst;
