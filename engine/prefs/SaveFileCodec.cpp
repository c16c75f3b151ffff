/*
 * Turns keyed values into checksummed text and back. Encoding sorts the entries, writes the body
 * behind a reserved gap, then swaps the gap for a header that describes the body. Decoding checks
 * in the opposite direction and stops at the first problem: header fields, body length, checksum,
 * then one entry per line. The line parsers therefore only see a body that matches its header, yet
 * still check its syntax. Nothing is kept between calls; the only shared data is a constant table.
 */
#include "engine/prefs/SaveFileCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>
#include <unordered_set>

namespace zq {
namespace {

constexpr std::string_view kMagic = "zqprefs";

// Entry i is byte i after eight low-bit-first division steps, so crc32 needs one lookup per byte.
// For i = 128, seven plain shifts leave 1, and the eighth step gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

void appendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char ch : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative; without the cast it would pass
    // the test below 0x20 and be escaped.
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Always two digits, as readQuoted takes exactly two: byte 0x01 followed by the letter a
        // becomes \x01a and reads back unchanged.
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xf];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text starting at line[pos]; advances pos past the closing quote.
bool readQuoted(std::string_view line, std::size_t& pos, std::string& out) {
  out.clear();
  if (pos >= line.size() || line[pos] != '"') return false;
  ++pos;
  while (pos < line.size()) {
    const char c = line[pos++];
    if (c == '"') return true;
    // appendQuoted never writes these bytes raw, so one found here means the line was not written
    // by it.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (pos >= line.size()) return false;
    const char e = line[pos++];
    switch (e) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'x': {
        // Both digits must lie within the line before they are read; a missing closing quote is
        // caught after the loop.
        if (pos + 2 > line.size()) return false;
        const int hi = hexDigit(line[pos]);
        const int lo = hexDigit(line[pos + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        pos += 2;
        break;
      }
      default: return false;
    }
  }
  return false;
}

// Parses `field` as "<name>=<digits>" in the given base, digits covering the rest of the field.
template <class T>
bool readField(std::string_view field, std::string_view name, int base, T& value) {
  // The size test demands at least one character after the equals sign, so "length=" alone is
  // refused, and it keeps the index of that sign in range.
  if (field.size() <= name.size() + 1 || field.substr(0, name.size()) != name || field[name.size()] != '=') {
    return false;
  }
  const std::string_view digits = field.substr(name.size() + 1);
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // Stopping early is a failure too: "12x" parses as 12 but leaves the x unread.
  return ec == std::errc() && end == digits.data() + digits.size();
}

bool parseHeader(std::string_view header, int& version, std::size_t& length, std::uint32_t& crc,
                 std::string& error) {
  // Split on single spaces into exactly four fields.
  std::array<std::string_view, 4> fields;
  std::size_t count = 0;
  std::size_t start = 0;
  // With no space left, the field runs to the end and start becomes size + 1, which ends the loop.
  // The <= lets a trailing space produce an empty field instead of being ignored.
  while (start <= header.size()) {
    const std::size_t space = std::min(header.find(' ', start), header.size());
    if (count == fields.size()) {
      error = "malformed header";
      return false;
    }
    fields[count++] = header.substr(start, space - start);
    start = space + 1;
  }
  if (count < 1 || fields[0] != kMagic) {
    error = "not a preference file";
    return false;
  }
  if (count < 2 || !readField(fields[1], "version", 10, version)) {
    error = "malformed header";
    return false;
  }
  // Tested before the remaining fields, so a file of another version is reported as such even when
  // its third and fourth fields differ.
  if (version != SaveFileCodec::kVersion) {
    error = fmt::format("unsupported version {}", version);
    return false;
  }
  // The last field is "crc32=" (6 characters) and exactly 8 digits, so a checksum without its
  // leading zeros is refused.
  if (count != 4 || !readField(fields[2], "length", 10, length) || fields[3].size() != 6 + 8 ||
      !readField(fields[3], "crc32", 16, crc)) {
    error = "malformed header";
    return false;
  }
  return true;
}

// Expects a kind that decode has already accepted: whatever is not int or float is read as quoted
// text. The value must fill the whole of `text`, so trailing characters fail.
bool parseValue(std::string_view kind, std::string_view text, std::string& scratch, PrefValue& value) {
  if (kind == "int") {
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = v;
    return true;
  }
  if (kind == "float") {
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = v;
    return true;
  }
  std::size_t pos = 0;
  if (!readQuoted(text, pos, scratch) || pos != text.size()) return false;
  value = scratch;
  return true;
}

}  // namespace

std::uint32_t SaveFileCodec::crc32(std::string_view data) {
  // Starts from all ones and inverts at the end; an empty body thus gives 0, written as 00000000.
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char ch : data) c = kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Reorders the caller's vector. Keys must be distinct, because decode refuses a file that repeats
// one.
void SaveFileCodec::encode(std::vector<EntryRef>& entries, std::string& out) {
  std::sort(entries.begin(), entries.end(), [](const EntryRef& a, const EntryRef& b) { return a.key < b.key; });

  // The body is built first, after room for the header, so its length and checksum are known.
  static constexpr std::size_t kHeaderRoom = 64;
  out.assign(kHeaderRoom, ' ');
  char number[32];
  for (const EntryRef& e : entries) {
    // The name must be one that decode accepts: int, float or text.
    out += prefKindName(e.value->index());
    out += ' ';
    appendQuoted(out, e.key);
    out += ' ';
    if (const auto* i = std::get_if<std::int32_t>(e.value)) {
      // to_chars ignores the locale and adds no terminator, so r.ptr marks the end of the digits.
      const auto r = std::to_chars(number, number + sizeof number, *i);
      out.append(number, r.ptr);
    } else if (const auto* f = std::get_if<float>(e.value)) {
      const auto r = std::to_chars(number, number + sizeof number, *f);
      out.append(number, r.ptr);
    } else {
      appendQuoted(out, std::get<std::string>(*e.value));
    }
    out += '\n';
  }
  const std::string_view body = std::string_view(out).substr(kHeaderRoom);
  const std::string header =
      fmt::format("{} version={} length={} crc32={:08x}\n", kMagic, kVersion, body.size(), crc32(body));
  // The header takes 41 bytes plus the digits of the length, so it fits the room. For a 500-byte
  // body it is 44 bytes, and the body moves down by 20. `body` must not be used after this.
  out.replace(0, kHeaderRoom, header);
}

bool SaveFileCodec::decode(std::string_view text, Entries& out, std::string& error) {
  out.clear();
  if (text.empty()) {
    error = "empty file";
    return false;
  }
  const std::size_t headerEnd = text.find('\n');
  if (headerEnd == std::string_view::npos) {
    // The opening characters tell a save cut off within its first line from a foreign file.
    error = text.substr(0, kMagic.size()) == kMagic ? "truncated header" : "not a preference file";
    return false;
  }
  int version = 0;
  std::size_t length = 0;
  std::uint32_t crc = 0;
  if (!parseHeader(text.substr(0, headerEnd), version, length, crc, error)) return false;

  const std::string_view body = text.substr(headerEnd + 1);
  // Compared before the checksum so that a cut-off file gets the more telling reason.
  if (body.size() != length) {
    error = fmt::format("length mismatch (header says {} bytes, file holds {})", length, body.size());
    return false;
  }
  if (crc32(body) != crc) {
    error = "checksum mismatch";
    return false;
  }

  std::unordered_set<std::string> seen;
  std::string key;
  std::string scratch;
  std::size_t lineStart = 0;
  for (std::size_t lineNo = 2; lineStart < body.size(); ++lineNo) {
    const std::size_t lineEnd = body.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) {
      error = fmt::format("line {}: no line end", lineNo);
      out.clear();
      return false;
    }
    const std::string_view line = body.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;

    const std::size_t kindEnd = line.find(' ');
    const std::string_view kind = line.substr(0, kindEnd);
    if (kind != "int" && kind != "float" && kind != "text") {
      error = fmt::format("line {}: unknown kind", lineNo);
      out.clear();
      return false;
    }
    std::size_t pos = kindEnd + 1;
    // Without a space, kindEnd is npos and pos has wrapped to 0; testing npos first keeps that pos
    // from being used.
    if (kindEnd == std::string_view::npos || !readQuoted(line, pos, key) || pos >= line.size() || line[pos] != ' ') {
      error = fmt::format("line {}: bad key", lineNo);
      out.clear();
      return false;
    }
    PrefValue value;
    // pos is inside the line, so pos + 1 is at most its size and substr cannot throw; an empty
    // value then fails to parse.
    if (!parseValue(kind, line.substr(pos + 1), scratch, value)) {
      error = fmt::format("line {}: bad {} value", lineNo, kind);
      out.clear();
      return false;
    }
    out.emplace_back(key, std::move(value));
    if (!seen.insert(out.back().first).second) {
      error = fmt::format("line {}: key repeated", lineNo);
      out.clear();
      return false;
    }
  }
  return true;
}

}  // namespace zq
