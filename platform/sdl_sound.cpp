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
#include <cstdio>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr int kEffectsChannel = 0;

// The mixer reads a file it does not recognise whole into memory, and a huge
// one brings it down. The game's sounds are some tens of kilobytes and its
// tracks under a megabyte; junk up to these sizes is refused within a fraction
// of a second.
constexpr int64_t kMaxSoundBytes = int64_t{4} << 20;
constexpr int64_t kMaxTrackBytes = int64_t{64} << 20;

// The mixer trusts what a WAV says of itself. Its music reader divides by the
// channels of every format chunk it meets, wherever in the file, and reads as
// many loop points as a sample chunk claims, past the chunk's end. So a WAV is
// handed over only when its header holds together (AIFF and VOC below); other
// formats are the mixer's to tell.
constexpr int kMaxChunks = 256;  // real files have a handful
constexpr uint32_t kMaxChannels = 8;
// A rate of a few hertz plays a short file for days and the mixer buffers
// gigabytes of it; real sound starts in the thousands.
constexpr uint32_t kMinRate = 1000;
constexpr uint32_t kMaxRate = 384000;
constexpr uint32_t kMaxBits = 64;

bool rate_holds(uint32_t rate) { return rate >= kMinRate && rate <= kMaxRate; }

uint32_t little_endian(const unsigned char* bytes, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

uint32_t big_endian(const unsigned char* bytes, int size) {
  uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | bytes[i];
  return value;
}

bool read_at(int fd, int64_t at, unsigned char* out, size_t size) {
  ssize_t got = 0;
  do got = ::pread(fd, out, size, at);
  while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(size);
}

// Every field non-zero and in line with the others: a frame holds a sample of
// every channel, each in whole bytes, and a second holds `rate` frames.
bool format_holds(const unsigned char* f) {
  const uint32_t channels = little_endian(f + 2, 2);
  const uint32_t rate = little_endian(f + 4, 4);
  const uint32_t byte_rate = little_endian(f + 8, 4);
  const uint32_t block_align = little_endian(f + 12, 2);
  const uint32_t bits = little_endian(f + 14, 2);
  if (channels < 1 || channels > kMaxChannels || !rate_holds(rate) || bits < 1 || bits > kMaxBits) return false;
  return block_align == channels * ((bits + 7) / 8) && uint64_t{byte_rate} == uint64_t{rate} * block_align;
}

// The chunks as RIFF lays them out, padded to even sizes, the way SDL reads a
// sound: each whole up to the first data chunk, with a sound format before it.
bool riff_holds(int fd, int64_t size) {
  bool format = false;
  int64_t at = 12;
  for (int n = 0; n < kMaxChunks && at + 8 <= size; ++n) {
    unsigned char head[8];
    if (!read_at(fd, at, head, sizeof head)) return false;
    const int64_t length = little_endian(head + 4, 4);
    if (at + 8 + length > size) return false;
    if (std::memcmp(head, "data", 4) == 0) return format;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      unsigned char f[16];
      if (length < 16 || !read_at(fd, at + 8, f, sizeof f) || !format_holds(f)) return false;
      format = true;
    }
    at += 8 + length + (length & 1);
  }
  return false;
}

// The chunks as the mixer's music reader steps through them, to the end of the
// file and without the padding: every format chunk sound, every sample chunk
// as long as its loops.
bool music_reader_safe(int fd, int64_t size) {
  int64_t at = 12;
  for (int n = 0; at + 8 <= size; ++n) {
    if (n == kMaxChunks) return false;
    unsigned char head[8];
    if (!read_at(fd, at, head, sizeof head)) return false;
    const int64_t length = little_endian(head + 4, 4);
    const bool whole = at + 8 + length <= size;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      unsigned char f[16];
      if (length < 16 || !whole || !read_at(fd, at + 8, f, sizeof f) || !format_holds(f)) return false;
    } else if (std::memcmp(head, "smpl", 4) == 0) {
      constexpr int64_t kHead = 36;
      constexpr int64_t kLoop = 24;
      unsigned char loops[4];
      if (length < kHead || !whole || !read_at(fd, at + 8 + 28, loops, sizeof loops) ||
          kHead + kLoop * little_endian(loops, 4) > length)
        return false;
    }
    at += 8 + length;
  }
  return true;
}

// An AIFF's readers trust it as much: the music reader divides by the
// channels of every common chunk it meets and plays a rate under one hertz as
// one, for days and gigabytes; the sound reader leaves the file open when the
// sound chunk holds fewer frames than the common chunk claims. So an AIFF or
// AIFF-C goes to the mixer only with one common chunk that holds together and
// one sound chunk holding all its frames, every chunk whole within the file.
// The sound reader also takes 8SVX, which is held to the same. A FORM of any
// other kind is refused: no reader of the mixer's plays one.
// The integer part of the 80-bit rate, or 0 when it is negative, under one
// or far too big.
uint32_t extended_rate(const unsigned char* x) {
  const int exponent = static_cast<int>(big_endian(x, 2)) - 16383;
  if ((x[0] & 0x80) != 0 || exponent < 0 || exponent > 31) return 0;
  const uint64_t mantissa = uint64_t{big_endian(x + 2, 4)} << 32 | big_endian(x + 6, 4);
  return static_cast<uint32_t>(mantissa >> (63 - exponent));
}

