#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"

namespace ui {

// How a window's image buttons change their pictures.
//  WholeRow: pointer over or press on one button idles every other button;
//            release idles all.
//  Single: only the button under the pointer changes; release idles it.
//  SingleReleaseAll: as Single, but a release idles every button.
enum class Switching { WholeRow, Single, SingleReleaseAll };

// The image buttons of one window: pictures <stem>_1 (idle), _2 (pointer
// over), _3 (pressed) from the buttons folder, read from disk at every event.
// Caption labels over a picture act exactly as the picture.
class ButtonSet {
 public:
  explicit ButtonSet(Switching mode, std::string extension = ".jpg") : mode_(mode), extension_(std::move(extension)) {}
  // The controls' handlers hold this set: it stays where it was made.
  ButtonSet(const ButtonSet&) = delete;
  ButtonSet& operator=(const ButtonSet&) = delete;

  void add(platform::Image* image, std::string stem, std::vector<platform::Label*> captions,
           std::function<void()> action);
  // Idle picture into every button (the windows' reset_buttons).
  void reset();
  // A pointer move over this control idles every button (window background,
  // title, static labels).
  void idle_on_move(platform::Control& control);
  void idle_on_move(platform::Form& form);

 private:
  struct Button {
    platform::Image* image;
    std::string stem;
  };
  void load(const Button& button, int state);
  void show(const Button& pressed, int state);
  void release(const Button& released);

  Switching mode_;
  std::string extension_;
  std::vector<Button> buttons_;
};

}  // namespace ui

namespace ui {

// A caption label laid over a button picture, centred across its width:
// bold, transparent, in the given colour. Every caption over a picture stays
// on its plate's flat face: its letter shrinks until its text fits.
platform::Label* add_caption(platform::Form& form, const std::string& name, const platform::Image& button,
                             const std::string& text, platform::Color color = platform::clBlack);
// A caption whose window gives it a place of its own: it stands at that left
// and top, as wide as its text, instead of centred across its picture.
void place_caption(platform::Label& caption, int left, int top);
// A new caption at a place of its own over its button, as above: bold,
// transparent, in the given colour.
platform::Label* add_caption_at(platform::Form& form, const std::string& name, const platform::Image& button, int left,
                                int top, const std::string& text, platform::Color color = platform::clBlack);
// Fits a caption to its button again, as after its text changed, starting
// from its window's letter and the place it was made at: a caption that fits
// there keeps both; one whose own place runs it off the plate's face is
// centred across the plate; only one that still runs off gets a smaller letter.
void fit_caption(platform::Label& caption, const platform::Image& button);

// A caption that names a state, as a game that is on or a job that is held:
// each state has its text and a left of its own.
struct StateCaption {
  const char* text;
  int left;
};
void show_state(platform::Label& caption, const StateCaption& state);

}  // namespace ui

namespace ui {

// Enter and Space press the window's default button: the click sound, then its action.
void press_on_enter_or_space(platform::Form& form, std::function<void()> action);

}  // namespace ui
