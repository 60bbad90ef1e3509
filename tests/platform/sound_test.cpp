#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/sdl_sound.h"
#include "tests/support/game_fixture.h"
#include "tests/support/planted_pipe.h"

namespace {

const std::string kSounds = std::string(TARVEN_BUILD_DIR) + "/data/sounds/";
const std::string kMusic = std::string(TARVEN_BUILD_DIR) + "/data/music/";

// A WAV written out field by field, so that any field can lie.
std::string little_endian_bytes(uint32_t value, int size) {
  std::string out;
  for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  return out;
}
struct Format {
  uint32_t channels = 1;
  uint32_t rate = 11025;
  uint32_t byte_rate = 22050;
  uint32_t block_align = 2;
  uint32_t bits = 16;
};
std::string format_body(const Format& f) {
  return little_endian_bytes(1, 2) + little_endian_bytes(f.channels, 2) + little_endian_bytes(f.rate, 4) +
         little_endian_bytes(f.byte_rate, 4) + little_endian_bytes(f.block_align, 2) + little_endian_bytes(f.bits, 2);
}
// A chunk padded to an even size, its length the body's unless told.
std::string chunk(const std::string& id, const std::string& body, std::optional<uint32_t> length = {},
                  bool padded = true) {
  std::string out = id + little_endian_bytes(length.value_or(static_cast<uint32_t>(body.size())), 4) + body;
  if (padded && body.size() % 2 == 1) out += '\0';
  return out;
}
std::string fmt(const Format& f = {}) { return chunk("fmt ", format_body(f)); }
// A fifth of a second of a saw tone at the format's defaults.
std::string samples() {
  std::string out;
  for (uint32_t i = 0; i < 2205; ++i) out += little_endian_bytes((i % 50) * 400, 2);
  return out;
}
std::string data() { return chunk("data", samples()); }
// A sample chunk: its head, then 24 bytes for each loop it claims.
std::string smpl(uint32_t loops_claimed, uint32_t loops_written) {
  std::string body(28, '\0');
  body += little_endian_bytes(loops_claimed, 4) + little_endian_bytes(0, 4);
  for (uint32_t i = 0; i < loops_written; ++i)
    body += little_endian_bytes(0, 4) + little_endian_bytes(0, 4) + little_endian_bytes(100, 4) +
            little_endian_bytes(1000, 4) + little_endian_bytes(0, 4) + little_endian_bytes(1, 4);
  return chunk("smpl", body);
}
std::string riff(const std::string& chunks) {
  return "RIFF" + little_endian_bytes(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// An AIFF written out the same way, big-endian, with its rate as the 80-bit
// number the format keeps it in: a sign and exponent, then the mantissa.
std::string big_endian_bytes(uint64_t value, int size) {
  std::string out;
  for (int i = size - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  return out;
}
std::string extended(uint32_t sign_and_exponent, uint64_t mantissa) {
  return big_endian_bytes(sign_and_exponent, 2) + big_endian_bytes(mantissa, 8);
}
const std::string k11025Hz = extended(16383 + 13, uint64_t{11025} << 50);
std::string iff_chunk(const std::string& id, const std::string& body, std::optional<uint32_t> length = {}) {
  std::string out = id + big_endian_bytes(length.value_or(static_cast<uint32_t>(body.size())), 4) + body;
  if (body.size() % 2 == 1) out += '\0';
  return out;
}
struct Common {
  uint32_t channels = 1;
  uint32_t frames = 2205;
  uint32_t bits = 16;
  std::string rate = k11025Hz;
};
std::string comm(const Common& c = {}, const std::string& compression = "") {
  return iff_chunk("COMM", big_endian_bytes(c.channels, 2) + big_endian_bytes(c.frames, 4) +
                               big_endian_bytes(c.bits, 2) + c.rate + compression);
}
// The saw tone of samples(), big-endian, after the offset and block size.
std::string ssnd(uint32_t offset = 0, std::optional<uint32_t> length = {}, size_t frames = 2205) {
  std::string body = big_endian_bytes(offset, 4) + big_endian_bytes(0, 4);
  for (uint32_t i = 0; i < frames; ++i) body += big_endian_bytes((i % 50) * 400, 2);
  return iff_chunk("SSND", body, length);
}
std::string form(const std::string& kind, const std::string& chunks) {
  return "FORM" + big_endian_bytes(4 + chunks.size(), 4) + kind + chunks;
}
std::string aiff(const std::string& chunks) { return form("AIFF", chunks); }
std::string aifc(const std::string& compression, const Common& c = {}) {
  return form("AIFC", iff_chunk("FVER", big_endian_bytes(0xA2805140, 4)) + comm(c, compression + "\4none\0") + ssnd());
}
// 8SVX: a voice header with its rate at byte 12, then the 8-bit body.
std::string svx(uint32_t rate, std::optional<uint32_t> body_length = {}) {
  const std::string vhdr = big_endian_bytes(2205, 4) + std::string(8, '\0') + big_endian_bytes(rate, 2) +
                           std::string(2, '\0') + big_endian_bytes(0x10000, 4);
  return form("8SVX", iff_chunk("VHDR", vhdr) + iff_chunk("BODY", samples().substr(0, 2205), body_length));
}
// A VOC of a short sound and then as many long silences as 4 MB holds: the
// sound reader's count of their bytes overflows.
std::string voc_of_silences() {
  auto block = [](int type, const std::string& body) {
    return static_cast<char>(type) + little_endian_bytes(static_cast<uint32_t>(body.size()), 3) + body;
  };
  std::string out = "Creative Voice File\x1a" + little_endian_bytes(26, 2) + little_endian_bytes(0x010A, 2) +
                    little_endian_bytes(0x1129, 2);
  out += block(1, "\xa5" + std::string(1, '\0') + std::string(100, '\x80'));
  const std::string silence = block(3, little_endian_bytes(0xFFFF, 2) + "\xa5");
  while (out.size() + silence.size() < (size_t{4} << 20)) out += silence;
  return out + '\0';
}

// The mixer the game opened, asked directly: the test process holds the same
// library, so it sees the game's channel and music.
class Mixer {
 public:
  // After the game's first sound: the library is the game's own, never a new one.
  bool attach() {
    mixer_ = dlopen(platform::SdlLibraries{}.mixer.c_str(), RTLD_NOW | RTLD_NOLOAD);
    sdl_ = dlopen(platform::SdlLibraries{}.sdl.c_str(), RTLD_NOW | RTLD_NOLOAD);
    return mixer_ != nullptr && sdl_ != nullptr && find(mixer_, "Mix_Playing", playing) &&
           find(mixer_, "Mix_GetChunk", get_chunk) && find(mixer_, "Mix_LoadWAV", load_wav) &&
           find(mixer_, "Mix_FreeChunk", free_chunk) && find(mixer_, "Mix_QuerySpec", query_spec) &&
           find(mixer_, "Mix_PlayingMusic", playing_music) && find(mixer_, "Mix_MusicDuration", music_duration) &&
           find(sdl_, "SDL_GetAudioDeviceStatus", get_audio_device_status) &&
           find(sdl_, "SDL_PauseAudioDevice", pause_audio_device);
  }
  ~Mixer() {
    if (mixer_ != nullptr) dlclose(mixer_);
    if (sdl_ != nullptr) dlclose(sdl_);
  }

  // Holds the device still, so that nothing finishes while the test looks.
  void hold(bool on) {
    for (SDL_AudioDeviceID id = 1; id < 16; ++id)
      if (get_audio_device_status(id) != SDL_AUDIO_STOPPED) pause_audio_device(id, on ? 1 : 0);
  }

  // The samples a file becomes in the device's format.
  std::string samples_of(const std::string& path) {
    Mix_Chunk* chunk = load_wav(path.c_str());
    if (chunk == nullptr) return "";
    std::string bytes(reinterpret_cast<const char*>(chunk->abuf), chunk->alen);
    free_chunk(chunk);
    return bytes;
  }
  std::string playing_samples() {
    const Mix_Chunk* chunk = get_chunk(kEffects);
    return chunk == nullptr ? "" : std::string(reinterpret_cast<const char*>(chunk->abuf), chunk->alen);
  }
  // Bytes of the given length of sound in the device's format.
  Uint32 bytes_for_ms(int ms) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    query_spec(&rate, &format, &channels);
    return static_cast<Uint32>(rate * ms / 1000 * channels * SDL_AUDIO_BITSIZE(format) / 8);
  }

  static constexpr int kEffects = 0;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_GetChunk) get_chunk = nullptr;
  decltype(&Mix_PlayingMusic) playing_music = nullptr;
  decltype(&Mix_MusicDuration) music_duration = nullptr;

 private:
  template <class F>
  static bool find(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
  }
  void* mixer_ = nullptr;
  void* sdl_ = nullptr;
  decltype(&Mix_LoadWAV) load_wav = nullptr;
  decltype(&Mix_FreeChunk) free_chunk = nullptr;
  decltype(&Mix_QuerySpec) query_spec = nullptr;
  decltype(&SDL_GetAudioDeviceStatus) get_audio_device_status = nullptr;
  decltype(&SDL_PauseAudioDevice) pause_audio_device = nullptr;
};

// The game's players on SDL's dummy driver, as on a machine without sound.
class SdlPlayers : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::sdl_sound().play(kSounds + "click.wav");  // opens the device
    ASSERT_TRUE(attached_ = mixer.attach());
    mixer.hold(true);
  }
  void TearDown() override {
    if (attached_) mixer.hold(false);
  }
  // The samples of the beep that stands in for a missing sound.
  std::string beep() {
    platform::sdl_sound().play(kSounds + "no-such-sound.wav");
    return mixer.playing_samples();
  }
  // Plays the file as a sound, then opens and plays it as a track.
  void expect_plays(const std::string& path, bool as_sound, bool as_track) {
    const std::string beep_samples = beep();
    platform::sdl_sound().play(path);
    const std::string samples = mixer.samples_of(path);
    EXPECT_EQ(!samples.empty() && samples != beep_samples, as_sound) << "as a sound";
    EXPECT_TRUE(mixer.playing_samples() == (as_sound ? samples : beep_samples)) << "the sound plays its file";
    platform::sdl_music().open(path);
    platform::sdl_music().play();
    EXPECT_EQ(platform::sdl_music().playing(), as_track) << "as a track";
  }
  Mixer mixer;

