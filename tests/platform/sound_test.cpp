#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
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
#include <thread>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/sdl_sound.h"
#include "platform/sound_header.h"
#include "tests/support/game_fixture.h"
#include "tests/support/planted_pipe.h"

namespace {

const std::string kSounds = std::string(TARVEN_BUILD_DIR) + "/data/sounds/";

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
  uint32_t encoding = 1;  // PCM
};
std::string format_body(const Format& f) {
  return little_endian_bytes(f.encoding, 2) + little_endian_bytes(f.channels, 2) + little_endian_bytes(f.rate, 4) +
         little_endian_bytes(f.byte_rate, 4) + little_endian_bytes(f.block_align, 2) + little_endian_bytes(f.bits, 2);
}
// A chunk padded to an even size, its length the body's unless told.
std::string chunk(const std::string& id, const std::string& body, std::optional<uint32_t> length = {},
                  bool padded = true) {
  std::string out = id + little_endian_bytes(length.value_or(static_cast<uint32_t>(body.size())), 4) + body;
  if (padded && body.size() % 2 == 1) out += '\0';
  return out;
}
std::string fmt(const Format& f = {}, const std::string& extension = "") {
  return chunk("fmt ", format_body(f) + extension);
}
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
// `count` chunks of two bytes that no reader looks into.
std::string junk_chunks(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += chunk("JUNK", "ab");
  return out;
}
// A LIST chunk of texts, each a tag, its length and the text.
std::string info_list(const std::string& texts) { return chunk("LIST", "INFO" + texts); }
std::string text(const char* tag, const std::string& body, std::optional<uint32_t> length = {}) {
  return chunk(tag, body, length);
}
// 8-bit mono, `frames` bytes of silence: at 1000 Hz each frame becomes 44.1
// of 4 bytes in the device's format, so 190217 frames come to 33554276 bytes,
// the most under 32 MB.
std::string u8_wav(uint32_t rate, size_t frames) {
  return riff(fmt({1, rate, rate, 1, 8}) + chunk("data", std::string(frames, '\x80')));
}
// IMA ADPCM in blocks of 256 bytes a channel: a header of a sample and 252
// bytes of 4-bit steps, 505 frames in all; silence is zeros.
std::string ima_adpcm(uint32_t rate, size_t data_bytes, uint32_t channels = 1) {
  return riff(fmt({channels, rate, rate * 256 * channels / 505, 256 * channels, 4, 0x11},
                  little_endian_bytes(2, 2) + little_endian_bytes(505, 2)) +
              chunk("data", std::string(data_bytes, '\0')));
}
// The extensible format's extension: 16 valid bits, no speakers named, and
// the encoding, first in its sub-format.
std::string extensible(uint32_t encoding) {
  return little_endian_bytes(22, 2) + little_endian_bytes(16, 2) + little_endian_bytes(0, 4) +
         little_endian_bytes(encoding, 2) + std::string("\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 14);
}
// MS ADPCM in stereo, in blocks of 512 bytes: a header of 14 bytes and 498
// of 4-bit steps, 500 frames; the format lists the seven standard pairs of
// coefficients.
std::string ms_adpcm() {
  std::string extension = little_endian_bytes(32, 2) + little_endian_bytes(500, 2) + little_endian_bytes(7, 2);
  for (int c : {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232})
    extension += little_endian_bytes(static_cast<uint32_t>(c), 2);
  return riff(fmt({2, 11025, 11025 * 512 / 500, 512, 4, 2}, extension) + chunk("data", std::string(512 * 8, '\0')));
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
const std::string k1000Hz = extended(16383 + 9, uint64_t{1000} << 54);
const std::string k999Hz = extended(16383 + 9, uint64_t{999} << 54);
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
// 8-bit mono silence, as u8_wav() above.
std::string u8_aiff(const std::string& rate, uint32_t frames) {
  return aiff(comm({.frames = frames, .bits = 8, .rate = rate}) +
              iff_chunk("SSND", big_endian_bytes(0, 8) + std::string(frames, '\0')));
}
// 8SVX: a voice header with its rate at byte 12, then the 8-bit body.
std::string svx_voice(uint32_t rate, size_t frames = 2205) {
  return iff_chunk("VHDR", big_endian_bytes(frames, 4) + std::string(8, '\0') + big_endian_bytes(rate, 2) +
                               std::string(2, '\0') + big_endian_bytes(0x10000, 4));
}
std::string svx(uint32_t rate, std::optional<uint32_t> body_length = {}, size_t frames = 2205) {
  std::string body = samples().substr(0, 2205);
  body.resize(frames);
  return form("8SVX", svx_voice(rate, frames) + iff_chunk("BODY", body, body_length));
}
// The sound reader takes the other form's chunks too, each overriding what
// the last one set, until it has its own two. A voice header at 1 Hz between
// an AIFF's common and sound chunks, a common chunk at 2 Hz before an 8SVX's
// body, each played for days; and a body that sets the frames before the
// sound chunk moves the start, so that they run past the file.
std::string aiff_with_a_voice_header() { return aiff(comm() + svx_voice(1) + ssnd()); }
std::string svx_with_a_common_chunk() {
  return form("8SVX",
              svx_voice(11025) + comm({.rate = extended(16383 + 1, uint64_t{1} << 63)}) + iff_chunk("BODY", samples()));
}
// A file of which the last `bytes` never arrived.
std::string cut_short(const std::string& file, size_t bytes) { return file.substr(0, file.size() - bytes); }
std::string aiff_moving_the_start() {
  return aiff(comm({.frames = 100}) + iff_chunk("BODY", std::string(100000, '\0')) + ssnd(0, {}, 100));
}

// Other formats, which the mixer would decode whole as a sound. A MIDI file
// of 44 bytes: one note held for 2^28 ticks at the slowest tempo.
std::string held_note_midi() {
  const std::string track = std::string("\0\xFF\x51\x03\xFF\xFF\xFF", 7) + std::string("\0\x90\x3C\x40", 4) +
                            "\xFF\xFF\xFF\x7F\x80\x3C\x40" + std::string("\0\xFF\x2F\0", 4);
  return "MThd" + big_endian_bytes(6, 4) + big_endian_bytes(0, 2) + big_endian_bytes(1, 2) + big_endian_bytes(1, 2) +
         "MTrk" + big_endian_bytes(track.size(), 4) + track;
}
// A silent MP3 frame: its header and zeros to its length.
std::string frame_of(const std::string& header, size_t length) { return header + std::string(length - 4, '\0'); }
// An MP3 of silent frames, mono at 8000 Hz and 8 kbit/s: 576 samples from
// every 72 bytes.
std::string silent_mp3(size_t size) {
  const std::string frame = frame_of("\xFF\xE3\x18\xC0", 72);
  std::string out;
  while (out.size() + frame.size() <= size) out += frame;
  return out;
}
// Silent MP3 frames as encoders write them: ten at 320 kbit/s, the most, of
// 44100 Hz mono; and MPEG-2 mono at 22050 Hz of varying bit rate, whose first
// frame, at 64 kbit/s, holds the Xing header that gives the count of frames
// and bytes, then frames of 32 and 48 kbit/s.
std::string mp3_at_320_kbps() {
  std::string out;
  for (int i = 0; i < 10; ++i) out += frame_of("\xFF\xFB\xE0\xC0", 1044);
  return out;
}
std::string mpeg2_vbr_mp3() {
  std::string frames;
  for (int i = 0; i < 10; ++i)
    frames += i % 2 == 0 ? frame_of("\xFF\xF3\x40\xC0", 104) : frame_of("\xFF\xF3\x60\xC0", 156);
  std::string xing = "\xFF\xF3\x80\xC0" + std::string(9, '\0') + "Xing" + big_endian_bytes(0xF, 4) +
                     big_endian_bytes(11, 4) + big_endian_bytes(208 + frames.size(), 4) + std::string(100, '\0') +
                     big_endian_bytes(100, 4);
  return xing + std::string(208 - xing.size(), '\0') + frames;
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

// Tags, written as tagging tools write them. ID3v2: "ID3", the version, flags
// and the length of its frames as a synchsafe number (seven bits a byte).
std::string synchsafe(uint32_t value) {
  std::string out;
  for (int shift : {21, 14, 7, 0}) out += static_cast<char>(value >> shift & 0x7F);
  return out;
}
std::string id3v2(int version, const std::string& frames, std::optional<uint32_t> length = {}) {
  return "ID3" + std::string{static_cast<char>(version), '\0', '\0'} +
         synchsafe(length.value_or(static_cast<uint32_t>(frames.size()))) + frames;
}
// A frame of 2.3 and 2.4: its id, its length (synchsafe in 2.4), two flag
// bytes and its body; of 2.2: a three-letter id and a 24-bit length.
std::string id3_frame(int version, const std::string& id, const std::string& body,
                      std::optional<uint32_t> claimed = {}) {
  const uint32_t length = claimed.value_or(static_cast<uint32_t>(body.size()));
  if (version == 2) return id + big_endian_bytes(length, 3) + body;
  return id + (version == 4 ? synchsafe(length) : big_endian_bytes(length, 4)) + std::string(2, '\0') + body;
}
// A text frame's body: UTF-16 with its byte-order mark, or Latin-1.
std::string utf16_text(const std::u16string& text) {
  std::string out = "\x01\xFF\xFE";
  for (char16_t c : text) out += little_endian_bytes(c, 2);
  return out + std::string(2, '\0');
}
std::string latin1_text(const std::string& text) { return '\0' + text + '\0'; }
// The tag a tagging library writes: a Cyrillic title of 300 letters, an
// artist in Latin-1, an album in cp1251 under Latin-1's mark, a comment of
// 10 KB and a cover of 100 KB.
std::string full_id3v2(int version) {
  std::u16string title;
  while (title.size() < 300) title += u"Песня ";
  title.resize(300);
  const std::string frames =
      id3_frame(version, "TIT2", utf16_text(title)) + id3_frame(version, "TPE1", latin1_text("Ren\xE9")) +
      id3_frame(version, "TALB", latin1_text("\xC0\xEB\xFC\xE1\xEE\xEC")) +
      id3_frame(version, "COMM", std::string("\0rus\0", 5) + std::string(10240, 'c')) +
      id3_frame(version, "APIC", std::string("\0image/jpeg\0\x03\0", 14) + std::string(102400, '\xAB'));
  return id3v2(version, frames + std::string(512, '\0'));  // and the padding after
}
// ID3v1: "TAG" and 125 bytes of fixed fields.
std::string id3v1() {
  std::string tag = "TAG" + std::string("Title") + std::string(25, '\0');
  tag.resize(128, '\0');
  return tag;
}
// An APE tag of version 2 with its header, as a gain tool writes it: each
// item a length, flags, a key ending with a zero and the value.
std::string ape_tag(const std::vector<std::pair<std::string, std::string>>& items) {
  std::string body;
  for (const auto& [key, value] : items)
    body +=
        little_endian_bytes(static_cast<uint32_t>(value.size()), 4) + little_endian_bytes(0, 4) + key + '\0' + value;
  auto frame = [&](uint32_t flags) {
    return "APETAGEX" + little_endian_bytes(2000, 4) + little_endian_bytes(static_cast<uint32_t>(body.size() + 32), 4) +
           little_endian_bytes(static_cast<uint32_t>(items.size()), 4) + little_endian_bytes(flags, 4) +
           std::string(8, '\0');
  };
  constexpr uint32_t kHasHeader = 0x80000000;
  constexpr uint32_t kIsHeader = 0x20000000;
  return frame(kHasHeader | kIsHeader) + body + frame(kHasHeader);
}
std::string gain_ape_tag() {
  return ape_tag({{"MP3GAIN_MINMAX", "110,178"}, {"REPLAYGAIN_TRACK_GAIN", "-3.21 dB"}, {"Title", "Песня"}});
}
// Lyrics3 v2: its fields, then their length in six digits and its end.
std::string lyrics3() {
  const std::string fields = "LYRICSBEGIN" + std::string("IND00002") + "10" + "LYR00005" + "la-la";
  char length[7];
  std::snprintf(length, sizeof length, "%06zu", fields.size());
  return fields + length + "LYRICS200";
}

// Lyrics3 v1: its start, up to 5,100 bytes of lyrics and its end, found by
// looking for its start.
std::string lyrics3_v1(size_t lyrics) { return "LYRICSBEGIN" + std::string(lyrics, 'a') + "LYRICSEND"; }

// Other formats the mixer tells by their first bytes.
std::string ogg_page() { return "OggS" + std::string(24, '\0') + "\x01vorbis" + std::string(30, '\0'); }
// A FLAC that decodes: its stream info, then a frame of silent 16-bit
// samples guarded by its checksums. The frame's channels are coded as its
// header codes them: the count less one, or 8, 9 and 10 for stereo as left and
// side, side and right, mid and side, whose side channel takes a bit more. Its
// rate and block size take bytes of their own after the frame's number where
// no code of the header's own gives them. The stream info may claim other
// channels than the frame has.
struct FlacStream {
  uint64_t info_channels = 1;
  uint32_t coded_channels = 0;  // mono
  uint32_t rate = 44100;
  uint32_t block = 4096;
};
std::string silent_flac(const FlacStream& s = {}) {
  auto crc = [](const std::string& bytes, int bits, uint32_t polynomial) {
    uint32_t value = 0;
    const uint32_t top = 1u << (bits - 1);
    for (unsigned char byte : bytes) {
      value ^= uint32_t{byte} << (bits - 8);
      for (int i = 0; i < 8; ++i) value = (value & top) != 0 ? (value << 1 ^ polynomial) : value << 1;
      value &= (top << 1) - 1;
    }
    return value;
  };
  const std::string info =
      big_endian_bytes(s.block, 2) + big_endian_bytes(s.block, 2) + big_endian_bytes(0, 6) +
      big_endian_bytes(uint64_t{s.rate} << 44 | (s.info_channels - 1) << 41 | uint64_t{15} << 36 | s.block, 8) +
      std::string(16, '\0');  // no checksum of the samples
  // Block sizes: 4096 is code 12, 4608 code 5, any other 16 bits after the
  // number. Rates: 44100 Hz is code 9, whole kilohertz code 12 and a byte,
  // tens of hertz code 14 and two.
  const uint32_t block_code = s.block == 4096 ? 12 : s.block == 4608 ? 5 : 7;
  const uint32_t rate_code = s.rate == 44100 ? 9 : s.rate % 1000 == 0 ? 12 : 14;
  std::string frame = "\xFF\xF8" + big_endian_bytes(block_code << 4 | rate_code, 1) +
                      big_endian_bytes(s.coded_channels << 4 | 0x08, 1) + std::string(1, '\0');  // frame 0
  if (block_code == 7) frame += big_endian_bytes(s.block - 1, 2);
  if (rate_code == 12) frame += big_endian_bytes(s.rate / 1000, 1);
  if (rate_code == 14) frame += big_endian_bytes(s.rate / 10, 2);
  frame += static_cast<char>(crc(frame, 8, 0x07));
  // A verbatim subframe of silence for each channel: a byte of its kind, which
  // is never zero for a subframe as encoders write them, then every sample in
  // full, of a bit more in a side channel.
  const uint32_t channels = s.coded_channels < 8 ? s.coded_channels + 1 : 2;
  std::string subframes;
  uint64_t bit = 0;
  for (uint32_t c = 0; c < channels; ++c) {
    const bool side = s.coded_channels >= 8 && c == (s.coded_channels == 9 ? 0 : 1);
    const uint64_t kind = bit + 6;  // 0x02: a zero, verbatim's 000001, no wasted bits
    bit += 8 + uint64_t{s.block} * (side ? 17 : 16);
    subframes.resize((bit + 7) / 8, '\0');
    subframes[kind / 8] = static_cast<char>(subframes[kind / 8] | 0x80 >> kind % 8);
  }
  frame += subframes;
  frame += big_endian_bytes(crc(frame, 16, 0x8005), 2);
  return "fLaC" + std::string("\x80", 1) + big_endian_bytes(info.size(), 3) + info + frame;
}
const FlacStream kStereoFlac{.info_channels = 2, .coded_channels = 1};
// A module with `signature` at `at` and zeros around it.
std::string module(size_t at, const std::string& signature) {
  std::string out(2048, '\0');
  out.replace(at, signature.size(), signature);
  return out;
}
// A Gravis patch, the first thing the module decoder tries on a file it does
// not know that crashes it: its header, then 0xFF.
std::string gravis_patch(size_t size) {
  std::string out = std::string("GF1PATCH110\0ID#000002\0", 22);
  out.resize(size, '\xFF');
  return out;
}

// The device the game opens: 44100 Hz, 16-bit stereo.
constexpr platform::DeviceFormat kDevice{44100, 4};

// The look at a header, without the mixer: whether a file may go to the mixer
// as a sound, which its sound reader decodes whole, and as a track, which its
// music reader streams.
TEST(SoundHeader, TellsWhatTheMixerMayHaveAsASoundAndAsATrack) {
  struct Row {
    const char* name;
    std::string bytes;
    bool sound;
    bool track;
  };
  const std::string song = std::string("Song\0", 5);
  for (const Row& row : {
           Row{"the plain header", riff(fmt() + data()), true, true},
           Row{"8 channels", riff(fmt({8, 11025, 11025 * 16, 16, 16}) + data()), true, true},
           Row{"9 channels", riff(fmt({9, 11025, 11025 * 18, 18, 16}) + data()), false, false},
           Row{"the lowest rate, 1000 Hz", riff(fmt({.rate = 1000, .byte_rate = 2000}) + data()), true, true},
           Row{"999 Hz", riff(fmt({.rate = 999, .byte_rate = 1998}) + data()), false, false},
           // Compressed formats pack their samples in blocks of their own.
           Row{"IMA ADPCM", ima_adpcm(11025, 256 * 8), true, true},
           Row{"MS ADPCM", ms_adpcm(), true, true},
           Row{"a-law", riff(fmt({1, 8000, 8000, 1, 8, 6}) + data()), true, true},
           Row{"ADPCM of no block", riff(fmt({1, 11025, 5589, 0, 4, 0x11}) + data()), false, false},
           Row{"ADPCM of no byte rate", riff(fmt({1, 11025, 0, 256, 4, 0x11}) + data()), false, false},
           Row{"PCM in ADPCM's block", riff(fmt({1, 11025, 5589, 256, 4}) + data()), false, false},
           // A recording cut short: its data claims more than the file holds.
           Row{"the data longer than the file", riff(fmt() + chunk("data", samples(), 0xFFFFFFFF)), true, true},
           // The sound reader stops at the data, the music reader at a chunk of
           // length zero.
           Row{"the data before the format", riff(data() + fmt()), false, true},
           Row{"a broken format after the data", riff(fmt() + data() + fmt({.channels = 0})), true, false},
           Row{"a broken format past a chunk of length zero",
               riff(fmt() + data() + chunk("JUNK", "") + fmt({.channels = 0})), true, true},
           Row{"more loops than the sample chunk holds", riff(fmt() + data() + smpl(2, 1)), true, false},
           // The music reader never sees a LIST chunk's texts, however they lie.
           Row{"texts that hold together",
               riff(fmt() + data() + info_list(text("INAM", song) + text("IART", std::string("Me\0", 3)))), true, true},
           Row{"a text without its zero", riff(fmt() + data() + info_list(text("INAM", "Song"))), true, true},
           Row{"a list of two bytes", riff(fmt() + data() + chunk("LIST", "IN")), true, true},
           // The extensible format gives its encoding further in.
           Row{"extensible PCM", riff(fmt({.encoding = 0xFFFE}, extensible(1)) + data()), true, true},
           Row{"extensible PCM, its byte rate off by one",
               riff(fmt({.byte_rate = 22051, .encoding = 0xFFFE}, extensible(1)) + data()), false, false},
           // Each chunk costs the readers a seek and a read.
           Row{"256 chunks", riff(junk_chunks(254) + fmt() + data()), true, true},
           Row{"257 chunks", riff(junk_chunks(255) + fmt() + data()), false, false},
           Row{"600 chunks before the data", riff(junk_chunks(598) + fmt() + data()), false, false},
           Row{"600 chunks after the data", riff(fmt() + data() + junk_chunks(598)), true, false},
           // A sound becomes at most 32 MB in the device's format; a track is
           // streamed.
           Row{"8-bit at 1000 Hz, at the cap", u8_wav(1000, 190217), true, true},
           Row{"8-bit at 1000 Hz, a frame over", u8_wav(1000, 190218), false, true},
           Row{"IMA ADPCM at 8000 Hz, 46 MB", ima_adpcm(8000, 1 << 20), false, true},
           Row{"IMA ADPCM at 11025 Hz, 32 MB to the byte", ima_adpcm(11025, 1 << 20), true, true},
           Row{"stereo IMA ADPCM at 11025 Hz, 24 MB", ima_adpcm(11025, 3 << 19, 2), true, true},
           Row{"AIFF", aiff(comm() + ssnd()), true, true},
           Row{"AIFF at 999 Hz", aiff(comm({.rate = k999Hz}) + ssnd()), false, false},
           Row{"AIFF, stereo, its sound holding half its frames", aiff(comm({.channels = 2}) + ssnd()), false, false},
           Row{"AIFF-C", aifc("sowt"), true, true},
           Row{"AIFF-C of an AIFF's common chunk",
               form("AIFC", iff_chunk("FVER", big_endian_bytes(0xA2805140, 4)) + comm() + ssnd()), false, false},
           // A download cut short: the music reader plays what is there, the
           // sound reader fails.
           Row{"AIFF cut a byte short", cut_short(aiff(comm() + ssnd()), 1), false, true},
           Row{"AIFF cut to its common chunk", aiff(comm()).substr(0, 12 + 8 + 17), false, false},
           Row{"AIFF with an ID3v1 tag after its form", aiff(comm() + ssnd()) + id3v1(), true, true},
           Row{"AIFF 8-bit at 1000 Hz, at the cap", u8_aiff(k1000Hz, 190217), true, true},
           Row{"AIFF 8-bit at 1000 Hz, a frame over", u8_aiff(k1000Hz, 190218), false, true},
           Row{"8SVX", svx(11025), true, true},
           Row{"8SVX at 999 Hz", svx(999), false, false},
           Row{"8SVX at 1000 Hz, a frame over the cap", svx(1000, {}, 190218), false, true},
           // The sound reader takes the four chunks in either form, each over
           // the last.
           Row{"AIFF with a voice header saying 1 Hz", aiff_with_a_voice_header(), false, false},
           Row{"AIFF of one frame with a body", aiff(comm({.frames = 1}) + iff_chunk("BODY", samples()) + ssnd()),
               false, false},
           Row{"8SVX with a common chunk saying 2 Hz", svx_with_a_common_chunk(), false, false},
           Row{"AIFF whose sound chunk moves the start past a body", aiff_moving_the_start(), false, false},
           Row{"another FORM", form("ILBM", iff_chunk("BMHD", std::string(20, '\0'))), false, false},
           Row{"VOC", voc_of_silences().substr(0, 200), false, false},
           // Other formats are decoded whole as a sound, and streamed as a track
           // when the mixer tells them by their first bytes.
           Row{"MIDI", held_note_midi(), false, true},
           Row{"MP3", silent_mp3(7200), false, true},
           Row{"Ogg", ogg_page(), false, true},
           Row{"FLAC", silent_flac(), false, true},
           // The mixer reads as many channels from a frame as the stream info claims.
           Row{"FLAC whose stream info claims stereo over mono frames", silent_flac({.info_channels = 2}), false,
               false},
           // A stereo frame whose header was a mono frame's: the byte of its
           // channels, after the 42 of the marker and stream info, says stereo.
           Row{"FLAC whose first frame header fails its checksum",
               silent_flac({.info_channels = 2}).replace(42 + 3, 1, "\x18"), false, false},
           Row{"FLAC of its metadata alone", silent_flac().substr(0, 42), false, true},
           // Stereo as tools code most music: one channel and the side between the two.
           Row{"stereo FLAC", silent_flac(kStereoFlac), false, true},
           Row{"stereo FLAC coded left/side", silent_flac({.info_channels = 2, .coded_channels = 8}), false, true},
           Row{"stereo FLAC coded right/side", silent_flac({.info_channels = 2, .coded_channels = 9}), false, true},
           Row{"stereo FLAC coded mid/side", silent_flac({.info_channels = 2, .coded_channels = 10}), false, true},
           Row{"FLAC at 12,000 Hz", silent_flac({.rate = 12000}), false, true},
           Row{"FLAC at 37,800 Hz", silent_flac({.rate = 37800}), false, true},
           Row{"FLAC of blocks of 1,000", silent_flac({.block = 1000}), false, true},
           // Two FLACs joined end to end: the decoder goes on into the second's
           // frames, which the mixer reads with the first's channels.
           Row{"two stereo FLACs joined", silent_flac(kStereoFlac) + silent_flac(kStereoFlac), false, true},
           Row{"a mono FLAC and a stereo one joined", silent_flac() + silent_flac(kStereoFlac), false, true},
           Row{"a stereo FLAC and a mono one joined", silent_flac(kStereoFlac) + silent_flac({.block = 4608}), false,
               false},
           Row{"the same after an ID3v2 tag", full_id3v2(3) + silent_flac(kStereoFlac) + silent_flac({.block = 4608}),
               false, false},
           Row{"the same, the mono one tagged", silent_flac(kStereoFlac) + full_id3v2(3) + silent_flac({.block = 4608}),
               false, false},
           Row{"two stereo FLACs and a mono one joined",
               silent_flac(kStereoFlac) + silent_flac(kStereoFlac) + silent_flac(), false, false},
           Row{"XM", module(0, "Extended Module: "), false, true},
           Row{"IT", module(0, "IMPM"), false, true},
           Row{"S3M", module(44, "SCRM"), false, true},
           Row{"MOD", module(1080, "M.K."), false, true},
           Row{"MOD of 8 channels", module(1080, "8CHN"), false, true},
           Row{"MOD of 16 channels", module(1080, "16CH"), false, true},
           Row{"MOD of 33 channels", module(1080, "33CH"), false, false},
           // Anything else would go to the module decoder, which tries every
           // format it knows before a MOD.
           Row{"a Gravis patch", gravis_patch(422), false, false},
           Row{"a Gravis patch with a MOD's signature", module(1080, "M.K.").replace(0, 22, gravis_patch(22)), false,
               false},
           Row{"a tune in ABC notation", "X:1\nT:Tune\nM:4/4\nK:C\nCDEF GABc|\n", false, false},
           Row{"a RIFF of another form", "RIFF" + little_endian_bytes(4, 4) + "AVI ", false, false},
           Row{"five bytes", std::string("RIFF\0", 5), false, false},
           // A track's tags are left out of the mixer's view; where they do not
           // hold together, there is no view.
           Row{"an MP3 with the tags of tools",
               full_id3v2(3) + full_id3v2(4) + silent_mp3(7200) + gain_ape_tag() + lyrics3() + id3v1(), false, true},
           Row{"an ID3v2 tag longer than the file", id3v2(3, "", 100000) + silent_mp3(7200), false, false},
           Row{"an ID3v2 tag of a length byte over 127", "ID3" + std::string("\3\0\0\0\0\0\x80", 7) + silent_mp3(7200),
               false, false},
           Row{"an ID3v2 tag and no frames after it", id3v2(3, "TIT2") + std::string(7200, '\x55'), false, false},
           Row{"an APE tag longer than the file",
               silent_mp3(7200) + gain_ape_tag().replace(gain_ape_tag().size() - 20, 4, little_endian_bytes(100000, 4)),
               false, false},
           Row{"an APE tag shorter than its footer",
               silent_mp3(7200) + "APETAGEX" + little_endian_bytes(1000, 4) + little_endian_bytes(16, 4) +
                   std::string(16, '\0'),
               false, false},
           Row{"Lyrics3 without its start", silent_mp3(7200) + lyrics3().substr(11), false, false},
           Row{"Lyrics3 v2 whose length starts with a letter",
               silent_mp3(7200) + lyrics3().replace(lyrics3().size() - 15, 1, "x"), false, false},
           Row{"Lyrics3 v2 whose length starts with a space",
               silent_mp3(7200) + lyrics3().replace(lyrics3().size() - 15, 1, " "), false, false},
           Row{"Lyrics3 v1 whose start is past the 5,120 bytes looked through",
               silent_mp3(7200) + lyrics3_v1(5101) + id3v1(), false, false},
           Row{"a MusicMatch tag", silent_mp3(7200) + "Brava Software Inc.             1.00" + std::string(12, ' '),
               false, false},
       }) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::sound_holds(platform::bytes_of(row.bytes), kDevice), row.sound);
    EXPECT_EQ(platform::track_view(platform::bytes_of(row.bytes), "track").has_value(), row.track);
  }
}

// The decoder finds a second FLAC's frames wherever it starts, so the look
// finds its marker wherever it stands: right after the first stream, and at
// every byte around a megabyte past the first stream's 42 bytes of metadata.
TEST(SoundHeader, AJoinedFlacOfFewerChannelsIsRefusedWhereverItStarts) {
  const std::string stereo = silent_flac(kStereoFlac);
  const std::string mono = silent_flac();
  for (size_t gap = 0; gap < 64; ++gap) {
    for (size_t second : {stereo.size() + gap, 42 + (size_t{1} << 20) - 32 + gap}) {
      const std::string between(second - stereo.size(), '\0');
      SCOPED_TRACE(std::to_string(between.size()) + " bytes between");
      EXPECT_FALSE(platform::track_view(platform::bytes_of(stereo + between + mono), "joined.flac"));
      EXPECT_TRUE(platform::track_view(platform::bytes_of(stereo + between + stereo), "joined.flac"));
    }
  }
}

// A file the player drops in is read about once, however many markers it
// holds: a stereo FLAC, megabytes of markers, then a last FLAC. A reader that
// stops answering past a budget ends a scan that reads too much.
TEST(SoundHeader, AFlacPackedWithMarkersIsReadAboutOnce) {
  const std::string stereo = silent_flac(kStereoFlac);
  const std::string stereo_stream = stereo.substr(0, 4 + 4 + 13);  // its marker and stream info to the channels
  struct Row {
    const char* name;
    std::string marker;
    std::string last;
    bool plays;
  };
  for (const Row& row : {
           Row{"bare markers, then a mono FLAC", "fLaC", silent_flac(), false},
           Row{"markers of stereo streams, then a mono FLAC", stereo_stream, silent_flac(), false},
           Row{"markers of stereo streams, then a stereo FLAC", stereo_stream, stereo, true},
       }) {
    SCOPED_TRACE(row.name);
    std::string packed = stereo;
    while (packed.size() < (size_t{3} << 20)) packed += row.marker;
    packed += row.last;
    const platform::FileBytes whole = platform::bytes_of(packed);
    int64_t asked = 0;
    const platform::FileBytes counted{whole.size, [&](int64_t at, unsigned char* out, size_t count) {
                                        asked += static_cast<int64_t>(count);
                                        return asked <= 8 * whole.size && whole.read(at, out, count);
                                      }};
    EXPECT_EQ(platform::track_view(counted, "packed.flac").has_value(), row.plays);
    EXPECT_LE(asked, 2 * whole.size);
  }
}

// What the mixer is shown of a track, or "none".
std::string shown(const std::string& bytes, const std::string& name = "track") {
  const platform::FileBytes file = platform::bytes_of(bytes);
  const std::optional<platform::TrackView> view = platform::track_view(file, name);
  if (!view) return "none";
  std::string out(static_cast<size_t>(view->size()), '\0');
  EXPECT_TRUE(view->read(file, 0, reinterpret_cast<unsigned char*>(out.data()), out.size()));
  unsigned char past;
  EXPECT_FALSE(view->read(file, view->size(), &past, 1));
  return out;
}

// The mixer never sees a tag: an MP3 is shown as its frames alone, a WAV's
// and an AIFF's tag chunks by a name its readers pass over.
TEST(SoundHeader, ATrackIsShownWithoutItsTags) {
  struct Row {
    const char* name;
    std::string bytes;
    std::string shown;
  };
  const std::string frames = silent_mp3(7200);
  const std::string info = info_list(text("INAM", "Song"));
  const std::string id3 = id3v2(3, id3_frame(3, "TIT2", latin1_text("Song")));
  for (const Row& row : {
           Row{"an MP3 without tags", frames, frames},
           Row{"ID3v2.3", full_id3v2(3) + frames, frames},
           Row{"ID3v2.4 with its footer", full_id3v2(4).replace(5, 1, "\x10") + "3DI" + std::string(7, '\0') + frames,
               frames},
           Row{"two ID3v2 tags", full_id3v2(3) + full_id3v2(4) + frames, frames},
           Row{"ID3v1", frames + id3v1(), frames},
           Row{"APE", frames + gain_ape_tag(), frames},
           Row{"APE, Lyrics3 and ID3v1", frames + gain_ape_tag() + lyrics3() + id3v1(), frames},
           Row{"all of them", full_id3v2(3) + frames + gain_ape_tag() + lyrics3() + id3v1(), frames},
           Row{"Lyrics3 v1 and ID3v1", frames + lyrics3_v1(100) + id3v1(), frames},
           Row{"Lyrics3 v1 of 5,120 bytes, its largest, and ID3v1", frames + lyrics3_v1(5100) + id3v1(), frames},
           Row{"a WAV's LIST and id3 chunks", riff(fmt() + info + data() + chunk("id3 ", id3)),
               riff(fmt() + "JUNK" + info.substr(4) + data() + "JUNK" + chunk("id3 ", id3).substr(4))},
           Row{"an AIFF's ID3 chunk", aiff(comm() + iff_chunk("ID3 ", id3) + ssnd()),
               aiff(comm() + "JUNK" + iff_chunk("ID3 ", id3).substr(4) + ssnd())},
       }) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(shown(row.bytes) == row.shown);
  }
}

