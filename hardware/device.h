#pragma once

#include "platform/controls.h"
#include "ui/window.h"

// Device management.
class Tdevset : public ui::Window {
 public:
  Tdevset();

  platform::Label* top;
  platform::Label* close;

  // The inventories: bought parts that are not installed, one list per kind.
  platform::ListBox* plist;
  platform::ListBox* rlist;
  platform::ListBox* mblist;
  platform::ListBox* vlist;
  platform::ListBox* hlist;
  platform::ListBox* mdlist;
  platform::ListBox* mnlist;
};

extern Tdevset* devset;
