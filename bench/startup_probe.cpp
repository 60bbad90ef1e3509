// The game exactly as a player starts it (the same main, the same libraries),
// except that it ends itself the first time the event loop is about to wait
// for input: the main menu is then shown and idle. Anything else waiting at
// that moment (a box at start, no main menu) ends it at once with status 3.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <cstdlib>

#include "platform/application.h"
#include "platform/form.h"

namespace {

void quit_when_idle() {
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   QCoreApplication::instance(), [] {
                     static bool seen = false;
                     if (seen) return;
                     seen = true;
                     platform::Form* main = platform::app().main_form();
                     if (main == nullptr || !main->visible() || QApplication::activeModalWidget() != nullptr)
                       std::_Exit(3);
                     platform::app().terminate();
                   });
}
Q_COREAPP_STARTUP_FUNCTION(quit_when_idle)

}  // namespace

#include "app/tarven2.cpp"