// What tools and recorders leave before a track's own start: an MP3 is shown
// from its first frame, found past the tags and what follows them, or where a
// file named as MPEG audio does not start with one; any other format from
// where it starts after the tags; an AIFF up to the end of its form.
TEST(SoundHeader, ATrackIsShownFromWhereItsOwnFormatStarts) {
  struct Row {
    const char* name;
    std::string file_name;
    std::string bytes;
    std::string shown;
  };
  const std::string frames = silent_mp3(7200);
  const std::string after_first = frames.substr(72);
  const std::string tag = id3v2(3, id3_frame(3, "TIT2", latin1_text("Song")));
  const std::string tag_body = tag.substr(10);
  const std::string zeros(1000, '\0');
  // A frame header of 8000 Hz and one of 16000 Hz, each where the other's
  // length says the next frame starts: neither is of a stream.
  const std::string other_rates = frames.substr(0, 72) + std::string("\xFF\xF3\x18\xC0", 4) + std::string(32, '\0');
  const std::string info = info_list(text("INAM", "Song"));
  const std::string cut_aiff = aiff(comm() + ssnd());
  const std::string cover_tag =
      id3v2(3, id3_frame(3, "APIC", std::string("\0image/jpeg\0\x03\0", 14) + std::string(2200000, '\xAB')));
  for (const Row& row : {
           Row{"1,000 zero bytes after the tag", "song.mp3", tag + zeros + frames, frames},
           Row{"the same, by any name", "song", tag + zeros + frames, frames},
           Row{"cut mid-frame after the tag", "song", tag + frames.substr(30), after_first},
           Row{"a tag whose size says a byte less than it holds", "song",
               id3v2(3, tag_body, static_cast<uint32_t>(tag_body.size() - 1)) + frames, frames},
           Row{"a tag whose size says a byte more than it holds", "song",
               id3v2(3, tag_body, static_cast<uint32_t>(tag_body.size() + 1)) + frames, after_first},
           Row{"no tag, cut mid-frame", "song.mp3", frames.substr(30), after_first},
           Row{"no tag, zero bytes first", "SONG.MP3", zeros + frames, frames},
           Row{"no tag, a line of text first", "song.mpga", "Recorded from the radio\r\n" + frames, frames},
           Row{"no tag, zero bytes first, as MPEG-2 audio", "song.mp2", zeros + frames, frames},
           Row{"no tag, zero bytes first, named as a WAV", "song.wav", zeros + frames, "none"},
           Row{"no tag, in a folder named as MPEG audio", "music.mp3/song", zeros + frames, "none"},
           Row{"a header the next frame does not follow", "song.mp3", frames.substr(0, 4) + zeros + frames, frames},
           Row{"headers of two rates", "song.mp3", other_rates + frames, frames},
           Row{"one frame, reaching the end", "song.mp3", zeros + frames.substr(0, 72), frames.substr(0, 72)},
           Row{"the first frame 65,535 bytes in", "song.mp3", std::string(65535, '\0') + frames, frames},
           Row{"the first frame 65,536 bytes in", "song.mp3", std::string(65536, '\0') + frames, "none"},
           Row{"a tag and no frame", "song.mp3", tag + zeros, "none"},
           Row{"no tag, cut mid-frame, a dot in its name", "01. Танго.mp3", frames.substr(30), after_first},
           Row{"no tag, cut mid-frame, a dot in its folder's name", "old.music/song.mp3", frames.substr(30),
               after_first},
           Row{"an MP3 at 320 kbit/s after the tag", "song.mp3", tag + mp3_at_320_kbps(), mp3_at_320_kbps()},
           Row{"an MPEG-2 MP3 of varying bit rate after the tag", "song.mp3", tag + mpeg2_vbr_mp3(), mpeg2_vbr_mp3()},
           Row{"an MP3 after a tag of a 2 MB cover", "song.mp3", cover_tag + frames, frames},
           Row{"a FLAC after the tag", "song.flac", tag + silent_flac(), silent_flac()},
           Row{"an Ogg after two tags", "song.ogg", tag + full_id3v2(4) + ogg_page(), ogg_page()},
           Row{"a WAV with a LIST chunk after the tag", "song.wav", tag + riff(fmt() + info + data()),
               riff(fmt() + "JUNK" + info.substr(4) + data())},
           Row{"an AIFF cut a byte short", "song.aiff", cut_short(cut_aiff, 1), cut_short(cut_aiff, 1)},
           Row{"an AIFF cut by half", "song.aiff", cut_short(cut_aiff, cut_aiff.size() / 2),
               cut_short(cut_aiff, cut_aiff.size() / 2)},
           Row{"an AIFF-C cut short", "song.aifc", cut_short(aifc("sowt"), 1000), cut_short(aifc("sowt"), 1000)},
           Row{"an AIFF and an ID3v1 tag", "song.aiff", cut_aiff + id3v1(), cut_aiff},
       }) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(shown(row.bytes, row.file_name) == row.shown);
  }
}

