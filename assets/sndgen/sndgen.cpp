// Synthesises the game's sounds at build time: `sndgen <data_dir>`.
// Every sound is a list of notes played by one voice; a longer list makes a
// tune the same way.

#include <algorithm>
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

double ms_to_samples(double ms) { return ms * kRate / 1000.0; }

// Raised-cosine ramp from 0 to 1 over `length` samples.
double ramp(double i, double length) {
  if (length <= 0 || i >= length) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * i / length);
}

void add_note(std::vector<double>& out, const Voice& voice, const Note& note) {
  const auto start = static_cast<size_t>(ms_to_samples(note.at_ms));
  const auto length = static_cast<size_t>(ms_to_samples(note.length_ms));
  const double attack = ms_to_samples(voice.attack_ms);
  const double release = std::min(ms_to_samples(voice.release_ms), double(length));
  uint32_t seed = 0x2545F491u;  // the same noise every build
  double noise_low = 0;
  double noise_prev = 0;
  for (size_t i = 0; i < length && start + i < out.size(); ++i) {
    const double t = double(i) / kRate;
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

std::vector<int16_t> render(const Sound& sound) {
  std::vector<double> mix(static_cast<size_t>(ms_to_samples(sound.length_ms)), 0.0);
  for (const Note& note : sound.notes) add_note(mix, *sound.voice, note);

  // Block DC, then fade both ends so neither clicks.
  double x1 = 0, y1 = 0;
  for (double& s : mix) {
    const double y = s - x1 + 0.995 * y1;
    x1 = s;
    y1 = y;
    s = y;
  }
  const double fade = ms_to_samples(3.0);
  for (size_t i = 0; i < mix.size(); ++i) mix[i] *= ramp(double(i), fade) * ramp(double(mix.size() - 1 - i), fade);

  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  const double gain = peak > 0 ? sound.peak / peak : 0.0;
  std::vector<int16_t> pcm(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(mix[i] * gain * 32767));
  return pcm;
}

void put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// 16-bit mono PCM in a RIFF/WAVE file.
std::string wav(const std::vector<int16_t>& pcm) {
  const uint32_t data_size = static_cast<uint32_t>(pcm.size() * 2);
  std::string out = "RIFF";
  put(out, 36 + data_size, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, kRate, 4);
  put(out, kRate * 2, 4);  // bytes per second
  put(out, 2, 2);          // bytes per frame
  put(out, 16, 2);
  out += "data";
  put(out, data_size, 4);
  for (int16_t s : pcm) put(out, static_cast<uint16_t>(s), 2);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sndgen <data_dir>\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  for (const Sound& sound : kSounds) {
    const std::filesystem::path path = dir / sound.file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << wav(render(sound));
    if (!file) {
      std::fprintf(stderr, "sndgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
