#pragma once

#include <string>
#include <vector>

#include "app/main.h"
#include "platform/testing.h"
#include "screen/instr.h"
#include "screen/player.h"
#include "tests/support/game_fixture.h"

namespace screens {

// The message of an event line, without its time.
inline std::string message_of(const std::string& line) {
  const size_t separator = line.rfind("  -  ");
  return separator == std::string::npos ? line : line.substr(0, separator);
}

// The last `count` messages of the log file.
inline std::vector<std::string> last_messages(const std::vector<std::string>& lines, size_t count) {
  std::vector<std::string> out;
  for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
    out.push_back(message_of(lines[i]));
  return out;
}

// The game built and its main menu on screen, as at program start.
class ScreenTest : public fixture::GameTest {
 protected:
  void start_at_main_menu() {
    start_game();
    Form1->show();
  }

  // Typed key by key, through each field's own key handling.
  void fill_registration(const std::string& name, const std::string& surname, const std::string& nick) {
    using platform::testing::retype;
    retype(*init->name, name);
    retype(*init->sname, surname);
    retype(*init->nick, nick);
  }

  // From the main menu into a running game, skipping the typing with Alt+Enter.
  void start_new_game(const std::string& name = "Иван", const std::string& surname = "Петров",
                      const std::string& nick = "Ваня") {
    using namespace platform::testing;
    click(*Form1->game);
    fill_registration(name, surname, nick);
    click(*init->next);
    key_down(*inst, platform::kKeyReturn, true);
    click(*inst->next);
  }
};

}  // namespace screens
