// Code page 437 <-> Unicode.
#include "platform/cp437.h"

#include <unordered_map>

namespace zel::pc {
namespace {

// The glyph of every code as the PC shows it; 0 shows as a blank.
constexpr char32_t kGlyphs[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0-7
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 8-15
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 16-23
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 24-31
    0x0020, '!', '"', '#', '$', '%', '&', '\'', '(', ')', '*', '+', ',', '-', '.', '/',
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ':', ';', '<', '=', '>', '?',
    '@', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',
    'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '[', '\\', ']', '^', '_',
    '`', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o',
    'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', '{', '|', '}', '~', 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128-135
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136-143
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144-151
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152-159
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160-167
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168-175
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176-183
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184-191
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192-199
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200-207
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208-215
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216-223
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224-231
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232-239
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240-247
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248-255
};

// Unicode back to code page 437, built once.
const std::unordered_map<char32_t, int>& ReverseMap() {
  // The map is a function static, so it is filled on the first call, and later calls share it
  // without building it again.
  static const std::unordered_map<char32_t, int> map = [] {
    std::unordered_map<char32_t, int> m;
    // Code 0 is left out because it shows as the same blank as code 32 and must not be what a
    // blank turns into. Counting down lets the lowest code win should a glyph stand in the table
    // twice.
    for (int code = 255; code >= 1; --code) m[kGlyphs[code]] = code;
    m[0x0020] = 32;
    // These two keys are not in the glyph table, so they work one way only: beta is accepted as
    // 225, but 225 still shows as the sharp s.
    m[0x03B2] = 225;  // beta, drawn as the sharp s
    m[0x03BC] = 230;  // Greek mu, drawn as the micro sign
    return m;
  }();
  return map;
}

}  // namespace

// An eight-bit code cannot run past the 256 entries, so no range check is needed.
char32_t Cp437ToUnicode(std::uint8_t code) { return kGlyphs[code]; }

int UnicodeToCp437(char32_t u) {
  const auto& map = ReverseMap();
  auto it = map.find(u);
  return it == map.end() ? -1 : it->second;
}

// The first byte carries the length mark and the top bits, and each further byte carries six bits
// under the mark 0x80. For the double line U+2550 the third branch gives 0xE2, 0x95, 0x90.
void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// Codes below 32 become their glyphs and not control characters, so a byte 10 comes out as U+25D9
// and not as a line break. Cp437FromUtf8 restores every code but 0, which returns as 32.
std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (unsigned char c : cp437) AppendUtf8(out, kGlyphs[c]);
  return out;
}

std::string Cp437FromUtf8(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char c = utf8[i];
    char32_t u = c;
    std::size_t n = 1;
    // The first byte tells the length, tested from the longest form down. For the corner U+2554,
    // stored as 0xE2 0x95 0x94, n is 3 and u starts at 2; the loop below makes it 0x95 and then
    // 0x2554, which maps to 201.
    if (c >= 0xF0) {
      n = 4;
      u = c & 0x07;
    } else if (c >= 0xE0) {
      n = 3;
      u = c & 0x0F;
    } else if (c >= 0xC0) {
      n = 2;
      u = c & 0x1F;
    }
    // A character cut off by the end of the text gives one question mark and ends the conversion,
    // which keeps the loop below from reading past the end.
    if (i + n > utf8.size()) {
      out += '?';
      break;
    }
    for (std::size_t k = 1; k < n; ++k) u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    // Values below 0x80 skip the map, which has no entries for control characters: a line feed
    // stays byte 10 and does not become a question mark.
    if (u < 0x80) {
      out += static_cast<char>(u);
      continue;
    }
    int code = UnicodeToCp437(u);
    out += code < 0 ? '?' : static_cast<char>(code);
  }
  return out;
}

}  // namespace zel::pc
