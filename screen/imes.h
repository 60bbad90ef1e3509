#pragma once

#include "screen/message_box.h"

// The game message box: modal, stops the game clock while open; when marked
// fatal its OK ends the game.
class Tmes : public MessageBox {
 public:
  Tmes();

  bool fatal = false;

 protected:
  void okClick() override;
};

extern Tmes* mes;
