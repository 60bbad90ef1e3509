/*
 * Builds and runs the main game screen. build_layout places the personal, work and date columns as
 * drag-handle labels, eight big buttons in a four-by-two grid and three quick icons. bind_buttons
 * attaches what each button opens, mostly hiding this screen first. Showing the screen rereads
 * every value from tarv, starts the timers and marks the game as on; hiding it stops them unless
 * quitting is set. FormCreate holds the starting values of the per-run flags and tick counters.
 */
#include "screen/play.h"

#include "app/main.h"
#include "career/find_work.h"
#include "career/now_work.h"
#include "career/study_level.h"
#include "city/ccar.h"
#include "city/trav.h"
#include "engine/class.h"
#include "engine/live.h"
#include "hardware/computer.h"
#include "hardware/vexel34komp.h"
#include "platform/application.h"
#include "platform/error.h"
#include "screen/af.h"
#include "screen/gamer.h"
#include "screen/mini.h"

Tmenu* menu = nullptr;

namespace {

constexpr int kValueColumn = 130;
constexpr int kWorkColumn = 250;
constexpr int kWorkValueColumn = 355;
constexpr int kButtonTop = 484;
// Four columns of buttons; the work caption's own places (640 jobless, 620 at
// work) centre both of its texts over the last column.
constexpr int kButtonLeft = 15;
// Buttons start at x 15 and step 192, so column 3 starts at x 591 and its 150-wide plate ends at
// 741, inside the 756-wide window.
constexpr int kButtonPitch = 192;

}  // namespace

Tmenu::Tmenu() : ui::Window("menu", 756, 566) {
  build_layout();
  bind_buttons();
  on_show = [this] { FormShow(); };
  on_hide = [this] { FormHide(); };
  on_key_down = [this](const platform::KeyEvent& e) { FormKeyDown(e); };
  on_close_query = [this] { return FormCloseQuery(); };
  // The window manager's close asks its own question instead of going to the main menu.
  on_close_request = nullptr;

  wire_clock();
}

platform::Label* Tmenu::add_text(const std::string& label_name, int left, int top_edge, const std::string& caption) {
  auto* label = add<platform::Label>(label_name, platform::Bounds{left, top_edge, 0, 0}, caption);
  ui::make_drag_handle(*label);
  // The pointer crossing any text label resets both button sets, as moves over wnd and top do in
  // bind_buttons.
  label->on_mouse_move = [this](const platform::MouseEvent&) { reset_buttons(); };
  return label;
}

