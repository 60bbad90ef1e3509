#pragma once

#include "platform/clock.h"

namespace bench {

// The build folder is laid out as the game's program folder; the log goes to
// a temporary folder; error boxes are printed; time is the given clock.
void use_build_folder(platform::VirtualClock& clock);

// Headless toolkit, then every registered benchmark.
int run(int argc, char** argv);

}  // namespace bench
