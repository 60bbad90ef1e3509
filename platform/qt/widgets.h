#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include "platform/form.h"

namespace platform {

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
};

template <class Base>
class Routed : public Base {
 public:
  Routed(Control& control, QWidget* parent) : Base(parent), router_(control) { this->setMouseTracking(true); }

 protected:
  void mousePressEvent(QMouseEvent* e) override { router_.press(e); }
  void mouseReleaseEvent(QMouseEvent* e) override { router_.release(this, e); }
  void mouseMoveEvent(QMouseEvent* e) override { router_.move(e); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { router_.double_click(e); }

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
