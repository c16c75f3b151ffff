// The custom number patterns the shooter's labels use. A pattern holds one run of digit
// places: '0' always shows a digit (leading zeros fill it), '#' only a significant one, so
// "00" shows 5 as "05" and "#" shows 0 as nothing. The value is rounded to a whole number,
// halves away from zero. Text before and after the run is kept ("#%" shows 45 as "45%"), and a
// pattern without digit places is printed as it is ("FREE").
#pragma once

#include <string>
#include <string_view>

namespace zq::Strikeframe::Utility {

/// Writes `value` in `pattern` into `out` (replacing it; its capacity is reused).
void formatNumber(double value, std::string_view pattern, std::string& out);
std::string formatNumber(double value, std::string_view pattern);

}  // namespace zq::Strikeframe::Utility
