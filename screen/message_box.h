#pragma once

#include <functional>
#include <string>

#include "ui/buttons.h"
#include "ui/window.h"

// The shape shared by the game message box and the information box: a
// background whose pure red margins are cut away, an icon, a heading, the
// message and one OK button that Enter and Space press too.
class MessageBox : public ui::Window {
 public:
  struct Layout {
    const char* name;
    int width, height;
    const char* background;  // in the images folder
    platform::Bounds text;
    int ok_left, ok_top;
    int okl_left, okl_top;  // the caption's own place over the button
    platform::Color ok_caption_color;
    bool heading_idles_button;  // the icon and heading idle the OK button too
  };
  explicit MessageBox(const Layout& layout);
  void FormCreate() override;

  platform::Image* Image1;
  platform::Image* Image2;
  platform::Label* Label1;
  platform::Image* ok;
  platform::Label* okl;
  platform::Label* text;

 protected:
  virtual void okClick() = 0;

 private:
  const Layout layout_;
  ui::ButtonSet buttons_{ui::Switching::Single};
};
