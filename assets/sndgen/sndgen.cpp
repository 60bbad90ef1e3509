// Synthesises the game's sounds and the disco's music at build time:
// `sndgen <data_dir>`. Every sound is a list of notes played by one voice;
// a music track is a few voices playing a table of chords and a melody.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
// Music is long: a lower rate keeps the tracks small, and the soft voices
// have little above 5 kHz to lose.
constexpr int kMusicRate = 11025;

// One sine of a voice: its pitch relative to the note, level and decay time.
struct Partial {
  double ratio;
  double level;
  double decay_ms;
};

struct Voice {
  std::vector<Partial> partials;
  double attack_ms;
  double release_ms;   // fade at the end of each note
  double noise_level;  // a short filtered burst at the onset, for a knock
  double noise_decay_ms;
};

struct Note {
  double at_ms;
  double hz;
  double length_ms;
  double level;
};

struct Sound {
  const char* file;  // relative to the data folder
  double length_ms;
  double peak;  // of full scale; frequent sounds sit lower
  const Voice* voice;
  std::vector<Note> notes;
};

// A small wooden knock: inharmonic partials that die within a few milliseconds.
const Voice kWood = {{{1.0, 1.0, 7.0}, {2.76, 0.35, 3.5}, {5.4, 0.12, 1.8}}, 0.4, 6.0, 0.25, 2.0};
// A round blip with a touch of octave.
const Voice kBlip = {{{1.0, 1.0, 45.0}, {2.0, 0.22, 20.0}}, 3.0, 10.0, 0.0, 0.0};
// A soft bell: harmonics fade faster than the fundamental.
const Voice kChime = {{{1.0, 1.0, 170.0}, {2.0, 0.28, 90.0}, {3.0, 0.1, 50.0}, {4.2, 0.04, 30.0}}, 2.0, 25.0, 0.0, 0.0};

const std::vector<Sound> kSounds = {
    {"sounds/click.wav", 50, 0.45, &kWood, {{0, 950, 50, 1.0}}},
    {"sounds/close.wav", 120, 0.5, &kBlip, {{0, 784.0, 60, 1.0}, {55, 587.3, 65, 0.9}}},       // G5, D5
    {"sounds/mes.wav", 350, 0.6, &kChime, {{0, 1318.5, 350, 0.85}, {110, 1975.5, 240, 0.7}}},  // E6, B6
};

double ms_to_samples(double ms, int rate = kRate) { return ms * rate / 1000.0; }

// Raised-cosine ramp from 0 to 1 over `length` samples.
double ramp(double i, double length) {
  if (length <= 0 || i >= length) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * i / length);
}

void add_note(std::vector<double>& out, const Voice& voice, const Note& note, int rate = kRate) {
  const auto start = static_cast<size_t>(ms_to_samples(note.at_ms, rate));
  const auto length = static_cast<size_t>(ms_to_samples(note.length_ms, rate));
  const double attack = ms_to_samples(voice.attack_ms, rate);
  const double release = std::min(ms_to_samples(voice.release_ms, rate), double(length));
  uint32_t seed = 0x2545F491u;  // the same noise every build
  double noise_low = 0;
  double noise_prev = 0;
  for (size_t i = 0; i < length && start + i < out.size(); ++i) {
    const double t = double(i) / rate;
    double value = 0;
    for (const Partial& p : voice.partials)
      value += p.level * std::exp(-t * 1000.0 / p.decay_ms) * std::sin(2 * std::numbers::pi * note.hz * p.ratio * t);
    if (voice.noise_level > 0) {
      seed = seed * 1664525u + 1013904223u;
      const double white = double(seed >> 8) / double(1u << 24) * 2.0 - 1.0;
      // Low-pass, then a difference: a band of noise around the knock.
      noise_low += 0.35 * (white - noise_low);
      const double band = noise_low - noise_prev;
      noise_prev = noise_low;
      value += voice.noise_level * std::exp(-t * 1000.0 / voice.noise_decay_ms) * band;
    }
    const double envelope = ramp(double(i), attack) * ramp(double(length - 1 - i), release);
    out[start + i] += note.level * envelope * value;
  }
}

