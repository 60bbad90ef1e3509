#include "screen/instr.h"

#include <exception>

#include "app/main.h"
#include "engine/class.h"
#include "platform/application.h"
#include "platform/text.h"
#include "screen/play.h"
#include "screen/player.h"

Tinst* inst = nullptr;

namespace {

// The game's text is ten kilobytes. The memo lays out a long line in a time
// that grows faster than its length (a second or two at this size), so a
// larger file is refused unread, as an unreadable one is.
constexpr int64_t kMaxTextBytes = int64_t{256} << 10;

}  // namespace

Tinst::Tinst() : ui::Window("inst", 949, 643) {
  top = add_title("Инструктаж к игре \"Тарвен 2\"");
  text = add<platform::Memo>("text", platform::Bounds{8, 24, 933, 562});
  text->set_color(platform::clNavy);
  text->set_read_only(true);
  text->set_vertical_scroll_bar(true);
  back = add<platform::Image>("back", platform::Bounds{320, 600, 120, 30});
  next = add<platform::Image>("next", platform::Bounds{509, 600, 120, 30});
  backl = ui::add_caption(*this, "backl", *back, "Назад");
  nextl = ui::add_caption(*this, "nextl", *next, "Начать игру");
  buttons_.add(back, "case", {backl}, [this] { backClick(); });
  buttons_.add(next, "case", {nextl}, [this] { nextClick(); });
  buttons_.idle_on_move(*this);
  buttons_.idle_on_move(*top);
  show_start_button(false);

  writer.on_timer = [this] { writerTimer(); };
  on_show = [this] { start_typing(); };
  on_hide = [this] {
    writer.set_enabled(false);
    show_start_button(false);
  };
  on_key_down = [this](const platform::KeyEvent& e) {
    if (e.key == platform::kKeyReturn && e.alt) show_all_at_once();
  };
}

void Tinst::FormCreate() {
  set_double_buffered(true);
  text->set_color(platform::clBlack);
  text->set_enabled(false);  // it only displays
  buttons_.reset();
}

void Tinst::show_start_button(bool on) {
  next->set_visible(on);
  nextl->set_visible(on);
}

bool Tinst::load_text() {
  try {
    text->load_from_file(tarv->program_dir + "instruct.pf", kMaxTextBytes);
    return true;
  } catch (const std::exception& e) {
    // The player hears of it and still goes on to the game, with nothing to read.
    text->clear();
    platform::app().show_error(e.what());
    return false;
  }
}

void Tinst::start_typing() {
  full_text_.clear();
  typed_bytes_ = 0;
  text->set_enabled(false);
  if (!load_text()) {
    text_done();
    return;
  }
  full_text_ = text->text();
  text->clear();
  writer.set_enabled(true);
}

void Tinst::text_done() {
  writer.set_enabled(false);
  // The text is longer than the view: it scrolls now, and stays read-only.
  text->set_enabled(true);
  show_start_button(true);
}

void Tinst::writerTimer() {
  if (typed_bytes_ >= full_text_.size()) {
    text_done();
    return;
  }
  const size_t length = platform::utf8_char_length(full_text_[typed_bytes_]);
  text->append(full_text_.substr(typed_bytes_, length));
  typed_bytes_ += length;
}

void Tinst::show_all_at_once() {
  writer.set_enabled(false);
  load_text();
  text_done();
}

void Tinst::backClick() {
  hide();
  init->show();
}

void Tinst::nextClick() {
  tarv->player_name = init->name->text();
  tarv->player_nick = init->nick->text();
  tarv->player_surname = init->sname->text();
  menu->show();
  hide();
  Form1->set_game_caption(TForm1::kContinueGame);
  tarv->write_log("Фамилия игрока: " + tarv->player_surname);
  tarv->write_log("Имя игрока: " + tarv->player_name);
  tarv->write_log("Ник-нейм игрока: " + tarv->player_nick);
  tarv->write_log(kLogRule);
}
