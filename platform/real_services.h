#pragma once

#include "platform/services.h"

namespace platform {

// The game's own implementations behind the services object.
SoundPlayer& real_sound();
MusicPlayer& real_music();
Random& real_random();
Launcher& real_launcher();

}  // namespace platform
