// The game exactly as a player starts it (the same main, the same libraries),
// except that it ends itself the first time the event loop is about to wait
// for input: the main menu is then shown and idle. Exit status 3 says the
// main menu was not on screen at that moment.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include "platform/application.h"
#include "platform/form.h"

namespace {

bool idle_seen = false;
bool main_menu_idle = false;

void quit_when_idle() {
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   QCoreApplication::instance(), [] {
                     if (idle_seen) return;
                     idle_seen = true;
                     platform::Form* main = platform::app().main_form();
                     main_menu_idle = main != nullptr && main->visible();
                     platform::app().terminate();
                   });
}
Q_COREAPP_STARTUP_FUNCTION(quit_when_idle)

int exit_status() { return main_menu_idle ? 0 : 3; }

}  // namespace

#define main game_main
#include "app/tarven2.cpp"
#undef main

int main(int argc, char** argv) {
  game_main(argc, argv);
  return exit_status();
}
