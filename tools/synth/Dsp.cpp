/*
 * Computes sound one frame at a time at kRate. Oscillators and filters keep state between calls,
 * so a voice needs its own objects and one call per frame, while the envelopes depend only on the
 * time passed in. The buffer helpers then edit whole sounds in place.
 */
#include "tools/synth/Dsp.h"

#include <algorithm>
#include <cmath>

namespace zq::synth {

int frames(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// The shifts and xors map no nonzero state to 0, where the generator would stick; the constructor
// replaces a zero seed. Dividing by 2^32 keeps the result below 1.
double Random::unit() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 4294967296.0;
}

namespace {

// Smooths the step of a saw or square at phase wrap; `dt` is the phase increment.
double polyBlep(double t, double dt) {
  // Only phases within one step of the wrap are corrected. At t = 0 this gives -1, which lifts the
  // saw from -1 to 0, the middle of its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Oscillator::advance(double hz) {
  const double p = phase_;
  phase_ += hz / kRate;
  phase_ -= std::floor(phase_);
  return p;
}

double Oscillator::sine(double hz) { return std::sin(2.0 * kPi * advance(hz)); }

double Oscillator::saw(double hz) {
  const double dt = hz / kRate;
  const double p = advance(hz);
  return 2.0 * p - 1.0 - polyBlep(p, dt);
}

double Oscillator::square(double hz) {
  const double dt = hz / kRate;
  const double p = advance(hz);
  double v = p < 0.5 ? 1.0 : -1.0;
  v += polyBlep(p, dt);
  // The square also falls at half a cycle. Shifting the phase by 0.5 puts that edge at the wrap,
  // and subtracting suits its opposite direction.
  double q = p + 0.5;
  q -= std::floor(q);
  return v - polyBlep(q, dt);
}

double Oscillator::triangle(double hz) {
  const double p = advance(hz);
  return 1.0 - 4.0 * std::fabs(p - 0.5);
}

void Filter::set(double hz, double q) {
  // The upper limit, 9922.5 Hz, stays below half the sample rate, so sin(w) and alpha remain
  // positive for positive q. The filter's past samples are left alone, so a sweep continues
  // without restarting.
  hz = std::clamp(hz, 10.0, 0.45 * kRate);
  const double w = 2.0 * kPi * hz / kRate;
  const double cosw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  switch (kind_) {
    case Kind::LowPass:
      b0_ = (1.0 - cosw) / 2.0;
      b1_ = 1.0 - cosw;
      b2_ = b0_;
      break;
    case Kind::HighPass:
      b0_ = (1.0 + cosw) / 2.0;
      b1_ = -(1.0 + cosw);
      b2_ = b0_;
      break;
    case Kind::BandPass:  // 0 dB peak gain
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
  }
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * cosw / a0;
  a2_ = (1.0 - alpha) / a0;
}

double Filter::process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

double attackDecay(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  // A zero attack skips this division, but `decay` must not be 0.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double glide(double t, double from, double to, double tau) { return to + (from - to) * std::exp(-t / tau); }

void mixInto(Samples& dst, const Samples& src, double atSeconds, float gain) {
  // `atSeconds` must not be negative, as the cast would make a huge offset.
  const std::size_t at = static_cast<std::size_t>(frames(atSeconds));
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

void normalize(Samples& s, float peak) {
  float loudest = 0.0f;
  for (float v : s) loudest = std::max(loudest, std::fabs(v));
  // Silence is left as it is, avoiding a division by zero.
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& v : s) v *= scale;
}

void fadeEdges(Samples& s, double inSeconds, double outSeconds) {
  const std::size_t in = std::min(s.size(), static_cast<std::size_t>(frames(inSeconds)));
  const std::size_t out = std::min(s.size(), static_cast<std::size_t>(frames(outSeconds)));
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) {
    // Reaches exactly 0 on the last frame.
    s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
  }
}

void makeLoop(Samples& s, double preroll, double blend) {
  const std::size_t pre = static_cast<std::size_t>(frames(preroll));
  const std::size_t n = std::min(static_cast<std::size_t>(frames(blend)), pre);
  // A sound too short for both preroll and blend stays unchanged, preroll included.
  if (s.size() < pre + n) return;
  // The loop is s[pre, end). Playback wraps from its last frame to s[pre]; the frames that
  // naturally lead into s[pre] are s[pre - n, pre), so the loop's tail crossfades into them.
  // Equal-power gains: the sounds looped here are noise, uncorrelated between the two halves.
  const std::size_t tail = s.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    // Runs from 1/n to 1, so the last frame is wholly s[pre - 1], the natural neighbour of s[pre].
    // The preroll can be dropped only after this.
    const double x = (static_cast<double>(i) + 1.0) / static_cast<double>(n);
    const double out = std::cos(0.5 * kPi * x);
    const double in = std::sin(0.5 * kPi * x);
    s[tail + i] = static_cast<float>(out * s[tail + i] + in * s[pre - n + i]);
  }
  s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(pre));
}

void saturate(Samples& s, double drive) {
  // Dividing by this keeps full scale at 1: with drive 2, 0.5 becomes about 0.79 and 1 stays 1.
  // `drive` must not be 0.
  const double norm = std::tanh(drive);
  for (float& v : s) v = static_cast<float>(std::tanh(drive * v) / norm);
}

}  // namespace zq::synth
