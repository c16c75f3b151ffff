#include "tools/synth/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zq::synth {
namespace {

using Kind = Filter::Kind;

// Note frequencies (Hz) used by the tunes.
constexpr double E4 = 329.63, F4 = 349.23, Fs4 = 369.99, G4 = 392.00, A5 = 880.00, C5 = 523.25, E5 = 659.25,
                 G5 = 783.99, C6 = 1046.50, E6 = 1318.51, G6 = 1567.98, B6 = 1975.53, C7 = 2093.00;

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(frames(seconds)), 0.0f); }

/// Adds `f(t)` to every frame of `s` (`t` in seconds from its start).
template <class F>
void addEach(Samples& s, F f) {
  for (std::size_t i = 0; i < s.size(); ++i) s[i] += static_cast<float>(f(timeAt(static_cast<int>(i))));
}

/// `seconds` of `f(t)`.
template <class F>
Samples generate(double seconds, F f) {
  Samples out = silence(seconds);
  addEach(out, f);
  return out;
}

/// Filtered noise whose cutoff follows `hz(t)` and level follows `level(t)`.
template <class Hz, class Level>
Samples filteredNoise(Random& rng, double seconds, Kind kind, double q, Hz hz, Level level) {
  Filter f(kind, hz(0.0), q);
  return generate(seconds, [&](double t) {
    f.set(hz(t), q);
    return level(t) * f.process(rng.noise());
  });
}

/// A struck sine whose pitch glides from `fromHz` to `toHz`: thuds, booms and knocks. It fades
/// to rest by its end, so a short one does not click off.
Samples thump(double seconds, double fromHz, double toHz, double glideTau, double decay) {
  Oscillator osc;
  Samples s = generate(seconds, [&](double t) { return attackDecay(t, 0.002, decay) * osc.sine(glide(t, fromHz, toHz, glideTau)); });
  fadeEdges(s, 0.0, std::min(0.01, seconds / 4.0));
  return s;
}

/// A struck bell or chime: a few partials, the higher ones dying sooner.
Samples bell(double hz, double seconds, double decay) {
  constexpr double ratios[] = {1.0, 2.0, 3.01, 4.17};
  constexpr double levels[] = {1.0, 0.45, 0.22, 0.1};
  Samples out = silence(seconds);
  for (int p = 0; p < 4; ++p) {
    Oscillator osc;
    addEach(out, [&](double t) { return levels[p] * attackDecay(t, 0.002, decay / (1.0 + p)) * osc.sine(hz * ratios[p]); });
  }
  return out;
}

/// A frequency-modulated bell: bright at the strike, mellowing as the modulation fades.
Samples fmBell(double hz, double seconds, double decay) {
  Oscillator carrier, modulator;
  return generate(seconds, [&](double t) {
    const double m = 2.5 * std::exp(-t / 0.05) * modulator.sine(hz * 3.5);
    return attackDecay(t, 0.002, decay) * carrier.sine(hz * (1.0 + 0.35 * m));
  });
}

/// A brassy note: saw and square through a low-pass that opens at the attack, with a late
/// vibrato. `wah` makes the filter close again quickly, like a muted trumpet.
Samples brass(double hz, double seconds, double wah = 0.0) {
  const double release = 0.06;
  Oscillator a, b(0.25), vib;
  Filter lp(Kind::LowPass, 800.0, 1.2);
  return generate(seconds + release, [&](double t) {
    const double vibrato = t > 0.1 ? 0.006 * std::min(1.0, (t - 0.1) / 0.2) * vib.sine(5.5) : 0.0;
    const double f = hz * (1.0 + vibrato);
    double level = std::min(1.0, t / 0.015) * (0.75 + 0.25 * std::exp(-t / 0.08));
    if (t > seconds) level *= std::max(0.0, 1.0 - (t - seconds) / release);
    const double open = wah > 0.0 ? std::min(1.0, t / 0.06) * std::exp(-t / wah) : std::exp(-t / 0.25);
    lp.set(900.0 + 3200.0 * open, 1.2);
    return level * lp.process(0.6 * a.saw(f) + 0.4 * b.square(f));
  });
}

/// Cuts or pads to `seconds`, fades the edges and sets the peak level.
Samples finish(Samples s, double seconds, float peak) {
  s.resize(static_cast<std::size_t>(frames(seconds)), 0.0f);
  fadeEdges(s, 0.001, 0.02);
  normalize(s, peak);
  return s;
}

// --- trap hits -----------------------------------------------------------------------------

