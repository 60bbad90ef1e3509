#include "platform/sound_header.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/strings.h"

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

// The bytes of `file` from `start` to `end`, read as a file of their own;
// `file` must outlive them.
FileBytes part_of(const FileBytes& file, int64_t start, int64_t end) {
  return {end - start, [&file, start, end](int64_t at, unsigned char* out, size_t count) {
            return at >= 0 && static_cast<int64_t>(count) <= end - start - at && file.read(start + at, out, count);
          }};
}

// An IFF file up to the end of its FORM chunk, or of the file when it is cut
// short: the tag a tool puts after the form is no chunk of it.
FileBytes form_of(const FileBytes& file) {
  unsigned char length[4];
  const int64_t end = file.read(4, length, sizeof length) ? 8 + int64_t{big_endian(length, 4)} : 0;
  return part_of(file, 0, std::min(end, file.size));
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

// A WAV as the mixer's music reader steps through it: without the padding,
// up to a chunk of length zero or the end of the file. It divides by the
// channels of every format chunk it meets and reads as many loops as a sample
// chunk claims. A data chunk longer than the file is the last it reads: it
// plays what is there. Its tag chunks, LIST and "id3 ", go to `tags`.
bool wav_track_holds(const FileBytes& file, std::vector<int64_t>& tags) {
  return walk(file, 12, kRiffMusic, [&](const Chunk& chunk) {
    if (chunk.is("fmt ")) {
      Format f;
      return read_format(file, chunk, f) && format_holds(f) ? Step::next : Step::refuse;
    }
    if (chunk.is("smpl")) {
      constexpr int64_t kHead = 36;
      constexpr int64_t kLoop = 24;
      unsigned char loops[4];
      return chunk.end() <= file.size && chunk.length >= kHead && file.read(chunk.at + 28, loops, sizeof loops) &&
                     kHead + kLoop * little_endian(loops, 4) <= chunk.length
                 ? Step::next
                 : Step::refuse;
    }
    if (chunk.is("LIST") || chunk.is("id3 ")) tags.push_back(chunk.at - 8);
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

enum class Kind { wav, aiff, aifc, svx, other_form, voc, ogg, flac, midi, mp3, module, other };

// An MPEG audio frame header as the mixer tells one: a sync and a layer.
bool mpeg_frame(const unsigned char* b) { return b[0] == 0xFF && (b[1] & 0xE6) == 0xE2; }

// The length of the frame whose header the mixer tells, a layer III frame, or
// 0 when the header gives none: a version, bit rate or rate that is reserved,
// or a free bit rate.
int64_t frame_length(const unsigned char* b) {
  constexpr int kKbps[2][15] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};
  constexpr int kRates[3] = {44100, 48000, 32000};  // of MPEG-1, halved by MPEG-2 and quartered by 2.5
  const int version = b[1] >> 3 & 3;                // 0 for 2.5, 1 reserved, 2 for MPEG-2, 3 for MPEG-1
  const int bitrate = b[2] >> 4;
  const int rate = b[2] >> 2 & 3;
  if (!mpeg_frame(b) || version == 1 || bitrate == 0 || bitrate == 15 || rate == 3) return 0;
  const bool mpeg1 = version == 3;
  const int hertz = kRates[rate] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  return (mpeg1 ? 144 : 72) * 1000 * kKbps[mpeg1][bitrate] / hertz + (b[2] >> 1 & 1);
}

// Whether two frame headers are of one stream: the same version, layer and rate.
bool same_stream(const unsigned char* a, const unsigned char* b) {
  return ((a[1] ^ b[1]) & 0x1E) == 0 && ((a[2] ^ b[2]) & 0x0C) == 0;
}

// A MOD's signature, at byte 1080: its kind and count of channels.
bool mod_signature(const unsigned char* s) {
  for (const char* fixed : {"M.K.", "M!K!", "M&K!", "N.T.", "CD81", "OKTA", "16CN", "32CN"})
    if (std::memcmp(s, fixed, 4) == 0) return true;
  auto digit = [](unsigned char c, char from, char to) { return c >= from && c <= to; };
  return ((std::memcmp(s, "FLT", 3) == 0 || std::memcmp(s, "TDZ", 3) == 0) && digit(s[3], '4', '9')) ||
         (digit(s[0], '2', '9') && std::memcmp(s + 1, "CHN", 3) == 0) ||
         (digit(s[0], '1', '3') && digit(s[1], '0', s[0] == '3' ? '2' : '9') && std::memcmp(s + 2, "CH", 2) == 0);
}

// A file's format by its first bytes, as the mixer tells it: its sound reader
// by the first four, its music reader by the first twelve, in this order. Any
// file the music reader does not know goes to its module decoder, which tries
// every format it knows, a Gravis patch reader that crashes among them, before
// a MOD's; so a module is one of the four formats by its signature, and not
// one whose start another reader, or an unpacker run before them all, takes.
Kind kind_of(const FileBytes& file) {
  unsigned char head[1084] = {};
  const size_t size = static_cast<size_t>(std::clamp<int64_t>(file.size, 0, sizeof head));
  if (!file.read(0, head, size)) return Kind::other;
  auto is = [&](size_t at, std::string_view magic) {
    return at + magic.size() <= size && std::memcmp(head + at, magic.data(), magic.size()) == 0;
  };
  if (is(0, "Crea")) return Kind::voc;
  if (size < 12) return Kind::other;
  if (is(0, "RIFF") && is(8, "WAVE")) return Kind::wav;
  if (is(0, "FORM")) {
    if (is(8, "AIFF")) return Kind::aiff;
    if (is(8, "AIFC")) return Kind::aifc;
    if (is(8, "8SVX")) return Kind::svx;
    return Kind::other_form;
  }
  if (is(0, "OggS")) return Kind::ogg;
  if (is(0, "fLaC")) return Kind::flac;
  if (is(0, "MThd")) return Kind::midi;
  if (is(0, "ID3") || mpeg_frame(head)) return Kind::mp3;
  if (is(0, "Extended Module: ") || is(0, "IMPM")) return Kind::module;
  if (is(0, "GF1PATCH") || is(0, "PP20") || is(0, "ziRCONia")) return Kind::other;
  if (is(44, "SCRM") || (size == sizeof head && mod_signature(head + 1080))) return Kind::module;
  return Kind::other;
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
// also takes 8SVX, which is held to the same. It acts on the four chunks in
// either form, each overriding the last, so a chunk of the other form, which
// no tool writes, is refused. Its ID3 chunks go to `tags`. A track's sound
// chunk may run past the end of the file, as a download cut short leaves it:
// the music reader plays what is there.
bool iff_holds(const FileBytes& file, Kind kind, bool track, Samples& samples, std::vector<int64_t>& tags) {
  const bool svx = kind == Kind::svx;
  int comms = 0;
  int sounds = 0;
  int64_t frame_bytes = 0;  // of all the frames, from the common chunk
  int64_t sound_bytes = 0;  // after the sound chunk's offset
  const bool walked = walk(file, 12, kIff, [&](const Chunk& chunk) {
    const bool cut_short = chunk.end() > file.size && !(track && chunk.is(svx ? "BODY" : "SSND"));
    if (cut_short || chunk.is(svx ? "COMM" : "VHDR") || chunk.is(svx ? "SSND" : "BODY")) return Step::refuse;
    if (chunk.is("ID3 ")) tags.push_back(chunk.at - 8);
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

// A FLAC frame header's checksum: CRC-8 of polynomial x^8 + x^2 + x + 1.
unsigned char crc8(const unsigned char* bytes, size_t count) {
  unsigned crc = 0;
  for (size_t i = 0; i < count; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80) != 0 ? (crc << 1 ^ 0x07) & 0xFF : crc << 1 & 0xFF;
  }
  return static_cast<unsigned char>(crc);
}

// A FLAC stream info's block header and the bytes of it up to its channels.
constexpr size_t kStreamInfoHead = 4 + 13;

// The channels of the FLAC stream info whose block header `info` starts, or 0
// when it is no stream info of its full length.
uint32_t stream_info_channels(const unsigned char* info) {
  if ((info[0] & 0x7F) != 0 || big_endian(info + 1, 3) < 34) return 0;
  return (info[16] >> 1 & 7) + 1u;
}

// Whether every later FLAC stream from `from` on, a "fLaC" followed by a
// stream info of its full length, has at least `channels`. The file is read
// a megabyte at a time, each read taking in the last one's final bytes so
// that a stream the edge cuts is whole in the next, and every marker is
// judged from the block it stands in: each byte is read about once, however
// many markers the file holds. False too when the file cannot be read.
bool later_streams_hold(const FileBytes& file, int64_t from, uint32_t channels) {
  constexpr int64_t kBlock = int64_t{1} << 20;
  constexpr std::string_view kMarker = "fLaC";
  constexpr int64_t kStream = kMarker.size() + kStreamInfoHead;
  std::string block;
  for (int64_t at = std::max<int64_t>(from, 0); at + kStream <= file.size; at += kBlock - kStream + 1) {
    block.resize(static_cast<size_t>(std::min(kBlock, file.size - at)));
    if (!file.read(at, reinterpret_cast<unsigned char*>(block.data()), block.size())) return false;
    for (size_t found = block.find(kMarker); found != std::string::npos && found + kStream <= block.size();
         found = block.find(kMarker, found + 1)) {
      const uint32_t later = stream_info_channels(reinterpret_cast<const unsigned char*>(block.data()) + found + 4);
      if (later != 0 && later < channels) return false;
    }
  }
  return true;
}

// The mixer takes a FLAC's channels from its stream info and reads that many
// from every frame the decoder gives it: a frame of fewer is read through a
// null pointer. A bit flipped in the stream info, which no checksum guards,
// is enough. So the first frame after the metadata, whose header its checksum
// guards, must have as many; a file that ends before it plays nothing. Two
// FLACs joined end to end are one file to the decoder, which passes over the
// second's marker and metadata to its frames: that second stream, or any
// later one, must have as many channels too.
bool flac_holds(const FileBytes& file) {
  int64_t at = 4;
  uint32_t channels = 0;
  for (int n = 0;; ++n) {
    unsigned char block[kStreamInfoHead] = {};
    if (n == kMaxChunks || !file.read(at, block, 4)) return false;
    if ((block[0] & 0x7F) == 0 &&
        (!file.read(at, block, sizeof block) || (channels = stream_info_channels(block)) == 0))
      return false;
    at += 4 + int64_t{big_endian(block + 1, 3)};
    if ((block[0] & 0x80) != 0) break;  // the last block
  }
  if (!later_streams_hold(file, at, channels)) return false;
  unsigned char h[16] = {};
  const size_t available = static_cast<size_t>(std::clamp<int64_t>(file.size - at, 0, sizeof h));
  if (available == 0) return true;
  if (!file.read(at, h, available) || h[0] != 0xFF || (h[1] & 0xFE) != 0xF8) return false;
  // After the fixed four bytes: the frame's number in UTF-8's way of one to
  // seven bytes, then a block size and a rate where their codes say so.
  size_t end = 4 + 1;
  for (unsigned char lead = h[4]; (lead & 0xC0) == 0xC0; lead = static_cast<unsigned char>(lead << 1)) ++end;
  const int size_code = h[2] >> 4;
  const int rate_code = h[2] & 0xF;
  end += (size_code == 6   ? 1
          : size_code == 7 ? 2
                           : 0) +
         (rate_code == 12                      ? 1
          : rate_code == 13 || rate_code == 14 ? 2
                                               : 0);
  const int assignment = h[3] >> 4;  // a channel count less one, or one of three ways of stereo
  if (end >= available || crc8(h, end) != h[end] || assignment > 10) return false;
  return (assignment < 8 ? assignment + 1u : 2u) >= channels;
}

constexpr int kMaxTags = 16;  // real files have two or three at either end

// The length of the tag that ends the view, as the mixer's tag reader finds
// it there: an APE tag by its footer, a Lyrics3 tag by its end, an ID3v1 tag.
// 0 when there is none; -1 when it does not hold together, or is a MusicMatch
// tag, whose length we do not work out.
int64_t last_tag(const FileBytes& file, const TrackView& view) {
  const int64_t size = view.size();
  unsigned char b[32];
  if (size >= 32 && file.read(view.end - 32, b, 32) && std::memcmp(b, "APETAGEX", 8) == 0 &&
      (little_endian(b + 8, 4) == 1000 || little_endian(b + 8, 4) == 2000) &&
      std::all_of(b + 24, b + 32, [](unsigned char c) { return c == 0; })) {
    const bool header = little_endian(b + 8, 4) == 2000 && (b[23] & 0x80) != 0;
    const int64_t length = int64_t{little_endian(b + 12, 4)} + (header ? 32 : 0);
    return length >= 32 ? length : -1;
  }
  if (size >= 15 && file.read(view.end - 15, b, 15) && std::memcmp(b + 6, "LYRICS", 6) == 0) {
    constexpr std::string_view kBegin = "LYRICSBEGIN";
    int64_t length = -1;
    if (std::memcmp(b + 12, "200", 3) == 0) {  // its length, in six digits, before its end
      if (!std::all_of(b, b + 6, [](unsigned char c) { return c >= '0' && c <= '9'; })) return -1;
      length = std::stoll(std::string(reinterpret_cast<const char*>(b), 6)) + 15;
    } else if (std::memcmp(b + 12, "END", 3) == 0 && size >= 20) {  // up to 5100 bytes, found by its start
      std::string window(static_cast<size_t>(std::min<int64_t>(size, 5120)), '\0');
      if (!file.read(view.end - static_cast<int64_t>(window.size()), reinterpret_cast<unsigned char*>(window.data()),
                     window.size()))
        return -1;
      const size_t begin = window.substr(0, window.size() - 9).find(kBegin);
      if (begin != std::string::npos) length = static_cast<int64_t>(window.size() - begin);
    }
    if (length < 15 || length > size) return -1;
    std::string begin(kBegin.size(), '\0');
    return file.read(view.end - length, reinterpret_cast<unsigned char*>(begin.data()), begin.size()) && begin == kBegin
               ? length
               : -1;
  }
  if (size >= 128 && file.read(view.end - 128, b, 3) && std::memcmp(b, "TAG", 3) == 0) return 128;
  if (size >= 48 && file.read(view.end - 48, b, 19) && std::memcmp(b, "Brava Software Inc.", 19) == 0) return -1;
  return 0;
}

// How far into an MP3 its first frame is looked for: past the zeros, text or
// part of a frame that a recorder or tool leaves before it.
constexpr int64_t kMaxLeadIn = int64_t{64} << 10;

// An MP3 without its tags, which the mixer's own reader of them would read:
// to before the tags at the end, which it looks for from the end in any order,
// from its first frame. That is found within kMaxLeadIn bytes and confirmed by
// a frame of the same stream where its length says the next one starts, or by
// reaching the end; the mixer tells an MP3 by the frame its view starts with.
std::optional<TrackView> mp3_view(const FileBytes& file) {
  TrackView view{0, file.size, {}};
  for (int n = 0;; ++n) {
    const int64_t tag = last_tag(file, view);
    if (tag == 0) break;
    if (tag < 0 || tag >= view.size() || n == kMaxTags) return std::nullopt;
    view.end -= tag;
  }
  std::vector<unsigned char> lead(static_cast<size_t>(std::min(view.end, kMaxLeadIn + 3)));
  if (!file.read(0, lead.data(), lead.size())) return std::nullopt;
  for (size_t at = 0; at + 4 <= lead.size(); ++at) {
    const int64_t length = frame_length(&lead[at]);
    if (length == 0) continue;
    const int64_t next = static_cast<int64_t>(at) + length;
    unsigned char b[4];
    if (next >= view.end ||
        (next + 4 <= view.end && file.read(next, b, sizeof b) && frame_length(b) != 0 && same_stream(&lead[at], b))) {
      view.start = static_cast<int64_t>(at);
      return view;
    }
  }
  return std::nullopt;
}

// Whether a file's name calls it MPEG audio.
bool named_mpeg(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos) return false;
  const std::string extension = lower(std::string(name.substr(dot + 1)));
  return extension == "mp3" || extension == "mp2" || extension == "mpga";
}

// The view of a track by its format, told from its first bytes; any other
// file is taken for MPEG audio when `mpeg`.
std::optional<TrackView> format_view(const FileBytes& file, bool mpeg) {
  Samples samples;
  TrackView whole{0, file.size, {}};
  switch (const Kind kind = kind_of(file)) {
    case Kind::wav:
      if (wav_track_holds(file, whole.hidden)) return whole;
      return std::nullopt;
    case Kind::aiff:
    case Kind::aifc:
    case Kind::svx: {
      const FileBytes form = form_of(file);
      whole.end = form.size;
      if (iff_holds(form, kind, true, samples, whole.hidden)) return whole;
      return std::nullopt;
    }
    case Kind::flac:
      if (flac_holds(file)) return whole;
      return std::nullopt;
    case Kind::ogg:
    case Kind::midi:
    case Kind::module:
      return whole;
    case Kind::mp3:
      return mp3_view(file);
    case Kind::other:
      if (mpeg) return mp3_view(file);
      return std::nullopt;  // what only the module decoder would try
    default:
      return std::nullopt;  // any other FORM, a VOC
  }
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
  std::vector<int64_t> tags;  // the sound reader reads none
  switch (const Kind kind = kind_of(file)) {
    case Kind::wav:
      return wav_sound_holds(file, device);
    case Kind::aiff:
    case Kind::aifc:
    case Kind::svx:
      return iff_holds(form_of(file), kind, false, samples, tags) && cost_holds(samples.frames, samples.rate, device);
    default:
      return false;
  }
}

bool TrackView::read(const FileBytes& file, int64_t at, unsigned char* out, size_t count) const {
  if (at < 0 || at > size() || static_cast<int64_t>(count) > size() - at || !file.read(start + at, out, count))
    return false;
  constexpr std::string_view kJunk = "JUNK";
  const int64_t from = start + at;
  const int64_t to = from + static_cast<int64_t>(count);
  for (const int64_t tag : hidden)
    for (int64_t i = std::max(tag, from); i < std::min<int64_t>(tag + 4, to); ++i) out[i - from] = kJunk[i - tag];
  return true;
}

std::optional<TrackView> track_view(const FileBytes& file, std::string_view name) {
  // A tagging tool puts its ID3v2 tags before any format; they are skipped by
  // the lengths their headers give.
  int64_t start = 0;
  unsigned char b[10];
  for (int n = 0; file.read(start, b, sizeof b) && std::memcmp(b, "ID3", 3) == 0; ++n) {
    if (n == kMaxTags || b[3] == 0xFF || b[4] == 0xFF || (b[6] | b[7] | b[8] | b[9]) >= 0x80) return std::nullopt;
    const bool footer = (b[5] & 0x10) != 0;
    start += 10 + (b[6] << 21 | b[7] << 14 | b[8] << 7 | b[9]) + (footer ? 10 : 0);
  }
  if (start >= file.size) return std::nullopt;
  std::optional<TrackView> view = format_view(part_of(file, start, file.size), start > 0 || named_mpeg(name));
  if (!view) return std::nullopt;
  view->start += start;
  view->end += start;
  for (int64_t& tag : view->hidden) tag += start;
  return view;
}

}  // namespace platform
