#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

// The look at a sound's or track's header that comes before the mixer gets
// the file (platform/sdl_sound.cpp). The mixer's readers trust what a file
// says of itself, and a sound is decoded whole into memory in the device's
// format, so the header alone tells whether the mixer may have it.

// A file's bytes, read where the look needs them: `read` fills `count` bytes
// from `at` and is false when the file ends before.
struct FileBytes {
  int64_t size = 0;
  std::function<bool(int64_t at, unsigned char* out, size_t count)> read;
};

// The bytes of a file held in memory; they must outlive the result.
FileBytes bytes_of(std::string_view bytes);

// The format the device plays, which a sound is converted to as it loads.
struct DeviceFormat {
  int rate = 0;
  int frame_bytes = 0;  // a sample of every channel
};

// What a sound may become in the device's format: three minutes of CD sound,
// where the game's own sounds take under a second.
constexpr int64_t kMaxSoundCost = int64_t{32} << 20;

// A WAV, AIFF, AIFF-C or 8SVX whose header holds together as the mixer's
// sound reader takes it and whose samples come to at most kMaxSoundCost in
// the device's format. Any other file is no sound.
bool sound_holds(const FileBytes& file, const DeviceFormat& device);

// A WAV, AIFF, AIFF-C or 8SVX whose header holds together as the mixer's
// music reader takes it; a VOC or any other FORM is refused, and a file of any
// other format is left to its decoder, which streams it.
bool track_holds(const FileBytes& file);

}  // namespace platform
