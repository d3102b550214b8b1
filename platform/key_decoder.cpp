// Terminal bytes to PC keys.
#include "platform/key_decoder.h"

#include <string>
#include <vector>

#include "platform/cp437.h"

namespace zel::pc {
namespace {

constexpr char kEsc = '\x1b';
constexpr int kF11Number = 23;  // F11 as "ESC [ 23 ~"

// An editing or function key and the scan codes it gives alone, with Shift,
// with Ctrl and with Alt.
struct PcScan {
  std::uint8_t plain, shifted, ctrl, alt;
};
constexpr PcScan kUp{0x48, 0x48, 0x8D, 0x98}, kDown{0x50, 0x50, 0x91, 0xA0},
    kRight{0x4D, 0x4D, 0x74, 0x9D}, kLeft{0x4B, 0x4B, 0x73, 0x9B},
    kHome{0x47, 0x47, 0x77, 0x97}, kEnd{0x4F, 0x4F, 0x75, 0x9F},
    kPgUp{0x49, 0x49, 0x84, 0x99}, kPgDn{0x51, 0x51, 0x76, 0xA1},
    kIns{0x52, 0x52, 0x92, 0xA2}, kDel{0x53, 0x53, 0x93, 0xA3};

PcScan FunctionKey(int n) {  // F1..F12
  if (n <= 10) {
    auto b = static_cast<std::uint8_t>(n - 1);
    return {static_cast<std::uint8_t>(0x3B + b), static_cast<std::uint8_t>(0x54 + b),
            static_cast<std::uint8_t>(0x5E + b), static_cast<std::uint8_t>(0x68 + b)};
  }
  auto b = static_cast<std::uint8_t>(n - 11);
  return {static_cast<std::uint8_t>(0x85 + b), static_cast<std::uint8_t>(0x87 + b),
          static_cast<std::uint8_t>(0x89 + b), static_cast<std::uint8_t>(0x8B + b)};
}

// The xterm modifier parameter (1 + 1 Shift + 2 Alt + 4 Ctrl) as PC shift.
std::uint8_t ShiftOfModifier(int m) {
  int bits = m > 1 ? m - 1 : 0;
  return static_cast<std::uint8_t>(((bits & 1) ? kShiftHeld : 0) | ((bits & 4) ? kCtrlHeld : 0) |
                                   ((bits & 2) ? kAltHeld : 0));
}

// The extended key (character 0) with the scan code of the shift state.
Key Extended(PcScan s, std::uint8_t shift) {
  std::uint8_t code = (shift & kCtrlHeld) ? s.ctrl
                      : (shift & kAltHeld) ? s.alt
                      : (shift & kShiftHeld) ? s.shifted
                                             : s.plain;
  return Key{0, code, shift};
}

DecodedKey Got(Key k, std::size_t n) { return DecodedKey{DecodedKey::kKey, k, n}; }
DecodedKey Skip(std::size_t n) { return DecodedKey{DecodedKey::kSkip, Key{}, n}; }
DecodedKey More() { return DecodedKey{DecodedKey::kNeedMore, Key{}, 0}; }

// The key of a cursor or function letter (CSI or SS3 final byte).
bool LetterKey(char c, PcScan& s) {
  switch (c) {
    case 'A': s = kUp; return true;
    case 'B': s = kDown; return true;
    case 'C': s = kRight; return true;
    case 'D': s = kLeft; return true;
    case 'H': s = kHome; return true;
    case 'F': s = kEnd; return true;
    case 'P': s = FunctionKey(1); return true;
    case 'Q': s = FunctionKey(2); return true;
    case 'R': s = FunctionKey(3); return true;
    case 'S': s = FunctionKey(4); return true;
    default: return false;
  }
}

// The key of a "CSI n ~" number (VT220, xterm, rxvt, screen, tmux).
bool TildeKey(int n, PcScan& s) {
  switch (n) {
    case 1: case 7: s = kHome; return true;
    case 2: s = kIns; return true;
    case 3: s = kDel; return true;
    case 4: case 8: s = kEnd; return true;
    case 5: s = kPgUp; return true;
    case 6: s = kPgDn; return true;
    case 11: case 12: case 13: case 14: case 15: s = FunctionKey(n - 10); return true;
    case 17: case 18: case 19: case 20: case 21: s = FunctionKey(n - 11); return true;
    case 23: case 24: s = FunctionKey(n - 12); return true;
    default: return false;
  }
}

// Application keypad (SS3 p..y and friends): the character and the keypad
// scan code, as a PC keypad with Num Lock on gives them.
bool KeypadKey(char c, Key& k) {
  static constexpr std::string_view kDigits = "pqrstuvwxy";
  static constexpr std::uint8_t kDigitScan[] = {0x52, 0x4F, 0x50, 0x51, 0x4B,
                                                0x4C, 0x4D, 0x47, 0x48, 0x49};
  if (std::size_t i = kDigits.find(c); i != std::string_view::npos) {
    k = Key{static_cast<std::uint8_t>('0' + i), kDigitScan[i], 0};
    return true;
  }
  switch (c) {
    case 'M': k = keys::Enter; return true;
    case 'm': k = Key{'-', scan::kGreyMinus, 0}; return true;
    case 'k': k = Key{'+', scan::kGreyPlus, 0}; return true;
    case 'j': k = Key{'*', 0x37, 0}; return true;
    case 'o': k = Key{'/', 0x35, 0}; return true;
    case 'n': k = Key{'.', 0x53, 0}; return true;
    default: return false;
  }
}

// rxvt's Ctrl + cursor keys: SS3 a..d.
bool RxvtCtrlArrow(char c, PcScan& s) {
  switch (c) {
    case 'a': s = kUp; return true;
    case 'b': s = kDown; return true;
    case 'c': s = kRight; return true;
    case 'd': s = kLeft; return true;
    default: return false;
  }
}

// A UTF-8 character: the code page 437 key that types it, if the PC has it.
DecodedKey DecodeUtf8(std::string_view bytes, bool timedOut) {
  auto b0 = static_cast<unsigned char>(bytes[0]);
  std::size_t n = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 1;
  if (n == 1) return Skip(1);  // a stray continuation byte
  if (bytes.size() < n) return timedOut ? Skip(bytes.size()) : More();
  char32_t u = b0 & (0x3F >> (n - 1));
  for (std::size_t i = 1; i < n; ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    if ((b & 0xC0) != 0x80) return Skip(i);
    u = (u << 6) | (b & 0x3F);
  }
  int code = UnicodeToCp437(u);
  if (code < 128) return Skip(n);
  return Got(KeyForChar(static_cast<std::uint8_t>(code)), n);
}

// ESC [ ... : parameters, then a final byte. rxvt ends "n~" keys with ^
// (Ctrl), $ (Shift) or @ (Ctrl-Shift) instead.
DecodedKey DecodeCsi(std::string_view bytes, bool timedOut) {
  std::size_t i = 2;
  if (i < bytes.size() && bytes[i] == '[') {  // Linux console F1..F5: ESC [ [ A..E
    if (i + 1 >= bytes.size()) return timedOut ? Got(keys::Esc, 1) : More();
    char c = bytes[i + 1];
    if (c >= 'A' && c <= 'E') return Got(Extended(FunctionKey(c - 'A' + 1), 0), 4);
    return Skip(4);
  }
  std::string params;
  while (i < bytes.size() && bytes[i] >= 0x30 && bytes[i] <= 0x3F) params += bytes[i++];
  if (i >= bytes.size()) return timedOut ? Got(keys::Esc, 1) : More();
  char final = bytes[i];
  if (final == '$' && !params.empty()) {
    ++i;  // rxvt Shift form of a "n~" key
  } else {
    while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2F) ++i;
    if (i >= bytes.size()) return timedOut ? Got(keys::Esc, 1) : More();
    final = bytes[i++];
    if (final < 0x40 || final > 0x7E) return Skip(i);
  }
  // The numeric parameters: n, then the modifier m (-1 when absent).
  std::vector<int> numbers;
  int value = 0;
  bool digits = false;
  for (char c : params) {
    if (c == ';') {
      numbers.push_back(digits ? value : -1);
      value = 0;
      digits = false;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      digits = true;
    } else {
      return Skip(i);  // private parameters (mouse reports and the like)
    }
  }
  numbers.push_back(digits ? value : -1);
  int n = numbers[0];
  int m = numbers.size() > 1 ? numbers[1] : -1;
  PcScan s;
  if (final == 'Z') return Got(Key{0, scan::kTab, kShiftHeld}, i);
  if (LetterKey(final, s)) {
    // "ESC [ 1 ; 5 D" (xterm) or "ESC [ 5 D" (older terminals).
    int modifier = m > 0 ? m : (n > 1 ? n : 1);
    return Got(Extended(s, ShiftOfModifier(modifier)), i);
  }
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    if (!TildeKey(n, s)) return Skip(i);
    std::uint8_t shift = m > 0 ? ShiftOfModifier(m) : 0;
    if (final == '^') shift = kCtrlHeld;
    if (final == '$') shift = kShiftHeld;
    if (final == '@') shift = kCtrlHeld | kShiftHeld;
    // F11 alone stands for Ctrl-Ins, which the Linux console cannot send;
    // the programs use no F11 of their own.
    if (n == kF11Number && shift == 0) return Got(Extended(kIns, kCtrlHeld), i);
    return Got(Extended(s, shift), i);
  }
  return Skip(i);
}

