#pragma once

#include <memory>
#include <string>

#include "platform/services.h"

namespace platform {

// Effects and music through SDL2_mixer, opened at the first use: the
// libraries, then the audio device. Without a sound card SDL's dummy driver
// stands in, so the game runs silently; if the libraries or even that fail,
// every call does nothing.
SoundPlayer& sdl_sound();
MusicPlayer& sdl_music();

// The libraries by their run-time names (the packages' sonames).
struct SdlLibraries {
  std::string sdl = "libSDL2-2.0.so.0";
  std::string mixer = "libSDL2_mixer-2.0.so.0";
};

// A pair of players with a device of their own; the game's are the pair over
// the default libraries. Tests name missing libraries to see them stay silent.
struct SdlPlayers {
  std::unique_ptr<SoundPlayer> sound;
  std::unique_ptr<MusicPlayer> music;
};
SdlPlayers sdl_players(const SdlLibraries& libraries);

}  // namespace platform
