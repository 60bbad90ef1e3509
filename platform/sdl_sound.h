#pragma once

#include "platform/services.h"

namespace platform {

// Effects and music through SDL2_mixer. The audio device opens at the first
// use; without a sound card SDL's dummy driver stands in, so the game runs
// silently, and if even that fails every call does nothing.
SoundPlayer& sdl_sound();
MusicPlayer& sdl_music();

}  // namespace platform
