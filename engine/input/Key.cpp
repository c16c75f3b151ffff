/*
 * Translates between input codes and their names for keys, gamepad buttons and gamepad axes. Key
 * names live in one table indexed by key code, which the lookups in both directions share; a slot
 * left empty marks a code that is no key. Lookups by name ignore case and give nullopt for an
 * unknown name, while lookups by code fall back to "None".
 */
#include "engine/input/Key.h"

#include <array>
#include <string>

namespace zq {
namespace {

struct Named {
  int code;
  std::string_view name;
};

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only, so the result doesn't depend on the locale; other bytes must match
    // exactly.
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Names of the keys that are not in a numbered run.
constexpr Named kSingleKeys[] = {
    {8, "Backspace"},      {9, "Tab"},           {12, "Clear"},          {13, "Return"},
    {19, "Pause"},         {27, "Escape"},       {32, "Space"},          {39, "Quote"},
    {44, "Comma"},         {45, "Minus"},        {46, "Period"},         {47, "Slash"},
    {59, "Semicolon"},     {61, "Equals"},       {91, "LeftBracket"},    {92, "Backslash"},
    {93, "RightBracket"},  {96, "BackQuote"},    {127, "Delete"},        {266, "KeypadPeriod"},
    {267, "KeypadDivide"}, {268, "KeypadMultiply"}, {269, "KeypadMinus"}, {270, "KeypadPlus"},
    {271, "KeypadEnter"},  {272, "KeypadEquals"}, {273, "UpArrow"},      {274, "DownArrow"},
    {275, "RightArrow"},   {276, "LeftArrow"},   {277, "Insert"},        {278, "Home"},
    {279, "End"},          {280, "PageUp"},      {281, "PageDown"},      {300, "Numlock"},
    {301, "CapsLock"},     {302, "ScrollLock"},  {303, "RightShift"},    {304, "LeftShift"},
    {305, "RightControl"}, {306, "LeftControl"}, {307, "RightAlt"},      {308, "LeftAlt"},
    {309, "RightCommand"}, {310, "LeftCommand"}, {319, "Menu"},
};

// Extra spellings accepted on input only: keyName never returns them. A modifier without a side
// means the left key, so "Shift" gives 304.
constexpr Named kAliases[] = {
    {13, "Enter"},     {27, "Esc"},        {273, "Up"},         {274, "Down"},
    {275, "Right"},    {276, "Left"},      {304, "Shift"},      {306, "Ctrl"},
    {306, "Control"},  {308, "Alt"},       {303, "RShift"},     {305, "RCtrl"},
    {307, "RAlt"},
};

// Every code's canonical name, built once; numbered runs get their names here.
const std::array<std::string, kKeyCodeCount>& names() {
  // The static table lives until the program ends, which is what lets keyName hand out views into
  // its strings.
  static const std::array<std::string, kKeyCodeCount> table = [] {
    std::array<std::string, kKeyCodeCount> t;
    for (const Named& n : kSingleKeys) t[static_cast<std::size_t>(n.code)] = std::string(n.name);
    for (int i = 0; i < 10; ++i) t[static_cast<std::size_t>(48 + i)] = "Alpha" + std::to_string(i);
    // The offset from 'A' is also the offset from code 97: for i = 2, slot 99 gets "C".
    for (int i = 0; i < 26; ++i) t[static_cast<std::size_t>(97 + i)] = std::string(1, static_cast<char>('A' + i));
    for (int i = 0; i < 10; ++i) t[static_cast<std::size_t>(256 + i)] = "Keypad" + std::to_string(i);
    for (int i = 0; i < 15; ++i) t[static_cast<std::size_t>(282 + i)] = "F" + std::to_string(i + 1);
    for (int i = 0; i < kMouseButtonCount; ++i) t[static_cast<std::size_t>(323 + i)] = "Mouse" + std::to_string(i);
    for (int i = 0; i < kGamepadButtonCount; ++i) {
      t[static_cast<std::size_t>(330 + i)] = "JoystickButton" + std::to_string(i);
    }
    return t;
  }();
  return table;
}

constexpr std::string_view kButtonNames[kNamedGamepadButtonCount] = {
    "A",         "B",          "X",     "Y",      "LeftShoulder", "RightShoulder", "Back",     "Start",
    "LeftStick", "RightStick", "Guide", "DPadUp", "DPadDown",     "DPadLeft",      "DPadRight"};

constexpr std::string_view kAxisNames[kGamepadAxisCount] = {"LeftX",       "LeftY",        "RightX", "RightY",
                                                            "LeftTrigger", "RightTrigger", "DPadX",  "DPadY"};

}  // namespace

std::string_view keyName(Key key) {
  const int code = static_cast<int>(key);
  if (code <= 0 || code >= kKeyCodeCount) return "None";
  const std::string& n = names()[static_cast<std::size_t>(code)];
  return n.empty() ? std::string_view("None") : std::string_view(n);
}

std::optional<Key> keyFromName(std::string_view name) {
  // A lone digit means the row above the letters, so "7" gives 48 + 7 = 55, Alpha7. The keypad
  // digit needs its full name, "Keypad7".
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<Key>(48 + (name[0] - '0'));
  if (equalsIgnoreCase(name, "None")) return Key::None;
  const auto& table = names();
  // Canonical names are tried before the aliases, so an alias can't take over the name of a key.
  for (int code = 1; code < kKeyCodeCount; ++code) {
    const std::string& n = table[static_cast<std::size_t>(code)];
    if (!n.empty() && equalsIgnoreCase(n, name)) return static_cast<Key>(code);
  }
  for (const Named& a : kAliases) {
    if (equalsIgnoreCase(a.name, name)) return static_cast<Key>(a.code);
  }
  return std::nullopt;
}

std::optional<Key> keyFromCode(int code) {
  if (code == 0) return Key::None;
  // The range test has to come first because the code is used as an index. Codes in the gaps of
  // the table, such as 200, are refused too.
  if (code < 0 || code >= kKeyCodeCount || names()[static_cast<std::size_t>(code)].empty()) return std::nullopt;
  return static_cast<Key>(code);
}

std::string_view gamepadButtonName(GamepadButton button) {
  const int i = static_cast<int>(button);
  if (i >= 0 && i < kNamedGamepadButtonCount) return kButtonNames[i];
  // Numbers 15 to 19 have no name of their own and read "Button15" to "Button19". The static array
  // keeps the returned view valid.
  if (i >= 0 && i < kGamepadButtonCount) {
    static const std::array<std::string, kGamepadButtonCount> numbered = [] {
      std::array<std::string, kGamepadButtonCount> t;
      for (int n = 0; n < kGamepadButtonCount; ++n) t[static_cast<std::size_t>(n)] = "Button" + std::to_string(n);
      return t;
    }();
    return numbered[static_cast<std::size_t>(i)];
  }
  return "None";
}

std::optional<GamepadButton> gamepadButtonFromName(std::string_view name) {
  for (int i = 0; i < kNamedGamepadButtonCount; ++i) {
    if (equalsIgnoreCase(kButtonNames[i], name)) return static_cast<GamepadButton>(i);
  }
  constexpr std::string_view prefix = "Button";
  // The size test refuses a bare "Button", which has no number to read.
  if (name.size() > prefix.size() && equalsIgnoreCase(name.substr(0, prefix.size()), prefix)) {
    int n = 0;
    for (char c : name.substr(prefix.size())) {
      // Testing n before it grows keeps long numbers from overflowing: n is at most 20 when
      // multiplied, so it stays at or below 209. "Button999" reaches 99 after two digits and is
      // refused at the third.
      if (c < '0' || c > '9' || n > kGamepadButtonCount) return std::nullopt;
      n = n * 10 + (c - '0');
    }
    // The number may also be that of a named button: "Button12" gives the same value as
    // "DPadDown".
    if (n < kGamepadButtonCount) return static_cast<GamepadButton>(n);
  }
  return std::nullopt;
}

std::string_view gamepadAxisName(GamepadAxis axis) {
  const int i = static_cast<int>(axis);
  return i >= 0 && i < kGamepadAxisCount ? kAxisNames[i] : std::string_view("None");
}

std::optional<GamepadAxis> gamepadAxisFromName(std::string_view name) {
  for (int i = 0; i < kGamepadAxisCount; ++i) {
    if (equalsIgnoreCase(kAxisNames[i], name)) return static_cast<GamepadAxis>(i);
  }
  return std::nullopt;
}

}  // namespace zq
