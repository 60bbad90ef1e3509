// The yardstick for start-up: a bare frameless window the size of the main
// menu, shown and left as soon as the event loop is idle.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowFlag(Qt::FramelessWindowHint, true);
  window.setFixedSize(253, 411);
  window.show();
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app,
                   [] { QCoreApplication::exit(0); });
  return app.exec();
}