// The cap is on what a sound becomes in the device's format: a sound at the
// cap for the game's device is over it for more channels or a higher rate.
TEST(SoundHeader, WeighsASoundInTheDevicesFormat) {
  const std::string at_the_cap = u8_wav(1000, 190217);
  EXPECT_TRUE(platform::sound_holds(platform::bytes_of(at_the_cap), kDevice));
  EXPECT_FALSE(platform::sound_holds(platform::bytes_of(at_the_cap), {44100, 12}));
  EXPECT_FALSE(platform::sound_holds(platform::bytes_of(at_the_cap), {48000, 4}));
  EXPECT_TRUE(platform::sound_holds(platform::bytes_of(at_the_cap), {22050, 8}));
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
  Uint32 playing_bytes() {
    const Mix_Chunk* chunk = get_chunk(kEffects);
    return chunk == nullptr ? 0 : chunk->alen;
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

// In a test's child: players of its own on SDL's dummy driver, the device
// opened and held still, and `mixer` attached to it. Or on its disk driver,
// writing to nowhere with no wait between buffers, so that a track let go
// plays to its end at once.
enum class Driver { dummy, at_once };
platform::SdlPlayers players_in_a_child(Mixer& mixer, Driver driver = Driver::dummy) {
  setenv("SDL_AUDIODRIVER", driver == Driver::dummy ? "dummy" : "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  platform::SdlPlayers players = platform::sdl_players({});
  players.sound->play(kSounds + "mes.wav");  // opens the device
  if (!mixer.attach()) fixture::end_child(2);
  mixer.hold(true);
  return players;
}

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
  // Writes the track and plays it.
  void expect_track_plays(const std::string& path, const std::string& bytes) {
    platform::write_file_bytes(path, bytes);
    platform::sdl_music().open(path);
    platform::sdl_music().play();
    EXPECT_TRUE(platform::sdl_music().playing());
  }
  // Writes each track under its name in a folder of its own and plays it.
  struct NamedTrack {
    const char* name;
    const char* file_name;
    std::string bytes;
  };
  void expect_tracks_play(const std::vector<NamedTrack>& tracks) {
    fixture::TempDir dir;
    for (const NamedTrack& track : tracks) {
      SCOPED_TRACE(track.name);
      expect_track_plays(dir.path() + "/" + track.file_name, track.bytes);
    }
    platform::sdl_music().stop();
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

// Junk up to the caps costs little: as a sound it is no WAV and beeps, as a
// track the mixer reads and refuses it.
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

long peak_kilobytes() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The mixer decodes a sound whole into memory in the device's format, and a
// file of any other format as music to its end. So any file up to the sound's
// cap is played within a second and 150 MB: other formats and sounds that
// would become more than 32 MB are the beep, and the costliest that play come
// just under it. Played in a child stopped after 30 s of its time and held to
// 4 GB more, should a sound never end (a lower hold would have the mixer's
// buffers fail, and hide their cost); before each, the last sound is let go,
// so that each file is weighed on its own.
TEST(SdlPlayersDeathTest, AnyFileUpToTheSoundCapPlaysWithinASecondAnd150MB) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Row {
    const char* name;
    std::string bytes;
    bool plays;  // else the beep
  };
  constexpr size_t kCap = size_t{4} << 20;
#if defined(__SANITIZE_ADDRESS__)
  constexpr long kMegabytes = 1024;  // the sanitizer holds freed memory back a while
#else
  constexpr long kMegabytes = 150;
#endif
  const std::vector<Row> rows{
      // Decoded, these took days of a held note; 4 s and 1.4 GB; 3 s and
      // 720 MB; 3 s and 740 MB; 1.4 s and 410 MB.
      {"a MIDI file of a held note", held_note_midi(), false},
      {"a silent MP3 at 8000 Hz", silent_mp3(kCap), false},
      {"16-bit PCM at 1000 Hz",
       riff(fmt({.rate = 1000, .byte_rate = 2000}) + chunk("data", std::string(kCap - 44, '\0'))), false},
      {"8-bit PCM at 2000 Hz", u8_wav(2000, kCap - 44), false},
      {"IMA ADPCM at 8000 Hz", ima_adpcm(8000, kCap - 48), false},
      {"8-bit PCM at 1000 Hz, just under 32 MB", u8_wav(1000, 190217), true},
      {"IMA ADPCM at 1000 Hz, just under 32 MB", ima_adpcm(1000, 95108), true},
      {"8-bit AIFF at 1000 Hz, just under 32 MB", u8_aiff(k1000Hz, 190217), true},
      {"8SVX at 1000 Hz, just under 32 MB", svx(1000, {}, 190217), true},
  };
  fixture::TempDir dir;
  auto path = [&](size_t row) { return dir.path() + "/" + std::to_string(row) + ".wav"; };
  for (size_t row = 0; row < rows.size(); ++row) platform::write_file_bytes(path(row), rows[row].bytes);
  auto play_in_a_child = [&] {
    fixture::limit_address_space(int64_t{4} << 30);
    const struct rlimit cpu = {30, 30};
    const struct rlimit no_core = {0, 0};
    ::setrlimit(RLIMIT_CPU, &cpu);
    ::setrlimit(RLIMIT_CORE, &no_core);
    Mixer mixer;
    platform::SdlPlayers players = players_in_a_child(mixer);
    const long start = peak_kilobytes();
    bool as_told = true;
    for (size_t row = 0; row < rows.size(); ++row) {
      players.sound->play(dir.path() + "/none.wav");
      const std::clock_t clock = std::clock();
      players.sound->play(path(row));
      const double seconds = static_cast<double>(std::clock() - clock) / CLOCKS_PER_SEC;
      const long megabytes = (peak_kilobytes() - start) / 1024;
      const bool plays = mixer.playing_bytes() != mixer.bytes_for_ms(120);
      std::fprintf(stderr, "%s: %s, %.2f s, %ld MB\n", rows[row].name, plays ? "plays" : "the beep", seconds,
                   megabytes);
      as_told = as_told && plays == rows[row].plays && seconds < 1.0 && megabytes < kMegabytes;
    }
    fixture::end_child(as_told ? 0 : 1);
  };
  EXPECT_EXIT(play_in_a_child(), ::testing::ExitedWithCode(0), "");
}

struct FileRow {
  const char* name;
  std::string bytes;
  bool sound_plays = false;  // else the beep
};

void PrintTo(const FileRow& row, std::ostream* out) { *out << row.name; }

std::string row_name(const ::testing::TestParamInfo<FileRow>& info) { return info.param.name; }

int open_files() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// Plays the bytes as a sound and as a track in a child, so that a crash of
// the mixer fails the test. The sound is the beep and leaves no file open, or
// plays its own samples; the track plays, to its end, or opens to nothing, as
// a file the mixer cannot read does.
void expect_in_a_child(const std::string& bytes, bool sound_plays, bool track_plays) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  fixture::TempDir dir;
  const std::string path = dir.path() + "/broken.wav";
  platform::write_file_bytes(path, bytes);
  EXPECT_EXIT(
      {
        Mixer mixer;
        platform::SdlPlayers players = players_in_a_child(mixer, Driver::at_once);
        const int files = open_files();
        players.sound->play(path);
        const std::string samples = mixer.playing_samples();
        const bool beeps = samples.size() == mixer.bytes_for_ms(120) && open_files() == files;
        // Only a file that reached the mixer is read by it again.
        const bool plays = !beeps && !samples.empty() && samples == mixer.samples_of(path);
        std::fputs(beeps ? "sound: the beep\n" : plays ? "sound: plays\n" : "sound: neither\n", stderr);
        players.music->open(path);
        players.music->play();
        const bool music = players.music->playing();
        mixer.hold(false);
        while (players.music->playing()) std::this_thread::yield();
        std::fputs(music ? "track: plays\n" : "track: no music\n", stderr);
        fixture::end_child((sound_plays ? plays : beeps) && music == track_plays ? 0 : 1);
      },
      ::testing::ExitedWithCode(0),
      std::string(sound_plays ? "sound: plays\n" : "sound: the beep\n") +
          (track_plays ? "track: plays" : "track: no music"));
}

// A sound or track whose header does not hold together for either reader.
class BrokenHeaderDeathTest : public ::testing::TestWithParam<FileRow> {};

TEST_P(BrokenHeaderDeathTest, IsTheBeepAsASoundAndNoMusicAsATrack) {
  expect_in_a_child(GetParam().bytes, false, false);
}

INSTANTIATE_TEST_SUITE_P(
    Wav, BrokenHeaderDeathTest,
    ::testing::Values(FileRow{"NoChannels", riff(fmt({.channels = 0}) + data())},
                      FileRow{"NoRate", riff(fmt({.rate = 0}) + data())},
                      FileRow{"NoByteRate", riff(fmt({.byte_rate = 0}) + data())},
                      FileRow{"NoBlockAlign", riff(fmt({.block_align = 0}) + data())},
                      FileRow{"NoBits", riff(fmt({.bits = 0}) + data())},
                      FileRow{"ChannelsAllZero", riff(fmt({.channels = 0, .byte_rate = 0, .block_align = 0}) + data())},
                      FileRow{"Channels255",
                              riff(fmt({.channels = 255, .byte_rate = 11025 * 510, .block_align = 510}) + data())},
                      FileRow{"ByteRateOffByOne", riff(fmt({.byte_rate = 22051}) + data())},
                      // Plays a short file for days, buffering gigabytes of it.
                      FileRow{"TwoHertz", riff(fmt({.rate = 2, .byte_rate = 4}) + data())},
                      FileRow{"Rate999Hz", riff(fmt({.rate = 999, .byte_rate = 1998}) + data())},
                      FileRow{"BlockAlignOfTwoChannels", riff(fmt({.byte_rate = 44100, .block_align = 4}) + data())},
                      FileRow{"NoBlockInAdpcm", riff(fmt({1, 11025, 5589, 0, 4, 0x11}) + data())},
                      FileRow{"FormatChunkOf12Bytes", riff(chunk("fmt ", format_body({}).substr(0, 12)) + data())},
                      FileRow{"FormatChunkLongerThanTheFile", riff(chunk("fmt ", format_body({}), 100000) + data())},
                      FileRow{"NoFormatChunk", riff(data())}, FileRow{"NoDataChunk", riff(fmt())},
                      // The music reader reads every format chunk up to the end of the
                      // file or a chunk of length zero.
                      FileRow{"NoChannelsInASecondFormat", riff(fmt() + fmt({.channels = 0}) + data())},
                      FileRow{"MoreChunksThanTheLimit", riff(junk_chunks(598) + fmt() + data())}),
    row_name);

INSTANTIATE_TEST_SUITE_P(Aiff, BrokenHeaderDeathTest,
                         ::testing::Values(
                             // The music reader divides by the channels of every common chunk.
                             FileRow{"NoChannels", aiff(comm({.channels = 0}) + ssnd())},
                             FileRow{"NoChannelsInASecondCommon", aiff(comm() + comm({.channels = 0}) + ssnd())},
                             FileRow{"NoChannelsAfterTheSound", aiff(comm() + ssnd() + comm({.channels = 0}))},
                             FileRow{"NoChannelsInAifc", aifc("ulaw", {.channels = 0, .bits = 8})},
                             FileRow{"Channels255", aiff(comm({.channels = 255}) + ssnd())},
                             // It plays a rate under a hertz as one, for days and gigabytes.
                             FileRow{"NoRate", aiff(comm({.rate = std::string(10, '\0')}) + ssnd())},
                             FileRow{"HalfAHertz",
                                     aiff(comm({.rate = extended(16383 - 1, uint64_t{1} << 63)}) + ssnd())},
                             FileRow{"OneHertz", aiff(comm({.rate = extended(16383, uint64_t{1} << 63)}) + ssnd())},
                             FileRow{"Rate999Hz", aiff(comm({.rate = k999Hz}) + ssnd())},
                             // The sound reader leaves the file open when the frames are not there.
                             FileRow{"NoFrames", aiff(comm({.frames = 0}) + ssnd())},
                             FileRow{"MoreFramesThanTheSoundHolds", aiff(comm({.frames = 0xFFFFFFFF}) + ssnd())},
                             FileRow{"SoundOffsetPastItsEnd", aiff(comm() + ssnd(5000))},
                             FileRow{"SoundChunkOfFourBytes", aiff(comm() + iff_chunk("SSND", std::string(4, '\0')))},
                             FileRow{"CommonLongerThanTheFile", aiff(ssnd() + comm().substr(0, 4) +
                                                                     big_endian_bytes(100000, 4) + comm().substr(8))},
                             FileRow{"SvxBodyLongerThanTheFile", svx(11025, 0x7FFFFFF0)},
                             // The sound reader takes either form's chunks.
                             FileRow{"VoiceHeaderAt1HzInAnAiff", aiff_with_a_voice_header()},
                             FileRow{"CommonChunkAt2HzInAn8svx", svx_with_a_common_chunk()},
                             FileRow{"BodyBeforeASoundChunkThatMovesTheStart", aiff_moving_the_start()},
                             // The VOC reader is not checked but refused.
                             FileRow{"VocOfSilences", voc_of_silences()}),
                         row_name);

// The module decoder tries every format it knows on a file the mixer does
// not, a Gravis patch before a MOD.
INSTANTIATE_TEST_SUITE_P(Other, BrokenHeaderDeathTest,
                         ::testing::Values(FileRow{"FlacOfStereoInfoOverMonoFrames", silent_flac({.info_channels = 2})},
                                           // The mono frames' blocks, longer than the stereo ones, are
                                           // new buffers, of one channel.
                                           FileRow{"StereoFlacJoinedToAMonoOne",
                                                   silent_flac(kStereoFlac) + silent_flac({.block = 4608})},
                                           FileRow{"GravisPatch", gravis_patch(422)},
                                           FileRow{"GravisPatchWithAModsSignature",
                                                   module(1080, "M.K.").replace(0, 422, gravis_patch(422))}),
                         row_name);

// An AIFF whose sound chunk claims more than the file holds, as a download cut
// short leaves it: the music reader plays what is there, and the sound reader,
// which would fail and leave the file open, never gets it.
class CutShortDeathTest : public ::testing::TestWithParam<FileRow> {};

TEST_P(CutShortDeathTest, IsTheBeepAsASoundAndPlaysAsATrack) { expect_in_a_child(GetParam().bytes, false, true); }

INSTANTIATE_TEST_SUITE_P(Aiff, CutShortDeathTest,
                         ::testing::Values(FileRow{"ByAByte", cut_short(aiff(comm() + ssnd()), 1)},
                                           FileRow{"ByHalf", cut_short(aiff(comm() + ssnd()), 2232)},
                                           FileRow{"AifcByAThousandBytes", cut_short(aifc("sowt"), 1000)},
                                           FileRow{"SoundClaiming100MB", aiff(comm() + ssnd(0, 100000000))}),
                         row_name);

// A WAV whose chunks past its data do not hold together for the music reader,
// which reads them all: the sound reader stops at the data, and plays it.
class BrokenTrackDeathTest : public ::testing::TestWithParam<FileRow> {};

TEST_P(BrokenTrackDeathTest, PlaysAsASoundAndIsNoMusicAsATrack) { expect_in_a_child(GetParam().bytes, true, false); }

INSTANTIATE_TEST_SUITE_P(
    Wav, BrokenTrackDeathTest,
    ::testing::Values(FileRow{"NoChannelsInAFormatAfterTheData", riff(fmt() + data() + fmt({.channels = 0}))},
                      // The music reader steps over an odd chunk without its padding byte.
                      FileRow{"NoChannelsRightAfterAnOddChunk",
                              riff(fmt() + data() + chunk("LIST", "x", {}, false) + fmt({.channels = 0}))},
                      // It reads as many loops as a sample chunk claims.
                      FileRow{"MoreLoopsThanTheSampleChunkHolds", riff(fmt() + data() + smpl(0x7FFFFFFF, 1))},
                      FileRow{"MoreChunksAfterTheDataThanTheLimit", riff(fmt() + data() + junk_chunks(598))}),
    row_name);

// Tags the mixer's own reader of them would crash on, or write or read past
// its buffers for: it copies a text by the length its frame claims into a
// buffer of a kilobyte. The mixer is shown the track without them, and it
// plays.
class TaggedTrackDeathTest : public ::testing::TestWithParam<FileRow> {};

TEST_P(TaggedTrackDeathTest, PlaysAsATrackWithoutItsTags) {
  expect_in_a_child(GetParam().bytes, GetParam().sound_plays, true);
}

// A title in UTF-16 whose frame claims nearly 2 GB, in a tag that holds it.
std::string id3v2_of_a_title_claiming_2gb() { return id3v2(3, id3_frame(3, "TIT2", utf16_text(u"Песня"), 0x7FFFFF00)); }

INSTANTIATE_TEST_SUITE_P(
    Mp3, TaggedTrackDeathTest,
    ::testing::Values(FileRow{"Utf16TitleClaiming2GB", id3v2_of_a_title_claiming_2gb() + silent_mp3(7200)},
                      FileRow{"Latin1TitleClaiming2GB",
                              id3v2(3, id3_frame(3, "TIT2", latin1_text("Song"), 0x7FFFFF00)) + silent_mp3(7200)},
                      FileRow{
                          "Utf16TitleOf5000Letters",
                          id3v2(3, id3_frame(3, "TIT2", utf16_text(std::u16string(5000, u'Ж')))) + silent_mp3(7200)},
                      FileRow{"Utf8TitleWithoutItsZeroInVersion22",
                              id3v2(2, id3_frame(2, "TT2", "\x03" + std::string(600, 'a'))) + silent_mp3(7200)},
                      FileRow{"Utf16TitleOfOddLengthInVersion22",
                              id3v2(2, id3_frame(2, "TT2", "\x01\xFF\xFE\x16\x04\x16")) + silent_mp3(7200)},
                      // The APE reader writes a zero past its buffer for a value of 247 to 250 bytes.
                      FileRow{"ApeTitleOf248Bytes", silent_mp3(7200) + ape_tag({{"Title", std::string(248, 't')}})}),
    row_name);

INSTANTIATE_TEST_SUITE_P(
    Wav, TaggedTrackDeathTest,
    ::testing::Values(FileRow{"Id3ChunkOfATitleClaiming2GB",
                              riff(fmt() + data() + chunk("id3 ", id3v2_of_a_title_claiming_2gb())), true},
                      // The texts of a LIST chunk, copied up to a zero from past the length
                      // after every tag the reader finds at any byte.
                      FileRow{"InfoTextWithoutItsZero", riff(fmt() + data() + info_list(text("INAM", "Song"))), true},
                      FileRow{"InfoTextLongerThanItsList",
                              riff(fmt() + data() + info_list(text("INAM", std::string("Song\0", 5), 100))), true},
                      FileRow{"InfoTagWithItsLengthPastTheList",
                              riff(fmt() + data() + info_list(text("ICMT", std::string("zINAM\0", 6)))), true},
                      FileRow{"InfoTagWithoutAZeroAfterItsText",
                              riff(fmt() + data() + info_list(text("ICMT", std::string("\0INAM\1\0\0\0xyz", 12)))),
                              true},
                      FileRow{"ListOfTwoBytes", riff(fmt() + data() + chunk("LIST", "IN")), true}),
    row_name);

INSTANTIATE_TEST_SUITE_P(Aiff, TaggedTrackDeathTest,
                         ::testing::Values(FileRow{
                             "Id3ChunkOfATitleClaiming2GB",
                             aiff(comm() + iff_chunk("ID3 ", id3v2_of_a_title_claiming_2gb()) + ssnd()), true}),
                         row_name);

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
           Row{"8 channels", riff(fmt({8, 11025, 11025 * 16, 16, 16}) + data()), true},
           Row{"a longer format chunk", riff(chunk("fmt ", format_body({}) + little_endian_bytes(0, 2)) + data()),
               true},
           // The music reader knows no ADPCM.
           Row{"IMA ADPCM", ima_adpcm(11025, 256 * 8), false},
           Row{"MS ADPCM in stereo", ms_adpcm(), false},
           Row{"a-law", riff(fmt({1, 8000, 8000, 1, 8, 6}) + data()), true},
           // A recording cut short, its data claiming more than the file holds.
           Row{"the data longer than the file", riff(fmt() + chunk("data", samples(), 0xFFFFFFFF)), true},
           // The music reader stops at a chunk of length zero.
           Row{"a broken format past a chunk of length zero",
               riff(fmt() + data() + chunk("JUNK", "") + fmt({.channels = 0})), true},
           Row{"a chunk of length zero first", riff(chunk("JUNK", "") + fmt() + data()), false},
           Row{"texts that hold together",
               riff(fmt() + data() +
                    info_list(text("INAM", std::string("Song\0", 5)) + text("IART", std::string("Me\0", 3)))),
               true},
           Row{"256 chunks", riff(junk_chunks(254) + fmt() + data()), true},
           Row{"extensible PCM", riff(fmt({.encoding = 0xFFFE}, extensible(1)) + data()), true},
           // Tags as tools write them, which the music reader is not shown.
           Row{"a LIST/INFO chunk and an id3 chunk",
               riff(fmt() + info_list(text("INAM", std::string("Song\0", 5))) + data() + chunk("id3 ", full_id3v2(3))),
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
           Row{"an ID3 chunk", aiff(comm() + iff_chunk("ID3 ", full_id3v2(4)) + ssnd()), true, true},
           Row{"an ID3v1 tag after its form", aiff(comm() + ssnd()) + id3v1(), true, true},
       }) {
    SCOPED_TRACE(row.name);
    platform::write_file_bytes(path, row.bytes);
    expect_plays(path, row.sound_plays, row.track_plays);
  }
  platform::sdl_music().stop();
}