 private:
  bool attached_ = false;
};

TEST_F(SdlPlayers, AnEffectPlaysItsFileAndANewOneCutsItOff) {
  platform::sdl_sound().play(kSounds + "mes.wav");
  EXPECT_EQ(mixer.playing(Mixer::kEffects), 1);
  EXPECT_EQ(mixer.playing(-1), 1);  // the only channel playing
  const std::string mes = mixer.samples_of(kSounds + "mes.wav");
  ASSERT_FALSE(mes.empty());
  EXPECT_TRUE(mixer.playing_samples() == mes);

  platform::sdl_sound().play(kSounds + "close.wav");
  EXPECT_EQ(mixer.playing(-1), 1);
  EXPECT_TRUE(mixer.playing_samples() == mixer.samples_of(kSounds + "close.wav"));
}

TEST_F(SdlPlayers, AMissingFilePlaysTheShortBeepInstead) {
  platform::sdl_sound().play(kSounds + "mes.wav");
  platform::sdl_sound().play(kSounds + "no-such-sound.wav");
  EXPECT_EQ(mixer.playing(Mixer::kEffects), 1);
  EXPECT_EQ(mixer.playing(-1), 1);
  EXPECT_EQ(mixer.playing_samples().size(), mixer.bytes_for_ms(120));
}