// Spear, saw blade and cutting blades: a steel slice and a ringing clang.
Samples trap() {
  Random rng(11);
  Samples s = filteredNoise(
      rng, 0.5, Kind::BandPass, 2.0, [](double t) { return glide(t, 7000.0, 1800.0, 0.05); },
      [](double t) { return 0.9 * attackDecay(t, 0.003, 0.05); });
  constexpr double ratios[] = {1.0, 2.41, 3.87, 5.55, 7.32};
  constexpr double levels[] = {1.0, 0.6, 0.45, 0.3, 0.2};
  constexpr double decays[] = {0.22, 0.16, 0.12, 0.08, 0.06};
  Samples ring = silence(0.5);
  for (int p = 0; p < 5; ++p) {
    Oscillator osc, twin;
    const double f = 587.0 * ratios[p];
    // A slightly detuned twin makes the metal shimmer.
    addEach(ring, [&](double t) {
      return levels[p] * attackDecay(t, 0.001, decays[p]) * 0.5 * (osc.sine(f) + twin.sine(f + 1.5 + p));
    });
  }
  mixInto(s, ring, 0.008, 0.45f);
  mixInto(s, thump(0.15, 110.0, 70.0, 0.05, 0.04), 0.0, 0.5f);
  return finish(s, 0.5, 0.9f);
}

// Hammer and eaters: a heavy, crunching boom.
Samples fireBlast() {
  Random rng(23);
  Samples s = thump(0.9, 190.0, 42.0, 0.08, 0.22);
  mixInto(s,
          filteredNoise(
              rng, 0.9, Kind::LowPass, 0.9, [](double t) { return glide(t, 3750.0, 250.0, 0.06); },
              [](double t) { return attackDecay(t, 0.002, 0.18); }),
          0.0, 0.7f);
  mixInto(s,
          filteredNoise(
              rng, 0.02, Kind::HighPass, 0.7, [](double) { return 2000.0; },
              [](double t) { return attackDecay(t, 0.0005, 0.004); }),
          0.0, 0.4f);
  saturate(s, 1.8);
  return finish(s, 0.9, 0.92f);
}

// Axe: a whoosh through the air and a woody chop.
Samples flatBlast() {
  Random rng(37);
  constexpr double swing = 0.18;
  Samples s = filteredNoise(
      rng, 0.3, Kind::BandPass, 1.5, [](double t) { return 300.0 * std::pow(8.0, std::min(t / swing, 1.0)); },
      [](double t) { return t < swing ? (t / swing) * (t / swing) : std::exp(-(t - swing) / 0.02); });
  mixInto(s,
          filteredNoise(
              rng, 0.2, Kind::LowPass, 0.8, [](double) { return 1800.0; },
              [](double t) { return attackDecay(t, 0.001, 0.03); }),
          swing, 0.8f);
  mixInto(s, thump(0.4, 220.0, 180.0, 0.05, 0.09), swing, 0.7f);
  mixInto(s, thump(0.4, 430.0, 430.0, 1.0, 0.05), swing, 0.35f);
  return finish(s, 0.6, 0.9f);
}

// Electric shock: a falling zap, a buzzing arc that flickers, and crackles.
Samples lightning() {
  Random rng(41);
  constexpr double length = 0.75;
  Oscillator buzz, sweep, wobble, zap;
  Filter arc(Kind::BandPass, 1400.0, 3.0);
  Filter jitter(Kind::LowPass, 40.0);
  Filter crackle(Kind::HighPass, 3000.0);
  double flicker = 1.0;
  int frame = 0;
  Samples s = generate(length, [&](double t) {
    if (frame++ % frames(0.025) == 0) flicker = rng.range(0.3, 1.0);
    const double f = 120.0 * (1.0 + 0.6 * jitter.process(rng.noise()));
    arc.set(1400.0 + 900.0 * sweep.sine(7.0), 3.0);
    double v = 2.5 * flicker * arc.process(buzz.saw(f) * (0.6 + 0.4 * wobble.square(60.0)));
    const double spark = rng.unit() < 0.03 * std::exp(-t / 0.3) ? rng.range(-1.0, 1.0) : 0.0;
    v += 1.2 * crackle.process(spark);
    if (t < 0.08) v += 0.6 * (1.0 - t / 0.08) * zap.sine(glide(t, 3000.0, 300.0, 0.03));
    return std::min(1.0, t / 0.005) * (t < 0.45 ? 1.0 : std::max(0.0, 1.0 - (t - 0.45) / (length - 0.45))) * v;
  });
  normalize(s, 1.0f);
  saturate(s, 2.5);  // the arc is a sustained sound: keep it as loud as the hits around it
  return finish(s, length, 0.85f);
}

// --- ball -----------------------------------------------------------------------------------

// The ball breaks: two sharp cracks and a shower of shards.
Samples crack() {
  Random rng(53);
  auto snap = [&rng](double decay) {
    return filteredNoise(
        rng, 0.2, Kind::HighPass, 0.8, [](double) { return 1500.0; },
        [decay](double t) { return attackDecay(t, 0.001, decay); });
  };
  Samples s = silence(1.0);
  mixInto(s, snap(0.025), 0.0, 1.0f);
  mixInto(s, snap(0.018), 0.03, 0.6f);
  for (int k = 0; k < 45; ++k) {
    const double u = rng.unit();
    const double at = 0.02 + 0.6 * u * u;  // dense at first, thinning out
    const double hz = rng.range(2500.0, 6500.0);
    const double decay = rng.range(0.02, 0.07);
    const double level = rng.range(0.15, 0.5) * std::exp(-at / 0.4);
    Oscillator a, b;
    mixInto(s,
            generate(6.0 * decay, [&](double t) { return attackDecay(t, 0.0005, decay) * (a.sine(hz) + 0.4 * b.sine(hz * 1.53)); }),
            at, static_cast<float>(level));
  }
  return finish(s, 1.0, 0.85f);
}

