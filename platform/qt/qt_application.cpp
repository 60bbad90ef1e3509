// The application object, the real clock and the process launcher on the toolkit.
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/qt/peers.h"
#include "platform/real_services.h"
#include "platform/timer.h"

namespace platform {

void Application::initialize(int& argc, char** argv) {
  if (QApplication::instance()) return;
  auto* qapp = new QApplication(argc, argv);  // lives for the whole process
  qapp->setQuitOnLastWindowClosed(false);
  // The toolkit's own texts (the buttons of its boxes) in Russian, like the
  // rest of the game, whatever the desktop's language.
  auto* translator = new QTranslator(qapp);
  if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}

// Loaded as an image's picture is: a pipe or a device at the name is refused,
// never waited on.
void Application::set_icon(const std::string& picture_path) {
  QApplication::setWindowIcon(QIcon());
  const std::optional<Image::Picture> icon = load_picture(picture_path);
  if (icon) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon->pixels())));
}

void Application::run() {
  if (terminated_) return;
  if (Form* main = main_form()) guarded([main] { main->show(); });
  if (terminated_) return;
  // Our own loop, ended by terminate like the modal ones; the toolkit's global
  // quit would also end every loop started after it.
  QEventLoop loop;
  enter_loop([&loop] { loop.quit(); });
  loop.exec();
  leave_loop();
}

void Application::terminate() {
  terminated_ = true;
  for (auto it = loop_quits_.rbegin(); it != loop_quits_.rend(); ++it) (*it)();
}

void Application::process_messages() { QCoreApplication::processEvents(); }

void Application::minimize() {
  for (const auto& owned : forms_)
    if (owned.form->visible()) owned.form->peer()->widget->showMinimized();
}

void Application::show_error_box(const std::string& caption, const std::string& text) {
  if (!QApplication::instance()) {  // no toolkit to show it with
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return;
  }
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  run_box(box);
}

int run_box(QDialog& box) {
  // The toolkit's boxes run loops of their own: register them so that the
  // end of the game ends them too.
  if (app().terminated()) return QDialog::Rejected;
  const FocusKeeper keep_focus;
  app().enter_loop([&box] { box.reject(); });
  const int result = box.exec();
  app().leave_loop();
  return result;
}

namespace {

class QtClock : public Clock {
 public:
  int64_t now_ms() const override { return QDateTime::currentMSecsSinceEpoch(); }

  void arm(Timer& timer) override {
    auto& slot = timers_[&timer];
    if (!slot) {
      slot = std::make_unique<QTimer>();
      QObject::connect(slot.get(), &QTimer::timeout, [&timer] { timer.fire(); });
    }
    slot->start(static_cast<int>(std::min<uint32_t>(timer.interval(), INT32_MAX)));
  }

  void disarm(Timer& timer) override { timers_.erase(&timer); }

 private:
  std::map<Timer*, std::unique_ptr<QTimer>> timers_;
};

class ProcessLauncher : public Launcher {
 public:
  void start_program(const std::string& path) override {
    QString program = QString::fromStdString(path);
    if (!QFileInfo(program).isExecutable()) return;
    QProcess::startDetached(program, {});
  }
  void open_url(const std::string& url) override { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }
};

}  // namespace

Clock& real_clock() {
  static QtClock instance;
  return instance;
}

Launcher& real_launcher() {
  static ProcessLauncher instance;
  return instance;
}

}  // namespace platform
