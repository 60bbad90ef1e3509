// The loader of config.pc: the creation handler of the game state.
#include <variant>

#include "engine/class.h"
#include "engine/data_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

enum class Conv { Int, Bool, NonZero, Text };

using Field = std::variant<uint32_t Ttarv::*, int32_t Ttarv::*, bool Ttarv::*, std::string Ttarv::*>;

struct Key {
  const char* name;
  Conv conv;
  Field field;
};

// The keys in the order they are read; a failing key stops the load there.
const Key kKeys[] = {
#include "engine/config_keys.inc"
};

void store(Ttarv& state, const Key& key, const DataFile& data) {
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(state.*member)>;
        if constexpr (std::is_same_v<T, std::string>) {
          state.*member = data.value(key.name);
        } else if constexpr (std::is_same_v<T, bool>) {
          state.*member = key.conv == Conv::NonZero ? data.int_value(key.name) != 0 : data.bool_value(key.name);
        } else {
          state.*member = static_cast<T>(data.int_value(key.name));  // stored bit for bit
        }
      },
      key.field);
}

}  // namespace

void Ttarv::FormCreate() {
  // Without its trailing '/': each path below adds its own, and a tool or an
  // error box should see a clean path.
  std::string program = platform::program_folder();
  program.pop_back();
  buttons_dir = program + "/data/buttons/";
  sounds_dir = program + "/data/sounds/";
  music_dir = program + "/data/music/";
  images_dir = program + "/data/images/";
  help_dir = program + "/data/help/";
  program_dir = program + "/";
  bin_dir = program + "/bin/";
  log_lines.clear();
  for (const char* line : kLogHeader) log_lines.add(line);
  // A refused folder is told and the game still starts from the data file,
  // with no plain copy and no log path: nothing is ever written into it.
  std::string copy_path;
  try {
    system_dir = platform::system_folder();
    log_path = system_dir + "/TarvenLog.log";
    copy_path = system_dir + "/config.pc";
  } catch (const platform::Error& e) {
    tell_folder_trouble(e.what());
  }

  const DataFile data(program + "/config.pc", copy_path, "Game");
  if (!data.copy_error().empty()) tell_folder_trouble(data.copy_error());
  for (const Key& key : kKeys) {
    store(*this, key, data);
    if (key.field == Field(&Ttarv::Health)) {
      player_nick.clear();
      player_surname.clear();
      player_name.clear();
    }
    if (key.field == Field(&Ttarv::Student)) {
      log_lines.add(kLogLoaded);
      log_lines.add(kLogRule);
    }
  }
  data.remove();
}
