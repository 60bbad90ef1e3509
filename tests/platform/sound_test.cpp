#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl_sound.h"

namespace {

const std::string kSounds = std::string(TARVEN_BUILD_DIR) + "/data/sounds/";

TEST(SdlSound, PlaysAFileThenCutsItWithTheBeepOfAMissingOne) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::sdl_sound().play(kSounds + "click.wav");
  platform::sdl_sound().play(kSounds + "no-such-sound.wav");
}

TEST(SdlMusic, AMissingTrackNeverPlaysAndStopEndsATrack) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::MusicPlayer& music = platform::sdl_music();
  music.open(kSounds + "no-such-track.wav");
  music.play();
  EXPECT_FALSE(music.playing());
  music.open(kSounds + "mes.wav");
  music.play();
  music.stop();
  EXPECT_FALSE(music.playing());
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
