#pragma once

#include <cstdint>
#include <string>

#include "platform/form.h"
#include "platform/strings.h"

namespace platform {
class Label;
}

// The seven kinds of computer part, each with its inventory.
enum class DeviceKind { Mboard, Processor, Ram, Video, Modem, Hdd, Monitor };

// The four kinds of program, each with its purchase message and experience.
enum class ProgramKind { Game, Office, Os, Compiler };

// The game state: every field of a running game that is not a caption of the
// main screen or a list of another window, the data-file loader, the event
// log and the shared actions. One instance, `tarv`, never shown.
class Ttarv : public platform::Form {
 public:
  Ttarv();

  // Fixes the folders, opens the log and loads config.pc.
  void FormCreate() override;
  // Writes the closing lines of the log.
  void FormDestroy() override;

  // Appends "<text>  -  <time>" to the log and rewrites the whole file.
  void write_log(const std::string& text);
  // A system folder refused, or one with no room for a plain copy, is told
  // in one box a run: both data files' loads meet it alike, and go on.
  void tell_folder_trouble(const std::string& message);

  void play_click();
  void play_close();
  void play_sound(const std::string& file_name);

  // The most money there can be: the month turn and the piggy bank's put read
  // the money caption back as a signed 32-bit number.
  static constexpr uint32_t kMostMoney = 2147483647;
  // Whether n more roubles keep the money within kMostMoney.
  static bool money_has_room(uint32_t money, uint32_t n);
  // money + n, stopping at kMostMoney; an add never lowers the money, so money
  // already past it (only from the data file) stays as it is.
  static uint32_t money_plus(uint32_t money, uint32_t n);

  // Shared actions on the live values; each reads its caption back first.
  // add_money stops at kMostMoney.
  void add_money(uint32_t n);
  void add_fun(uint32_t n);
  void rem_fun(uint32_t n);
  // Pays only when the money exceeds the price; otherwise tells the player.
  bool pay(uint32_t price);
  void add_xp(uint32_t n);
  void pause_game();
  void resume_game();
  void end_game();
  void add_to_afisha(const std::string& line);

  // The game message box (stops the clock), the information box (does not),
  // and the exit question.
  void show_message(const std::string& text);
  void show_info(const std::string& text);
  void after_message();
  void ask_exit();

  // The basic skills: one step (one more bar segment; the eleventh raises the
  // level up to its cap), and sub-points that make a step at every Max.
  void add_to_cpp();
  void add_to_pas();
  void add_to_php();
  void add_to_um();
  void add_sub_to_cpp(uint32_t n);
  void add_sub_to_pas(uint32_t n);
  void add_sub_to_php(uint32_t n);
  void add_sub_to_um(uint32_t n);

  // Work: the hire records the job and lets the day of hiring pass; the quit
  // undoes it.
  void take_job(const std::string& title, uint32_t salary);
  void quit_job();

  // Actions of the day step and the clock.
  void check_truancy();
  void car_accident();
  void show_home();
  void set_max_fun();
  void pay_rent();

  // The piggy bank and the flat. A put leaves at least one rouble of cash; a
  // take may empty the piggy bank; both tell the player when they refuse.
  // A sum the piggy bank cannot hold, or cash that would pass kMostMoney,
  // raises platform::Error before anything moves.
  bool put_to_kopilka(uint32_t n);
  bool take_from_kopilka(uint32_t n);
  // Pays the price of flat k and moves there.
  void move_home(int32_t k);
  // The bank: one credit at a time, paid out at once and repaid whole.
  // The debt is the amount and 30 for each whole hundred of it; the deadline
  // month is five month names on ("" for a caption that is no month).
  static uint32_t credit_debt(uint32_t amount);
  static std::string credit_deadline_month(const std::string& month);
  // Pays out the credit and records the debt and the deadline; false, with
  // nothing changed, when the cash would pass kMostMoney.
  bool take_credit(uint32_t amount, const std::string& deadline_month, uint32_t deadline_day);
  // Takes the whole debt when the money exceeds it; false leaves all as it was.
  bool repay_credit();
  // The sanatorium: a paid month away that restores health and mood and
  // moves the date one month on.
  void go_sanatorium();

