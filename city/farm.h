#pragma once

#include <array>
#include <cstdint>

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Pharmacy: two medicines that raise health, each for a fixed price.
class Tapteka : public ui::Window {
 public:
  Tapteka();
  void FormCreate() override;

  // A medicine: below the threshold it adds its rise, from there on it heals
  // fully; full healing also lifts the mood.
  struct Medicine {
    uint32_t price;
    uint32_t threshold;
    uint32_t rise;
    uint32_t mood_after_rise;
    bool game_box;  // the weak one speaks through the game message box
  };
  static constexpr uint32_t kFullHealth = 100;
  static constexpr uint32_t kMoodAfterFull = 2;
  static const std::array<Medicine, 2> kMedicines;  // strong, weak
  static constexpr char kRaised[] = "Теперь уровень Вашего здоровья повышен!";
  static constexpr char kHealed[] = "Отлично! Теперь Ваше здоровье в отличной форме!";

  void hardClick();
  void lowClick();
  void closeClick();
  void reset_buttons();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Image* hard;
  platform::Label* hardl;
  platform::Image* low;
  platform::Label* lowl;
  platform::Label* Label3;
  platform::Label* Label4;

 private:
  void take(const Medicine& medicine);
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tapteka* apteka;
