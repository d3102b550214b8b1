// Code page 437, the PC's character set, and Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zel::pc {

// The Unicode character a PC screen shows for code `code` (0..255); codes
// 0..31 are the PC's glyphs (smileys, card suits, arrows), 0 and 255 blank.
char32_t Cp437ToUnicode(std::uint8_t code);

// The code page 437 code of Unicode character `u`, or -1 when the PC has no
// such character. Plain blank maps to 32 (never to 0 or 255).
int UnicodeToCp437(char32_t u);

// UTF-8 text of code page 437 bytes (one character per byte).
std::string Cp437ToUtf8(std::string_view cp437);

// Code page 437 bytes of a UTF-8 text, so screen texts can be written in
// source as they look ("╔═╗", "±"); a character the PC lacks becomes "?".
std::string Cp437FromUtf8(std::string_view utf8);

// Appends the UTF-8 form of `u` to `out`.
void AppendUtf8(std::string& out, char32_t u);

}  // namespace zel::pc
