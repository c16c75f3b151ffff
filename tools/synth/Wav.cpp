/*
 * Turns samples into 16-bit PCM and moves that PCM to and from RIFF/WAVE files. Multi-byte fields
 * are packed and unpacked one byte at a time, lowest first, so the host's byte order does not
 * matter. The writer builds the whole file in memory behind a fixed 44-byte header, while the
 * reader loads the whole file and walks its chunks, so it also copes with extra chunks and more
 * than one channel.
 */
#include "tools/synth/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace zq::synth {
namespace {

void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}
std::uint32_t get32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

std::vector<std::int16_t> toPcm16(const Samples& s) {
  std::vector<std::int16_t> pcm(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double v = std::clamp(static_cast<double>(s[i]), -1.0, 1.0);
    // Scaling by 32767 keeps +1.0 in range; -1.0 gives -32767, and 0.5 gives 16383.5, which rounds
    // to 16384.
    pcm[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
  }
  return pcm;
}

bool writeWav(const std::string& file, const std::vector<std::int16_t>& pcm, int rate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 100 samples are 200 data bytes, so this holds
  // 236 in a 244-byte file.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(rate));
  put32(out, static_cast<std::uint32_t>(rate) * 2);
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (std::int16_t v : pcm) put16(out, static_cast<std::uint16_t>(v));
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

// On failure `out` may already hold the format fields; `error` is set only on failure.
bool readWav(const std::string& file, WavData& out, std::string& error) {
  std::ifstream f(file, std::ios::binary);
  if (!f) {
    error = "cannot open " + file;
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
    error = file + " is not a WAV file";
    return false;
  }
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = get32(b + at + 4);
    const std::size_t body = at + 8;
    // Subtracting cannot underflow, as the loop condition keeps body within the file, and a huge
    // size cannot wrap as a sum might. A chunk running past the end stops the walk.
    if (size > bytes.size() - body) break;
    if (std::memcmp(b + at, "fmt ", 4) == 0 && size >= 16) {
      if (get16(b + body) != 1) {
        error = file + " is not PCM";
        return false;
      }
      out.channels = get16(b + body + 2);
      out.rate = static_cast<int>(get32(b + body + 4));
      out.bitsPerSample = get16(b + body + 14);
      haveFormat = true;
    } else if (std::memcmp(b + at, "data", 4) == 0 && haveFormat) {
      // A data chunk found before the format chunk never gets here; it is skipped like an unknown
      // one.
      if (out.bitsPerSample != 16) {
        error = file + " is not 16-bit";
        return false;
      }
      // Counts samples across all channels; an odd last byte is dropped.
      out.pcm.resize(size / 2);
      for (std::size_t i = 0; i < out.pcm.size(); ++i) out.pcm[i] = static_cast<std::int16_t>(get16(b + body + 2 * i));
      return true;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  error = file + " has no PCM data";
  return false;
}

}  // namespace zq::synth
