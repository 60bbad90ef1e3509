#include "platform/real_services.h"

#include <chrono>

#include "platform/sdl_sound.h"

namespace platform {
namespace {

// The runtime's classic linear congruential generator: small, seedable and
// the same on every machine.
class LcgRandom : public Random {
 public:
  LcgRandom() { seed(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())); }
  void seed(uint32_t value) override { state_ = value; }
  uint32_t below(uint32_t n) override {
    state_ = state_ * 0x08088405u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(state_) * n) >> 32);
  }

 private:
  uint32_t state_ = 0;
};

}  // namespace

SoundPlayer& real_sound() { return sdl_sound(); }

MusicPlayer& real_music() { return sdl_music(); }

Random& real_random() {
  static LcgRandom instance;
  return instance;
}

}  // namespace platform
