#include "platform/sound_header.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace platform {
namespace {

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

struct Chunk {
  unsigned char id[4];
  int64_t at;      // of its body
  int64_t length;  // as it claims
  bool is(const char* name) const { return std::memcmp(id, name, 4) == 0; }
  int64_t end() const { return at + length; }
};

// How a reader steps from one chunk to the next.
struct Layout {
  bool big_endian;     // IFF's lengths; RIFF's are little-endian
  bool padded;         // an odd chunk is followed by a pad byte
  bool ends_at_empty;  // a chunk of length zero ends the walk
};
constexpr Layout kRiff{false, true, false};       // SDL's WAV reader, and the texts of a LIST
constexpr Layout kRiffMusic{false, false, true};  // the mixer's WAV music reader
constexpr Layout kIff{true, true, false};         // both of the mixer's AIFF readers

enum class Step { next, done, refuse };

// The chunks from `at` on, at the places where the reader meets them, to the
// end of the file or until `visit` is done. False when `visit` refuses one,
// or there are more than kMaxChunks: each costs the readers a seek and a read.
template <class Visit>
bool walk(const FileBytes& file, int64_t at, Layout layout, Visit visit) {
  for (int n = 0; at + 8 <= file.size; ++n) {
    if (n == kMaxChunks) return false;
    unsigned char head[8];
    if (!file.read(at, head, sizeof head)) return false;
    Chunk chunk{{head[0], head[1], head[2], head[3]}, at + 8, 0};
    chunk.length = layout.big_endian ? big_endian(head + 4, 4) : little_endian(head + 4, 4);
    if (layout.ends_at_empty && chunk.length == 0) return true;
    const Step step = visit(chunk);
    if (step != Step::next) return step == Step::done;
    at = chunk.end() + (layout.padded ? chunk.length & 1 : 0);
  }
  return true;
}

// Whether what a sound becomes in the device's format, frames × the device's
// rate ÷ the file's rate × the device's frame size, is at most kMaxSoundCost.
bool cost_holds(uint64_t frames, uint32_t rate, const DeviceFormat& device) {
  if (frames > UINT32_MAX || rate == 0 || device.rate <= 0 || device.frame_bytes <= 0) return false;
  const uint64_t device_frames = frames * static_cast<uint64_t>(device.rate) / rate;
  return device_frames <= static_cast<uint64_t>(kMaxSoundCost / device.frame_bytes);
}

constexpr uint32_t kPcm = 1;
constexpr uint32_t kFloat = 3;
constexpr uint32_t kExtensible = 0xFFFE;  // its encoding further in, as the music reader reads it

struct Format {
  uint32_t encoding = 0;
  uint32_t channels = 0;
  uint32_t rate = 0;
  uint32_t byte_rate = 0;
  uint32_t block_align = 0;
  uint32_t bits = 0;
  bool blocks_of_samples() const { return encoding == kPcm || encoding == kFloat; }
};

// A whole format chunk of at least the 16 bytes both readers go by.
bool read_format(const FileBytes& file, const Chunk& chunk, Format& f) {
  unsigned char b[26] = {};
  if (chunk.length < 16 || chunk.end() > file.size ||
      !file.read(chunk.at, b, static_cast<size_t>(std::min<int64_t>(chunk.length, sizeof b))))
    return false;
  f.encoding = little_endian(b, 2);
  if (f.encoding == kExtensible && chunk.length >= 26) f.encoding = little_endian(b + 24, 2);
  f.channels = little_endian(b + 2, 2);
  f.rate = little_endian(b + 4, 4);
  f.byte_rate = little_endian(b + 8, 4);
  f.block_align = little_endian(b + 12, 2);
  f.bits = little_endian(b + 14, 2);
  return true;
}

// Every field non-zero and within its bounds. A frame of PCM or float holds a
// sample of every channel, each in whole bytes, and a second holds `rate`
// frames; a compressed format (ADPCM, a-law, mu-law) packs its own blocks.
bool format_holds(const Format& f) {
  if (f.channels < 1 || f.channels > kMaxChannels || !rate_holds(f.rate) || f.bits < 1 || f.bits > kMaxBits ||
      f.block_align == 0 || f.byte_rate == 0)
    return false;
  if (!f.blocks_of_samples()) return true;
  return f.block_align == f.channels * ((f.bits + 7) / 8) && uint64_t{f.byte_rate} == uint64_t{f.rate} * f.block_align;
}

// The frames SDL decodes `bytes` of data into: blocks of PCM and float; at
// most 8 / bits samples a byte of the compressed formats it knows (two of
// ADPCM's 4 bits, one of a-law's and mu-law's 8).
uint64_t frames_of(const Format& f, int64_t bytes) {
  if (f.blocks_of_samples()) return static_cast<uint64_t>(bytes) / f.block_align;
  return static_cast<uint64_t>(bytes) * 8 / (uint64_t{f.bits} * f.channels);
}

// A WAV as SDL's sound reader takes it: padded chunks, each whole, up to the
// first data chunk, with a sound format before it. The data may claim more
// than the file holds, as a recording cut short does; what is there plays.
bool wav_sound_holds(const FileBytes& file, const DeviceFormat& device) {
  bool has_format = false;
  Format first;  // the one the reader goes by
  bool has_data = false;
  const bool holds = walk(file, 12, kRiff, [&](const Chunk& chunk) {
    if (chunk.is("data")) {
      has_data = true;
      const int64_t bytes = std::min(chunk.length, file.size - chunk.at);
      return has_format && cost_holds(frames_of(first, bytes), first.rate, device) ? Step::done : Step::refuse;
    }
    if (chunk.end() > file.size) return Step::refuse;
    if (chunk.is("fmt ")) {
      Format f;
      if (!read_format(file, chunk, f) || !format_holds(f)) return Step::refuse;
      if (!has_format) first = f;
      has_format = true;
    }
    return Step::next;
  });
  return holds && has_data;
}

// The music reader copies the texts of a LIST/INFO chunk unchecked: it looks
// for its four tags at every byte, reads the length after one, and copies its
// text from past that length up to a zero. So the chunk must hold together,
// every sub-chunk within it and every text ending with a zero inside its
// sub-chunk; and wherever the reader finds a tag, its length and a zero after
// it must lie within the chunk.
bool info_holds(const std::string& list) {
  if (list.size() < 4) return false;  // the reader compares four bytes
  if (list.compare(0, 4, "INFO") != 0) return true;
  const FileBytes bytes = bytes_of(list);
  const bool texts = walk(bytes, 4, kRiff, [&](const Chunk& text) {
    return text.end() <= bytes.size && std::memchr(list.data() + text.at, 0, static_cast<size_t>(text.length))
               ? Step::next
               : Step::refuse;
  });
  if (!texts) return false;
  const size_t last_zero = list.rfind('\0');
  const auto* data = reinterpret_cast<const unsigned char*>(list.data());
  for (size_t i = 4; i + 4 < list.size();) {
    const std::string_view tag(list.data() + i, 4);
    if (tag != "INAM" && tag != "IART" && tag != "IALB" && tag != "BCPR") {
      ++i;
      continue;
    }
    i += 4;
    if (i + 4 > list.size()) return false;
    const uint32_t length = little_endian(data + i, 4);
    if (length > list.size()) continue;  // the reader passes such a tag by, there
    i += 4;
    if (last_zero == std::string::npos || last_zero < i) return false;
    i += length;
  }
  return true;
}

// A WAV as the mixer's music reader steps through it: without the padding,
// up to a chunk of length zero or the end of the file. It divides by the
// channels of every format chunk it meets, reads as many loops as a sample
// chunk claims, and copies the texts of a LIST chunk. A data chunk longer than
// the file is the last it reads: it plays what is there.
bool wav_track_holds(const FileBytes& file) {
  return walk(file, 12, kRiffMusic, [&](const Chunk& chunk) {
    const bool whole = chunk.end() <= file.size;
    if (chunk.is("fmt ")) {
      Format f;
      return read_format(file, chunk, f) && format_holds(f) ? Step::next : Step::refuse;
    }
    if (chunk.is("smpl")) {
      constexpr int64_t kHead = 36;
      constexpr int64_t kLoop = 24;
      unsigned char loops[4];
      return whole && chunk.length >= kHead && file.read(chunk.at + 28, loops, sizeof loops) &&
                     kHead + kLoop * little_endian(loops, 4) <= chunk.length
                 ? Step::next
                 : Step::refuse;
    }
    if (chunk.is("LIST")) {
      if (!whole) return Step::refuse;
      std::string list(static_cast<size_t>(chunk.length), '\0');
      return file.read(chunk.at, reinterpret_cast<unsigned char*>(list.data()), list.size()) && info_holds(list)
                 ? Step::next
                 : Step::refuse;
    }
    return Step::next;
  });
}

// The integer part of an 80-bit rate, or 0 when it is negative, under one or
// far too big.
uint32_t extended_rate(const unsigned char* x) {
  const int exponent = static_cast<int>(big_endian(x, 2)) - 16383;
  if ((x[0] & 0x80) != 0 || exponent < 0 || exponent > 31) return 0;
  const uint64_t mantissa = uint64_t{big_endian(x + 2, 4)} << 32 | big_endian(x + 6, 4);
  return static_cast<uint32_t>(mantissa >> (63 - exponent));
}

enum class Kind { wav, aiff, aifc, svx, other_form, voc, other };

Kind kind_of(const FileBytes& file) {
  unsigned char magic[12] = {};
  const size_t size = static_cast<size_t>(std::clamp<int64_t>(file.size, 0, sizeof magic));
  if (!file.read(0, magic, size)) return Kind::other;
  if (std::memcmp(magic, "Crea", 4) == 0) return Kind::voc;
  if (size < sizeof magic) return Kind::other;
  if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0) return Kind::wav;
  if (std::memcmp(magic, "FORM", 4) != 0) return Kind::other;
  if (std::memcmp(magic + 8, "AIFF", 4) == 0) return Kind::aiff;
  if (std::memcmp(magic + 8, "AIFC", 4) == 0) return Kind::aifc;
  if (std::memcmp(magic + 8, "8SVX", 4) == 0) return Kind::svx;
  return Kind::other_form;
}

