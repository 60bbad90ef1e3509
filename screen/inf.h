#pragma once

#include <string>

#include "ui/window.h"

// The information window: the game's version and links that start its
// sibling tools.
class Tinfor : public ui::Window {
 public:
  Tinfor();
  void FormCreate() override;

  platform::Label* top;
  platform::Label* close;
  platform::Image* logo;
  platform::Label* version;
  platform::Label* tools;
  platform::Label* bug;
  platform::Label* info;
  platform::Label* edit;
  platform::Label* up;

 private:
  platform::Label* add_link(const char* link_name, int row, const char* caption, std::string (*program)());
  void whiten_links();
};

extern Tinfor* infor;
