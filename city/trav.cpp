/*
 * Runs the city map: nine buttons built from kDoors, each calling go with its row. go logs the
 * door's line, then either charges the trip through paid_trip or goes straight to arrive. arrive
 * shows the destination and hides the map. The fare is taken only when the player has no car; a
 * car trip gives kCarXp and a paid one gives kFareXp. The cross goes back to the main menu.
 */
#include "city/trav.h"

#include <string>

#include "city/agenstvo.h"
#include "city/avput.h"
#include "city/club.h"
#include "city/credit.h"
#include "city/farm.h"
#include "city/kompsalon.h"
#include "city/san.h"
#include "engine/class.h"
#include "engine/live.h"
#include "hardware/dsel.h"
#include "screen/play.h"
#include "software/ssel.h"

Ttravel* travel = nullptr;

// Each place is a lambda that reads its global pointer at click time, so the windows may be
// created after this table is built. A pointer that is still null leaves nothing shown.
const std::array<Ttravel::Door, 9> Ttravel::kDoors = {{
    {"comp", "compl", "Поехать в компьютерный магазин", "Поездка в компьютерный магазин...",
     [] { return static_cast<platform::Form*>(devsel); }, true},
    {"soft", "softl", "Поехать в софтверный магазин", "Поездка в софтверный магазин...",
     [] { return static_cast<platform::Form*>(softsel); }, true},
    {"hosp", "hospl", "Поехать в городскую аптеку", "Поездка в аптеку...",
     [] { return static_cast<platform::Form*>(apteka); }, true},
    {"avto", "avtol", "Поехать на авто рынок", "Поездка на авто рынок...",
     [] { return static_cast<platform::Form*>(avpath); }, true},
    {"bnk", "bnkl", "Поехать в банк", "Поездка в банк...", [] { return static_cast<platform::Form*>(bank); }, true},
    {"salon", "salonl", "Поехать в компьютерный клуб", "Поездка в компьютерный салон...",
     [] { return static_cast<platform::Form*>(ksalon); }, true},
    {"club", "clubl", "Поехать в ночной клуб", "Поездка в ночной клуб...",
     [] { return static_cast<platform::Form*>(setka); }, true},
    {"san", "sanl", "Поехать в санаторий", "Поездка в санаторий...",
     [] { return static_cast<platform::Form*>(sanatory); }, false},
    {"house", "housel", "Поехать в агенство недвижимости", "Поездка в агенство недвижимости...",
     [] { return static_cast<platform::Form*>(home); }, true},
}};

namespace {
constexpr int kDoorLeft = 16;
constexpr int kDoorTop = 40;
constexpr int kDoorPitch = 48;
constexpr int kDoorWidth = 300;
constexpr int kDoorHeight = 35;
}  // namespace

Ttravel::Ttravel() : ui::Window("travel", 330, 479) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Поездка");
  close = add_cross(ui::Cross::Latin, [this] {
    hide();
    tarv->pause_game();
    menu->show();
  });
  for (size_t i = 0; i < kDoors.size(); ++i) {
    const Door& d = kDoors[i];
    // Rows are 48 pixels apart from y 40. The ninth starts at 424 and ends at 459, above the fare
    // label at 466 of the 479-pixel window.
    const platform::Bounds place{kDoorLeft, kDoorTop + kDoorPitch * static_cast<int>(i), kDoorWidth, kDoorHeight};
    images[i] = add<platform::Image>(d.image, place);
    labels[i] = ui::add_caption(*this, d.label, *images[i], d.caption);
    // The index is captured by value, so each button keeps its own row.
    buttons_.add(images[i], "bnk", {labels[i]}, [this, i] { go(i); });
  }
  // The comma operator makes each line two assignments, so the named fields point to the same
  // controls as the arrays.
  comp = images[0], compl_ = labels[0];
  soft = images[1], softl = labels[1];
  hosp = images[2], hospl = labels[2];
  avto = images[3], avtol = labels[3];
  bnk = images[4], bnkl = labels[4];
  salon = images[5], salonl = labels[5];
  club = images[6], clubl = labels[6];
  san = images[7], sanl = labels[7];
  house = images[8], housel = labels[8];

  // The label names the fare a trip takes.
  change = add<platform::Label>("change", platform::Bounds{0, height() - 13, width() - 6, 12},
                                "*** проезд " + std::to_string(kFare) + " руб.");
  change->set_auto_size(false);
  change->set_alignment(platform::Alignment::Right);
  change->set_font(platform::Font{"Verdana", 8, false, platform::clWhite});
  ui::make_drag_handle(*change);
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top}) buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
  on_show = [this] { reset_buttons(); };
}

void Ttravel::FormCreate() {
  fon->load(tarv->images_dir + "travel_fon.jpg");
  reset_buttons();
}

void Ttravel::go(size_t door) {
  const Door& d = kDoors[door];
  tarv->write_log(d.log_line);
  if (d.paid)
    paid_trip(d);
  else
    arrive(d);
}

// The fare is the money rule on its own: the last rouble is never spent.
// The clock stops before the money is tested, since a sanatorium stay may
// have left it running.
void Ttravel::paid_trip(const Door& d) {
  tarv->pause_game();
  if (tarv->Car) {
    arrive(d);
    tarv->add_xp(kCarXp);
    return;
  }
  // With the fare of 16, a purse of 16 roubles is refused, and one of 17 leaves 1 after the trip.
  if (tarv->Money <= kFare) {
    tarv->show_info("У Вас недостаточно денег на поездку!");
    return;
  }
  tarv->Money -= kFare;
  // Kept in step with tarv->Money, as other windows read values back from the menu's labels.
  live::write(*menu->money, tarv->Money);
  arrive(d);
  tarv->add_xp(kFareXp);
  tarv->pause_game();
}

void Ttravel::arrive(const Door& d) {
  // The map hides even when no place was found.
  if (platform::Form* place = d.place()) place->show();
  hide();
}
