/*
 * Holds the one game-state pointer, the log's header lines and the state form's own work: building
 * its single label, keeping the event log, telling of folder trouble and playing sounds. Each log
 * line goes into the in-memory list and the whole list is then written over the log file, so the
 * file always holds the full log of the run. FormDestroy writes the closing lines through the same
 * path before the list is emptied.
 */
#include "engine/class.h"

#include <ctime>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text.h"

Ttarv* tarv = nullptr;

const char* const kLogHeader[7] = {
    "------- ТАРВЕН 2 -------",   "Инициализация движка...",       "OK",
    "Загружены текстуры...",      "Double Buffer Initializing...", "OK",
    "Double Buffer Initialized!",
};

Ttarv::Ttarv() : Form("tarv", 220, 60) {
  set_bordered(true);
  Label1 = add<platform::Label>("Label1", platform::Bounds{8, 8, 200, 16}, "The Tarven Game Engine");
}

void Ttarv::write_log(const std::string& text) {
  std::time_t seconds = static_cast<std::time_t>(platform::clock().now_ms() / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  char time_text[16];
  std::strftime(time_text, sizeof time_text, "%H:%M:%S", &local);
  log_lines.add(text + "  -  " + time_text);
  // The line is still kept in memory, so the log has its lines even when no file can be written.
  if (log_path.empty()) return;  // the system folder was refused
  try {
    // The whole list is written each time, converted to CP1251, so a failed write loses nothing
    // that a later line cannot write again.
    platform::rewrite_private_file(log_path, platform::utf8_to_cp1251(log_lines.text()));
  } catch (const std::exception&) {
    // The log must never stop the game; the next line writes everything again.
  }
}

void Ttarv::tell_folder_trouble(const std::string& message) {
  // Only the first message of a run reaches the player; later calls return at once, however
  // different their text.
  if (folder_trouble_told) return;
  folder_trouble_told = true;
  platform::app().show_error(message);
}

void Ttarv::FormDestroy() {
  write_log("Завершение...");
  write_log("============================");
  // Cleared only after both closing lines are written, since each write_log rewrites the file from
  // this list.
  log_lines.clear();
}

void Ttarv::play_sound(const std::string& file_name) { platform::sound().play(sounds_dir + file_name); }
void Ttarv::play_click() { play_sound("click.wav"); }
void Ttarv::play_close() { play_sound("close.wav"); }
