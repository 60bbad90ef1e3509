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

namespace {

// At a caption's rows a plate's flat face runs from x = 2 to width - 3 of its
// picture: the picture keeps 2 px of room for the pointer-over glow, and the
// rounded corners cut only the plate's top and bottom rows (assets/artgen).
// A caption keeps 2 px of air inside the face.
constexpr int kGlowRoom = 2;
constexpr int kAir = 2;
constexpr int kSmallestLetter = 10;

// Whether the caption's text, where the label draws it, stays whole within the
// label and on the plate's face.
bool keeps_clear(const platform::Label& caption, const platform::Image& button) {
  const int text = caption.text_width();
  int left = caption.left();
  if (caption.alignment() == platform::Alignment::Center) left += (caption.width() - text) / 2;
  if (caption.alignment() == platform::Alignment::Right) left += caption.width() - text;
  const int right = left + text;
  return left >= caption.left() && right <= caption.left() + caption.width() &&
         left >= button.left() + kGlowRoom + kAir && right <= button.left() + button.width() - kGlowRoom - kAir;
}

}  // namespace

void fit_caption(platform::Label& caption, const platform::Image& button) {
  // Every fit starts from the caption's own letter and place, not from the last fit.
  platform::Font font = caption.font();
  if (font.height != caption.owner().font().height) {
    font.height = caption.owner().font().height;
    caption.set_font(font);
  }
  const platform::Bounds own = caption.designed_bounds();
  if (own.width == 0) place_caption(caption, own.left, own.top);  // made at a place of its own
  // A caption that its own place runs off the face is centred across the plate.
  if (caption.auto_size() && !keeps_clear(caption, button)) {
    const platform::Bounds line{button.left(), caption.top(), button.width(), caption.height()};
    caption.set_auto_size(false);
    caption.set_alignment(platform::Alignment::Center);
    caption.set_bounds(line);
  }
  while (!keeps_clear(caption, button) && font.height > kSmallestLetter) {
    --font.height;
    caption.set_font(font);
  }
}

platform::Label* add_caption(platform::Form& form, const std::string& name, const platform::Image& button,
                             const std::string& text, platform::Color color) {
  platform::Font font = form.font();
  font.bold = true;
  font.color = color;
  const int line = font.height + 3;
  const platform::Bounds place{button.left(), button.top() + (button.height() - line) / 2, button.width(), line};
  auto* label = form.add<platform::Label>(name, place, text);
  label->set_font(font);
  label->set_auto_size(false);
  label->set_alignment(platform::Alignment::Center);
  fit_caption(*label, button);
  return label;
}

void place_caption(platform::Label& caption, int left, int top) {
  caption.set_alignment(platform::Alignment::Left);
  caption.set_auto_size(true);
  caption.set_bounds({left, top, caption.width(), caption.height()});
}

platform::Label* add_caption_at(platform::Form& form, const std::string& name, const platform::Image& button, int left,
                                int top, const std::string& text, platform::Color color) {
  platform::Font font = form.font();
  font.bold = true;
  font.color = color;
  auto* label = form.add<platform::Label>(name, platform::Bounds{left, top, 0, 0}, text);
  label->set_font(font);  // the label measures its text while it sizes itself
  place_caption(*label, left, top);
  fit_caption(*label, button);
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
