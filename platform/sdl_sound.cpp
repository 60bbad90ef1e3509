#include "platform/sdl_sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int kEffectsChannel = 0;

// The mixer and its decoders pull in some forty libraries, so they are opened
// at the first sound rather than at start-up. They stay loaded to the end:
// the device closes at exit through them.
struct Mixer {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_Init) Init;
  decltype(&Mix_Quit) Quit;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_LoadWAV) LoadWAV;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_HaltMusic) HaltMusic;
  decltype(&Mix_PlayingMusic) PlayingMusic;
};

template <class F>
bool find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

// False when a library or one of its functions is missing.
bool load(const SdlLibraries& names, Mixer& m) {
  void* mixer = dlopen(names.mixer.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (mixer == nullptr) return false;
  void* sdl = dlopen(names.sdl.c_str(), RTLD_NOW | RTLD_LOCAL);  // loaded already, as the mixer's own
  if (sdl == nullptr) return false;
  return find(sdl, "SDL_SetHint", m.SetHint) && find(sdl, "SDL_SetHintWithPriority", m.SetHintWithPriority) &&
         find(sdl, "SDL_InitSubSystem", m.InitSubSystem) && find(sdl, "SDL_QuitSubSystem", m.QuitSubSystem) &&
         find(mixer, "Mix_OpenAudio", m.OpenAudio) && find(mixer, "Mix_CloseAudio", m.CloseAudio) &&
         find(mixer, "Mix_Init", m.Init) && find(mixer, "Mix_Quit", m.Quit) &&
         find(mixer, "Mix_QuerySpec", m.QuerySpec) && find(mixer, "Mix_LoadWAV", m.LoadWAV) &&
         find(mixer, "Mix_QuickLoad_RAW", m.QuickLoad_RAW) && find(mixer, "Mix_FreeChunk", m.FreeChunk) &&
         find(mixer, "Mix_PlayChannel", m.PlayChannel) && find(mixer, "Mix_HaltChannel", m.HaltChannel) &&
         find(mixer, "Mix_LoadMUS", m.LoadMUS) && find(mixer, "Mix_FreeMusic", m.FreeMusic) &&
         find(mixer, "Mix_PlayMusic", m.PlayMusic) && find(mixer, "Mix_HaltMusic", m.HaltMusic) &&
         find(mixer, "Mix_PlayingMusic", m.PlayingMusic);
}

// The device, shared by effects and music, so that both are released before
// it closes at exit.
class Audio {
 public:
  explicit Audio(SdlLibraries names) : names_(std::move(names)) {}
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  ~Audio() {
    if (!open_) return;
    mix_.HaltChannel(kEffectsChannel);
    mix_.HaltMusic();
    if (last_ != nullptr && last_ != beep_) mix_.FreeChunk(last_);
    if (beep_ != nullptr) mix_.FreeChunk(beep_);
    if (music_ != nullptr) mix_.FreeMusic(music_);
    mix_.CloseAudio();
    mix_.Quit();
    mix_.QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Opens the libraries and the device once; false when there is no way to
  // make sound, and the game stays silent.
  bool ready() {
    if (!tried_) {
      tried_ = true;
      if (load(names_, mix_)) {
        open_ = open_device();
        if (!open_) {
          // No sound card (a server, CI): SDL's dummy driver swallows the sound.
          mix_.SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
          open_ = open_device();
        }
        if (open_) make_beep();
      }
    }
    return open_;
  }

  void play(const std::string& path) {
    if (!ready()) return;
    Mix_Chunk* chunk = mix_.LoadWAV(path.c_str());
    if (chunk == nullptr) chunk = beep_;
    // The old chunk may still be mixing until the channel is halted.
    mix_.HaltChannel(kEffectsChannel);
    if (last_ != nullptr && last_ != beep_) mix_.FreeChunk(last_);
    last_ = chunk;
    if (chunk != nullptr) mix_.PlayChannel(kEffectsChannel, chunk, 0);
  }

  void open_music(const std::string& path) {
    if (!ready()) return;
    if (music_ != nullptr) mix_.FreeMusic(music_);  // halts it if it plays
    music_ = mix_.LoadMUS(path.c_str());
  }
  void play_music() {
    if (music_ != nullptr) mix_.PlayMusic(music_, 0);
  }
  void stop_music() {
    if (open_) mix_.HaltMusic();
  }
  bool music_playing() const { return open_ && music_ != nullptr && mix_.PlayingMusic() != 0; }

 private:
  bool open_device() {
    // SDL must not take over Ctrl+C and SIGTERM from the game.
    mix_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mix_.InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix_.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
      mix_.Init(MIX_INIT_OGG | MIX_INIT_MP3);  // what fails here just won't load later
      return true;
    }
    mix_.QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }

  // A soft 880 Hz tone with a fade in and out, in the device's own format.
  void make_beep() {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (mix_.QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return;
    const int frames = rate * 120 / 1000;
    const int fade = rate * 15 / 1000;
    beep_samples_.resize(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
      const double edge = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
      const double value = 0.25 * edge * std::sin(2 * std::numbers::pi * 880.0 * i / rate);
      for (int c = 0; c < channels; ++c)
        beep_samples_[static_cast<size_t>(i) * channels + c] = static_cast<int16_t>(value * 32767);
    }
    beep_ = mix_.QuickLoad_RAW(reinterpret_cast<Uint8*>(beep_samples_.data()),
                               static_cast<Uint32>(beep_samples_.size() * sizeof(int16_t)));
  }

  SdlLibraries names_;
  Mixer mix_{};
  bool tried_ = false;
  bool open_ = false;
  std::vector<int16_t> beep_samples_;  // owned here: a quick-loaded chunk only points at it
  Mix_Chunk* beep_ = nullptr;
  Mix_Chunk* last_ = nullptr;
  Mix_Music* music_ = nullptr;
};

class SdlSound : public SoundPlayer {
 public:
  explicit SdlSound(std::shared_ptr<Audio> audio) : audio_(std::move(audio)) {}
  void play(const std::string& path) override { audio_->play(path); }

 private:
  std::shared_ptr<Audio> audio_;
};

class SdlMusic : public MusicPlayer {
 public:
  explicit SdlMusic(std::shared_ptr<Audio> audio) : audio_(std::move(audio)) {}
  void open(const std::string& path) override { audio_->open_music(path); }
  void play() override { audio_->play_music(); }
  void stop() override { audio_->stop_music(); }
  bool playing() const override { return audio_->music_playing(); }

 private:
  std::shared_ptr<Audio> audio_;
};

SdlPlayers& game_players() {
  static SdlPlayers instance = sdl_players(SdlLibraries{});
  return instance;
}

}  // namespace

SdlPlayers sdl_players(const SdlLibraries& libraries) {
  auto audio = std::make_shared<Audio>(libraries);
  return {std::make_unique<SdlSound>(audio), std::make_unique<SdlMusic>(audio)};
}

SoundPlayer& sdl_sound() { return *game_players().sound; }

MusicPlayer& sdl_music() { return *game_players().music; }

}  // namespace platform
