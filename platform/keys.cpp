// The keys of a US keyboard that type each character.
#include "platform/keys.h"

#include <cstring>

namespace zel::pc {
namespace {

// Scan code of every printable ASCII character, and whether Shift types it.
struct Typed {
  char ch;
  std::uint8_t scan;
};
// Letters stand here in lower case only; KeyForChar turns capitals into these before it looks them
// up.
constexpr Typed kUnshifted[] = {
    {'`', 0x29}, {'1', 0x02}, {'2', 0x03}, {'3', 0x04}, {'4', 0x05}, {'5', 0x06},
    {'6', 0x07}, {'7', 0x08}, {'8', 0x09}, {'9', 0x0A}, {'0', 0x0B}, {'-', 0x0C},
    {'=', 0x0D}, {'q', 0x10}, {'w', 0x11}, {'e', 0x12}, {'r', 0x13}, {'t', 0x14},
    {'y', 0x15}, {'u', 0x16}, {'i', 0x17}, {'o', 0x18}, {'p', 0x19}, {'[', 0x1A},
    {']', 0x1B}, {'a', 0x1E}, {'s', 0x1F}, {'d', 0x20}, {'f', 0x21}, {'g', 0x22},
    {'h', 0x23}, {'j', 0x24}, {'k', 0x25}, {'l', 0x26}, {';', 0x27}, {'\'', 0x28},
    {'\\', 0x2B}, {'z', 0x2C}, {'x', 0x2D}, {'c', 0x2E}, {'v', 0x2F}, {'b', 0x30},
    {'n', 0x31}, {'m', 0x32}, {',', 0x33}, {'.', 0x34}, {'/', 0x35}, {' ', 0x39},
};
// Each entry repeats the scan code of the key's unshifted character: '!' has 0x02 like '1', and
// '?' has 0x35 like '/'.
constexpr Typed kShifted[] = {
    {'~', 0x29}, {'!', 0x02}, {'@', 0x03}, {'#', 0x04}, {'$', 0x05}, {'%', 0x06},
    {'^', 0x07}, {'&', 0x08}, {'*', 0x09}, {'(', 0x0A}, {')', 0x0B}, {'_', 0x0C},
    {'+', 0x0D}, {'{', 0x1A}, {'}', 0x1B}, {':', 0x27}, {'"', 0x28}, {'|', 0x2B},
    {'<', 0x33}, {'>', 0x34}, {'?', 0x35},
};

// The scan code of `c` in the table, 0 when it is not there.
std::uint8_t ScanOf(char c, const Typed* table, std::size_t n) {
  // No entry in either table has scan code 0, so 0 is free to mean "not found".
  for (std::size_t i = 0; i < n; ++i)
    if (table[i].ch == c) return table[i].scan;
  return 0;
}

}  // namespace

// Builds the key from the character, its scan code and the shift state that types it. The switch
// has to come first: 8, 9, 10 and 13 also lie in the range 1 to 26 and would otherwise become Ctrl
// with a letter.
Key KeyForChar(std::uint8_t c) {
  constexpr std::size_t nu = sizeof kUnshifted / sizeof kUnshifted[0];
  constexpr std::size_t ns = sizeof kShifted / sizeof kShifted[0];
  switch (c) {
    case 8: return keys::Backspace;
    case 9: return keys::Tab;
    case 13: return keys::Enter;
    case 27: return keys::Esc;
    case 10: return Key{10, scan::kEnter, kCtrlHeld};  // Ctrl-Enter
    case 0: return Key{0, 0x03, kCtrlHeld};            // Ctrl-2 (Ctrl-@)
    // Codes 28 to 31 lie past the 26 letters, so they are given directly, with the scan codes of
    // '\\', ']', '6' and '-'.
    case 28: return Key{28, 0x2B, kCtrlHeld};
    case 29: return Key{29, 0x1B, kCtrlHeld};
    case 30: return Key{30, 0x07, kCtrlHeld};
    case 31: return Key{31, 0x0C, kCtrlHeld};
    case 127: return Key{127, scan::kBackspace, kCtrlHeld};
    default: break;
  }
  // Code 3 becomes 'a' + 2 = 'c', which gives scan code 0x2E with Ctrl.
  if (c >= 1 && c <= 26) return Key{c, ScanOf(static_cast<char>('a' + c - 1), kUnshifted, nu), kCtrlHeld};
  if (c >= 'A' && c <= 'Z') return Key{c, ScanOf(static_cast<char>(c - 'A' + 'a'), kUnshifted, nu), kShiftHeld};
  // Characters from 128 up are in neither table and get scan code 0 with no shift.
  if (c >= 128) return Key{c, 0, 0};
  if (std::uint8_t s = ScanOf(static_cast<char>(c), kUnshifted, nu)) return Key{c, s, 0};
  if (std::uint8_t s = ScanOf(static_cast<char>(c), kShifted, ns)) return Key{c, s, kShiftHeld};
  return Key{c, 0, 0};
}

}  // namespace zel::pc
