#pragma once

#include <array>
#include <string>

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// The player's computer: the part in each of the ten slots, the way to device
// management and to the software windows, the free disk and the developer's page.
class Tcomp : public ui::Window {
 public:
  // One slot's row: its caption label and the value label that the device
  // refresh writes.
  struct Row {
    const char* caption_name;
    const char* caption;
    const char* hint;
    const char* value_name;
    int value_left;
  };
  static const std::array<Row, 10> kRows;
  static const char* const kSite;

  Tcomp();
  void FormCreate() override;

  void FormShow();
  void deviceClick();
  void programClick();
  void softClick();
  void hardClick();
  void linkClick();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Panel* details;
  platform::Panel* zag2l;

  platform::Label* mbl;
  platform::Label* prl;
  platform::Label* raml;
  platform::Label* ram2l;
  platform::Label* ram3l;
  platform::Label* ram4l;
  platform::Label* vil;
  platform::Label* harl;
  platform::Label* modl;
  platform::Label* monl;
  platform::Label* mboard;
  platform::Label* proc;
  platform::Label* ram1;
  platform::Label* ram2;
  platform::Label* ram3;
  platform::Label* ram4;
  platform::Label* video;
  platform::Label* disk;
  platform::Label* modem;
  platform::Label* monitor;

  platform::Image* program;
  platform::Label* programl;
  platform::Image* device;
  platform::Label* devicel;
  platform::Image* soft;
  platform::Label* softl;

  platform::Image* internet;
  platform::Image* hard;
  platform::Label* disk_title;  // the layout's "__disk": a double underscore is reserved in C++
  platform::Label* _disk;
  platform::Label* z;
  platform::Label* link;

 private:
  // All six parts a computer cannot run without are in.
  bool complete() const;

  std::array<platform::Label*, 10> captions_{};
  std::array<platform::Label*, 10> values_{};
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tcomp* comp;
