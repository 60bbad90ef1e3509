/*
 * Driving-school window: the start button charges the fee and begins a course shown on a round
 * gauge, and the timer then adds one course day per tick until the licence is granted. The timer
 * takes its interval from the main screen's day timer when the form is created and is left off
 * here; startClick does not enable it either. The learning flag ties the two halves together,
 * blocking a second start until timerTimer clears it.
 */
#include "city/ccar.h"

#include "city/avput.h"
#include "engine/class.h"
#include "engine/live.h"
#include "screen/play.h"

TcanCar* canCar = nullptr;

namespace {
constexpr int kTextLeft = 10;
constexpr int kTextWidth = 250;
}  // namespace

TcanCar::TcanCar() : ui::Window("canCar", 349, 161) {
  // Qualified with Form:: because this class's own field named add hides the inherited add
  // template.
  fon = Form::add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Обучение на водительские права");
  close = add_cross(ui::Cross::Cyrillic, back_to([] { return avpath; }));
  auto text = [this](const char* name, int top_edge, int height, const char* caption) {
    // A fixed 250-pixel width keeps the texts clear of the gauge placed at 268.
    auto* label = Form::add<platform::Label>(name, platform::Bounds{kTextLeft, top_edge, kTextWidth, height}, caption);
    label->set_auto_size(false);
    label->set_word_wrap(true);
    ui::make_drag_handle(*label);
    buttons_.idle_on_move(*label);
    return label;
  };
  price = text("price", 24, 16, "Цена обучения: 2000 р.");
  time = text("time", 42, 16, "Срок обучения: 1 месяц");
  ad = text("ad", 62, 16, "Дополнительно:");
  add = text("add", 78, 42,
             "Процесс обучения идет в то время, когда текут игровые дни, т.е. когда игрок находится в главном меню.");
  platform::Font small = font();
  small.height = 11;
  add->set_font(small);
  start = Form::add<platform::Image>("start", platform::Bounds{64, 122, 220, 37});
  startl = ui::add_caption(*this, "startl", *start, "Начать обучение");
  buttons_.add(start, "menu", {startl}, [this] { startClick(); });
  pos = Form::add<platform::Gauge>("pos", platform::Bounds{268, 30, 72, 72}, 0, kCourseDays);
  pos->set_back_color(platform::clNavy);
  pos->set_visible(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top}) buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
  timer.set_enabled(false);
  timer.on_timer = [this] { timerTimer(); };
}

void TcanCar::FormCreate() {
  fon->load(tarv->images_dir + "canCar_fon.jpg");
  buttons_.reset();
  timer.set_interval(menu->ttime.interval());
  learning = 0;
}

// The course does not advance here: the clock starts it when the main screen
// is shown again. While it runs the start is off: a second fee would buy
// nothing but a course begun anew.
void TcanCar::startClick() {
  if (learning) return;
  // The money must exceed the fee; an equal amount is refused.
  if (tarv->Money <= tarv->CanCarPrice) {
    tarv->show_message("У Вас недостаточно денег для обучения!");
    return;
  }
  pos->set_visible(true);
  tarv->Money -= tarv->CanCarPrice;
  live::write(*menu->money, tarv->Money);
  // The gauge starts at day 1: thirty ticks bring it to 31, and the next tick finishes the course,
  // 31 ticks in all.
  pos->set_progress(1);
  learning = 1;
  set_start_enabled(false);
}

void TcanCar::set_start_enabled(bool on) {
  start->set_enabled(on);
  startl->set_enabled(on);
  buttons_.reset();  // a press that switched it off leaves no pressed picture
}

void TcanCar::timerTimer() {
  if (pos->progress() < kCourseDays) {
    pos->set_progress(pos->progress() + 1);
    return;
  }
  pos->set_visible(false);
  timer.set_enabled(false);
  learning = 0;
  set_start_enabled(true);
  // The licence flag is what the car market's rule reads to offer the car instead of the school.
  tarv->CanCar = true;
  avpath->can->set_enabled(false);
  avpath->canl->set_enabled(false);
  tarv->show_message("Вы прошли обучение на водительские права!");
}
