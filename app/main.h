#pragma once

#include "platform/timer.h"
#include "ui/buttons.h"
#include "ui/window.h"

// The main menu: the application's main window.
class TForm1 : public ui::Window {
 public:
  TForm1();
  void FormCreate() override;

  // The game button's caption says whether a game is on; each has its own place.
  static constexpr ui::StateCaption kNewGame{"Начать новую игру", 50};
  static constexpr ui::StateCaption kContinueGame{"Продолжить игру", 58};
  void set_game_caption(const ui::StateCaption& caption) { ui::show_state(*gamel, caption); }

  platform::Label* top;
  platform::Label* exit;
  platform::Image* logo;
  platform::Image* game;
  platform::Label* gamel;
  platform::Image* load;
  platform::Label* loadl;
  platform::Image* save;
  platform::Label* savel;
  platform::Image* help;
  platform::Label* helpl;
  platform::Image* set;
  platform::Label* setl;
  platform::Image* close;
  platform::Label* closel;

 private:
  void FormShow();
  platform::Image* add_button(const std::string& name, int row, const std::string& caption, int caption_left,
                              platform::Label*& label);
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern TForm1* Form1;