  // Computer parts: the purchase into device management's inventories. The
  // kind is a type, so no unknown kind can take the money.
  void buy_device(uint32_t price, const std::string& name, DeviceKind kind);
  // Software: the purchase into the install window's owned list, the copies
  // in the three software lists, and the disk's free units, whose live value
  // is the computer window's `_disk` caption. rem_space answers whether it
  // took the units, so an install can check before it changes anything.
  void buy_program(uint32_t price, const std::string& name, ProgramKind kind);
  uint32_t count_program_copies(const std::string& name);
  bool rem_space(uint32_t n);
  void add_space(uint32_t n);
  void set_space(uint32_t n);
  // The installed computer. Both windows' slot displays follow the fields
  // after every action; the installs answer true when the part is in its
  // slot. Names are taken by value: they often come from a list that the
  // action itself changes.
  void update_devices();
  void remove_devices();
  bool set_mboard(std::string name);
  bool set_processor(std::string name, bool amd, bool intel);
  bool set_ram(std::string name);
  bool set_video(std::string name);
  bool set_hdd(std::string name);
  bool set_modem(std::string name);
  bool set_monitor(std::string name);

  // The advanced skills of the advanced-skills window: one segment on a row,
  // and n experience points on a row.
  void add_to_win32();
  void add_to_file();
  void add_to_db();
  void add_to_api();
  void add_to_vcl();
  void add_to_test();
  void add_to_debug();
  void add_to_gr();
  void add_to_mus();
  void add_to_ai();
  void add_to_dev();
  void add_to_bas();
  void add_ex_to_win32(int32_t n);
  void add_ex_to_file(int32_t n);
  void add_ex_to_db(int32_t n);
  void add_ex_to_api(int32_t n);
  void add_ex_to_vcl(int32_t n);
  void add_ex_to_test(int32_t n);
  void add_ex_to_debug(int32_t n);
  void add_ex_to_gr(int32_t n);
  void add_ex_to_mus(int32_t n);
  void add_ex_to_ai(int32_t n);
  void add_ex_to_dev(int32_t n);
  void add_ex_to_bas(int32_t n);

  platform::Label* Label1;

