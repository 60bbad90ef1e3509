// The page control on the toolkit: a tab bar over a framed sheet.
#include <QPainter>
#include <QTabBar>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/peers.h"
#include "platform/qt/widgets.h"

namespace platform {
namespace {

// Flat tab buttons in the title bars' navy; the sheet is the window's black
// with a thin navy rim.
constexpr char kTabStyle[] =
    "QTabBar::tab { color: white; background: #101028; border: 1px solid #000080; border-radius: 3px;"
    " padding: 2px 8px; margin-right: 3px; }"
    "QTabBar::tab:hover { background: #1c1c50; }"
    "QTabBar::tab:selected { background: #000080; }";

// Peer widget of a PageControl: a QTabBar child forms the strip of tabs, and paintEvent draws the
// navy rim of the sheet below it.
class PageWidget : public Routed<QWidget> {
 public:
  PageWidget(PageControl& pages, QWidget* parent) : Routed<QWidget>(pages, parent), tabs(new QTabBar(this)) {
    // No base line under the tabs, and tabs keep their text width instead of stretching across the
    // bar.
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setStyleSheet(QString::fromLatin1(kTabStyle));
    // The lambda holds the PageControl by reference, so the control has to outlive this widget.
    QObject::connect(tabs, &QTabBar::currentChanged, [&pages](int page) { pages.dispatch_change(page); });
  }
  QTabBar* tabs;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QColor(0, 0, 128));
    // With a 1-pixel pen drawRect covers one pixel more than its size, hence the -1s: a 200x150
    // control with a kTabHeight of 20 gets a rim from (0,20) to (199,149).
    p.drawRect(0, PageControl::kTabHeight, width() - 1, height() - PageControl::kTabHeight - 1);
  }
};

}  // namespace

PageControl::PageControl(Form& owner, std::string name, Bounds bounds)
    : Control(owner, std::move(name), bounds), font_(owner.font()) {
  attach(std::make_unique<ControlPeer>(new PageWidget(*this, owner.peer()->widget.get())));
  refresh();
}

int PageControl::add_page(const std::string& caption) {
  pages_.push_back({caption, {}});
  // The first page added becomes active; later ones stay hidden until chosen.
  if (active_ < 0) active_ = 0;
  refresh();
  return page_count() - 1;
}

void PageControl::put_on_page(int page, Control& control) {
  pages_.at(page).controls.push_back(&control);
  control.set_visible(page == active_);
}

void PageControl::set_active_page(int page) {
  if (page < 0 || page >= page_count() || page == active_) return;
  active_ = page;
  refresh();
}

Bounds PageControl::sheet() const {
  // Inside the rim, in the owner's coordinates: a control at (10,10) sized 200x150 with a
  // kTabHeight of 20 gives (11,31,198,128).
  return {left() + 1, top() + kTabHeight + 1, width() - 2, height() - kTabHeight - 2};
}

void PageControl::set_font(const Font& font) {
  font_ = font;
  refresh();
}

void PageControl::dispatch_change(int page) {
  if (page == active_ || page < 0 || page >= page_count()) return;
  active_ = page;
  show_active();
  if (on_change) guarded(on_change);
}

void PageControl::show_active() {
  // Hide the old page first, so two pages never overlap on screen.
  for (int i = 0; i < page_count(); ++i)
    if (i != active_)
      for (Control* c : pages_[i].controls) c->set_visible(false);
  if (active_ >= 0)
    for (Control* c : pages_[active_].controls) c->set_visible(true);
}

void PageControl::refresh() {
  show_active();
  auto* w = static_cast<PageWidget*>(peer()->widget.data());
  if (!w) return;
  // Blocked so that building the tabs and setting the current index do not call back into
  // dispatch_change and run on_change.
  w->tabs->blockSignals(true);
  while (w->tabs->count() > page_count()) w->tabs->removeTab(w->tabs->count() - 1);
  for (int i = 0; i < page_count(); ++i) {
    const QString caption = QString::fromStdString(pages_[i].caption);
    if (i < w->tabs->count())
      w->tabs->setTabText(i, caption);
    else
      w->tabs->addTab(caption);
  }
  w->tabs->setCurrentIndex(active_);
  w->tabs->blockSignals(false);
  w->tabs->setFont(to_qfont(font_));
  w->tabs->setGeometry(0, 0, width(), kTabHeight);
}

}  // namespace platform
