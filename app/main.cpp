/*
 * Builds the main menu window: a title, a cross, a draggable logo and six image buttons stacked in
 * rows, each with a bold black caption label, all registered in one button set that runs the menu
 * actions. The game button's action depends on its caption: the new-game caption opens the
 * new-game window, the continue caption opens the game menu. FormCreate sets the new-game caption,
 * and set_game_caption can change it. Each time the window shows, the button set resets and the
 * save button and its label are enabled only while a game is on.
 */
#include "app/main.h"

#include "engine/class.h"
#include "platform/application.h"
#include "platform/files.h"
#include "screen/inf.h"
#include "screen/play.h"
#include "screen/player.h"

TForm1* Form1 = nullptr;

namespace {
constexpr int kButtonLeft = 16;
constexpr int kFirstButtonTop = 150;
constexpr int kButtonStep = 42;
}  // namespace

TForm1::TForm1() : ui::Window("Form1", 253, 411) {
  top = add_title("Главное меню");
  exit = add_cross(
      ui::Cross::Cyrillic, [] { tarv->ask_exit(); }, "exit");
  logo = add<platform::Image>("logo", platform::Bounds{10, 22, 233, 120});
  ui::make_drag_handle(*logo);
  // The logo belongs to the window itself: the game state does not exist yet.
  platform::guarded([this] { logo->load(platform::program_folder() + "data/images/logo.jpg"); });

  game = add_button("game", 0, kNewGame.text, kNewGame.left, gamel);
  load = add_button("load", 1, "Загрузить игру", 65, loadl);
  save = add_button("save", 2, "Сохранить игру", 65, savel);
  help = add_button("help", 3, "Информация", 82, helpl);
  set = add_button("set", 4, "Настройки", 88, setl);
  close = add_button("close", 5, "Выйти из игры", 70, closel);

  buttons_.add(game, "menu", {gamel}, [this] {
    // Any caption other than these two makes a click on the game button do nothing.
    if (gamel->caption() == kNewGame.text) {
      init->show();
      hide();
    } else if (gamel->caption() == kContinueGame.text) {
      menu->show();
      hide();
    }
  });
  buttons_.add(load, "menu", {loadl}, nullptr);
  buttons_.add(save, "menu", {savel}, nullptr);
  buttons_.add(help, "menu", {helpl}, [this] {
    hide();
    infor->show();
  });
  buttons_.add(set, "menu", {setl}, nullptr);
  buttons_.add(close, "menu", {closel}, [] { tarv->ask_exit(); });
  buttons_.idle_on_move(*this);
  buttons_.idle_on_move(*top);
  ui::make_drag_handle(*this);
  on_show = [this] { FormShow(); };
  // The window manager's close skips the question the cross asks: closing
  // the main window ends the game at once.
  on_close_request = nullptr;
}

platform::Image* TForm1::add_button(const std::string& name, int row, const std::string& caption, int caption_left,
                                    platform::Label*& label) {
  // Rows stand 42 pixels apart from 150, so row 5 (close) has its image at 150 + 5 * 42 = 360 and
  // its caption 10 lower, at 370.
  const int top_edge = kFirstButtonTop + row * kButtonStep;
  auto* image = add<platform::Image>(name, platform::Bounds{kButtonLeft, top_edge, 220, 37});
  // The label's name is the image's name plus "l", matching fields such as gamel, and the label
  // reaches the caller through the reference.
  label = add<platform::Label>(name + "l", platform::Bounds{caption_left, top_edge + 10, 0, 0}, caption);
  platform::Font font = label->font();
  font.bold = true;
  font.color = platform::clBlack;
  label->set_font(font);
  return image;
}

void TForm1::FormCreate() {
  set_double_buffered(true);
  set_game_caption(kNewGame);
}

void TForm1::FormShow() {
  buttons_.reset();
  save->set_enabled(tarv->OnGame);
  savel->set_enabled(tarv->OnGame);
}
