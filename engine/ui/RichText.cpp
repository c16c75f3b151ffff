/*
 * Splits marked-up text into runs of one style each and reads colours by name or hex.
 * parseRichText scans the text once and hands what lies between angle brackets to applyTag, which
 * pushes or pops an entry on a TagStack. The stack folds into a Style, and characters gather until
 * that style changes. Markup that is not understood stays in the text as written. stripRichText
 * uses the same parser, so both agree on what is a tag.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>

namespace zq {
namespace {

struct NamedColor {
  std::string_view name;
  glm::vec4 value;
};

// Matched exactly and in lower case, so "Red" is not found. "green" is the half-bright one; "lime"
// is full green.
constexpr NamedColor kNamedColors[] = {
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"lime", {0, 1, 0, 1}},
    {"navy", {0, 0, 0.5f, 1}},
    {"teal", {0, 0.5f, 0.5f, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"maroon", {0.5f, 0, 0, 1}},
    {"olive", {0.5f, 0.5f, 0, 1}},
    {"darkblue", {0, 0, 0.627f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Style {
  glm::vec4 color;
  bool bold;
  bool italic;
  int size;
  bool operator==(const Style&) const = default;
};

// The open tags, innermost last; closing a tag pops the innermost one of its kind.
struct TagStack {
  enum Kind : char { Color, Bold, Italic, Size };
  struct Entry {
    Kind kind;
    glm::vec4 color;
    int size;
  };
  std::vector<Entry> entries;

  Style style(glm::vec4 base) const {
    // Size 0 stands for no open size tag. Entries are applied from outermost to innermost, so the
    // inner colour or size wins.
    Style s{base, false, false, 0};
    for (const Entry& e : entries) {
      if (e.kind == Color) s.color = e.color;
      if (e.kind == Bold) s.bold = true;
      if (e.kind == Italic) s.italic = true;
      if (e.kind == Size) s.size = e.size;
    }
    return s;
  }
  bool pop(Kind kind) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (it->kind == kind) {
        // A reverse iterator's base() is one element past the one it refers to, hence the step
        // before converting. Tags may overlap: after "<b><i></b>" bold is gone and italic stays
        // open.
        entries.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }
};

std::string_view unquote(std::string_view v) {
  // The length check keeps a lone quote mark from serving as both the opening and the closing one.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

bool parseSize(std::string_view v, int& out) {
  // At most four digits, so n stays within 9999 and cannot overflow.
  if (v.empty() || v.size() > 4) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  // Zero is refused because a run's size 0 already means that no size was given.
  if (n <= 0) return false;
  out = n;
  return true;
}

// Applies the tag `body` (between < and >); false when it is not a tag we understand.
bool applyTag(std::string_view body, TagStack& tags) {
  // The comma operator pushes the entry first and then returns true.
  if (body == "b") return tags.entries.push_back({TagStack::Bold, {}, 0}), true;
  if (body == "i") return tags.entries.push_back({TagStack::Italic, {}, 0}), true;
  if (body == "/b") return tags.pop(TagStack::Bold);
  if (body == "/i") return tags.pop(TagStack::Italic);
  if (body == "/color") return tags.pop(TagStack::Color);
  if (body == "/size") return tags.pop(TagStack::Size);
  if (body.starts_with("color=")) {
    glm::vec4 c;
    if (!parseColor(unquote(body.substr(6)), c)) return false;
    tags.entries.push_back({TagStack::Color, c, 0});
    return true;
  }
  if (body.starts_with("size=")) {
    int n = 0;
    if (!parseSize(unquote(body.substr(5)), n)) return false;
    tags.entries.push_back({TagStack::Size, {}, n});
    return true;
  }
  return false;
}

}  // namespace

bool parseColor(std::string_view text, glm::vec4& out) {
  if (!text.empty() && text.front() == '#') {
    const std::string_view hex = text.substr(1);
    // All digits are checked first, so the arithmetic below never meets -1 and a refused colour
    // leaves out unchanged.
    for (char c : hex) {
      if (hexDigit(c) < 0) return false;
    }
    // Starts opaque: three or six digits leave the alpha at 1.
    glm::vec4 c(1.0f);
    if (hex.size() == 3 || hex.size() == 4) {
      // Times 17 repeats the digit: f gives 255 and 8 gives 136, the same as 88 in the long form.
      for (std::size_t i = 0; i < hex.size(); ++i) c[static_cast<int>(i)] = static_cast<float>(hexDigit(hex[i]) * 17) / 255.0f;
    } else if (hex.size() == 6 || hex.size() == 8) {
      for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        // "#ff8000" gives 255, 128 and 0, so about (1, 0.502, 0) with alpha 1.
        c[static_cast<int>(i)] = static_cast<float>(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1])) / 255.0f;
      }
    } else {
      return false;
    }
    out = c;
    return true;
  }
  for (const NamedColor& n : kNamedColors) {
    if (n.name == text) {
      out = n.value;
      return true;
    }
  }
  return false;
}

void parseRichText(std::string_view text, glm::vec4 baseColor, std::vector<TextRun>& out) {
  out.clear();
  TagStack tags;
  std::string pending;
  Style pendingStyle = tags.style(baseColor);
  const auto flush = [&] {
    if (pending.empty()) return;
    if (!out.empty()) {
      TextRun& last = out.back();
      // Joins text to the previous run when a style change came and went with nothing in between:
      // "a<b></b>c" yields the single run "ac".
      if (Style{last.color, last.bold, last.italic, last.size} == pendingStyle) {
        last.text += pending;
        pending.clear();
        return;
      }
    }
    out.push_back(TextRun{pending, pendingStyle.color, pendingStyle.bold, pendingStyle.italic, pendingStyle.size});
    pending.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        // Works on a copy, so the open tags change only once the tag has been accepted.
        TagStack next = tags;
        if (applyTag(text.substr(i + 1, close - i - 1), next)) {
          const Style s = next.style(baseColor);
          if (!(s == pendingStyle)) {
            // Text gathered so far belongs to the old style, so it has to go out before
            // pendingStyle changes.
            flush();
            pendingStyle = s;
          }
          tags = std::move(next);
          i = close + 1;
          continue;
        }
      }
    }
    // For a refused tag only the '<' is taken as text and the scan goes on right behind it. In "a
    // < b <b>x" the first '<' stays as text and the later <b> still works.
    pending += text[i];
    ++i;
  }
  flush();
}

std::string stripRichText(std::string_view text) {
  std::vector<TextRun> runs;
  // The base colour doesn't matter here, since only the runs' text is kept.
  parseRichText(text, glm::vec4(1.0f), runs);
  std::string out;
  for (const TextRun& r : runs) out += r.text;
  return out;
}

}  // namespace zq