// Shield up: a rising, trembling shimmer.
Samples shield() {
  Random rng(61);
  constexpr double length = 1.1;
  Oscillator v1, v2, v3, octave, tremolo;
  Samples s = generate(length, [&](double t) {
    const double f = 330.0 * std::pow(2.0, 1.6 * std::min(t / 0.6, 1.0));
    const double tone = v1.sine(f) + v2.sine(f * 1.007) + v3.sine(f * 0.994) + 0.9 * octave.sine(2.0 * f);
    const double level = std::min(1.0, t / 0.04) * (t < 0.7 ? 1.0 : std::exp(-(t - 0.7) / 0.15));
    return level * (1.0 - 0.35 * (0.5 + 0.5 * tremolo.sine(14.0))) * tone;
  });
  normalize(s, 1.0f);
  mixInto(s,
          filteredNoise(
              rng, length, Kind::BandPass, 4.0, [](double) { return 6000.0; },
              [](double t) { return std::min(1.0, t / 0.1) * std::exp(-t / 0.5); }),
          0.0, 0.5f);
  return finish(s, length, 0.75f);
}

// --- pickups, checkpoints, the level's end ---------------------------------------------------

// The ball's diamond pickup: a two-note chime.
Samples diamond() {
  Samples s = bell(E6, 0.5, 0.18);
  mixInto(s, bell(B6, 0.45, 0.18), 0.075, 0.9f);
  return finish(s, 0.55, 0.7f);
}

// A course diamond taken: a quick sparkling arpeggio.
Samples gem() {
  Samples s;
  const double notes[] = {C6, E6, G6, C7};
  for (int k = 0; k < 4; ++k) mixInto(s, fmBell(notes[k], 0.45, 0.15), 0.06 * k, 1.0f - 0.12f * k);
  return finish(s, 0.7, 0.7f);
}

// Checkpoint reached: a bright rising ding over a soft swish.
Samples checkpoint() {
  Random rng(71);
  Samples s = bell(A5, 0.8, 0.25);
  mixInto(s, bell(E6, 0.7, 0.25), 0.1, 1.0f);
  mixInto(s,
          filteredNoise(
              rng, 0.2, Kind::BandPass, 2.0, [](double t) { return glide(t, 2000.0, 5000.0, 0.08); },
              [](double t) { return std::sin(kPi * std::min(t / 0.2, 1.0)); }),
          0.0, 0.12f);
  return finish(s, 0.8, 0.7f);
}

// Level complete: a rising brass fanfare resolving on a held major chord with sparkles.
Samples levelComplete() {
  constexpr double length = 2.0, fadeFrom = 1.5;
  Samples s;
  struct Note {
    double hz, at, length;
  };
  const Note run[] = {{G4, 0.00, 0.11}, {C5, 0.13, 0.11}, {E5, 0.26, 0.11}, {G5, 0.39, 0.22}, {E5, 0.64, 0.09}};
  for (const Note& n : run) mixInto(s, brass(n.hz, n.length), n.at, 0.8f);
  for (double hz : {C5, E5, G5, 2.0 * C5}) mixInto(s, brass(hz, 0.95), 0.78, 0.45f);
  const double sparkles[] = {C7, 2637.02, 3135.96};
  for (int k = 0; k < 3; ++k) mixInto(s, bell(sparkles[k], 0.5, 0.12), 0.8 + 0.1 * k, 0.25f);
  s.resize(static_cast<std::size_t>(frames(length)), 0.0f);
  // The chord's tail fades out over its last half second.
  for (int i = frames(fadeFrom); i < frames(length); ++i) {
    s[static_cast<std::size_t>(i)] *= static_cast<float>((length - timeAt(i)) / (length - fadeFrom));
  }
  return finish(s, length, 0.8f);
}

// Game over: a falling, muted four-note phrase, the last note drooping.
Samples gameOver() {
  Samples s;
  const double notes[] = {G4, Fs4, F4};
  for (int k = 0; k < 3; ++k) mixInto(s, brass(notes[k], 0.26, 0.12), 0.32 * k, 0.8f);
  Samples last = brass(E4, 0.75, 0.3);
  Oscillator droop;
  for (int i = 0; i < static_cast<int>(last.size()); ++i) {
    // A slow wobble that deepens: the phrase sighs out.
    const double t = timeAt(i);
    last[static_cast<std::size_t>(i)] *= static_cast<float>(1.0 - 0.3 * std::min(1.0, t / 0.5) * (0.5 + 0.5 * droop.sine(6.0)));
  }
  mixInto(s, last, 0.96, 0.9f);
  return finish(s, 1.8, 0.75f);
}

// --- water, wind, weather -------------------------------------------------------------------

