/*
 * Builds the parts that every message box shares from a Layout: a full-size background, an icon, a
 * heading, a word-wrapped centred message and an OK plate whose caption the layout positions. OK,
 * Enter and Space all reach the subclass's okClick. FormCreate loads the layout's background and
 * cuts the window to its shape, with red as the colour removed.
 */
#include "screen/message_box.h"

#include "engine/class.h"

MessageBox::MessageBox(const Layout& layout) : ui::Window(layout.name, layout.width, layout.height), layout_(layout) {
  Image1 = add<platform::Image>("Image1", platform::Bounds{0, 0, layout.width, layout.height});
  Image2 = add<platform::Image>("Image2", platform::Bounds{8, 48, 32, 32});
  Label1 = add<platform::Label>("Label1", platform::Bounds{112, 8, 0, 0}, "Тарвен 2 - сообщение");
  ok = add<platform::Image>("ok", platform::Bounds{layout.ok_left, layout.ok_top, 70, 30});
  okl = ui::add_caption(*this, "okl", *ok, "OK", layout.ok_caption_color);
  ui::place_caption(*okl, layout.okl_left, layout.okl_top);
  text = add<platform::Label>("text", layout.text);
  text->set_auto_size(false);
  text->set_word_wrap(true);
  text->set_alignment(platform::Alignment::Center);

  buttons_.add(ok, "mes", {okl}, [this] { okClick(); });
  buttons_.idle_on_move(*Image1);
  buttons_.idle_on_move(*text);
  // The icon and heading are registered for idling only when the layout asks for it.
  if (layout.heading_idles_button) {
    buttons_.idle_on_move(*Image2);
    buttons_.idle_on_move(*Label1);
  }
  for (platform::Control* c : std::initializer_list<platform::Control*>{Image1, Image2, Label1, text})
    ui::make_drag_handle(*c);
  ui::press_on_enter_or_space(*this, [this] { okClick(); });
}

void MessageBox::FormCreate() {
  set_double_buffered(true);
  Image1->load(tarv->images_dir + layout_.background);
  Image2->load(tarv->images_dir + "mes_icon.bmp");
  set_shape(*Image1, platform::clRed);
  buttons_.reset();
}
