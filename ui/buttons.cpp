#include "ui/buttons.h"

#include "ui/theme.h"

namespace ui {

void ButtonSet::load(const Button& button, int state) {
  button.image->load(theme().buttons_dir + button.stem + "_" + std::to_string(state) + extension_);
}

void ButtonSet::reset() {
  for (const auto& b : buttons_) load(b, 1);
}

void ButtonSet::show(const Button& target, int state) {
  if (mode_ == Switching::WholeRow)
    for (const auto& b : buttons_)
      if (b.image != target.image) load(b, 1);
  load(target, state);
}

void ButtonSet::release(const Button& released) {
  if (mode_ == Switching::Single)
    load(released, 1);
  else
    reset();
}

void ButtonSet::add(platform::Image* image, std::string stem, std::vector<platform::Label*> captions,
                    std::function<void()> action) {
  buttons_.push_back({image, std::move(stem)});
  const size_t index = buttons_.size() - 1;
  auto move = [this, index](const platform::MouseEvent&) { show(buttons_[index], 2); };
  auto down = [this, index](const platform::MouseEvent&) { show(buttons_[index], 3); };
  auto up = [this, index](const platform::MouseEvent&) { release(buttons_[index]); };
  auto click = [action = std::move(action)] {
    if (theme().click_sound) theme().click_sound();
    if (action) action();
  };
  captions.push_back(nullptr);  // the image itself
  for (platform::Label* caption : captions) {
    platform::Control& c = caption ? static_cast<platform::Control&>(*caption) : *image;
    c.on_mouse_move = move;
    c.on_mouse_down = down;
    c.on_mouse_up = up;
    c.on_click = click;
  }
}

void ButtonSet::idle_on_move(platform::Control& control) {
  control.on_mouse_move = [this](const platform::MouseEvent&) { reset(); };
}

void ButtonSet::idle_on_move(platform::Form& form) {
  form.on_mouse_move = [this](const platform::MouseEvent&) { reset(); };
}

}  // namespace ui

namespace ui {

platform::Label* add_caption(platform::Form& form, const std::string& name, const platform::Image& button,
                             const std::string& text, platform::Color color) {
  platform::Font font = form.font();
  font.bold = true;
  font.color = color;
  const int line = font.height + 3;
  const platform::Bounds place{button.left(), button.top() + (button.height() - line) / 2, button.width(), line};
  auto* label = form.add<platform::Label>(name, place, text);
  // A caption longer than its plate gets a smaller letter rather than
  // running over the plate's rounded ends.
  constexpr int kMargin = 12;
  constexpr int kSmallestLetter = 10;
  label->set_font(font);  // the label measures its text while it sizes itself
  while (label->width() > button.width() - kMargin && font.height > kSmallestLetter) {
    --font.height;
    label->set_font(font);
  }
  label->set_auto_size(false);
  label->set_alignment(platform::Alignment::Center);
  return label;
}

void place_caption(platform::Label& caption, int left, int top) {
  caption.set_alignment(platform::Alignment::Left);
  caption.set_auto_size(true);
  caption.set_bounds({left, top, caption.width(), caption.height()});
}

platform::Label* add_caption_at(platform::Form& form, const std::string& name, int left, int top,
                                const std::string& text, platform::Color color) {
  platform::Font font = form.font();
  font.bold = true;
  font.color = color;
  auto* label = form.add<platform::Label>(name, platform::Bounds{left, top, 0, 0}, text);
  label->set_font(font);  // the label measures its text while it sizes itself
  place_caption(*label, left, top);
  return label;
}

void show_state(platform::Label& caption, const StateCaption& state) {
  caption.set_caption(state.text);
  caption.set_left(state.left);
}

}  // namespace ui

namespace ui {

void press_on_enter_or_space(platform::Form& form, std::function<void()> action) {
  form.on_key_down = [action = std::move(action)](const platform::KeyEvent& e) {
    if (e.key != platform::kKeyReturn && e.key != platform::kKeySpace) return;
    if (theme().click_sound) theme().click_sound();
    action();
  };
}

}  // namespace ui
