#pragma once

#include "screen/message_box.h"

// The information box: modal, leaves the game clock alone.
class Tmess : public MessageBox {
 public:
  Tmess();

 protected:
  void okClick() override;
};

extern Tmess* mess;
