// Writes the short sounds of the application as 16-bit mono WAV files.
// Usage: tessaro5_klangerzeuger OUTPUT_FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// At 22050 samples per second, a 0.5 s sound has 11025 samples.
constexpr int Rate = 22050;
constexpr double Pi = std::numbers::pi;

using Signal = std::function<double(double t)>;  // sample at time t, in -1..1

struct Klang {
  const char* datei;
  double dauer;  // seconds
  Signal signal;
};

// A sine of frequency hz at time t, in -1..1.
double Ton(double hz, double t) {
  return std::sin(2 * Pi * hz * t);
}
// Exponential decay; at t = tau the factor is about 0.37.
double Abklingen(double t, double tau) {
  return std::exp(-t / tau);
}
// Soft start and end so no sound clicks when it is not meant to.
double Huelle(double t, double dauer) {
  // Ramps of 4 ms at both ends. For example, at t = 0.002 the factor is 0.5, and for the 0.03 s
  // click it is 0.5 again at t = 0.028.
  const double r = 0.004;
  return std::min({1.0, t / r, (dauer - t) / r});
}

// The same t always gives the same value. The sample index is multiplied and mixed by xor-shifts,
// and the low 16 bits map to [-1, 1).
double Rauschen(double t) {
  // Deterministic noise from the sample index.
  std::uint32_t x = static_cast<std::uint32_t>(t * Rate) * 2654435761u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  return (x & 0xffff) / 32768.0 - 1.0;
}

std::vector<Klang> Klaenge() {
  return {
      {"Oh_oh1.wav", 0.5,
       [](double t) {
         const double hz = t < 0.2 ? 440 : 330;
         // Two tones, each decaying from its own start. Between 0.2 and 0.22 s, s is negative,
         // which leaves 20 ms of silence between them.
         const double s = t < 0.2 ? t : t - 0.22;
         return s < 0 ? 0 : 0.6 * Ton(hz, t) * Abklingen(s, 0.25) * (0.7 + 0.3 * Ton(3 * hz, t));
       }},
      {"Crash1.wav", 0.6, [](double t) { return 0.8 * Rauschen(t) * Abklingen(t, 0.15); }},
      {"oink1.wav", 0.3,
       [](double t) {
         // The pitch falls from 180 to 135 Hz over 0.3 s. The sign of the sine gives a square
         // wave, and the level pulses at 30 Hz.
         const double hz = 180 - 150 * t;
         return 0.5 * (Ton(hz, t) > 0 ? 1 : -1) * Abklingen(t, 0.12) * (0.5 + 0.5 * Ton(30, t));
       }},
      {"BummZu.WAV", 0.25,
       [](double t) { return 0.9 * Ton(90 - 120 * t, t) * Abklingen(t, 0.06); }},
      {"Klick.WAV", 0.03, [](double t) { return 0.6 * Ton(2000, t) * Abklingen(t, 0.004); }},
      {"klack.wav", 0.05,
       [](double t) { return 0.6 * (Ton(900, t) + 0.5 * Rauschen(t)) * Abklingen(t, 0.008); }},
      {"Hupe1.wav", 0.45,
       [](double t) { return 0.35 * ((Ton(392, t) > 0 ? 1 : -1) + (Ton(494, t) > 0 ? 1 : -1)); }},
      {"DingDong1.wav", 1.0,
       [](double t) {
         const double ding = Ton(660, t) * Abklingen(t, 0.3);
         // The second tone starts at 0.35 s and decays from there while the first fades.
         const double dong = t < 0.35 ? 0 : Ton(523, t) * Abklingen(t - 0.35, 0.35);
         return 0.5 * (ding + dong);
       }},
      {"Ding1.wav", 0.6, [](double t) { return 0.6 * Ton(880, t) * Abklingen(t, 0.2); }},
      {"bbppp.WAV", 0.3,
       [](double t) {
         // Three beeps of 60 ms, one every 100 ms. floor(t / 0.1) runs 0, 1, 2, so the pitch goes
         // 700, 1000, 1300 Hz.
         const double s = std::fmod(t, 0.1);
         return s < 0.06 ? 0.5 * Ton(700 + 300 * std::floor(t / 0.1), t) : 0.0;
       }},
  };
}

// WAV fields are little-endian, so the low byte comes first.
void Schreibe16(std::ofstream& f, std::uint16_t v) {
  f.put(char(v & 0xff)).put(char(v >> 8));
}
void Schreibe32(std::ofstream& f, std::uint32_t v) {
  Schreibe16(f, std::uint16_t(v & 0xffff));
  Schreibe16(f, std::uint16_t(v >> 16));
}

bool WavSchreiben(const std::string& pfad, const Klang& k) {
  // Truncated, so 0.5 s gives n = 11025 samples, a data size of 22050 bytes and a RIFF size of 36
  // + 22050.
  const auto n = static_cast<std::uint32_t>(k.dauer * Rate);
  std::ofstream f(pfad, std::ios::binary);
  f.write("RIFF", 4);
  Schreibe32(f, 36 + 2 * n);
  f.write("WAVEfmt ", 8);
  Schreibe32(f, 16);
  Schreibe16(f, 1);  // PCM
  Schreibe16(f, 1);  // mono
  Schreibe32(f, Rate);
  // Byte rate and block align follow from 2 bytes per mono sample.
  Schreibe32(f, Rate * 2);
  Schreibe16(f, 2);
  Schreibe16(f, 16);
  f.write("data", 4);
  Schreibe32(f, 2 * n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const double t = double(i) / Rate;
    const double v = std::clamp(k.signal(t) * Huelle(t, k.dauer), -1.0, 1.0);
    // The clamp keeps the product within ±32000, inside int16. The int16-to-uint16 cast keeps the
    // two's-complement bits of negative samples.
    Schreibe16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32000)));
  }
  // False if opening or any write failed, because a failed stream stays failed.
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    // Exit code 2 for wrong usage; 1 when a file cannot be written.
    std::fprintf(stderr, "Aufruf: %s ZIELORDNER\n", argv[0]);
    return 2;
  }
  for (const Klang& k : Klaenge()) {
    if (!WavSchreiben(std::string(argv[1]) + "/" + k.datei, k)) {
      std::fprintf(stderr, "Kann %s nicht schreiben\n", k.datei);
      return 1;
    }
  }
  return 0;
}
