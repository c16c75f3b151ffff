/*
 * Finds the first run of digit places in the pattern, rounds the value to a whole number and
 * writes prefix, sign, padding, digits and suffix in that order. The string-returning overload
 * wraps the one that fills a caller's buffer.
 */
#include "game/shooter/utility/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zq::Strikeframe::Utility {
namespace {

bool isPlace(char c) { return c == '0' || c == '#'; }

}  // namespace

void formatNumber(double value, std::string_view pattern, std::string& out) {
  out.clear();
  std::size_t first = 0;
  while (first < pattern.size() && !isPlace(pattern[first])) ++first;
  if (first == pattern.size()) {
    out.assign(pattern);
    return;
  }
  std::size_t last = first;
  int zeros = 0;
  while (last < pattern.size() && isPlace(pattern[last])) zeros += pattern[last++] == '0' ? 1 : 0;

  // std::round rounds halves away from zero; out-of-range and NaN values show as zero rather
  // than overflow the conversion.
  double rounded = std::round(value);
  if (!std::isfinite(rounded) || std::fabs(rounded) > static_cast<double>(std::numeric_limits<long long>::max())) {
    rounded = 0.0;
  }
  const long long whole = static_cast<long long>(rounded);
  // Negating as unsigned gives even the lowest long long its magnitude, where a signed negation
  // would overflow.
  const unsigned long long magnitude =
      whole < 0 ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
  char digits[24];
  int count = 0;
  // Zero yields no digits here, so "#" shows nothing and "00" gets both zeros from the padding
  // loop.
  if (magnitude != 0) count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);

  out.append(pattern.substr(0, first));
  // The sign stands between prefix and padding: -5 in "$00" gives "$-05".
  if (whole < 0) out.push_back('-');
  for (int i = count; i < zeros; ++i) out.push_back('0');
  out.append(digits, static_cast<std::size_t>(count));
  out.append(pattern.substr(last));
}

std::string formatNumber(double value, std::string_view pattern) {
  std::string out;
  formatNumber(value, pattern, out);
  return out;
}

}  // namespace zq::Strikeframe::Utility