// Block DC, fade both ends so neither clicks, and scale to the peak.
std::vector<int16_t> finish(std::vector<double>& mix, double peak_level, double fade_ms, int rate) {
  double x1 = 0, y1 = 0;
  for (double& s : mix) {
    const double y = s - x1 + 0.995 * y1;
    x1 = s;
    y1 = y;
    s = y;
  }
  const double fade = ms_to_samples(fade_ms, rate);
  for (size_t i = 0; i < mix.size(); ++i) mix[i] *= ramp(double(i), fade) * ramp(double(mix.size() - 1 - i), fade);

  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  const double gain = peak > 0 ? peak_level / peak : 0.0;
  std::vector<int16_t> pcm(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(mix[i] * gain * 32767));
  return pcm;
}

std::vector<int16_t> render(const Sound& sound) {
  std::vector<double> mix(static_cast<size_t>(ms_to_samples(sound.length_ms)), 0.0);
  for (const Note& note : sound.notes) add_note(mix, *sound.voice, note);
  return finish(mix, sound.peak, 3.0, kRate);
}

void put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// 16-bit mono PCM in a RIFF/WAVE file.
std::string wav(const std::vector<int16_t>& pcm, int rate = kRate) {
  const uint32_t data_size = static_cast<uint32_t>(pcm.size() * 2);
  std::string out = "RIFF";
  put(out, 36 + data_size, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, static_cast<uint32_t>(rate), 4);
  put(out, static_cast<uint32_t>(rate) * 2, 4);  // bytes per second
  put(out, 2, 2);                                // bytes per frame
  put(out, 16, 2);
  out += "data";
  put(out, data_size, 4);
  for (int16_t s : pcm) put(out, static_cast<uint16_t>(s), 2);
  return out;
}

// ---- The disco's music ------------------------------------------------------

// A warm electric piano for tunes; a round bass; a slow, soft pad; a kick
// and a hat made of a low thump and a hiss.
const Voice kKeys = {{{1.0, 1.0, 900.0}, {2.0, 0.30, 350.0}, {3.0, 0.08, 160.0}}, 6.0, 60.0, 0.0, 0.0};
const Voice kPluck = {{{1.0, 1.0, 260.0}, {2.0, 0.45, 120.0}, {4.0, 0.10, 50.0}}, 2.0, 40.0, 0.0, 0.0};
const Voice kBass = {{{1.0, 1.0, 700.0}, {2.0, 0.25, 250.0}}, 8.0, 60.0, 0.0, 0.0};
const Voice kPad = {{{1.0, 1.0, 6000.0}, {2.0, 0.18, 3000.0}, {1.004, 0.6, 6000.0}}, 260.0, 300.0, 0.0, 0.0};
const Voice kKick = {{{1.0, 1.0, 110.0}, {1.6, 0.3, 40.0}}, 1.0, 20.0, 0.3, 6.0};
const Voice kHat = {{}, 0.5, 10.0, 0.6, 18.0};

constexpr int kRest = -99;

// Semitones of the seven degrees.
using Scale = std::array<int, 7>;
constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};

struct Track {
  const char* file;  // in data/music, listed in clublist.txt in this order
  double seconds;    // each track's length falls in a band of its own
  double bpm;
  int beats_per_bar;
  double tonic_hz;
  Scale scale;
  std::vector<int> chords;  // a bar each: the degree its triad stands on
  std::vector<int> melody;  // an eighth each, degrees over the bar's chord
  const Voice* lead;
  double lead_level;
  bool drums;
};

// clang-format off
const std::vector<Track> kTracks = {
    // file                  s    bpm beats tonic   scale   chords, melody, lead, level, drums
    {"doorbell_jingle.wav",  3.0, 132, 4, 261.63, kMajor, {0, 4},
     {0, 2, 4, 7, 4, 7, 9, 7, 7, kRest, 4, 0}, &kPluck, 0.9, false},
    {"neon_walk.wav",        8.0, 104, 4, 293.66, kMajor, {0, 4, 5, 3},
     {4, kRest, 2, 4, 7, 4, 2, 0, 2, kRest, 4, 2, 0, kRest, -1, kRest}, &kKeys, 0.8, true},
    {"night_rain.wav",      13.0,  84, 4, 220.00, kMinor, {0, 5, 2, 6},
     {0, 2, 4, 2, 7, 4, 2, 4, 4, 2, 0, kRest, 2, kRest, -3, kRest}, &kKeys, 0.75, false},
    {"city_lights.wav",     18.0, 120, 4, 329.63, kMajor, {0, 3, 5, 4},
     {0, 0, 2, 4, kRest, 4, 2, 4, 7, kRest, 4, 2, 4, kRest, 2, kRest}, &kPluck, 0.8, true},
    {"slow_waltz.wav",      25.0,  96, 3, 196.00, kMajor, {0, 3, 4, 0, 5, 1, 4, 4},
     {4, kRest, 2, 4, 7, 4, 9, kRest, 7, 4, 2, kRest}, &kKeys, 0.8, false},
    {"last_train.wav",      34.0, 124, 4, 246.94, kMinor, {0, 0, 5, 6, 3, 3, 4, 4},
     {0, kRest, 0, 2, 4, kRest, 2, 0, -1, kRest, 0, 2, 4, 7, 4, 2}, &kPluck, 0.7, true},
};
// clang-format on

