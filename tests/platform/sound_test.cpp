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
#include <fstream>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/sdl_sound.h"
#include "tests/support/game_fixture.h"
#include "tests/support/planted_pipe.h"

namespace {

const std::string kSounds = std::string(TARVEN_BUILD_DIR) + "/data/sounds/";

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

// The mixer reads a file it does not know whole: a sound over its cap (4 MB)
// beeps and a track over its cap (64 MB) is refused, both unread.
TEST_F(SdlPlayers, ASoundOrTrackOverItsCapIsNeverRead) {
  fixture::TempDir dir;
  const std::string sound = dir.path() + "/sound.wav";
  const std::string track = dir.path() + "/track.wav";
  fixture::sparse_file(sound, (int64_t{4} << 20) + 1);
  fixture::sparse_file(track, (int64_t{64} << 20) + 1);
  platform::sdl_sound().play(kSounds + "mes.wav");
  platform::sdl_sound().play(sound);
  EXPECT_EQ(mixer.playing(Mixer::kEffects), 1);
  EXPECT_EQ(mixer.playing_samples().size(), mixer.bytes_for_ms(120)) << "the beep";

  platform::MusicPlayer& music = platform::sdl_music();
  music.open(kSounds + "mes.wav");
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
          std::_Exit(0);
        }
        std::_Exit(1);
      },
      ::testing::ExitedWithCode(0), "Файл больше 64 МБ");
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