struct Samples {
  uint64_t frames = 0;
  uint32_t rate = 0;
};

// An AIFF's readers trust it as much: the music reader divides by the
// channels of every common chunk it meets and plays a rate under one hertz as
// one, for days and gigabytes; the sound reader leaves the file open when the
// sound chunk holds fewer frames than the common chunk claims. So an AIFF or
// AIFF-C holds with one common chunk that holds together and one sound chunk
// holding all its frames, every chunk whole within the file. The sound reader
// also takes 8SVX, which is held to the same.
bool iff_holds(const FileBytes& file, Kind kind, Samples& samples) {
  const bool svx = kind == Kind::svx;
  int comms = 0;
  int sounds = 0;
  int64_t frame_bytes = 0;  // of all the frames, from the common chunk
  int64_t sound_bytes = 0;  // after the sound chunk's offset
  const bool walked = walk(file, 12, kIff, [&](const Chunk& chunk) {
    if (chunk.end() > file.size) return Step::refuse;
    if (chunk.is(svx ? "VHDR" : "COMM")) {
      constexpr int64_t kAifcCommon = 22;  // the longest of the three: AIFF 18, VHDR 20
      unsigned char c[kAifcCommon];
      const int64_t needed = svx ? 20 : kind == Kind::aifc ? kAifcCommon : 18;
      if (++comms > 1 || chunk.length < needed || !file.read(chunk.at, c, static_cast<size_t>(needed)))
        return Step::refuse;
      if (svx) {
        samples.rate = big_endian(c + 12, 2);
        return rate_holds(samples.rate) ? Step::next : Step::refuse;
      }
      const uint32_t channels = big_endian(c, 2);
      const uint32_t frames = big_endian(c + 2, 4);
      const uint32_t bits = big_endian(c + 6, 2);
      samples = {frames, extended_rate(c + 8)};
      if (channels < 1 || channels > kMaxChannels || frames < 1 || bits < 1 || bits > kMaxBits ||
          !rate_holds(samples.rate))
        return Step::refuse;
      frame_bytes = int64_t{frames} * channels * ((bits + 7) / 8);
    } else if (chunk.is(svx ? "BODY" : "SSND")) {
      unsigned char offset[4] = {};
      if (++sounds > 1 || (!svx && (chunk.length < 8 || !file.read(chunk.at, offset, sizeof offset))))
        return Step::refuse;
      sound_bytes = svx ? chunk.length : chunk.length - 8 - big_endian(offset, 4);
    }
    return Step::next;
  });
  if (svx) samples.frames = static_cast<uint64_t>(sound_bytes);  // 8-bit mono
  return walked && comms == 1 && sounds == 1 && sound_bytes >= std::max<int64_t>(frame_bytes, 1);
}

}  // namespace

FileBytes bytes_of(std::string_view bytes) {
  return {static_cast<int64_t>(bytes.size()), [bytes](int64_t at, unsigned char* out, size_t count) {
            if (at < 0 || at > static_cast<int64_t>(bytes.size()) || count > bytes.size() - static_cast<size_t>(at))
              return false;
            std::memcpy(out, bytes.data() + at, count);
            return true;
          }};
}

bool sound_holds(const FileBytes& file, const DeviceFormat& device) {
  Samples samples;
  switch (const Kind kind = kind_of(file)) {
    case Kind::wav:
      return wav_sound_holds(file, device);
    case Kind::aiff:
    case Kind::aifc:
    case Kind::svx:
      return iff_holds(file, kind, samples) && cost_holds(samples.frames, samples.rate, device);
    default:
      return false;
  }
}

bool track_holds(const FileBytes& file) {
  Samples samples;
  switch (const Kind kind = kind_of(file)) {
    case Kind::wav:
      return wav_track_holds(file);
    case Kind::aiff:
    case Kind::aifc:
    case Kind::svx:
      return iff_holds(file, kind, samples);
    case Kind::other:
      return true;
    default:
      return false;  // any other FORM and VOC: no reader of the mixer's plays one
  }
}

}  // namespace platform
