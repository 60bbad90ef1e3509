#pragma once

// The toolkit side of forms and controls. Only platform/qt/ sees Qt.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "platform/form.h"
#include "platform/qt/widgets.h"

class QEventLoop;

namespace platform {

QColor to_qcolor(Color color);
// The toolkit's font for ours: DejaVu Sans at its pixel height and weight.
const QFont& to_qfont(const Font& font);
MouseEvent to_mouse_event(const class QMouseEvent* e);
KeyEvent to_key_event(const class QKeyEvent* e);
// Runs one of the toolkit's own boxes; the end of the game closes it (as a
// rejection), and after the end it is not shown at all.
int run_box(class QDialog& box);
// On X11: a window that was minimised keeps the toolkit's "start as an icon"
// hint after the desktop restores it, so the window manager would map it as
// an icon the next time it is shown. Called before a window is shown.
void clear_iconic_hint(QWidget& window);
// Held while a box is open: the widget that had the keyboard focus before it
// gets it back when the box closes, in its window brought to the front, so a
// player who answers a box goes on typing where they were.
class FocusKeeper {
 public:
  FocusKeeper();
  ~FocusKeeper();
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

 private:
  QPointer<QWidget> widget_;
};
// The yes/no question box as the game asks it.
std::unique_ptr<class QMessageBox> make_question_box(const std::string& caption, const std::string& text);

// One version of a picture file, shared by every image that loaded it.
class PictureData;

// A loaded picture: its size is known at the load, its pixels are decoded on
// first need, once for each version of the file, and then shared.
struct Image::Picture {
  std::shared_ptr<PictureData> data;
  int width() const;
  int height() const;
  const QImage& pixels() const;
};

// The picture of a .jpg, .jpeg or .bmp file, by its extension; raises Error
// when the file cannot be read or decoded, at the load itself: a JPEG is
// checked through, only its pixels wait. An unchanged file is checked once.
// A broken file raises once for each version of it; later loads of that
// version give nothing, and the image keeps what it shows.
std::optional<Image::Picture> load_picture(const std::string& path);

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

// The window's widget belongs to its peer, and the peer to its form.
struct FormPeer {
  explicit FormPeer(Form& form) : widget(std::make_unique<FormWidget>(form)) {}
  std::unique_ptr<FormWidget> widget;
  QEventLoop* loop = nullptr;
  QRegion shape;  // empty: the whole window
};

// A control's widget is a child of its window's widget; whichever goes first
// takes it along, so the peer holds it through a guarded pointer.
struct ControlPeer {
  explicit ControlPeer(QWidget* w) : widget(w) {}
  ~ControlPeer() { delete widget.data(); }
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;
  QPointer<QWidget> widget;
};

}  // namespace platform