// The ball falls into water: a splash with bubbles.
Samples splash() {
  Random rng(83);
  Samples s = filteredNoise(
      rng, 1.0, Kind::LowPass, 0.7, [](double t) { return glide(t, 6350.0, 350.0, 0.08); },
      [](double t) { return attackDecay(t, 0.004, 0.2); });
  mixInto(s,
          filteredNoise(
              rng, 0.5, Kind::BandPass, 1.0, [](double) { return 900.0; },
              [](double t) { return attackDecay(t, 0.004, 0.08); }),
          0.0, 0.5f);
  for (int k = 0; k < 14; ++k) {
    const double at = rng.range(0.05, 0.7);
    const double hz = rng.range(400.0, 1100.0);
    const double length = rng.range(0.03, 0.07);
    Oscillator osc;
    // A bubble's pitch rises as it closes.
    mixInto(s, generate(length, [&](double t) { return std::sin(kPi * t / length) * osc.sine(hz * (1.0 + 1.5 * t / length)); }),
            at, static_cast<float>(rng.range(0.1, 0.35) * std::exp(-at / 0.5)));
  }
  return finish(s, 1.0, 0.85f);
}

// A wind zone: gusting air, looping every three seconds.
Samples wind() {
  Random rng(97);
  constexpr double period = 3.0, preroll = 0.5;
  // Every modulation repeats with the period, so the loop's seam falls on matching gusts.
  auto phase = [](double t) { return 2.0 * kPi * (t - preroll) / period; };
  Samples s = filteredNoise(
      rng, preroll + period, Kind::BandPass, 1.2,
      [&phase](double t) { return 650.0 + 300.0 * std::sin(phase(t)) + 160.0 * std::sin(3.0 * phase(t) + 0.7); },
      [&phase](double t) { return 0.6 + 0.3 * std::sin(phase(t) + 1.3) + 0.1 * std::sin(2.0 * phase(t)); });
  mixInto(s,
          filteredNoise(
              rng, preroll + period, Kind::LowPass, 0.7, [](double) { return 180.0; },
              [&phase](double t) { return 0.8 + 0.2 * std::sin(phase(t)); }),
          0.0, 0.3f);
  makeLoop(s, preroll, 0.3);
  normalize(s, 0.5f);
  return s;
}

// Water below the course: a murmur of low, moving noise with a bubble now and then, looping
// every three seconds.
Samples water() {
  Random rng(113);
  constexpr double period = 3.0, preroll = 0.5;
  auto phase = [](double t) { return 2.0 * kPi * (t - preroll) / period; };
  Samples s = filteredNoise(
      rng, preroll + period, Kind::LowPass, 0.9,
      [&phase](double t) { return 520.0 + 180.0 * std::sin(phase(t)) + 90.0 * std::sin(2.0 * phase(t) + 1.1); },
      [&phase](double t) { return 0.7 + 0.2 * std::sin(phase(t) + 0.4) + 0.1 * std::sin(3.0 * phase(t)); });
  for (int k = 0; k < 10; ++k) {
    // Inside the loop, clear of its seam.
    const double at = preroll + rng.range(0.1, period - 0.4);
    const double hz = rng.range(350.0, 800.0);
    const double length = rng.range(0.04, 0.09);
    Oscillator osc;
    mixInto(s, generate(length, [&](double t) { return std::sin(kPi * t / length) * osc.sine(hz * (1.0 + 1.2 * t / length)); }),
            at, static_cast<float>(rng.range(0.08, 0.2)));
  }
  makeLoop(s, preroll, 0.3);
  normalize(s, 0.45f);
  return s;
}

// The start menu's music: a music-box tune over a soft bass, looping every eight seconds. The
// tails of the last notes ring on into the loop's start, as they would when it repeats.
Samples menuMusic() {
  constexpr double period = 8.0, beat = 0.5, tail = 1.5;
  constexpr double A4 = 440.00, B4 = 493.88, D5 = 587.33, F5 = 698.46;
  const double tune[] = {C5, E5, G5, E5, A4, C5, E5, C5, F4, A4, C5, F5, G4, B4, D5, B4};
  const double bass[] = {C5 / 4, A4 / 4, F4 / 2, G4 / 2};
  Samples s = silence(period + tail);
  for (int k = 0; k < 16; ++k) mixInto(s, bell(tune[k], 1.2, 0.45), k * beat, k % 4 == 0 ? 0.7f : 0.5f);
  for (int k = 0; k < 4; ++k) {
    Oscillator osc, sub;
    Samples pad = generate(2.0 + tail / 2, [&](double t) {
      const double level = std::min(1.0, t / 0.3) * std::exp(-t / 1.6);
      return level * (0.8 * osc.sine(bass[k]) + 0.2 * sub.triangle(bass[k] * 2.0));
    });
    mixInto(s, pad, 2.0 * k, 0.35f);
  }
  const std::size_t loop = static_cast<std::size_t>(frames(period));
  for (std::size_t i = loop; i < s.size(); ++i) s[i - loop] += s[i];
  s.resize(loop);
  normalize(s, 0.45f);
  return s;
}

