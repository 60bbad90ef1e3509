// How the game speaks to the player: two modal boxes and the exit question.
#include "engine/class.h"
#include "screen/imes.h"
#include "screen/message.h"
#include "screen/play.h"
#include "screen/qmes.h"

void Ttarv::show_message(const std::string& text) {
  menu->stop_timers();
  mes->text->set_caption(text);
  play_sound("mes.wav");
  mes->show_modal();
  after_message();
}

void Ttarv::after_message() {
  if (OnGame) {
    resume_game();
  } else {
    menu->stop_timers();
    pause_game();
  }
}

void Ttarv::show_info(const std::string& text) {
  play_sound("mes.wav");
  mess->text->set_caption(text);
  mess->show_modal();
}

void Ttarv::ask_exit() {
  if (OnPlay) pause_game();
  ques->show_modal();
  write_log("Подтверждение о выходе...");
}
