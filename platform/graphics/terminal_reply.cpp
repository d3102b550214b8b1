// Which presenter shows the graphics frame: the terminal's own report of
// sixel graphics, or the user's choice in ZEL_GRAPHICS.
#include "platform/graphics/graphics.h"

namespace zel::graphics {

namespace {

constexpr char kEsc = '\x1b';
constexpr char kCsi8Bit = '\x9b';
constexpr int kSixelAttribute = 4;

}  // namespace

// Looks for a reply of the form "ESC [ ?" or 0x9B "?", then numbers split by ';' and a closing
// 'c'. "ESC [ ? 62 ; 4 c" gives true, the same without the 4 gives false. A sequence that is cut
// off or holds another character is passed over, and nullopt means no complete reply was found.
std::optional<bool> ReplyHasSixel(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    size_t p;
    if (bytes[i] == kEsc && i + 2 < bytes.size() && bytes[i + 1] == '[' && bytes[i + 2] == '?')
      p = i + 3;
    else if (bytes[i] == kCsi8Bit && i + 1 < bytes.size() && bytes[i + 1] == '?')
      p = i + 2;
    else
      continue;
    bool sixel = false, complete = false;
    int value = -1;  // the attribute being read; -1 while it has no digit
    for (; p < bytes.size(); ++p) {
      const char c = bytes[p];
      if (c >= '0' && c <= '9') {
        value = (value < 0 ? 0 : value) * 10 + (c - '0');
        // Stops before a long run of digits can overflow the int; the sequence then counts as
        // incomplete.
        if (value > 99999) break;
      } else if (c == ';' || c == 'c') {
        // The 'c' also ends the last number, so it is tested here too. An empty field is still -1
        // and never matches.
        sixel = sixel || value == kSixelAttribute;
        value = -1;
        if (c == 'c') {
          complete = true;
          break;
        }
      } else {
        break;
      }
    }
    if (complete) return sixel;
  }
  return std::nullopt;
}

std::optional<PresenterKind> ChoosePresenter(const char* zelGraphics, bool terminalHasSixel, std::string& error) {
  const std::string_view v = zelGraphics ? zelGraphics : "";
  // An unset variable and an empty one both leave the choice to the terminal's report.
  if (v.empty()) return terminalHasSixel ? PresenterKind::Sixel : PresenterKind::Cells;
  if (v == "sixel") return PresenterKind::Sixel;
  if (v == "cells") return PresenterKind::Cells;
  error = "ZEL_GRAPHICS=" + std::string(v) + " is not known: use sixel or cells";
  return std::nullopt;
}

}  // namespace zel::graphics