TEST_F(SdlPlayers, MusicPlaysTheOpenTrackUntilStopped) {
  platform::MusicPlayer& music = platform::sdl_music();
  struct Track {
    const char* file;
    double seconds;
  };
  for (const Track& t : {Track{"mes.wav", 0.35}, Track{"close.wav", 0.12}}) {
    SCOPED_TRACE(t.file);
    music.open(kSounds + t.file);
    EXPECT_FALSE(music.playing());
    music.play();
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(mixer.playing_music(), 1);
    EXPECT_NEAR(mixer.music_duration(nullptr), t.seconds, 0.01);
  }
  music.stop();
  EXPECT_FALSE(music.playing());
  EXPECT_EQ(mixer.playing_music(), 0);

  music.open(kSounds + "mes.wav");
  EXPECT_THROW(music.open(kSounds + "no-such-track.wav"), platform::Error);
  music.play();
  EXPECT_FALSE(music.playing()) << "the old track is closed too";
  EXPECT_EQ(mixer.playing_music(), 0);
}

TEST_F(SdlPlayers, ASoundOrTrackThatIsNotARegularFileIsNeverRead) {
  fixture::TempDir dir;
  std::list<fixture::PlantedPipe> pipes;
  auto plant = [&](const std::string& kind, const std::string& use) {
    const std::string path = dir.path() + "/" + kind + "-" + use + ".wav";
    if (kind == "pipe")
      pipes.emplace_back(path);
    else
      EXPECT_EQ(::mkdir(path.c_str(), 0700), 0);
    return path;
  };
  platform::MusicPlayer& music = platform::sdl_music();
  for (const std::string kind : {"pipe", "folder"}) {
    SCOPED_TRACE(kind);
    platform::sdl_sound().play(kSounds + "mes.wav");
    platform::sdl_sound().play(plant(kind, "effect"));
    EXPECT_EQ(mixer.playing(Mixer::kEffects), 1);
    EXPECT_EQ(mixer.playing_samples().size(), mixer.bytes_for_ms(120)) << "the beep";

    music.open(kSounds + "mes.wav");
    try {
      music.open(plant(kind, "track"));
      ADD_FAILURE() << "opened";
    } catch (const platform::Error& e) {
      EXPECT_NE(std::string(e.what()).find("Это не обычный файл"), std::string::npos) << e.what();
    }
    music.play();
    EXPECT_FALSE(music.playing());
  }
  for (fixture::PlantedPipe& pipe : pipes) EXPECT_TRUE(pipe.untouched()) << pipe.path();
}

