// The program: build every window, run the message loop, and let the game
// state write its closing log lines as the windows are destroyed.
#include <exception>

#include "app/windows.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  platform::Application& app = platform::app();
  try {
    app.initialize(argc, argv);
    create_game_windows();
    app.run();
  } catch (const std::exception& e) {
    app.show_error(e.what());
  } catch (...) {
    app.show_error("");
  }
  app.destroy_forms();
  return 0;
}
