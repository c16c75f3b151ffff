// 16-bit PCM mono WAV files: what the synthesiser writes and checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/Dsp.h"

namespace zq::synth {

/// Samples in [-1, 1] as 16-bit integers (rounded, clamped).
std::vector<std::int16_t> toPcm16(const Samples& s);

/// Writes a mono 16-bit WAV at `rate`; false when the file cannot be written.
bool writeWav(const std::string& file, const std::vector<std::int16_t>& pcm, int rate = kRate);

struct WavData {
  int rate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> pcm;  // interleaved when channels > 1
};

/// Reads a 16-bit PCM WAV; false (with `error` set) when the file is missing or not one.
bool readWav(const std::string& file, WavData& out, std::string& error);

}  // namespace zq::synth