// A storm's thunder: a crack and a long rolling rumble.
Samples thunder() {
  Random rng(101);
  constexpr double length = 2.5;
  struct Burst {
    double start, decay, level;
  };
  Burst bursts[6];
  for (Burst& b : bursts) b = {rng.range(0.0, 1.2), rng.range(0.3, 0.8), rng.range(0.4, 1.0)};
  Filter lp1(Kind::LowPass, 220.0), lp2(Kind::LowPass, 400.0);
  Samples rumble = generate(length, [&](double t) {
    double level = 0.0;
    for (const Burst& b : bursts) level += b.level * attackDecay(t - b.start, 0.05, b.decay);
    return level * std::exp(-t / 0.9) * lp2.process(lp1.process(rng.noise()));
  });
  normalize(rumble, 1.0f);
  Samples s = filteredNoise(
      rng, 0.4, Kind::HighPass, 0.7, [](double) { return 800.0; },
      [](double t) { return attackDecay(t, 0.002, 0.06); });
  mixInto(s, rumble, 0.0, 1.0f);
  saturate(s, 1.5);
  return finish(s, length, 0.9f);
}

// --- switches, gates, menus -----------------------------------------------------------------

// A track switch pressed: a mechanical double click and a thump.
Samples trackSwitch() {
  Random rng(103);
  Samples s;
  for (double at : {0.0, 0.045}) {
    mixInto(s,
            filteredNoise(
                rng, 0.03, Kind::HighPass, 0.7, [](double) { return 2500.0; },
                [](double t) { return attackDecay(t, 0.0005, 0.003); }),
            at, 0.6f);
  }
  mixInto(s, thump(0.25, 260.0, 180.0, 0.04, 0.05), 0.045, 0.8f);
  return finish(s, 0.3, 0.7f);
}

// A gate opening: a heavy grinding slide that ends in a clunk.
Samples door() {
  Random rng(107);
  constexpr double length = 1.2, stop = 1.0;
  Oscillator grind;
  Filter jitter(Kind::LowPass, 15.0), lp(Kind::LowPass, 600.0), scrape(Kind::BandPass, 1200.0, 2.0),
      rough(Kind::LowPass, 30.0);
  Samples s = generate(length, [&](double t) {
    const double level = std::min(1.0, t / 0.08) * (t < stop - 0.1 ? 1.0 : std::exp(-(t - (stop - 0.1)) / 0.08));
    const double f = 55.0 * (1.0 + 2.0 * jitter.process(rng.noise()));
    const double grit = 0.35 * (0.5 + 2.0 * std::fabs(rough.process(rng.noise())));
    return level * (lp.process(grind.saw(f)) + grit * scrape.process(rng.noise()));
  });
  normalize(s, 0.8f);
  mixInto(s, thump(length - stop, 90.0, 90.0, 1.0, 0.06), stop, 0.8f);
  mixInto(s,
          filteredNoise(
              rng, length - stop, Kind::LowPass, 0.7071, [](double) { return 800.0; },
              [](double t) { return attackDecay(t, 0.001, 0.03); }),
          stop, 0.6f);
  return finish(s, length, 0.75f);
}

// A wooden plank knocks against something: a short hollow knock.
Samples knock() {
  Random rng(127);
  Samples s = thump(0.18, 420.0, 300.0, 0.02, 0.03);
  mixInto(s, thump(0.12, 900.0, 700.0, 0.01, 0.015), 0.0, 0.35f);
  mixInto(s,
          filteredNoise(
              rng, 0.05, Kind::BandPass, 1.5, [](double) { return 1800.0; },
              [](double t) { return attackDecay(t, 0.0005, 0.006); }),
          0.0, 0.4f);
  return finish(s, 0.18, 0.7f);
}

// A menu or HUD button: a short, soft tick.
Samples click() {
  Random rng(109);
  Samples s = filteredNoise(
      rng, 0.07, Kind::HighPass, 0.7, [](double) { return 3000.0; },
      [](double t) { return attackDecay(t, 0.0003, 0.004); });
  mixInto(s, thump(0.07, 1700.0, 1700.0, 1.0, 0.012), 0.0, 0.6f);
  mixInto(s, thump(0.07, 850.0, 850.0, 1.0, 0.02), 0.0, 0.3f);
  return finish(s, 0.07, 0.55f);
}

// --- the shooter's player -------------------------------------------------------------------

// One footfall: a heel thump at `heelHz`, a scuff of noise around `scuffHz`, and for hard
// surfaces a short ring at `ringHz` (0 for none). Seeds and pitches differ per variant, so two
// steps in a row do not sound the same.
Samples footstep(std::uint32_t seed, double heelHz, double scuffHz, double scuffQ, double scuffDecay, double ringHz,
                 float peak) {
  Random rng(seed);
  constexpr double length = 0.22;
  Samples s = thump(length, heelHz * 1.4, heelHz, 0.01, 0.03);
  mixInto(s,
          filteredNoise(
              rng, length, Kind::BandPass, scuffQ, [scuffHz](double t) { return glide(t, scuffHz * 1.3, scuffHz, 0.03); },
              [scuffDecay](double t) { return attackDecay(t, 0.004, scuffDecay); }),
          0.005, 0.8f);
  if (ringHz > 0.0) {
    Oscillator a, b;
    mixInto(s, generate(length, [&](double t) {
              return attackDecay(t, 0.001, 0.05) * (0.6 * a.sine(ringHz) + 0.4 * b.sine(ringHz * 2.76));
            }),
            0.0, 0.35f);
  }
  return finish(s, length, peak);
}

