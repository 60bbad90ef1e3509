#pragma once

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Device management: the inventories of bought parts, one page per kind, and
// the parts installed in the computer's slots.
class Tdevset : public ui::Window {
 public:
  Tdevset();
  void FormCreate() override;

  void pgetClick();
  void pejectClick();
  void rgetClick();
  void rejectClick();
  void mbgetClick();
  void mbejectClick();
  void vgetClick();
  void vejectClick();
  void hgetClick();
  void hejectClick();
  void mdgetClick();
  void mdejectClick();
  void mngetClick();
  void mnejectClick();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::PageControl* lists;

  // The inventories: bought parts that are not installed, one list per kind.
  platform::ListBox* plist;
  platform::ListBox* rlist;
  platform::ListBox* mblist;
  platform::ListBox* vlist;
  platform::ListBox* hlist;
  platform::ListBox* mdlist;
  platform::ListBox* mnlist;

  // Each page's insert and eject buttons with their captions.
  platform::Image* pget;
  platform::Label* pgetl;
  platform::Image* peject;
  platform::Label* pejectl;
  platform::Image* rget;
  platform::Label* rgetl;
  platform::Image* reject;
  platform::Label* rejectl;
  platform::Image* mbget;
  platform::Label* mbgetl;
  platform::Image* mbeject;
  platform::Label* mbejectl;
  platform::Image* vget;
  platform::Label* vgetl;
  platform::Image* veject;
  platform::Label* vejectl;
  platform::Image* hget;
  platform::Label* hgetl;
  platform::Image* heject;
  platform::Label* hejectl;
  platform::Image* mdget;
  platform::Label* mdgetl;
  platform::Image* mdeject;
  platform::Label* mdejectl;
  platform::Image* mnget;
  platform::Label* mngetl;
  platform::Image* mneject;
  platform::Label* mnejectl;

  // The installed parts: each value label mirrors its slot of `tarv`; the
  // device actions read them to find what to give back.
  platform::Label* pnow1;
  platform::Label* pnow;
  platform::Label* rnow1;
  platform::Label* r1now;
  platform::Label* Label4;
  platform::Label* r2now;
  platform::Label* Label5;
  platform::Label* r3now;
  platform::Label* Label6;
  platform::Label* r4now;
  platform::Label* mbnow1;
  platform::Label* mbnow;
  platform::Label* ia;  // the board's platform: "AMD", "Intel" or "-"
  platform::Label* vnow1;
  platform::Label* vnow;
  platform::Label* Label1;
  platform::Label* hnow;
  platform::Label* Label2;
  platform::Label* mdnow;
  platform::Label* Label3;
  platform::Label* mnnow;

  // A page whose kind has one slot.
  struct Single;

 private:
  void add_pages();
  void insert(const Single& slot);
  void eject(const Single& slot);

  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tdevset* devset;
