#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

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

// What the mixer is shown of a track: the file's bytes from `start` to `end`,
// with the name of each chunk that starts at one of `hidden` read as "JUNK",
// which its readers pass over. So the mixer never sees a tag: its own reader
// of them copies a text by the length the tag claims.
struct TrackView {
  int64_t start = 0;
  int64_t end = 0;
  std::vector<int64_t> hidden;  // where a tag chunk starts in the file

  int64_t size() const { return end - start; }
  // `count` bytes from `at` in the view; false when the view ends before.
  bool read(const FileBytes& file, int64_t at, unsigned char* out, size_t count) const;
};

// A format the mixer tells by its first bytes, after any ID3v2 tags, and
// whose header holds together as its reader takes it: a WAV, AIFF, AIFF-C or
// 8SVX, checked as a sound is but read as the music reader does; an Ogg, FLAC
// or MIDI file; an MP3; an XM, IT, S3M or MOD by its signature. The view
// starts at the format, and an IFF's ends with its form. What follows the
// tags, or a file named as MPEG audio (`name`'s extension .mp3, .mp2 or
// .mpga), is also MPEG audio when it is none of those, shown from its first
// frame. Any other file would reach the mixer's module decoder, which tries
// every format it knows, and is refused: nothing.
std::optional<TrackView> track_view(const FileBytes& file, std::string_view name);

}  // namespace platform
