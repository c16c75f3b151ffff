// The synthesiser's building blocks: oscillators, seeded noise, filters, envelopes and buffer
// helpers, all at one sample rate. Everything is deterministic (a fixed-seed generator, plain
// double arithmetic), so the same build of the synthesiser always writes the same files.
#pragma once

#include <cstdint>
#include <vector>

namespace zq::synth {

constexpr int kRate = 22050;  // (Hz) mono sounds: small files, plenty for effects
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

/// Frames in `seconds`.
int frames(double seconds);
/// Seconds at frame `i`.
inline double timeAt(int i) { return static_cast<double>(i) / kRate; }

/// White noise and random choices from a fixed seed (xorshift32).
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  /// Uniform in [0, 1).
  double unit();
  /// Uniform in [lo, hi).
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  /// White noise sample in [-1, 1).
  float noise() { return static_cast<float>(2.0 * unit() - 1.0); }

 private:
  std::uint32_t state_;
};

/// A phase accumulator; each call advances one frame at `hz`. The saw and square are
/// band-limited (polyBLEP) so high notes do not alias into whistles.
class Oscillator {
 public:
  explicit Oscillator(double phase = 0.0) : phase_(phase) {}
  double sine(double hz);
  double saw(double hz);
  double square(double hz);
  double triangle(double hz);

 private:
  double advance(double hz);
  double phase_;  // (cycles) in [0, 1)
};

/// A second-order filter (the usual audio cookbook forms). `set` may be called every frame
/// for sweeps.
class Filter {
 public:
  enum class Kind { LowPass, HighPass, BandPass };
  Filter(Kind kind, double hz, double q = 0.7071) : kind_(kind) { set(hz, q); }
  void set(double hz, double q = 0.7071);
  double process(double x);

 private:
  Kind kind_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Linear rise over `attack` seconds, then exponential fall with time constant `decay`.
double attackDecay(double t, double attack, double decay);
/// Exponential glide from `from` to `to` with time constant `tau` (pitch and cutoff sweeps).
double glide(double t, double from, double to, double tau);

/// Adds `src` into `dst` from `atSeconds` on, scaled by `gain`, growing `dst` as needed.
void mixInto(Samples& dst, const Samples& src, double atSeconds, float gain = 1.0f);
/// Scales so the loudest sample is `peak`.
void normalize(Samples& s, float peak);
/// Fades the first `inSeconds` in and the last `outSeconds` out, so a sound starts and ends at
/// rest (no click).
void fadeEdges(Samples& s, double inSeconds, double outSeconds);
/// Makes `s` loop without a seam: `s` holds `preroll` seconds before the loop, which are
/// blended into the loop's end over `blend` seconds and then dropped.
void makeLoop(Samples& s, double preroll, double blend);
/// Soft saturation for punch, keeping the sound within [-1, 1].
void saturate(Samples& s, double drive);

}  // namespace zq::synth