// The chunks as both readers step through them, to the end of the file and
// padded to even sizes.
bool iff_holds(int fd, int64_t size, bool aifc, bool svx) {
  int comms = 0;
  int sounds = 0;
  int64_t frame_bytes = 0;  // of all the frames, from the common chunk
  int64_t sound_bytes = 0;  // after the sound chunk's offset
  int64_t at = 12;
  for (int n = 0; at + 8 <= size; ++n) {
    if (n == kMaxChunks) return false;
    unsigned char head[8];
    if (!read_at(fd, at, head, sizeof head)) return false;
    const int64_t length = big_endian(head + 4, 4);
    if (at + 8 + length > size) return false;
    if (std::memcmp(head, svx ? "VHDR" : "COMM", 4) == 0) {
      constexpr int64_t kAifcCommon = 22;  // the longest of the three: AIFF 18, VHDR 20
      unsigned char c[kAifcCommon];
      const int64_t needed = svx ? 20 : aifc ? kAifcCommon : 18;
      if (++comms > 1 || length < needed || !read_at(fd, at + 8, c, static_cast<size_t>(needed))) return false;
      if (svx) {
        if (!rate_holds(big_endian(c + 12, 2))) return false;
      } else {
        const uint32_t channels = big_endian(c, 2);
        const uint32_t frames = big_endian(c + 2, 4);
        const uint32_t bits = big_endian(c + 6, 2);
        if (channels < 1 || channels > kMaxChannels || frames < 1 || bits < 1 || bits > kMaxBits ||
            !rate_holds(extended_rate(c + 8)))
          return false;
        frame_bytes = int64_t{frames} * channels * ((bits + 7) / 8);
      }
    } else if (std::memcmp(head, svx ? "BODY" : "SSND", 4) == 0) {
      unsigned char offset[4] = {};
      if (++sounds > 1 || (!svx && (length < 8 || !read_at(fd, at + 8, offset, sizeof offset)))) return false;
      sound_bytes = svx ? length : length - 8 - big_endian(offset, 4);
    }
    at += 8 + length + (length & 1);
  }
  return comms == 1 && sounds == 1 && sound_bytes >= std::max<int64_t>(frame_bytes, 1);
}

// The sound reader's VOC blocks sum to more than it can count: a sound of
// silences writes past its buffer. VOC is refused rather than checked; the
// game's sounds are WAV.
constexpr char kVocMagic[] = "Crea";

// False for a WAV or AIFF whose header does not hold together, and for a
// VOC; anything else passes.
bool header_holds(int fd) {
  struct stat st {};
  unsigned char magic[12] = {};
  if (::fstat(fd, &st) != 0) return true;
  const bool whole = read_at(fd, 0, magic, sizeof magic);  // a short read still fills the start
  if (std::memcmp(magic, kVocMagic, 4) == 0) return false;
  if (!whole) return true;
  if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0)
    return riff_holds(fd, st.st_size) && music_reader_safe(fd, st.st_size);
  if (std::memcmp(magic, "FORM", 4) != 0) return true;
  const bool aiff = std::memcmp(magic + 8, "AIFF", 4) == 0;
  const bool aifc = std::memcmp(magic + 8, "AIFC", 4) == 0;
  const bool svx = std::memcmp(magic + 8, "8SVX", 4) == 0;
  return (aiff || aifc || svx) && iff_holds(fd, st.st_size, aifc, svx);
}

// The mixer and its decoders pull in some forty libraries, so they are opened
// at the first sound rather than at start-up. They stay loaded to the end:
// the device closes at exit through them.
struct Mixer {
  decltype(&SDL_SetHint) set_hint;
  decltype(&SDL_SetHintWithPriority) set_hint_with_priority;
  decltype(&SDL_InitSubSystem) init_subsystem;
  decltype(&SDL_QuitSubSystem) quit_subsystem;
  decltype(&SDL_RWFromFP) rw_from_fp;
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
         find(sdl, "SDL_RWFromFP", m.rw_from_fp) && find(mixer, "Mix_OpenAudio", m.open_audio) &&
         find(mixer, "Mix_CloseAudio", m.close_audio) && find(mixer, "Mix_Init", m.init) &&
         find(mixer, "Mix_Quit", m.quit) && find(mixer, "Mix_QuerySpec", m.query_spec) &&
         find(mixer, "Mix_LoadWAV_RW", m.load_wav_rw) && find(mixer, "Mix_QuickLoad_RAW", m.quick_load_raw) &&
         find(mixer, "Mix_FreeChunk", m.free_chunk) && find(mixer, "Mix_PlayChannel", m.play_channel) &&
         find(mixer, "Mix_HaltChannel", m.halt_channel) && find(mixer, "Mix_LoadMUS_RW", m.load_mus_rw) &&
         find(mixer, "Mix_FreeMusic", m.free_music) && find(mixer, "Mix_PlayMusic", m.play_music) &&
         find(mixer, "Mix_HaltMusic", m.halt_music) && find(mixer, "Mix_PlayingMusic", m.playing_music);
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
        if (open_) make_beep();
      }
    }
    return open_;
  }

  void play(const std::string& path) {
    if (!ready()) return;
    Mix_Chunk* chunk = nullptr;
    try {
      if (SDL_RWops* file = open_file(path, kMaxSoundBytes)) chunk = mix_.load_wav_rw(file, 1);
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
    if (SDL_RWops* file = open_file(path, kMaxTrackBytes)) music_ = mix_.load_mus_rw(file, 1);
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
  // The mixer closes it, loaded or not. A broken WAV or AIFF, or a VOC, never
  // reaches it: null, as for a file it cannot read.
  SDL_RWops* open_file(const std::string& path, int64_t max_bytes) {
    const int fd = open_regular_file(path, max_bytes);
    FILE* file = header_holds(fd) ? ::fdopen(fd, "rb") : nullptr;
    if (file == nullptr) {
      ::close(fd);
      return nullptr;
    }
    SDL_RWops* ops = mix_.rw_from_fp(file, SDL_TRUE);
    if (ops == nullptr) std::fclose(file);
    return ops;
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