Samples stepConcrete1() { return footstep(201, 95.0, 1800.0, 1.2, 0.035, 0.0, 0.7f); }
Samples stepConcrete2() { return footstep(202, 105.0, 2100.0, 1.2, 0.03, 0.0, 0.7f); }
Samples stepWood1() { return footstep(211, 160.0, 900.0, 2.0, 0.04, 0.0, 0.7f); }
Samples stepWood2() { return footstep(212, 175.0, 1000.0, 2.0, 0.035, 0.0, 0.7f); }
Samples stepMetal1() { return footstep(221, 120.0, 2600.0, 1.5, 0.025, 780.0, 0.7f); }
Samples stepMetal2() { return footstep(222, 130.0, 2900.0, 1.5, 0.025, 860.0, 0.7f); }
Samples stepGrass1() { return footstep(231, 70.0, 3600.0, 0.8, 0.07, 0.0, 0.5f); }
Samples stepGrass2() { return footstep(232, 75.0, 4000.0, 0.8, 0.08, 0.0, 0.5f); }
// A hand and a boot on a metal rung: a brighter, ringing clink.
Samples ladder1() { return footstep(241, 200.0, 3200.0, 2.5, 0.02, 1250.0, 0.6f); }
Samples ladder2() { return footstep(242, 210.0, 3500.0, 2.5, 0.02, 1400.0, 0.6f); }

// Pushing off for a jump: a short rising breath of air and cloth.
Samples jump() {
  Random rng(251);
  Samples s = filteredNoise(
      rng, 0.25, Kind::BandPass, 1.0, [](double t) { return glide(t, 700.0, 2400.0, 0.1); },
      [](double t) { return attackDecay(t, 0.03, 0.07); });
  mixInto(s, thump(0.12, 130.0, 90.0, 0.02, 0.03), 0.0, 0.5f);
  return finish(s, 0.25, 0.55f);
}

// Landing from a jump or a fall: both feet at once, heavier than a step.
Samples land() {
  Random rng(261);
  Samples s = thump(0.35, 120.0, 55.0, 0.04, 0.08);
  mixInto(s,
          filteredNoise(
              rng, 0.3, Kind::LowPass, 0.8, [](double t) { return glide(t, 2500.0, 600.0, 0.05); },
              [](double t) { return attackDecay(t, 0.002, 0.06); }),
          0.0, 0.7f);
  return finish(s, 0.35, 0.8f);
}


// --- the shooter's weapons -------------------------------------------------------------------

// A gunshot: a crack of bright noise, a body of low-passed noise falling away and a thump, all
// driven hard. `body` sets the weight (a pistol is light, a shotgun heavy), `tail` the echo.
Samples gunshot(std::uint32_t seed, double crackHz, double bodyHz, double thumpHz, double body, double tail,
                double length, float peak) {
  Random rng(seed);
  Samples s = filteredNoise(
      rng, 0.03, Kind::HighPass, 0.8, [crackHz](double) { return crackHz; },
      [](double t) { return attackDecay(t, 0.0003, 0.006); });
  mixInto(s,
          filteredNoise(
              rng, length, Kind::LowPass, 0.9, [bodyHz](double t) { return glide(t, bodyHz, bodyHz / 6.0, 0.04); },
              [body](double t) { return attackDecay(t, 0.001, body); }),
          0.0, 1.0f);
  mixInto(s, thump(length, thumpHz * 2.0, thumpHz, 0.02, body * 1.2), 0.0, 0.8f);
  mixInto(s,
          filteredNoise(
              rng, length, Kind::BandPass, 0.7, [](double) { return 900.0; },
              [tail](double t) { return 0.25 * attackDecay(t, 0.02, tail); }),
          0.03, 0.6f);
  saturate(s, 2.2);
  return finish(s, length, peak);
}

Samples rifleShot() { return gunshot(301, 4500.0, 5000.0, 90.0, 0.05, 0.15, 0.45, 0.9f); }
Samples pistolShot() { return gunshot(302, 5000.0, 4200.0, 120.0, 0.035, 0.1, 0.35, 0.85f); }
Samples shotgunShot() { return gunshot(303, 3500.0, 3800.0, 70.0, 0.09, 0.25, 0.7, 0.95f); }

// A rocket leaving its tube: a hollow thump and a rushing hiss that fades as it flies off.
Samples launcherShot() {
  Random rng(304);
  Samples s = thump(0.3, 150.0, 60.0, 0.03, 0.08);
  mixInto(s,
          filteredNoise(
              rng, 0.9, Kind::BandPass, 0.9, [](double t) { return glide(t, 1500.0, 3500.0, 0.3); },
              [](double t) { return attackDecay(t, 0.03, 0.3); }),
          0.02, 0.8f);
  return finish(s, 0.9, 0.85f);
}

