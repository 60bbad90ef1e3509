#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include "platform/form.h"

namespace platform {

// Press-then-move on a drag handle: a left press arms it, and a move of a
// few pixels with the button still held starts moving the window; a release
// before that leaves the press a click.
class DragStart {
 public:
  void press(const QMouseEvent* e, bool handle);
  // True once, when this move should start moving the window.
  bool moved(const QMouseEvent* e);
  void release() { armed_ = false; }

 private:
  bool armed_ = false;
  QPointF from_;
};

// Turns toolkit mouse events into the control's mouse-down, click, mouse-up,
// mouse-move and double-click.
class MouseRouter {
 public:
  explicit MouseRouter(Control& control) : control_(control) {}
  void press(QMouseEvent* e);
  void release(QWidget* self, QMouseEvent* e);
  void move(QMouseEvent* e);
  void double_click(QMouseEvent* e);

 private:
  Control& control_;
  bool left_down_ = false;
  DragStart drag_;
};

// A toolkit widget whose mouse events reach the game's control. Input
// widgets (lists, edits, memos) also keep their own mouse handling, so a
// click selects a line or places the caret; pictures and labels do not, so
// their events never fall through to the window behind them.
template <class Base, bool kInput = false>
class Routed : public Base {
 public:
  Routed(Control& control, QWidget* parent) : Base(parent), router_(control) {
    // Pictures and captions take no focus, so a click on one leaves the
    // keyboard with the control that had it.
    if constexpr (!kInput) this->setFocusPolicy(Qt::NoFocus);
    this->setMouseTracking(true);
    if constexpr (requires { this->viewport(); }) this->viewport()->setMouseTracking(true);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    router_.press(e);
    if constexpr (kInput) Base::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    router_.release(this, e);
    if constexpr (kInput) input_release(e);
  }
  // What the toolkit's own control does with a release, after the game saw it.
  virtual void input_release(QMouseEvent* e) { Base::mouseReleaseEvent(e); }
  void mouseMoveEvent(QMouseEvent* e) override {
    router_.move(e);
    if constexpr (kInput) Base::mouseMoveEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    router_.double_click(e);
    if constexpr (kInput) Base::mouseDoubleClickEvent(e);
  }

 private:
  MouseRouter router_;
};

class ImageWidget : public Routed<QWidget> {
 public:
  ImageWidget(Image& image, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Image& image_;
};

using LabelWidget = Routed<QLabel>;

}  // namespace platform
