#pragma once

// The toolkit side of forms and controls. Only platform/qt/ sees Qt.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/qt/widgets.h"

class QEventLoop;

namespace platform {

QColor to_qcolor(Color color);
QFont to_qfont(const Font& font);
MouseEvent to_mouse_event(const class QMouseEvent* e);
KeyEvent to_key_event(const class QKeyEvent* e);
// Runs one of the toolkit's own boxes; the end of the game closes it (as a
// rejection), and after the end it is not shown at all.
int run_box(class QDialog& box);
// The yes/no question box as the game asks it.
std::unique_ptr<class QMessageBox> make_question_box(const std::string& caption, const std::string& text);

struct Image::Picture {
  QImage image;
};

class FormWidget : public QWidget {
 public:
  explicit FormWidget(Form& form);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  Form& form_;
  DragStart drag_;
};

struct FormPeer {
  explicit FormPeer(Form& form) : widget(new FormWidget(form)) {}
  ~FormPeer() { delete widget; }
  FormWidget* widget;
  QEventLoop* loop = nullptr;
  QRegion shape;  // empty: the whole window
};

struct ControlPeer {
  explicit ControlPeer(QWidget* w) : widget(w) {}
  ~ControlPeer() { delete widget.data(); }
  QPointer<QWidget> widget;
};

}  // namespace platform
