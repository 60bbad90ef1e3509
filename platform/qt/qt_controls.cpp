// List boxes, popup menus and the question box on the toolkit.
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/peers.h"
#include "platform/qt/widgets.h"
#include "platform/services.h"

namespace platform {

using ListWidget = Routed<QListWidget, true>;

// The lines live in items_ and the chosen line in item_index_; the widget is only a mirror, which
// refresh() rebuilds from them after every change.
ListBox::ListBox(Form& owner, std::string name, Bounds bounds)
    : Control(owner, std::move(name), bounds), font_(owner.font()) {
  auto* w = new ListWidget(*this, owner.peer()->widget.get());
  // With single selection, the handler below never sees more than one selected item, so the first
  // one is the chosen line.
  w->setSelectionMode(QAbstractItemView::SingleSelection);
  // The selection, not the current row: the view makes a line current, unselected,
  // when it takes the focus with none, and that line is not chosen.
  QObject::connect(w, &QListWidget::itemSelectionChanged, [this, w] {
    const QList<QListWidgetItem*> chosen = w->selectedItems();
    // No selected item gives -1, the same "nothing chosen" value that remove(), clear() and
    // set_item_index() use.
    item_index_ = chosen.isEmpty() ? -1 : w->row(chosen.front());
  });
  // refresh() reads the widget through the peer, so the peer must be attached before the first
  // refresh.
  attach(std::make_unique<ControlPeer>(w));
  refresh();
}

void ListBox::add(const std::string& line) {
  items_.add(line);
  refresh();
}

void ListBox::remove(int index) {
  if (index < 0 || index >= count()) return;
  items_.lines.erase(items_.lines.begin() + index);
  // The selected line gone, nothing is selected; a line gone before it moves
  // the selection up with its line.
  if (index == item_index_)
    item_index_ = -1;
  else if (index < item_index_)
    --item_index_;
  refresh();
}

void ListBox::clear() {
  items_.clear();
  item_index_ = -1;
  refresh();
}

void ListBox::set_item_index(int index) {
  // Any index outside 0..count()-1 means no selection. For example, 5 in a three-line list gives
  // -1.
  item_index_ = index >= 0 && index < count() ? index : -1;
  refresh();
}

void ListBox::set_color(Color color) {
  color_ = color;
  refresh();
}

void ListBox::set_font(const Font& font) {
  font_ = font;
  refresh();
}

// The widget's lines are rebuilt whole on every change. Signals are held while it is emptied and
// refilled, so the selection handler cannot overwrite item_index_ with the -1 that clear() would
// report.
void ListBox::refresh() {
  auto* w = static_cast<QListWidget*>(peer()->widget.data());
  // The widget may already be destroyed, and then there is nothing to mirror.
  if (!w) return;
  const int keep = item_index_;
  w->blockSignals(true);
  w->clear();
  for (const auto& line : items_.lines) w->addItem(QString::fromStdString(line));
  w->setCurrentRow(keep);
  w->blockSignals(false);
  w->setFont(to_qfont(font_));
  QPalette pal = w->palette();
  // The list's background takes the control colour, and the lines take the font's own colour.
  pal.setColor(QPalette::Base, to_qcolor(color_));
  pal.setColor(QPalette::Text, to_qcolor(font_.color));
  w->setPalette(pal);
}

PopupMenu::Item& PopupMenu::add(std::string name, std::string caption, std::function<void()> on_click) {
  items_.push_back({std::move(name), std::move(caption), std::move(on_click)});
  return items_.back();
}

// The popped-up flag is raised before the test path returns, so choose() can act on this popup.
void PopupMenu::popup(int screen_x, int screen_y) {
  popped_up_ = true;
  if (services().modal_responder) return;  // a test chooses through choose()
  QMenu menu(owner_.peer()->widget.get());
  for (const auto& item : items_) {
    QAction* action = menu.addAction(QString::fromStdString(item.caption));
    // Each action carries its item's name, which is how the chosen action is matched back to
    // items_ after the menu closes.
    action->setData(QString::fromStdString(item.name));
  }
  if (app().terminated()) {
    popped_up_ = false;
    return;
  }
  // Termination while the menu is open closes it. exec() then returns, and the terminated check
  // below keeps any handler from running.
  app().enter_loop([&menu] { menu.close(); });  // the end of the game closes the menu
  QAction* chosen = menu.exec(QPoint(screen_x, screen_y));
  app().leave_loop();
  popped_up_ = false;
  if (app().terminated()) return;
  if (chosen) {
    std::string name = chosen->data().toString().toStdString();
    // Every item with the chosen name and a handler runs, each one guarded.
    for (const auto& item : items_)
      if (item.name == name && item.on_click) guarded(item.on_click);
  }
}

void PopupMenu::choose(const std::string& item_name) {
  // Only the first choose() after a popup acts, because the flag is lowered here.
  if (!popped_up_) return;
  popped_up_ = false;
  for (const auto& item : items_)
    if (item.name == item_name && item.on_click) guarded(item.on_click);
}

std::unique_ptr<QMessageBox> make_question_box(const std::string& caption, const std::string& text) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QString::fromStdString(caption),
                                           QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No);
  // Plain text, so the question shows as written, without rich-text markup.
  box->setTextFormat(Qt::PlainText);
  return box;
}

bool ask_yes_no(const std::string& caption, const std::string& text) {
  // An installed question_box replaces the dialog. Otherwise only the Yes button gives true, and
  // any other outcome of run_box gives false.
  if (services().question_box) return services().question_box(caption, text);
  auto box = make_question_box(caption, text);
  return run_box(*box) == QMessageBox::Yes;
}

}  // namespace platform