double pitch(const Track& track, int degree, int octave) {
  const int within = ((degree % 7) + 7) % 7;
  const int octaves = (degree - within) / 7 + octave;
  return track.tonic_hz * std::pow(2.0, (track.scale[within] + 12 * octaves) / 12.0);
}

std::vector<int16_t> render(const Track& track) {
  const int rate = kMusicRate;
  const double total_ms = track.seconds * 1000.0;
  std::vector<double> mix(static_cast<size_t>(ms_to_samples(total_ms, rate)), 0.0);
  const double beat = 60000.0 / track.bpm;
  const double eighth = beat / 2;
  const double bar = beat * track.beats_per_bar;
  const int eighths_per_bar = track.beats_per_bar * 2;
  size_t step = 0;
  for (int b = 0; b * bar < total_ms; ++b) {
    const double at = b * bar;
    const int chord = track.chords[static_cast<size_t>(b) % track.chords.size()];
    for (int third : {0, 2, 4}) add_note(mix, kPad, {at, pitch(track, chord + third, 0), bar, 0.16}, rate);
    for (int k = 0; k < track.beats_per_bar; ++k) {
      const int degree = track.beats_per_bar == 3 && k > 0 ? chord + 4 : chord + (k % 2 ? 4 : 0);
      add_note(mix, kBass, {at + k * beat, pitch(track, degree, -2), beat * 0.95, k == 0 ? 0.55 : 0.4}, rate);
      if (track.drums) {
        add_note(mix, kKick, {at + k * beat, 55.0, 180.0, 0.6}, rate);
        add_note(mix, kHat, {at + k * beat + eighth, 6000.0, 60.0, 0.25}, rate);
      }
    }
    for (int e = 0; e < eighths_per_bar; ++e, ++step) {
      const int degree = track.melody[step % track.melody.size()];
      if (degree == kRest) continue;
      add_note(mix, *track.lead, {at + e * eighth, pitch(track, chord + degree, 1), eighth * 1.8, track.lead_level},
               rate);
    }
  }
  return finish(mix, 0.5, 400.0, rate);
}

// Writes `bytes` to `path`, saying so when it cannot.
bool write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  if (!file.flush()) std::fprintf(stderr, "sndgen: cannot write %s\n", path.c_str());
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sndgen <data_dir>\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  // Every file made, one path under the data folder a line, the tracks in
  // the order of the club's list: the tests take the game's own sounds from
  // it, apart from whatever a player keeps beside them.
  std::string made;
  for (const Sound& sound : kSounds) {
    const std::filesystem::path path = dir / sound.file;
    std::filesystem::create_directories(path.parent_path());
    if (!write(path, wav(render(sound)))) return 1;
    made += std::string(sound.file) + "\n";
  }
  // The track list as the disco reads it: one name a line (plain ASCII, so
  // the same bytes in Windows-1251). The player adds their own tracks to it,
  // so it is written only where there is none, and survives every rebuild.
  std::filesystem::create_directories(dir / "music");
  std::string list;
  for (const Track& track : kTracks) {
    if (!write(dir / "music" / track.file, wav(render(track), kMusicRate))) return 1;
    list += std::string(track.file) + "\r\n";
    made += "music/" + std::string(track.file) + "\n";
  }
  const std::filesystem::path list_path = dir / "music" / "clublist.txt";
  if (!std::filesystem::exists(std::filesystem::symlink_status(list_path)) && !write(list_path, list)) return 1;
  return write(dir / ".sound-files", made) ? 0 : 1;
}
