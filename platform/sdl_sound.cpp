#include "platform/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace platform {
namespace {

constexpr int kEffectsChannel = 0;

// The device, shared by effects and music, so that both are released before
// it closes at exit.
class Audio {
 public:
  ~Audio() {
    if (!open_) return;
    Mix_HaltChannel(kEffectsChannel);
    Mix_HaltMusic();
    if (last_ != nullptr && last_ != beep_) Mix_FreeChunk(last_);
    if (beep_ != nullptr) Mix_FreeChunk(beep_);
    if (music_ != nullptr) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Opens the device once; false when there is no way to make sound.
  bool ready() {
    if (!tried_) {
      tried_ = true;
      open_ = open_device();
      if (!open_) {
        // No sound card (a server, CI): SDL's dummy driver swallows the sound.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open_ = open_device();
      }
      if (open_) make_beep();
    }
    return open_;
  }

  void play(const std::string& path) {
    if (!ready()) return;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) chunk = beep_;
    // The old chunk may still be mixing until the channel is halted.
    Mix_HaltChannel(kEffectsChannel);
    if (last_ != nullptr && last_ != beep_) Mix_FreeChunk(last_);
    last_ = chunk;
    if (chunk != nullptr) Mix_PlayChannel(kEffectsChannel, chunk, 0);
  }

  void open_music(const std::string& path) {
    if (!ready()) return;
    if (music_ != nullptr) Mix_FreeMusic(music_);  // halts it if it plays
    music_ = Mix_LoadMUS(path.c_str());
  }
  void play_music() {
    if (music_ != nullptr) Mix_PlayMusic(music_, 0);
  }
  void stop_music() {
    if (open_) Mix_HaltMusic();
  }
  bool music_playing() const { return open_ && music_ != nullptr && Mix_PlayingMusic() != 0; }

 private:
  static bool open_device() {
    // SDL must not take over Ctrl+C and SIGTERM from the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
      Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // what fails here just won't load later
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }

  // A soft 880 Hz tone with a fade in and out, in the device's own format.
  void make_beep() {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return;
    const int frames = rate * 120 / 1000;
    const int fade = rate * 15 / 1000;
    beep_samples_.resize(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
      const double edge = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
      const double value = 0.25 * edge * std::sin(2 * std::numbers::pi * 880.0 * i / rate);
      for (int c = 0; c < channels; ++c)
        beep_samples_[static_cast<size_t>(i) * channels + c] = static_cast<int16_t>(value * 32767);
    }
    beep_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(beep_samples_.data()),
                              static_cast<Uint32>(beep_samples_.size() * sizeof(int16_t)));
  }

  bool tried_ = false;
  bool open_ = false;
  std::vector<int16_t> beep_samples_;  // owned here: a quick-loaded chunk only points at it
  Mix_Chunk* beep_ = nullptr;
  Mix_Chunk* last_ = nullptr;
  Mix_Music* music_ = nullptr;
};

Audio& audio() {
  static Audio instance;
  return instance;
}

class SdlSound : public SoundPlayer {
 public:
  void play(const std::string& path) override { audio().play(path); }
};

class SdlMusic : public MusicPlayer {
 public:
  void open(const std::string& path) override { audio().open_music(path); }
  void play() override { audio().play_music(); }
  void stop() override { audio().stop_music(); }
  bool playing() const override { return audio().music_playing(); }
};

}  // namespace

SoundPlayer& sdl_sound() {
  static SdlSound instance;
  return instance;
}

MusicPlayer& sdl_music() {
  static SdlMusic instance;
  return instance;
}

}  // namespace platform