// A silent 8-bit mono WAV of `size` bytes, its samples a sparse run of zeros.
void silent_wav(const std::string& path, int64_t size) {
  fixture::sparse_file(path, size);
  std::string head = "RIFF" + little_endian_bytes(static_cast<uint32_t>(size - 8), 4) + "WAVE";
  head += "fmt " + little_endian_bytes(16, 4) + format_body({1, 44100, 44100, 1, 8});
  head += "data" + little_endian_bytes(static_cast<uint32_t>(size - 44), 4);
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.write(head.data(), static_cast<std::streamsize>(head.size()));
  ASSERT_TRUE(file.good()) << path;
}

// The mixer reads a file it does not know whole, so a sound over 4 MB beeps
// and a track over 64 MB is refused, both unread. Each file is a WAV that
// plays at its cap: a byte more is all that keeps it from being read.
TEST_F(SdlPlayers, ASoundOrTrackOverItsCapIsNeverRead) {
  constexpr int64_t kSoundCap = int64_t{4} << 20;
  constexpr int64_t kTrackCap = int64_t{64} << 20;
  fixture::TempDir dir;
  const std::string sound = dir.path() + "/sound.wav";
  const std::string track = dir.path() + "/track.wav";

  silent_wav(sound, kSoundCap);
  platform::sdl_sound().play(sound);
  const std::string at_the_cap = mixer.samples_of(sound);
  EXPECT_GT(at_the_cap.size(), mixer.bytes_for_ms(120));
  EXPECT_TRUE(mixer.playing_samples() == at_the_cap) << "the sound at its cap plays";
  silent_wav(sound, kSoundCap + 1);
  platform::sdl_sound().play(sound);
  EXPECT_EQ(mixer.playing(Mixer::kEffects), 1);
  EXPECT_EQ(mixer.playing_samples().size(), mixer.bytes_for_ms(120)) << "the beep";

  platform::MusicPlayer& music = platform::sdl_music();
  silent_wav(track, kTrackCap);
  music.open(track);
  music.play();
  EXPECT_TRUE(music.playing()) << "the track at its cap plays";
  silent_wav(track, kTrackCap + 1);
  try {
    music.open(track);
    ADD_FAILURE() << "opened";
  } catch (const platform::Error& e) {
    EXPECT_EQ(std::string(e.what()), "Не удается открыть файл \"" + track + "\". Файл больше 64 МБ");
  }
  music.play();
  EXPECT_FALSE(music.playing());
}

