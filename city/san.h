/*
 * Declares the sanatorium window: the text of the offer, its controls, and goClick and closeClick,
 * which the window's button and cross call.
 */
#pragma once

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Sanatorium: a month's stay that restores health and mood, once a year.
class Tsanatory : public ui::Window {
 public:
  Tsanatory();
  void FormCreate() override;

  // Only shown, in the ins label; the price and the month in it are text, and nothing here reads
  // them.
  static constexpr char kTrip[] =
      "Поездка в санаторий стоит 1200 рублей, но при этом у Вас восстановится все здоровье, т.е. оно будет "
      "равно 100%, также и настроение станет максимальным. В санатории Вы будете находится 1 месяц. С "
      "институтом (работой) будет подписан договор об отпуске.";

  void goClick();
  void closeClick();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* ins;
  platform::Label* Label1;
  platform::Image* go;
  platform::Label* gol;

 private:
  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Tsanatory* sanatory;
