#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Clock;
class Form;

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Returns at once; a new sound cuts off the one playing; a missing file,
  // or one that is not a regular file, plays a short default beep.
  virtual void play(const std::string& path) = 0;
};

// One music track at a time, for the disco.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // Replaces the open track. A file that is missing or not a regular file
  // raises Error; any file that cannot be played leaves no track open.
  virtual void open(const std::string& path) = 0;
  // Plays the open track once from the start, without blocking.
  virtual void play() = 0;
  virtual void stop() = 0;
  // False once the track has finished or was stopped.
  virtual bool playing() const = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  virtual void seed(uint32_t value) = 0;
  virtual uint32_t below(uint32_t n) = 0;  // 0 when n is 0
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // The path is one argument and no shell sees it; a missing program starts nothing.
  virtual void start_program(const std::string& path) = 0;
  virtual void open_url(const std::string& url) = 0;
};

// Everything the game needs of the outside world, in one place that tests
// replace. Null members and empty functions mean the real thing.
struct Services {
  Clock* clock = nullptr;
  SoundPlayer* sound = nullptr;
  MusicPlayer* music = nullptr;
  Random* random = nullptr;
  Launcher* launcher = nullptr;
  // Answers every modal window that opens (clicks its buttons); a window it
  // leaves open is hidden after it returns, so a test never hangs. Popup
  // menus then wait for a choice made through PopupMenu::choose.
  std::function<void(Form&)> modal_responder;
  // Receives the text of every error box instead of showing it.
  std::function<void(const std::string&)> error_box;
  // Answers the framework's yes/no question box (true for yes).
  std::function<bool(const std::string& caption, const std::string& text)> question_box;
  // Receives every request to let the user move a window with the pointer.
  std::function<void(Form&)> window_mover;
  // Replaces the folder of the executable.
  std::string program_dir;
  // Runs between the steps of writing a plain copy of a data file into the
  // system folder, where another game started at once could act.
  std::function<void(const std::string& step)> between_copy_steps;
};

Services& services();
Clock& clock();
SoundPlayer& sound();
MusicPlayer& music();
Random& random();
Launcher& launcher();

}  // namespace platform
