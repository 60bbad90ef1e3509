#include "screen/play.h"

#include "app/main.h"
#include "engine/class.h"
#include "platform/application.h"

Tmenu* menu = nullptr;

Tmenu::Tmenu() : ui::Window("menu", 756, 566) {
  top = add_title("Игра \"Тарвен 2\"");
  close = add_cross(ui::Cross::Cyrillic, back_to([] { return Form1; }));
  close->set_hint("Выход в главное меню");
  min = add<platform::Label>("min", platform::Bounds{close->left() - 14, 0, 10, 16}, "_");
  min->set_auto_size(false);
  min->set_bounds({close->left() - 14, 0, 10, 16});
  min->set_color(platform::clNavy);
  min->set_hint("Свернуть игру");
  min->on_click = [] {
    tarv->play_close();
    platform::app().minimize();
  };
}