// An MP3 with the tags that tools write plays as a track.
TEST_F(SdlPlayers, AnMp3WithTheTagsOfToolsPlaysAsATrack) {
  struct Row {
    const char* name;
    std::string bytes;
  };
  fixture::TempDir dir;
  const std::string path = dir.path() + "/tagged.mp3";
  const std::string frames = silent_mp3(7200);
  for (const Row& row : {
           Row{"no tags", frames},
           Row{"ID3v2.3", full_id3v2(3) + frames},
           Row{"ID3v2.4", full_id3v2(4) + frames},
           Row{"ID3v1", frames + id3v1()},
           Row{"APE of a gain tool", frames + gain_ape_tag()},
           Row{"all of them and Lyrics3", full_id3v2(3) + frames + gain_ape_tag() + lyrics3() + id3v1()},
           Row{"Lyrics3 v1 of its largest size and ID3v1", frames + lyrics3_v1(5100) + id3v1()},
       }) {
    SCOPED_TRACE(row.name);
    expect_track_plays(path, row.bytes);
  }
  platform::sdl_music().stop();
}

// What recorders and tools leave before a track's own start is passed over,
// as any player does.
TEST_F(SdlPlayers, ATrackPlaysPastWhatComesBeforeItsOwnStart) {
  const std::string frames = silent_mp3(7200);
  const std::string tag = full_id3v2(3);
  const std::string title = id3v2(3, id3_frame(3, "TIT2", latin1_text("Song")));
  const std::string title_body = title.substr(10);
  const std::string zeros(1000, '\0');
  expect_tracks_play({
      {"1,000 zero bytes between an MP3's tag and its frames", "zeros.mp3", tag + zeros + frames},
      {"an MP3 cut mid-frame after its tag", "cut", tag + frames.substr(30)},
      {"an MP3 tag whose size says a byte less", "less.mp3",
       id3v2(3, title_body, static_cast<uint32_t>(title_body.size() - 1)) + frames},
      {"an MP3 tag whose size says a byte more", "more.mp3",
       id3v2(3, title_body, static_cast<uint32_t>(title_body.size() + 1)) + frames},
      {"an MP3 cut mid-frame", "cut.mp3", frames.substr(30)},
      {"zero bytes before an MP3", "zeros.MP3", zeros + frames},
      {"a line of text before an MP3", "text.mpga", "Recorded from the radio\r\n" + frames},
      {"a FLAC", "plain.flac", silent_flac()},
      {"a FLAC after an ID3v2 tag", "tagged.flac", tag + silent_flac()},
  });
}