// Throwing: a quick swish of the arm.
Samples throwSwish() {
  Random rng(306);
  return finish(filteredNoise(
                    rng, 0.3, Kind::BandPass, 1.3, [](double t) { return glide(t, 500.0, 2500.0, 0.08); },
                    [](double t) { return t < 0.12 ? t / 0.12 : std::exp(-(t - 0.12) / 0.04); }),
                0.3, 0.6f);
}

// A metallic click of a trigger on an empty chamber, a magazine's slide and latch, a bolt's
// two strokes, a shell pushed into a tube: short mechanical sounds from struck metal.
Samples mechanical(std::uint32_t seed, double hz, double noiseHz, double decay, double length, float peak) {
  Random rng(seed);
  Samples s = filteredNoise(
      rng, length, Kind::BandPass, 2.0, [noiseHz](double) { return noiseHz; },
      [decay](double t) { return attackDecay(t, 0.0005, decay); });
  Oscillator a, b;
  mixInto(s, generate(length, [&](double t) {
            return attackDecay(t, 0.0005, decay * 1.5) * (0.6 * a.sine(hz) + 0.4 * b.sine(hz * 2.3));
          }),
          0.0, 0.5f);
  return finish(s, length, peak);
}

Samples dryFire() { return mechanical(311, 2400.0, 4000.0, 0.01, 0.12, 0.6f); }
Samples magOut() {
  Samples s = mechanical(312, 900.0, 1800.0, 0.04, 0.35, 0.6f);
  mixInto(s, mechanical(313, 1300.0, 2500.0, 0.015, 0.1, 0.5f), 0.2, 0.8f);
  return finish(s, 0.35, 0.6f);
}
Samples magIn() {
  Samples s = mechanical(314, 1100.0, 2200.0, 0.02, 0.3, 0.7f);
  mixInto(s, mechanical(315, 1700.0, 3000.0, 0.012, 0.1, 0.7f), 0.08, 1.0f);
  return finish(s, 0.3, 0.7f);
}
Samples bolt() {
  Samples s = mechanical(316, 800.0, 2000.0, 0.03, 0.45, 0.7f);
  mixInto(s, mechanical(317, 1200.0, 2800.0, 0.02, 0.15, 0.8f), 0.22, 1.0f);
  return finish(s, 0.45, 0.7f);
}
Samples shellIn() { return mechanical(318, 700.0, 1500.0, 0.03, 0.25, 0.6f); }

// Bullet impacts, one per surface, struck like footfalls but harder and brighter: a dull crack
// on concrete, a knock on wood, a ping on metal, a soft thud in the grass; and the whine of a
// ricochet off metal.
Samples hitConcrete() { return footstep(321, 180.0, 2500.0, 1.0, 0.02, 0.0, 0.7f); }
Samples hitWood() { return footstep(322, 300.0, 1200.0, 1.8, 0.025, 0.0, 0.7f); }
Samples hitMetal() { return footstep(323, 250.0, 3500.0, 2.0, 0.015, 1900.0, 0.7f); }
Samples hitGrass() { return footstep(324, 90.0, 900.0, 0.7, 0.03, 0.0, 0.45f); }

Samples ricochet() {
  Oscillator osc;
  Samples s = generate(0.5, [&](double t) { return attackDecay(t, 0.005, 0.15) * osc.sine(glide(t, 3200.0, 1400.0, 0.2)); });
  return finish(s, 0.5, 0.5f);
}

// The machete: a swish through the air, and a chop into what it strikes.
Samples bladeSwing() {
  Random rng(331);
  return finish(filteredNoise(
                    rng, 0.35, Kind::BandPass, 2.0, [](double t) { return glide(t, 800.0, 4000.0, 0.1); },
                    [](double t) { return t < 0.15 ? t / 0.15 : std::exp(-(t - 0.15) / 0.05); }),
                0.35, 0.6f);
}
Samples bladeHit() { return footstep(332, 260.0, 1800.0, 1.5, 0.03, 900.0, 0.75f); }

}  // namespace

// --- target levels --------------------------------------------------------------------------

// A voice: a buzzing source through two vowel formants, at `pitch(t)` with a wobble.
Samples voice(double length, double (*pitch)(double), double (*level)(double), double f1, double f2) {
  Oscillator source, vibrato;
  Filter low(Kind::BandPass, f1, 4.0), high(Kind::BandPass, f2, 6.0);
  Samples s = generate(length, [&](double t) {
    const double hz = pitch(t) * (1.0 + 0.03 * vibrato.sine(6.5));
    const double buzz = source.saw(hz);
    return level(t) * (low.process(buzz) + 0.6 * high.process(buzz));
  });
  normalize(s, 1.0f);
  return s;
}