// ESC O x (SS3): cursor and F1..F4 keys in application mode, the keypad,
// rxvt's Ctrl arrows; "ESC O 5 D" carries a modifier.
DecodedKey DecodeSs3(std::string_view bytes, bool timedOut) {
  if (bytes.size() < 3) return timedOut ? Got(Key{0, 0x18, kAltHeld}, 2) : More();
  std::size_t i = 2;
  int m = 1;
  if (bytes[i] >= '1' && bytes[i] <= '9') {
    m = bytes[i] - '0';
    if (++i >= bytes.size()) return timedOut ? Got(keys::Esc, 1) : More();
  }
  char c = bytes[i++];
  PcScan s;
  Key k;
  if (LetterKey(c, s)) return Got(Extended(s, ShiftOfModifier(m)), i);
  if (RxvtCtrlArrow(c, s)) return Got(Extended(s, kCtrlHeld), i);
  if (KeypadKey(c, k)) return Got(k, i);
  return Skip(i);
}

}  // namespace

DecodedKey DecodeKey(std::string_view bytes, bool timedOut) {
  if (bytes.empty()) return More();
  auto b0 = static_cast<unsigned char>(bytes[0]);
  if (b0 >= 0x80) return DecodeUtf8(bytes, timedOut);
  if (b0 != kEsc) {
    if (b0 == 0x7F) return Got(keys::Backspace, 1);  // what most terminals send for it
    return Got(KeyForChar(b0), 1);
  }
  if (bytes.size() == 1) return timedOut ? Got(keys::Esc, 1) : More();
  char b1 = bytes[1];
  if (b1 == '[') return DecodeCsi(bytes, timedOut);
  if (b1 == 'O') return DecodeSs3(bytes, timedOut);
  if (b1 == kEsc) return Got(keys::Esc, 1);
  // Alt + key: the terminal sends ESC before the key.
  auto c = static_cast<unsigned char>(b1);
  if (c == 0x7F || c == 8) return Got(Key{0, scan::kBackspace, kAltHeld}, 2);
  if (c >= 0x80) return Skip(1);
  Key plain = KeyForChar(c);
  return Got(Key{0, plain.scan, static_cast<std::uint8_t>((plain.shift & kShiftHeld) | kAltHeld)}, 2);
}

}  // namespace zel::pc
