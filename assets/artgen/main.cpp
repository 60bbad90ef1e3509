// artgen <data_dir>: draws every picture the game loads into
// <data_dir>/buttons and <data_dir>/images, and lists them in
// <data_dir>/.art-files. Deterministic and headless.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "art.h"
#include "output.h"

namespace {

// Keep the build log quiet: only Qt's errors matter here; our own failures
// are reported below.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "artgen: %s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen <data_dir>\n");
    return 2;
  }
  // Runs at build time, where there is no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quiet);
  int qt_argc = 1;
  QGuiApplication app(qt_argc, argv);

  Output out(QString::fromLocal8Bit(argv[1]));
  if (out.make_folders()) {
    draw_buttons(out);
    draw_quick_icons(out);
    draw_small_icons(out);
    draw_moods(out);
    draw_boxes(out);
    draw_background(out);
    draw_backdrops(out);
    draw_logo(out);
    draw_piggy_and_agency(out);
    draw_disco(out);
    draw_bank(out);
    draw_city_places(out);
    draw_city_map(out);
    draw_computer_windows(out);
    draw_hardware_shop(out);
    draw_device_management(out);
    draw_software_home(out);
    draw_software_install(out);
    draw_software_shop(out);
    if (out.failures().isEmpty()) out.write_list(QStringLiteral(".art-files"));
  }
  for (const QString& failure : out.failures()) std::fprintf(stderr, "artgen: %s\n", qPrintable(failure));
  return out.failures().isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
