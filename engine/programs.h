#pragma once

#include <array>
#include <cstdint>

#include "engine/class.h"

class Tssoft;

// Every program the game knows, by the name it is bought under. The install
// window and the tests read this one table.
struct Program {
  const char* name;
  ProgramKind kind;
  // Units an install takes; an operating system instead leaves this many free.
  uint32_t disk;
  // The summary label its install fills and the text written there.
  platform::Label* Tssoft::*label;
  const char* shown;
  // Installed programs of the same slot that its install sends back.
  std::array<const char*, 2> rivals;
};

extern const std::array<Program, 13> kPrograms;

// The games, in the order of the games window's played flags. Any name the
// table above lacks is a game and takes this many units.
extern const std::array<const char*, 9> kGameTitles;
constexpr uint32_t kGameDisk = 3;

// The program of that name, or nullptr for a game.
const Program* find_program(const std::string& name);
