// A key as the PC keyboard BIOS delivers it: character code, scan code and
// the shift keys held.
#pragma once

#include <cstdint>

namespace zel::pc {

// shift: 1 per Shift key held, + 4 Ctrl, + 8 Alt (the form the field editor
// reports). ch 0 marks an extended key (arrows, function keys, Alt keys).
struct Key {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  std::uint8_t shift = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

inline constexpr std::uint8_t kShiftHeld = 1;
inline constexpr std::uint8_t kCtrlHeld = 4;
inline constexpr std::uint8_t kAltHeld = 8;

// Scan codes of the keys the programs use.
namespace scan {
inline constexpr std::uint8_t kEsc = 0x01, kBackspace = 0x0E, kTab = 0x0F, kEnter = 0x1C,
                              kC = 0x2E, kSpace = 0x39, kF1 = 0x3B, kF10 = 0x44,
                              kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kGreyMinus = 0x4A,
                              kLeft = 0x4B, kPad5 = 0x4C, kRight = 0x4D, kGreyPlus = 0x4E,
                              kEnd = 0x4F, kDown = 0x50, kPgDn = 0x51, kIns = 0x52,
                              kDel = 0x53, kCtrlLeft = 0x73, kCtrlRight = 0x74,
                              kCtrlEnd = 0x75, kCtrlPgDn = 0x76, kCtrlHome = 0x77,
                              kCtrlPgUp = 0x84, kCtrlUp = 0x8D, kCtrlDown = 0x91,
                              kCtrlIns = 0x92, kCtrlDel = 0x93;
}  // namespace scan

namespace keys {
inline constexpr Key Enter{13, scan::kEnter, 0};
inline constexpr Key Esc{27, scan::kEsc, 0};
inline constexpr Key Backspace{8, scan::kBackspace, 0};
inline constexpr Key Tab{9, scan::kTab, 0};
inline constexpr Key Up{0, scan::kUp, 0};
inline constexpr Key Down{0, scan::kDown, 0};
inline constexpr Key Left{0, scan::kLeft, 0};
inline constexpr Key Right{0, scan::kRight, 0};
inline constexpr Key Home{0, scan::kHome, 0};
inline constexpr Key End{0, scan::kEnd, 0};
inline constexpr Key PgUp{0, scan::kPgUp, 0};
inline constexpr Key PgDn{0, scan::kPgDn, 0};
inline constexpr Key Ins{0, scan::kIns, 0};
inline constexpr Key Del{0, scan::kDel, 0};
inline constexpr Key CtrlLeft{0, scan::kCtrlLeft, kCtrlHeld};
inline constexpr Key CtrlRight{0, scan::kCtrlRight, kCtrlHeld};
inline constexpr Key CtrlEnd{0, scan::kCtrlEnd, kCtrlHeld};
inline constexpr Key CtrlIns{0, scan::kCtrlIns, kCtrlHeld};
inline constexpr Key CtrlC{3, scan::kC, kCtrlHeld};
// Function key F1..F10 (F11, F12 give their own scan codes 85h, 86h).
constexpr Key F(int n) { return Key{0, static_cast<std::uint8_t>(scan::kF1 + n - 1), 0}; }
}  // namespace keys

// The key that types character `c` (code page 437) on a US keyboard: its
// scan code, Shift for upper-case letters and shifted symbols, Ctrl for the
// control codes 1..31. Codes 128..255 have scan code 0 (typed with Alt and
// the keypad on the PC).
Key KeyForChar(std::uint8_t c);

}  // namespace zel::pc