void Tmenu::build_layout() {
  wnd = add<platform::Image>("wnd", platform::Bounds{0, 0, 756, 566});
  top = add_title("Игра \"Тарвен 2\"");
  close = add_cross(ui::Cross::Cyrillic, [this] { go_to_main_menu(); });
  close->set_hint("Выход в главное меню");
  // The minimise mark is placed 14 pixels left of the close cross, so it follows wherever the
  // cross lands.
  const platform::Bounds min_place{close->left() - 14, 0, 10, 16};
  min = add<platform::Label>("min", min_place, "_");
  min->set_auto_size(false);
  min->set_color(platform::clNavy);
  min->set_hint("Свернуть игру");
  min->on_click = [] {
    tarv->play_close();
    platform::app().minimize();  // the clock goes on
  };
  ico = add<platform::Image>("ico", platform::Bounds{10, 24, 32, 32});
  // The mini-game hides this screen and stops its timers; prepare refills the bar and seconds
  // first, and the mini-game's own cross and loss resume the clock.
  pm.add("N7", "Мини-игра", [this] {
    tarv->play_click();
    lines->show();
    lines->prepare();
    hide();
    stop_timers();
  });

  // Personal data and state, left column.
  add_text("Label1", 52, 32, "Личные данные:");
  name = add_text("name", 24, 60, "Имя: ");
  sname = add_text("sname", 24, 78, "Фамилия: ");
  nick = add_text("nick", 24, 96, "Ник: ");
  // The player's own texts end short of the work column, cut if they must be.
  for (platform::Label* l : {name, sname, nick}) l->set_elide_width(kWorkColumn - 8 - l->left());
  add_text("Label2", 24, 128, "Состояние:");
  add_text("Label3", 24, 150, "Здоровье:");
  hp = add_text("hp", kValueColumn, 150, "----");
  add_text("Label4", 24, 168, "Настроение:");
  funny = add_text("funny", kValueColumn, 168, "----");
  add_text("Label5", 24, 186, "Статус:");
  status = add_text("status", kValueColumn, 186, "----");
  add_text("Label6", 24, 204, "Опыт:");
  xp = add_text("xp", kValueColumn, 204, "10");
  add_text("Label7", 24, 222, "Деньги:");
  money = add_text("money", kValueColumn, 222, "----");
  Label17 = add_text("Label17", 24, 240, "Квартира:");
  home = add_text("home", kValueColumn, 240, "----");

  // Work, middle column; wide enough for the longest occupation and job title.
  add_text("Label8", kWorkColumn, 60, "Работа:");
  add_text("Label9", kWorkColumn, 82, "Род занятий:");
  mark = add_text("mark", kWorkValueColumn, 82, "----");
  add_text("Label10", kWorkColumn, 100, "Профессия:");
  office = add_text("office", kWorkValueColumn, 100, "----");
  add_text("Label11", kWorkColumn, 118, "Зарплата:");
  zp = add_text("zp", kWorkValueColumn, 118, "0");
  add_text("Label12", kWorkColumn, 150, "Другое:");
  stipendiya = add_text("stipendiya", kWorkColumn, 172, "Стипендия: 350 руб.");

  // The date, right column, and the mood picture below it.
  add_text("Label13", 540, 60, "День:");
  day = add_text("day", 640, 60, "2");
  add_text("Label14", 540, 78, "День недели:");
  dow = add_text("dow", 640, 78, "Среда");
  add_text("Label15", 540, 96, "Месяц:");
  month = add_text("month", 640, 96, "Сентябрь");
  add_text("Label16", 540, 114, "Год:");
  year = add_text("year", 640, 114, "2006");
  smile = add<platform::Image>("smile", platform::Bounds{640, 150, 64, 64});
  smile->set_auto_size(true);

  auto button = [this](const char* image_name, const char* label_name, int column, int row, const char* caption,
                       platform::Label*& label) {
    auto* image = add<platform::Image>(
        image_name, platform::Bounds{kButtonLeft + column * kButtonPitch, kButtonTop + row * 40, 150, 30});
    label = ui::add_caption(*this, label_name, *image, caption, platform::clLime);
    return image;
  };
  trav = button("trav", "travl", 0, 0, "Поездка", travl);
  computer = button("computer", "computerl", 1, 0, "Мой компьютер", computerl);
  player = button("player", "playerl", 2, 0, "Персонаж", playerl);
  work = button("work", "workl", 3, 0, kJobless.text, workl);
  // The work caption moves to the jobless text's own left edge. The work button's handler compares
  // this caption with kJobless and kAtWork to decide which window to open.
  ui::place_caption(*workl, kJobless.left, workl->top());
  teach = button("teach", "teachl", 0, 1, "Обучение", teachl);
  dev = button("dev", "devl", 1, 1, "Разработка", devl);
  bill = button("bill", "billl", 2, 1, "Афиша", billl);
  main = button("main", "mainl", 3, 1, "Главное меню", mainl);
  qsettins = add<platform::Image>("qsettins", platform::Bounds{632, 436, 32, 32});
  qload = add<platform::Image>("qload", platform::Bounds{670, 436, 32, 32});
  qexit = add<platform::Image>("qexit", platform::Bounds{708, 436, 32, 32});
  qsettins->set_hint("Настройки игры");
  qload->set_hint("Загрузка игры");
  qexit->set_hint("Выход из игры");
}

void Tmenu::bind_buttons() {
  buttons_.add(trav, "main", {travl}, [this] {
    hide();
    travel->show();
    stop_timers();
  });
  buttons_.add(computer, "main", {computerl}, [this] { leave_for(comp); });
  buttons_.add(player, "main", {playerl}, [this] { leave_for(person); });
  buttons_.add(work, "main", {workl}, [this] {
    // A caption that matches neither text makes the button do nothing.
    if (workl->caption() == kJobless.text) {
      fwork->show();
      hide();
    } else if (workl->caption() == kAtWork.text) {
      nwork->show();
      // The current-job window is filled from tarv before this screen hides.
      nwork->mark->set_caption(tarv->Mark);
      nwork->office->set_caption(tarv->Office);
      live::write(*nwork->zp, tarv->Zp);
      hide();
    }
  });
  buttons_.add(teach, "main", {teachl}, [this] {
    teach_lev->show();
    hide();
  });
  // dev, qsettins and qload are registered with no action, so they only change look.
  buttons_.add(dev, "main", {devl}, nullptr);
  buttons_.add(bill, "main", {billl}, [this] { leave_for(afisha); });
  buttons_.add(main, "main", {mainl}, [this] { go_to_main_menu(); });
  quick_.add(qsettins, "qs", {}, nullptr);
  quick_.add(qload, "ql", {}, nullptr);
  quick_.add(qexit, "qe", {}, [] { tarv->ask_exit(); });

  for (platform::Control* c : std::initializer_list<platform::Control*>{wnd, top})
    c->on_mouse_move = [this](const platform::MouseEvent&) { reset_buttons(); };
  // The icon drags the window like the rest of it, and a click in place
  // opens its menu.
  for (platform::Control* c : std::initializer_list<platform::Control*>{wnd, smile, ico}) ui::make_drag_handle(*c);
  ico->on_mouse_down = [this](const platform::MouseEvent& e) {
    if (e.button == platform::MouseButton::Right) pm.popup(e.screen_x, e.screen_y);  // where the pointer is
  };
  ico->on_click = [this] { pm.popup(1, 1); };
}

