#pragma once

#include <functional>
#include <string>

namespace ui {

// What the window shapes take from the game: the folder of the button
// pictures and the two sounds of the interface. The game sets it once at
// start-up; tests of the shapes set their own.
struct Theme {
  std::string buttons_dir;
  std::function<void()> click_sound;
  std::function<void()> close_sound;
};

void set_theme(Theme theme);
const Theme& theme();

}  // namespace ui
