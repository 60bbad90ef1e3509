#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// City map: nine doors to the city's places. A paid trip costs the fare
// unless the player drives; the sanatorium's trip is free.
class Ttravel : public ui::Window {
 public:
  Ttravel();
  void FormCreate() override;

  // One destination, top to bottom.
  struct Door {
    const char* image;
    const char* label;
    const char* caption;
    const char* log_line;  // written on every click, also when the trip is refused
    std::function<platform::Form*()> place;
    bool paid;
  };
  static const std::array<Door, 9> kDoors;

  static constexpr uint32_t kFare = 16;
  static constexpr uint32_t kFareXp = 2;
  static constexpr uint32_t kCarXp = 1;

  // The trip through the door of this row.
  void go(size_t door);
  // Idle pictures into every destination button.
  void reset_buttons() { buttons_.reset(); }

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* change;
  // The destination buttons and their captions, in the order of the doors.
  std::array<platform::Image*, 9> images{};
  std::array<platform::Label*, 9> labels{};
  platform::Image* comp;
  platform::Label* compl_;  // "compl": the plain name is a keyword of the language
  platform::Image* soft;
  platform::Label* softl;
  platform::Image* hosp;
  platform::Label* hospl;
  platform::Image* avto;
  platform::Label* avtol;
  platform::Image* bnk;
  platform::Label* bnkl;
  platform::Image* salon;
  platform::Label* salonl;
  platform::Image* club;
  platform::Label* clubl;
  platform::Image* san;
  platform::Label* sanl;
  platform::Image* house;
  platform::Label* housel;

 private:
  void paid_trip(const Door& door);
  void arrive(const Door& door);
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Ttravel* travel;
