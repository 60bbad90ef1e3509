#include "platform/sdl_sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/sound_header.h"

namespace platform {
namespace {

constexpr int kEffectsChannel = 0;

// The mixer reads a file it does not recognise whole into memory, and a huge
// one brings it down. The game's sounds are some tens of kilobytes and its
// tracks under a megabyte; junk up to these sizes is refused within a fraction
// of a second.
constexpr int64_t kMaxSoundBytes = int64_t{4} << 20;
constexpr int64_t kMaxTrackBytes = int64_t{64} << 20;

bool read_at(int fd, int64_t at, unsigned char* out, size_t size) {
  ssize_t got = 0;
  do got = ::pread(fd, out, size, at);
  while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(size);
}

// The file behind the descriptor, for the look at its header.
FileBytes bytes_in(int fd) {
  struct stat st {};
  const int64_t size = ::fstat(fd, &st) == 0 ? st.st_size : 0;
  return {size, [fd](int64_t at, unsigned char* out, size_t count) { return read_at(fd, at, out, count); }};
}

// What the mixer reads of a file: the view of it that was checked, through
// the descriptor that was checked.
struct ViewedFile {
  int fd;
  FileBytes bytes;
  TrackView view;
  decltype(&SDL_FreeRW) free_rw;
  int64_t at = 0;
};

ViewedFile& viewed(SDL_RWops* ops) { return *static_cast<ViewedFile*>(ops->hidden.unknown.data1); }

Sint64 SDLCALL view_size(SDL_RWops* ops) { return viewed(ops).view.size(); }

Sint64 SDLCALL view_seek(SDL_RWops* ops, Sint64 offset, int whence) {
  ViewedFile& file = viewed(ops);
  const int64_t from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? file.at : file.view.size();
  if ((whence != RW_SEEK_SET && whence != RW_SEEK_CUR && whence != RW_SEEK_END) || offset < -from ||
      offset > INT64_MAX - from)
    return -1;
  return file.at = from + offset;
}

// As many whole objects as the view holds from where it stands; like a
// stream, the position passes the bytes of a last object cut short.
size_t SDLCALL view_read(SDL_RWops* ops, void* out, size_t size, size_t count) {
  ViewedFile& file = viewed(ops);
  if (size == 0) return 0;
  const uint64_t left = static_cast<uint64_t>(std::max<int64_t>(file.view.size() - file.at, 0));
  const uint64_t bytes = count > left / size ? left : uint64_t{size} * count;
  if (bytes == 0 || !file.view.read(file.bytes, file.at, static_cast<unsigned char*>(out), bytes)) return 0;
  file.at += static_cast<int64_t>(bytes);
  return bytes / size;
}

size_t SDLCALL view_write(SDL_RWops*, const void*, size_t, size_t) { return 0; }

int SDLCALL view_close(SDL_RWops* ops) {
  ViewedFile* file = &viewed(ops);
  ::close(file->fd);
  file->free_rw(ops);
  delete file;
  return 0;
}

// The mixer and its decoders pull in some forty libraries, so they are opened
// at the first sound rather than at start-up. They stay loaded to the end:
// the device closes at exit through them.
struct Mixer {
  decltype(&SDL_SetHint) set_hint;
  decltype(&SDL_SetHintWithPriority) set_hint_with_priority;
  decltype(&SDL_InitSubSystem) init_subsystem;
  decltype(&SDL_QuitSubSystem) quit_subsystem;
  decltype(&SDL_AllocRW) alloc_rw;
  decltype(&SDL_FreeRW) free_rw;
  decltype(&Mix_OpenAudio) open_audio;
  decltype(&Mix_CloseAudio) close_audio;
  decltype(&Mix_Init) init;
  decltype(&Mix_Quit) quit;
  decltype(&Mix_QuerySpec) query_spec;
  decltype(&Mix_LoadWAV_RW) load_wav_rw;
  decltype(&Mix_QuickLoad_RAW) quick_load_raw;
  decltype(&Mix_FreeChunk) free_chunk;
  decltype(&Mix_PlayChannel) play_channel;
  decltype(&Mix_HaltChannel) halt_channel;
  decltype(&Mix_LoadMUS_RW) load_mus_rw;
  decltype(&Mix_FreeMusic) free_music;
  decltype(&Mix_PlayMusic) play_music;
  decltype(&Mix_HaltMusic) halt_music;
  decltype(&Mix_PlayingMusic) playing_music;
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
  return find(sdl, "SDL_SetHint", m.set_hint) && find(sdl, "SDL_SetHintWithPriority", m.set_hint_with_priority) &&
         find(sdl, "SDL_InitSubSystem", m.init_subsystem) && find(sdl, "SDL_QuitSubSystem", m.quit_subsystem) &&
         find(sdl, "SDL_AllocRW", m.alloc_rw) && find(sdl, "SDL_FreeRW", m.free_rw) &&
         find(mixer, "Mix_OpenAudio", m.open_audio) && find(mixer, "Mix_CloseAudio", m.close_audio) &&
         find(mixer, "Mix_Init", m.init) && find(mixer, "Mix_Quit", m.quit) &&
         find(mixer, "Mix_QuerySpec", m.query_spec) && find(mixer, "Mix_LoadWAV_RW", m.load_wav_rw) &&
         find(mixer, "Mix_QuickLoad_RAW", m.quick_load_raw) && find(mixer, "Mix_FreeChunk", m.free_chunk) &&
         find(mixer, "Mix_PlayChannel", m.play_channel) && find(mixer, "Mix_HaltChannel", m.halt_channel) &&
         find(mixer, "Mix_LoadMUS_RW", m.load_mus_rw) && find(mixer, "Mix_FreeMusic", m.free_music) &&
         find(mixer, "Mix_PlayMusic", m.play_music) && find(mixer, "Mix_HaltMusic", m.halt_music) &&
         find(mixer, "Mix_PlayingMusic", m.playing_music);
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
    mix_.halt_channel(kEffectsChannel);
    mix_.halt_music();
    if (last_ != nullptr && last_ != beep_) mix_.free_chunk(last_);
    if (beep_ != nullptr) mix_.free_chunk(beep_);
    if (music_ != nullptr) mix_.free_music(music_);
    mix_.close_audio();
    mix_.quit();
    mix_.quit_subsystem(SDL_INIT_AUDIO);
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
          mix_.set_hint_with_priority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
          open_ = open_device();
        }
        if (open_) {
          device_ = device_format();
          make_beep();
        }
      }
    }
    return open_;
  }

  void play(const std::string& path) {
    if (!ready()) return;
    Mix_Chunk* chunk = nullptr;
    try {
      if (SDL_RWops* file = open_file(path, kMaxSoundBytes, true)) chunk = mix_.load_wav_rw(file, 1);
    } catch (const Error&) {
      // Not there, not a regular file, or too big: the beep stands in.
    }
    if (chunk == nullptr) chunk = beep_;
    // The old chunk may still be mixing until the channel is halted.
    mix_.halt_channel(kEffectsChannel);
    if (last_ != nullptr && last_ != beep_) mix_.free_chunk(last_);
    last_ = chunk;
    if (chunk != nullptr) mix_.play_channel(kEffectsChannel, chunk, 0);
  }

  // Raises Error when the track is not a regular file or is too big, leaving
  // none open.
  void open_music(const std::string& path) {
    if (!ready()) return;
    if (music_ != nullptr) mix_.free_music(music_);  // halts it if it plays
    music_ = nullptr;
    if (SDL_RWops* file = open_file(path, kMaxTrackBytes, false)) music_ = mix_.load_mus_rw(file, 1);
  }
  void play_music() {
    if (music_ != nullptr) mix_.play_music(music_, 0);
  }
  void stop_music() {
    if (open_) mix_.halt_music();
  }
  bool music_playing() const { return open_ && music_ != nullptr && mix_.playing_music() != 0; }

 private:
  bool open_device() {
    // SDL must not take over Ctrl+C and SIGTERM from the game.
    mix_.set_hint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mix_.init_subsystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix_.open_audio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
      mix_.init(MIX_INIT_OGG | MIX_INIT_MP3);  // what fails here just won't load later
      return true;
    }
    mix_.quit_subsystem(SDL_INIT_AUDIO);
    return false;
  }

  // The mixer reads only a regular file, through the descriptor that was
  // checked: it would wait forever on a pipe and read a device without end.
  // The mixer closes it, loaded or not. A file whose header does not hold (see
  // platform/sound_header.h) never reaches it: null, as for a file it cannot
  // read. A sound is shown whole, a track as its view.
  SDL_RWops* open_file(const std::string& path, int64_t max_bytes, bool sound) {
    const int fd = open_regular_file(path, max_bytes);
    const FileBytes bytes = bytes_in(fd);
    const std::optional<TrackView> view =
        sound ? sound_holds(bytes, device_) ? std::optional(TrackView{0, bytes.size, {}}) : std::nullopt
              : track_view(bytes, path);
    SDL_RWops* ops = view ? mix_.alloc_rw() : nullptr;
    if (ops == nullptr) {
      ::close(fd);
      return nullptr;
    }
    ops->size = view_size;
    ops->seek = view_seek;
    ops->read = view_read;
    ops->write = view_write;
    ops->close = view_close;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->hidden.unknown.data1 = new ViewedFile{fd, bytes, *view, mix_.free_rw};
    return ops;
  }

  DeviceFormat device_format() {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (mix_.query_spec(&rate, &format, &channels) == 0) return {};
    return {rate, channels * SDL_AUDIO_BITSIZE(format) / 8};
  }

  // A soft 880 Hz tone with a fade in and out, in the device's own format.
  void make_beep() {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (mix_.query_spec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return;
    const int frames = rate * 120 / 1000;
    const int fade = rate * 15 / 1000;
    beep_samples_.resize(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
      const double edge = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
      const double value = 0.25 * edge * std::sin(2 * std::numbers::pi * 880.0 * i / rate);
      for (int c = 0; c < channels; ++c)
        beep_samples_[static_cast<size_t>(i) * channels + c] = static_cast<int16_t>(value * 32767);
    }
    beep_ = mix_.quick_load_raw(reinterpret_cast<Uint8*>(beep_samples_.data()),
                                static_cast<Uint32>(beep_samples_.size() * sizeof(int16_t)));
  }

  SdlLibraries names_;
  Mixer mix_{};
  bool tried_ = false;
  bool open_ = false;
  DeviceFormat device_;                // what a sound is converted to as it loads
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