// The witch laughs as her shield goes up: five cackles, each a little lower.
Samples witchLaugh() {
  constexpr double length = 1.2;
  constexpr double beat = 0.17;
  Samples s = voice(
      length, [](double t) { return 620.0 - 180.0 * t + 60.0 * std::sin(t / beat * 6.2832); },
      [](double t) {
        const double k = std::fmod(t, beat) / beat;  // within one "ha"
        return t < 5 * beat ? attackDecay(k * beat, 0.012, 0.05) : 0.0;
      },
      800.0, 2300.0);
  return finish(s, length, 0.8f);
}

// The witch's cry as she falls: a long wail sliding down.
Samples witchCry() {
  constexpr double length = 1.6;
  Samples s = voice(
      length, [](double t) { return glide(t, 900.0, 240.0, 0.6); },
      [](double t) { return std::min(1.0, t / 0.05) * std::max(0.0, 1.0 - t / length); }, 700.0, 1900.0);
  saturate(s, 1.4);
  return finish(s, length, 0.85f);
}

const std::vector<SoundRecipe>& soundRecipes() {
  static const std::vector<SoundRecipe> recipes = {
      {"trap.wav", "blade traps hit the ball (spear, saw blade, cutting blades)", false, trap},
      {"fire_blast.wav", "crushing traps hit the ball (hammer, eaters)", false, fireBlast},
      {"flat_blast.wav", "the axe hits the ball", false, flatBlast},
      {"lightning.wav", "an electric shock hits the ball", false, lightning},
      {"crack.wav", "the ball breaks", false, crack},
      {"shield.wav", "the shield goes up", false, shield},
      {"diamond.wav", "the ball picks up a diamond", false, diamond},
      {"gem.wav", "a course diamond is taken", false, gem},
      {"checkpoint.wav", "a checkpoint is reached", false, checkpoint},
      {"level_complete.wav", "the level is won", false, levelComplete},
      {"game_over.wav", "the last health point is lost", false, gameOver},
      {"splash.wav", "the ball falls into water", false, splash},
      {"wind.wav", "a wind zone blows (loops)", true, wind},
      {"water.wav", "water murmurs below the course (loops)", true, water},
      {"thunder.wav", "thunder of a storm", false, thunder},
      {"switch.wav", "a track switch is pressed", false, trackSwitch},
      {"door.wav", "a gate or bridge moves", false, door},
      {"knock.wav", "a wooden plank knocks", false, knock},
      {"click.wav", "a button is pressed", false, click},
      {"menu_music.wav", "the start menu's music (loops)", true, menuMusic},
      {"step_concrete_1.wav", "the shooter's player steps on concrete", false, stepConcrete1},
      {"step_concrete_2.wav", "the shooter's player steps on concrete", false, stepConcrete2},
      {"step_wood_1.wav", "the shooter's player steps on wood", false, stepWood1},
      {"step_wood_2.wav", "the shooter's player steps on wood", false, stepWood2},
      {"step_metal_1.wav", "the shooter's player steps on metal", false, stepMetal1},
      {"step_metal_2.wav", "the shooter's player steps on metal", false, stepMetal2},
      {"step_grass_1.wav", "the shooter's player steps on grass", false, stepGrass1},
      {"step_grass_2.wav", "the shooter's player steps on grass", false, stepGrass2},
      {"ladder_1.wav", "the shooter's player climbs a metal ladder", false, ladder1},
      {"ladder_2.wav", "the shooter's player climbs a metal ladder", false, ladder2},
      {"jump.wav", "the shooter's player jumps", false, jump},
      {"land.wav", "the shooter's player lands", false, land},
      {"rifle_shot.wav", "the rifle fires", false, rifleShot},
      {"pistol_shot.wav", "the pistol fires", false, pistolShot},
      {"shotgun_shot.wav", "the shotgun fires", false, shotgunShot},
      {"launcher_shot.wav", "the launcher fires a rocket", false, launcherShot},
      {"throw.wav", "a grenade is thrown", false, throwSwish},
      {"dry_fire.wav", "the trigger is pulled on an empty magazine", false, dryFire},
      {"mag_out.wav", "a reload takes the magazine out", false, magOut},
      {"mag_in.wav", "a reload puts the magazine in", false, magIn},
      {"bolt.wav", "a reload from empty works the bolt", false, bolt},
      {"shell_in.wav", "a shell goes into the shotgun", false, shellIn},
      {"hit_concrete.wav", "a bullet hits concrete", false, hitConcrete},
      {"hit_wood.wav", "a bullet hits wood", false, hitWood},
      {"hit_metal.wav", "a bullet hits metal", false, hitMetal},
      {"hit_grass.wav", "a bullet hits grass", false, hitGrass},
      {"ricochet.wav", "a bullet glances off metal", false, ricochet},
      {"blade_swing.wav", "the machete is swung", false, bladeSwing},
      {"blade_hit.wav", "the machete strikes", false, bladeHit},
      {"witch_laugh.wav", "a target level's witch laughs behind her shield", false, witchLaugh},
      {"witch_cry.wav", "the witch cries as a target level is won", false, witchCry},
  };
  return recipes;
}

}  // namespace zq::synth
