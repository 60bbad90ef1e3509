#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/form.h"

namespace platform {

// Runs a handler so that no error crosses into the toolkit: an Error or any
// standard exception is shown in the error box and the handler stops there.
void guarded(const std::function<void()>& handler);

// The error box's text: a full stop is added unless the last character is a
// full stop or a character below it.
std::string error_box_text(const std::string& message);

class Application {
 public:
  // Makes the toolkit's application object once per process.
  void initialize(int& argc, char** argv);

  void set_title(const std::string& title) { title_ = title; }
  // The picture of the application in the task bar and window lists, loaded
  // as an image's is. One that cannot be loaded raises as the image's load
  // does, and leaves the application without an icon.
  void set_icon(const std::string& picture_path);
  const std::string& title() const { return title_; }

  // Builds the window, makes the first one created the main window, and runs
  // its creation handler inside the guard. slot is filled before the handler
  // runs and emptied when the window is destroyed. A window class behind
  // several windows takes the one it builds as arguments.
  template <class T, class... Args>
  void create_form(T*& slot, Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    slot = form.get();
    adopt(std::move(form), [&slot] { slot = nullptr; });
  }

  // Shows the main window and runs the message loop until terminate.
  void run();
  // Every loop ends; afterwards a modal show returns at once and no timer fires.
  void terminate();
  bool terminated() const { return terminated_; }
  // Runs the toolkit's pending events.
  void process_messages();
  void minimize();
  void show_error(const std::string& message);

  Form* main_form() const { return forms_.empty() ? nullptr : forms_.front().form.get(); }
  std::vector<Form*> forms() const;
  // Runs every destruction handler, the last window created first, then
  // frees the windows and forgets terminate, so another game can be built.
  void destroy_forms();

  // The main loop and the modal loops register here, so that terminate ends them all.
  void enter_loop(const std::function<void()>& quit);
  void leave_loop();

  // The framework's own box: the message, the title as caption, a stop icon, OK.
  static void show_error_box(const std::string& caption, const std::string& text);

 private:
  struct Owned {
    std::unique_ptr<Form> form;
    std::function<void()> clear_slot;
  };
  void adopt(std::unique_ptr<Form> form, std::function<void()> clear_slot);

  std::string title_;
  std::vector<Owned> forms_;
  std::vector<std::function<void()>> loop_quits_;
  bool terminated_ = false;
};

Application& app();

}  // namespace platform
