#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Job search: three offers, each open from a number of education steps made
// since start-up; the later two appear when the vacancy calendar releases them.
class Tfwork : public ui::Window {
 public:
  Tfwork();
  void FormCreate() override;

  // One job on offer.
  struct Offer {
    const char* title;  // the caption, and the name the hire records
    uint32_t salary;    // a month's
    int32_t required;   // education steps since start-up
    const char* refusal;
    const char* hint;
  };
  static const std::array<Offer, 3> kOffers;  // top to bottom

  // Applying for the offer of this row.
  void apply(size_t offer);
  // The six offer controls, released or not.
  void enable_offers(bool enabled);
  // The vacancy calendar's release: the offer of this row becomes visible.
  void release(size_t offer);
  bool released(size_t offer) const;

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Image* w1;
  platform::Label* w1l;
  platform::Image* w2;
  platform::Label* w2l;
  platform::Image* w3;
  platform::Label* w3l;

 private:
  std::array<platform::Image*, 3> images_{};
  std::array<platform::Label*, 3> captions_{};
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tfwork* fwork;