  std::string buttons_dir;
  std::string sounds_dir;
  std::string music_dir;
  std::string images_dir;
  std::string help_dir;
  std::string program_dir;
  std::string system_dir;
  std::string bin_dir;
  platform::StringList log_lines;
  std::string log_path;
  bool folder_trouble_told = false;
  std::string player_name;
  std::string player_surname;
  std::string player_nick;
  bool OnPlay = false;
  bool OnGame = false;
  uint32_t Money = 0;
  uint32_t Fun = 0;
  uint32_t Health = 0;
  uint32_t MaxFun = 0;
  std::string Status;
  uint32_t Xp = 0;
  bool Student = false;
  std::string Mark;
  std::string Office;
  bool Work = false;
  uint32_t Zp = 0;
  uint32_t St = 0;
  int32_t Home = 0;
  int32_t Mday = 0;
  int32_t Nday = 0;
  int32_t Nmonth = 0;
  uint32_t Dolg = 0;
  bool Car = false;
  uint32_t Stroll = 0;
  bool Duty = false;
  std::string Bmonth;
  uint32_t Bday = 0;
  bool Doc = false;
  uint32_t DiskSpace = 0;
  bool CanCar = false;
  int32_t CarPrice = 0;
  uint32_t CanCarPrice = 0;
  uint32_t Kopilka = 0;
  bool Reg = false;
  std::string Mboard;
  std::string Processor;
  std::string Ozu1;
  std::string Ozu2;
  std::string Ozu3;
  std::string Ozu4;
  std::string Video;
  std::string Disk;
  std::string Modem;
  std::string Monitor;
  bool Amd = false;
  bool Intel = false;
  bool Computer = false;
  std::string Mb1i;
  std::string Mb2i;
  std::string Mb3i;
  std::string Mb1a;
  std::string Mb2a;
  std::string Mb3a;
  uint32_t Mb1ic = 0;
  uint32_t Mb2ic = 0;
  uint32_t Mb3ic = 0;
  uint32_t Mb1ac = 0;
  uint32_t Mb2ac = 0;
  uint32_t Mb3ac = 0;
  std::string Pr1i;
  std::string Pr2i;
  std::string Pr3i;
  std::string Pr4i;
  std::string Pr1a;
  std::string Pr2a;
  std::string Pr3a;
  std::string Pr4a;
  uint32_t Pr1ic = 0;
  uint32_t Pr2ic = 0;
  uint32_t Pr3ic = 0;
  uint32_t Pr4ic = 0;
  uint32_t Pr1ac = 0;
  uint32_t Pr2ac = 0;
  uint32_t Pr3ac = 0;
  uint32_t Pr4ac = 0;
  std::string Ram1;
  std::string Ram2;
  std::string Ram3;
  std::string Ram4;
  uint32_t Ram1c = 0;
  uint32_t Ram2c = 0;
  uint32_t Ram3c = 0;
  uint32_t Ram4c = 0;
  std::string Vid1a;
  std::string Vid2a;
  std::string Vid3a;
  std::string Vid4a;
  std::string Vid1g;
  std::string Vid2g;
  std::string Vid3g;
  std::string Vid4g;
  uint32_t Vid1ac = 0;
  uint32_t Vid2ac = 0;
  uint32_t Vid3ac = 0;
  uint32_t Vid4ac = 0;
  uint32_t Vid1gc = 0;
  uint32_t Vid2gc = 0;
  uint32_t Vid3gc = 0;
  uint32_t Vid4gc = 0;
  std::string Hdd1;
  std::string Hdd2;
  std::string Hdd3;
  std::string Hdd4;
  uint32_t Hdd1c = 0;
  uint32_t Hdd2c = 0;
  uint32_t Hdd3c = 0;
  uint32_t Hdd4c = 0;
  std::string Mod1;
  std::string Mod2;
  uint32_t Mod1c = 0;
  uint32_t Mod2c = 0;
  std::string Mon1;
  std::string Mon2;
  std::string Mon3;
  uint32_t Mon1c = 0;
  uint32_t Mon2c = 0;
  uint32_t Mon3c = 0;
  std::string Os1;
  std::string Os2;
  std::string Os3;
  std::string Os4;
  int32_t Os1c = 0;
  int32_t Os2c = 0;
  int32_t Os3c = 0;
  int32_t Os4c = 0;
  std::string Of1;
  std::string Of2;
  std::string Of3;
  int32_t Of1c = 0;
  int32_t Of2c = 0;
  int32_t Of3c = 0;
  std::string Kcpp1;
  std::string Kcpp2;
  std::string Kpas1;
  std::string Kpas2;
  std::string Kphp1;
  std::string Kphp2;
  int32_t Kcpp1c = 0;
  int32_t Kcpp2c = 0;
  int32_t Kpas1c = 0;
  int32_t Kpas2c = 0;
  int32_t Kphp1c = 0;
  int32_t Kphp2c = 0;
  std::string G1;
  std::string G2;
  std::string G3;
  std::string G4;
  std::string G5;
  std::string G6;
  std::string G7;
  std::string G8;
  std::string G9;
  int32_t Gc = 0;
  bool SanInThisYear = false;
  bool HouseXN = false;
  uint32_t Maxcpp = 0;
  uint32_t Maxpas = 0;
  uint32_t Maxphp = 0;
  uint32_t Maxum = 0;
  uint32_t Oncpp = 0;
  uint32_t Onpas = 0;
  uint32_t Onphp = 0;
  uint32_t Onum = 0;
  uint32_t Max = 0;
  bool IsTextEditor = false;
  uint32_t UmAddMax = 0;
  bool Studing = false;
  uint32_t Cpplev = 0;
  uint32_t Paslev = 0;
  uint32_t Phplev = 0;
  uint32_t Umlev = 0;
  uint32_t Cppbar = 0;
  uint32_t Pasbar = 0;
  uint32_t Phpbar = 0;
  uint32_t Umbar = 0;
  int32_t Bmax1 = 0;
  int32_t Bmax2 = 0;
};

extern Ttarv* tarv;

// The header lines every log starts with, and the two that close loading.
extern const char* const kLogHeader[7];
inline constexpr char kLogLoaded[] = "Движок полностью инициализирован!";
inline constexpr char kLogRule[] = "---------------------------------------";