// Junk up to the caps is read, refused by the mixer, and costs little.
TEST_F(SdlPlayers, JunkAtTheCapsIsRefusedQuickly) {
  fixture::TempDir dir;
  const std::string sound = dir.path() + "/sound.wav";
  const std::string track = dir.path() + "/track.wav";
  fixture::sparse_file(sound, int64_t{4} << 20);
  fixture::sparse_file(track, int64_t{64} << 20);
  const std::clock_t start = std::clock();
  platform::sdl_sound().play(sound);
  EXPECT_EQ(mixer.playing_samples().size(), mixer.bytes_for_ms(120)) << "the beep";
  platform::MusicPlayer& music = platform::sdl_music();
  music.open(track);
  music.play();
  EXPECT_FALSE(music.playing());
  EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 5.0);
}

// A sound and a track far bigger than memory, in a child whose address space
// is limited: without the caps the mixer would try to read them whole and die.
TEST(SdlPlayersDeathTest, AHugeSoundOrTrackLeavesTheGameRunning) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  fixture::TempDir dir;
  const std::string huge = dir.path() + "/huge.wav";
  fixture::sparse_file(huge, int64_t{64} << 30);
  EXPECT_EXIT(
      {
        fixture::limit_address_space(int64_t{1} << 30);  // a gigabyte more
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::SdlPlayers players = platform::sdl_players({});
        players.sound->play(huge);
        try {
          players.music->open(huge);
        } catch (const platform::Error& e) {
          std::fputs(e.what(), stderr);
          fixture::end_child(0);
        }
        fixture::end_child(1);
      },
      ::testing::ExitedWithCode(0), "Файл больше 64 МБ");
}

struct BrokenRow {
  const char* name;
  std::string bytes;
};

void PrintTo(const BrokenRow& row, std::ostream* out) { *out << row.name; }

class BrokenHeaderDeathTest : public ::testing::TestWithParam<BrokenRow> {};

int open_files() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// A sound or track whose header does not hold together, as a sound and as a
// track, in a child so that a crash of the mixer fails the test: the sound
// beeps and leaves no file open, and the track opens to nothing, as a file
// the mixer cannot read does.
TEST_P(BrokenHeaderDeathTest, IsTheBeepAsASoundAndNoMusicAsATrack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  fixture::TempDir dir;
  const std::string path = dir.path() + "/broken.wav";
  platform::write_file_bytes(path, GetParam().bytes);
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::SdlPlayers players = platform::sdl_players({});
        players.sound->play(kSounds + "mes.wav");  // opens the device
        Mixer mixer;
        if (!mixer.attach()) fixture::end_child(2);
        mixer.hold(true);
        const int files = open_files();
        players.sound->play(path);
        const bool beeps = mixer.playing_samples().size() == mixer.bytes_for_ms(120) && open_files() == files;
        std::fputs(beeps ? "sound: the beep\n" : "sound: not the beep, or the file left open\n", stderr);
        players.music->open(path);
        players.music->play();
        const bool music = players.music->playing();
        std::fputs(music ? "track: plays\n" : "track: no music\n", stderr);
        fixture::end_child(beeps && !music ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "sound: the beep\ntrack: no music");
}

