#pragma once

#include <string>

namespace platform {

// Why a call into the system failed, for a box the player reads: every
// reason a file call of the game can meet in Russian whatever the process
// locale, the system's own text for any other. No full stop: the box adds it.
std::string system_reason(int error);

}  // namespace platform