// Tracks as encoders write them play: FLACs of the ways they code stereo, of
// rates and block sizes in bytes of their own, joined end to end; MP3s at the
// highest bit rate and of varying bit rate.
TEST_F(SdlPlayers, TracksAsEncodersWriteThemPlay) {
  expect_tracks_play({
      {"a stereo FLAC coded left/side", "left_side.flac", silent_flac({.info_channels = 2, .coded_channels = 8})},
      {"a stereo FLAC coded mid/side", "mid_side.flac", silent_flac({.info_channels = 2, .coded_channels = 10})},
      {"a FLAC at 12,000 Hz", "12000.flac", silent_flac({.rate = 12000})},
      {"a FLAC at 37,800 Hz of blocks of 1,000", "37800.flac", silent_flac({.rate = 37800, .block = 1000})},
      {"two stereo FLACs joined", "joined.flac", silent_flac(kStereoFlac) + silent_flac(kStereoFlac)},
      {"an MP3 at 320 kbit/s", "320.mp3", full_id3v2(3) + mp3_at_320_kbps()},
      {"an MPEG-2 MP3 of varying bit rate", "vbr.mp3", mpeg2_vbr_mp3()},
  });
}

// Every sound and track the game comes with passes the look at its header.
TEST_F(SdlPlayers, TheGamesOwnSoundsAndTracksPlay) {
  int files = 0;
  for (const std::string& file : fixture::game_data_files()) {
    if (!file.ends_with(".wav")) continue;
    const std::string path = std::string(TARVEN_BUILD_DIR) + "/data/" + file;
    SCOPED_TRACE(path);
    ++files;
    expect_plays(path, true, true);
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

// The generator writes the game's sounds and tracks on every build, and the
// list of tracks only where there is none: the player adds theirs to it.
TEST(GeneratedSounds, AListThePlayerWroteSurvivesARebuild) {
  fixture::TempDir dir;
  const std::string music = dir.path() + "/music/";
  auto generate = [&] { return std::system(("'" TARVEN_SNDGEN "' '" + dir.path() + "'").c_str()); };
  ASSERT_EQ(generate(), 0);
  const std::string defaults = platform::read_file_bytes(music + "clublist.txt");
  std::vector<std::string> names;
  for (size_t at = 0, end; (end = defaults.find("\r\n", at)) != std::string::npos; at = end + 2)
    names.push_back(defaults.substr(at, end - at));
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_TRUE(platform::file_exists(music + name)) << name;

  const std::string mine = "\xD2\xE0\xED\xE3\xEE.mp3\r\n\"\xCD\xEE\xF7\xED\xEE\xE9 \xE2\xE0\xEB\xFC\xF1.flac\"\r\n";
  platform::write_file_bytes(music + "clublist.txt", mine);
  platform::delete_file(music + names.front());
  ASSERT_EQ(generate(), 0);
  EXPECT_TRUE(platform::read_file_bytes(music + "clublist.txt") == mine) << "the player's list stays";
  EXPECT_TRUE(platform::file_exists(music + names.front())) << "the game's tracks are written again";

  platform::delete_file(music + "clublist.txt");
  ASSERT_EQ(generate(), 0);
  EXPECT_TRUE(platform::read_file_bytes(music + "clublist.txt") == defaults) << "a list is written where none is";
}

}  // namespace