INSTANTIATE_TEST_SUITE_P(
    Wav, BrokenHeaderDeathTest,
    ::testing::Values(
        BrokenRow{"NoChannels", riff(fmt({.channels = 0}) + data())},
        BrokenRow{"NoRate", riff(fmt({.rate = 0}) + data())},
        BrokenRow{"NoByteRate", riff(fmt({.byte_rate = 0}) + data())},
        BrokenRow{"NoBlockAlign", riff(fmt({.block_align = 0}) + data())},
        BrokenRow{"NoBits", riff(fmt({.bits = 0}) + data())},
        BrokenRow{"ChannelsAllZero", riff(fmt({.channels = 0, .byte_rate = 0, .block_align = 0}) + data())},
        BrokenRow{"Channels255", riff(fmt({.channels = 255, .byte_rate = 11025 * 510, .block_align = 510}) + data())},
        BrokenRow{"ByteRateOffByOne", riff(fmt({.byte_rate = 22051}) + data())},
        // Plays a short file for days, buffering gigabytes of it.
        BrokenRow{"TwoHertz", riff(fmt({.rate = 2, .byte_rate = 4}) + data())},
        BrokenRow{"BlockAlignOfTwoChannels", riff(fmt({.byte_rate = 44100, .block_align = 4}) + data())},
        BrokenRow{"FormatChunkOf12Bytes", riff(chunk("fmt ", format_body({}).substr(0, 12)) + data())},
        BrokenRow{"FormatChunkLongerThanTheFile", riff(chunk("fmt ", format_body({}), 100000) + data())},
        BrokenRow{"DataChunkLongerThanTheFile", riff(fmt() + chunk("data", samples(), 100000000))},
        BrokenRow{"NoFormatChunk", riff(data())}, BrokenRow{"NoDataChunk", riff(fmt())},
        // The mixer's music reader reads every format chunk to the end of the
        // file, and steps over an odd chunk without its padding byte.
        BrokenRow{"NoChannelsInASecondFormat", riff(fmt() + fmt({.channels = 0}) + data())},
        BrokenRow{"NoChannelsInAFormatAfterTheData", riff(fmt() + data() + fmt({.channels = 0}))},
        BrokenRow{"NoChannelsRightAfterAnOddChunk",
                  riff(fmt() + data() + chunk("LIST", "x", {}, false) + fmt({.channels = 0}))},
        // It reads as many loops as a sample chunk claims.
        BrokenRow{"MoreLoopsThanTheSampleChunkHolds", riff(fmt() + data() + smpl(0x7FFFFFFF, 1))}),
    [](const ::testing::TestParamInfo<BrokenRow>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Aiff, BrokenHeaderDeathTest,
                         ::testing::Values(
                             // The music reader divides by the channels of every common chunk.
                             BrokenRow{"NoChannels", aiff(comm({.channels = 0}) + ssnd())},
                             BrokenRow{"NoChannelsInASecondCommon", aiff(comm() + comm({.channels = 0}) + ssnd())},
                             BrokenRow{"NoChannelsAfterTheSound", aiff(comm() + ssnd() + comm({.channels = 0}))},
                             BrokenRow{"NoChannelsInAifc", aifc("ulaw", {.channels = 0, .bits = 8})},
                             BrokenRow{"Channels255", aiff(comm({.channels = 255}) + ssnd())},
                             // It plays a rate under a hertz as one, for days and gigabytes.
                             BrokenRow{"NoRate", aiff(comm({.rate = std::string(10, '\0')}) + ssnd())},
                             BrokenRow{"HalfAHertz",
                                       aiff(comm({.rate = extended(16383 - 1, uint64_t{1} << 63)}) + ssnd())},
                             BrokenRow{"OneHertz", aiff(comm({.rate = extended(16383, uint64_t{1} << 63)}) + ssnd())},
                             // The sound reader leaves the file open when the frames are not there.
                             BrokenRow{"NoFrames", aiff(comm({.frames = 0}) + ssnd())},
                             BrokenRow{"MoreFramesThanTheSoundHolds", aiff(comm({.frames = 0xFFFFFFFF}) + ssnd())},
                             BrokenRow{"SoundOffsetPastItsEnd", aiff(comm() + ssnd(5000))},
                             BrokenRow{"SoundChunkOfFourBytes", aiff(comm() + iff_chunk("SSND", std::string(4, '\0')))},
                             BrokenRow{"CommonLongerThanTheFile", aiff(ssnd() + comm().substr(0, 4) +
                                                                       big_endian_bytes(100000, 4) + comm().substr(8))},
                             BrokenRow{"SoundLongerThanTheFile", aiff(comm() + ssnd(0, 100000000))},
                             BrokenRow{"SvxBodyLongerThanTheFile", svx(11025, 0x7FFFFFF0)},
                             // The VOC reader is not checked but refused.
                             BrokenRow{"VocOfSilences", voc_of_silences()}),
                         [](const ::testing::TestParamInfo<BrokenRow>& info) { return std::string(info.param.name); });

// Headers that hold together play, however their chunks lie.
TEST_F(SdlPlayers, AWavWhoseHeaderHoldsTogetherPlays) {
  struct Row {
    const char* name;
    std::string bytes;
    bool track_plays;
  };
  fixture::TempDir dir;
  const std::string path = dir.path() + "/held.wav";
  std::string odd_data = samples().substr(0, 1001);  // 8-bit mono: no frame cut short
  for (const Row& row : {
           Row{"the plain header", riff(fmt() + data()), true},
           Row{"an unknown chunk first", riff(chunk("LIST", "INFOjunk") + fmt() + data()), true},
           Row{"an odd chunk and its padding after the data", riff(fmt() + data() + chunk("JUNK", "abc")), true},
           // The music reader steps over the padding byte into the chunk after it.
           Row{"an odd chunk and its padding first", riff(chunk("JUNK", "abc") + fmt() + data()), false},
           Row{"the data's odd last byte without padding",
               riff(fmt({.rate = 8000, .byte_rate = 8000, .block_align = 1, .bits = 8}) +
                    chunk("data", odd_data, {}, false)),
               true},
           Row{"a sample chunk with its loop", riff(fmt() + data() + smpl(1, 1)), true},
           Row{"stereo 24-bit at 48 kHz", riff(fmt({2, 48000, 48000 * 6, 6, 24}) + data()), true},
           Row{"the lowest rate, 1000 Hz", riff(fmt({.rate = 1000, .byte_rate = 2000}) + data()), true},
           Row{"a longer format chunk", riff(chunk("fmt ", format_body({}) + little_endian_bytes(0, 2)) + data()),
               true},
       }) {
    SCOPED_TRACE(row.name);
    platform::write_file_bytes(path, row.bytes);
    expect_plays(path, true, row.track_plays);
  }
  platform::sdl_music().stop();
}

// AIFFs that hold together play as the mixer's readers take them: its sound
// reader knows no AIFF-C, its music reader no 8SVX.
TEST_F(SdlPlayers, AnAiffWhoseHeaderHoldsTogetherPlays) {
  struct Row {
    const char* name;
    std::string bytes;
    bool sound_plays;
    bool track_plays;
  };
  fixture::TempDir dir;
  const std::string path = dir.path() + "/held.aiff";
  for (const Row& row : {
           Row{"the plain header", aiff(comm() + ssnd()), true, true},
           Row{"the sound first, after an odd chunk", aiff(iff_chunk("NAME", "abc") + ssnd() + comm()), true, true},
           Row{"a sound offset into its chunk", aiff(comm({.frames = 2000}) + ssnd(8)), true, true},
           Row{"the old Mac rate of 22254.55 Hz",
               aiff(comm({.rate = extended(16383 + 14, uint64_t{0xADDD1745D1745D17})}) + ssnd()), true, true},
           Row{"stereo at the highest rate",
               aiff(comm({.channels = 2, .frames = 1102, .rate = extended(16383 + 18, uint64_t{384000} << 45)}) +
                    ssnd()),
               true, true},
           Row{"the lowest rate", aiff(comm({.rate = extended(16383 + 9, uint64_t{1000} << 54)}) + ssnd()), true, true},
           Row{"AIFF-C, little-endian", aifc("sowt"), false, true},
           Row{"8SVX", svx(11025), true, false},
       }) {
    SCOPED_TRACE(row.name);
    platform::write_file_bytes(path, row.bytes);
    expect_plays(path, row.sound_plays, row.track_plays);
  }
  platform::sdl_music().stop();
}

// Every sound and track the game comes with passes the look at its header.
TEST_F(SdlPlayers, TheGamesOwnSoundsAndTracksPlay) {
  int files = 0;
  for (const std::string& folder : {kSounds, kMusic}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".wav") continue;
      const std::string path = entry.path().string();
      SCOPED_TRACE(path);
      ++files;
      expect_plays(path, true, true);
    }
  }
  EXPECT_EQ(files, 9) << "three sounds and six tracks";
  platform::sdl_music().stop();
}

