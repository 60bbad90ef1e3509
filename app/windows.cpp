#include "app/windows.h"

#include "app/main.h"
#include "career/devskills.h"
#include "career/find_work.h"
#include "career/now_work.h"
#include "career/skill.h"
#include "career/slev1.h"
#include "career/slev2.h"
#include "career/study_level.h"
#include "city/agenstvo.h"
#include "city/ak.h"
#include "city/avput.h"
#include "city/carbuy.h"
#include "city/ccar.h"
#include "city/club.h"
#include "city/credit.h"
#include "city/creditgive.h"
#include "city/credittake.h"
#include "city/dance.h"
#include "city/farm.h"
#include "city/hinfo.h"
#include "city/kompsalon.h"
#include "city/kopilka.h"
#include "city/placek.h"
#include "city/san.h"
#include "city/trav.h"
#include "engine/class.h"
#include "hardware/computer.h"
#include "hardware/device.h"
#include "hardware/dsel.h"
#include "hardware/shop.h"
#include "hardware/vexel34komp.h"
#include "platform/application.h"
#include "platform/error.h"
#include "platform/files.h"
#include "screen/af.h"
#include "screen/gamer.h"
#include "screen/imes.h"
#include "screen/inf.h"
#include "screen/instr.h"
#include "screen/message.h"
#include "screen/mini.h"
#include "screen/play.h"
#include "screen/player.h"
#include "screen/qmes.h"
#include "software/game.h"
#include "software/gs.h"
#include "software/setupedsoft.h"
#include "software/shop.h"
#include "software/soft.h"
#include "software/ssel.h"
#include "ui/theme.h"

void create_game_windows() {
  platform::Application& app = platform::app();
  app.set_title(kGameTitle);
  // The order matters: the main menu first becomes the main window, and the
  // game state second is loaded before any window that reads it is created.
  app.create_form(Form1);
  app.create_form(tarv);
  // The window shapes take the game's button pictures and sounds from here on.
  ui::set_theme({tarv->buttons_dir, [] { tarv->play_click(); }, [] { tarv->play_close(); }});
  app.create_form(init);
  app.create_form(inst);
  app.create_form(mes);
  app.create_form(menu);
  app.create_form(ques);
  app.create_form(bank);
  app.create_form(take);
  app.create_form(give);
  app.create_form(travel);
  app.create_form(apteka);
  app.create_form(ksalon);
  app.create_form(avpath);
  app.create_form(canCar);
  app.create_form(cbuy);
  app.create_form(sanatory);
  app.create_form(lines);
  app.create_form(comp);
  app.create_form(devset);
  app.create_form(devsel);
  app.create_form(mbshop, kMbshop);
  app.create_form(mbshop2, kMbshop2);
  app.create_form(prshop, kPrshop);
  app.create_form(prshop2, kPrshop2);
  app.create_form(mess);
  app.create_form(rshop, kRshop);
  app.create_form(vshop, kVshop);
  app.create_form(vshop2, kVshop2);
  app.create_form(hshop, kHshop);
  app.create_form(mdshop, kMdshop);
  app.create_form(mnshop, kMnshop);
  app.create_form(afisha);
  app.create_form(setka);
  app.create_form(inclub);
  app.create_form(info_home);
  app.create_form(softset);
  app.create_form(ssoft);
  app.create_form(softsel);
  app.create_form(games);
  app.create_form(devkomp);
  app.create_form(osshop, kOsshop);
  app.create_form(textshop, kTextshop);
  app.create_form(kshop, kKshop);
  app.create_form(gameshop);
  app.create_form(person);
  app.create_form(skills);
  app.create_form(fwork);
  app.create_form(nwork);
  app.create_form(kop);
  app.create_form(addk);
  app.create_form(takek);
  app.create_form(infor);
  app.create_form(teach_lev);
  app.create_form(study1);
  app.create_form(study2);
  app.create_form(home);
  app.create_form(devSkill);
  // Once the windows are made: the main screen shows the same picture, and
  // has told of a file that cannot be used by now. The game goes on without
  // an icon then, and without a second box.
  try {
    app.set_icon(platform::program_folder() + "data/images/ico.bmp");
  } catch (const platform::Error&) {
  }
}