void Tmenu::FormCreate() {
  // Per-run defaults: study year 1, the first development and software flags on, no course running
  // and no ticks counted, and payDay 0, which is jobless.
  studyYear = 1;
  devt1On = true;
  devt2On = devt3On = newYearDone = false;
  soft1On = true;
  soft2On = false;
  tworkOn = true;
  funWarned = hpWarned = false;
  payFare = true;
  quitting = false;
  umTicks = 0;
  // Clearing the six course flags and tick counters here is what gives course_step's never-reset
  // counters a fresh start each run.
  cpp1On = pas1On = php1On = cpp2On = pas2On = php2On = false;
  cpp1Ticks = pas1Ticks = php1Ticks = cpp2Ticks = pas2Ticks = php2Ticks = 0;
  payDay = 0;
  // hardwareReleased is cleared for every entry.
  hardwareReleased.fill(false);
  for (platform::Label* caption : {travl, computerl, playerl, workl, teachl, devl, billl, mainl})
    caption->set_font_color(platform::clBlack);
  set_double_buffered(true);
  wnd->load(tarv->images_dir + "tarv.jpg");
  ico->load(tarv->images_dir + "ico.bmp");
  reset_buttons();
}

void Tmenu::reset_buttons() {
  buttons_.reset();
  quick_.reset();
}

void Tmenu::leave_for(platform::Form* place) {
  hide();
  place->show();
}

void Tmenu::go_to_main_menu() {
  // The timers stop here before the hide, so the clock stops even when quitting is set and
  // FormHide skips its own stop.
  stop_timers();
  hide();
  Form1->show();
  tarv->OnGame = false;
  tarv->OnPlay = true;
}

void Tmenu::FormShow() {
  // Every show rereads tarv, so changes made while another window was open appear here.
  show_mood();
  nick->set_caption("Ник: " + tarv->player_nick);
  name->set_caption("Имя: " + tarv->player_name);
  sname->set_caption("Фамилия: " + tarv->player_surname);
  live::write(*hp, tarv->Health);
  live::write(*funny, tarv->Fun);
  status->set_caption(tarv->Status);
  live::write(*xp, tarv->Xp);
  live::write(*money, tarv->Money);
  mark->set_caption(tarv->Mark);
  office->set_caption(tarv->Office);
  live::write(*zp, tarv->Zp);
  start_timers();
  tarv->show_home();
  check_study_year();
  cap_mood();
  set_study_timers();
  tarv->OnGame = true;
}

void Tmenu::FormHide() {
  // While quitting is set, a hide leaves the clock running; FormCreate clears the flag at the
  // start of each run.
  if (!quitting) stop_timers();
  tarv->OnGame = false;
}

void Tmenu::FormKeyDown(const platform::KeyEvent& e) {
  if (!e.alt) return;
  // Alt+K stops the timers before the modal devkomp window opens; this handler does not start them
  // again.
  if (e.key == 'K') {
    stop_timers();
    devkomp->show_modal();
  } else if (e.key == 'S') {
    // A starter kit at fixed prices, in this order; each purchase stands alone.
    struct Part {
      uint32_t price;
      std::string Ttarv::*name;
      DeviceKind kind;
    };
    static const Part kKit[] = {
        {2400, &Ttarv::Hdd2, DeviceKind::Hdd},     {1780, &Ttarv::Mb1i, DeviceKind::Mboard},
        {4000, &Ttarv::Mon1, DeviceKind::Monitor}, {2100, &Ttarv::Pr1i, DeviceKind::Processor},
        {680, &Ttarv::Ram1, DeviceKind::Ram},      {3400, &Ttarv::Vid1g, DeviceKind::Video},
    };
    // tarv->*part.name passes the tarv field that the member pointer names; for example, Hdd2 for
    // the 2400 part.
    for (const Part& part : kKit) tarv->buy_device(part.price, tarv->*part.name, part.kind);
  }
}

bool Tmenu::FormCloseQuery() {
  // The clock stands still while the player makes up his mind, as behind the
  // exit icon's question; no starts it again only if it ran.
  const bool clock_ran = ttime.enabled();
  if (clock_ran) tarv->pause_game();
  if (platform::ask_yes_no("Завершение", "Вы действительно хотите выйти? \n Весь прогресс будет потерян."))
    platform::app().terminate();
  else if (clock_ran && !platform::app().terminated())
    tarv->resume_game();
  return false;
}