TEST(SdlLibraries, WithoutThemEverySoundIsSilentAndNothingFails) {
  platform::SdlPlayers none = platform::sdl_players({"libno-such-sdl.so.0", "libno-such-mixer.so.0"});
  EXPECT_NO_THROW(none.sound->play(kSounds + "click.wav"));
  EXPECT_NO_THROW(none.sound->play(kSounds + "no-such-sound.wav"));
  none.music->open(kSounds + "mes.wav");
  none.music->play();
  EXPECT_FALSE(none.music->playing());
}

uint32_t little_endian(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

TEST(GeneratedSounds, AreShortQuietMonoWavesThatStartFromSilence) {
  struct Case {
    const char* file;
    double ms;
  };
  for (const Case& c : {Case{"click.wav", 50}, Case{"close.wav", 120}, Case{"mes.wav", 350}}) {
    SCOPED_TRACE(c.file);
    std::ifstream in(kSounds + c.file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(bytes.size(), 44u);
    ASSERT_EQ(bytes.substr(0, 4), "RIFF");
    ASSERT_EQ(bytes.substr(8, 4), "WAVE");
    std::vector<int16_t> pcm;
    bool format_seen = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
      const std::string id = bytes.substr(at, 4);
      const uint32_t size = little_endian(bytes, at + 4, 4);
      ASSERT_LE(at + 8 + size, bytes.size());
      if (id == "fmt ") {
        format_seen = true;
        EXPECT_EQ(little_endian(bytes, at + 8, 2), 1u);       // PCM
        EXPECT_EQ(little_endian(bytes, at + 10, 2), 1u);      // mono
        EXPECT_EQ(little_endian(bytes, at + 12, 4), 44100u);  // rate
        EXPECT_EQ(little_endian(bytes, at + 22, 2), 16u);     // bits
      } else if (id == "data") {
        for (size_t i = 0; i + 1 < size; i += 2)
          pcm.push_back(static_cast<int16_t>(little_endian(bytes, at + 8 + i, 2)));
      }
      at += 8 + size + (size & 1);
    }
    ASSERT_TRUE(format_seen);
    ASSERT_FALSE(pcm.empty());

    EXPECT_NEAR(pcm.size() * 1000.0 / 44100, c.ms, c.ms * 0.2);
    int peak = 0;
    double sum = 0;
    for (int16_t s : pcm) {
      peak = std::max(peak, std::abs(int(s)));
      sum += s;
    }
    EXPECT_LE(peak, 32767 * 0.708);                // -3 dBFS
    EXPECT_GE(peak, 32767 * 0.1);                  // audible
    EXPECT_LT(std::abs(sum / pcm.size()), 100.0);  // no DC offset
    EXPECT_LT(std::abs(int(pcm.front())), 100);    // no pop at the start
  }
}

}  // namespace
