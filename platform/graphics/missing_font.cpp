// Small capitals, built in, for the one message that must show without a
// font file: 3 x 5 dots, each drawn as 2 x 2 pixels.
#include <cctype>
#include <string_view>

#include "platform/graphics/missing_font.h"

namespace zel::graphics {

namespace {

// Draws a one-line text straight into the framebuffer from a built-in dot table.
// DrawMissingFontMessage composes the text, clears a band for it, then looks up each character
// with Find and fills a small box for each '#'. A glyph is five strings of three characters, top
// row first, and the drawing loops rely on that size.
struct SmallGlyph {
  char code;
  const char* rows[5];
};

constexpr SmallGlyph kSmall[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "##."}},
    {'.', {"...", "...", "...", "...", ".#."}}, {'-', {"...", "...", "###", "...", "..."}},
    {'_', {"...", "...", "...", "...", "###"}}, {':', {"...", ".#.", "...", ".#.", "..."}},
};

constexpr int kDot = 2;                  // pixels a dot
constexpr int kPitch = 4 * kDot;         // 3 dots and a gap
constexpr int kMargin = 4;               // pixels from the screen's corner
constexpr int kCellHeight = 5 * kDot;    // a glyph's rows

// Matches the exact code, and the table's letters are capitals only, so the caller must fold case
// first.
const SmallGlyph* Find(char c) {
  for (const SmallGlyph& g : kSmall)
    if (g.code == c) return &g;
  return nullptr;
}

}  // namespace

void DrawMissingFontMessage(Framebuffer& fb, const std::string& fontName) {
  const std::string text = fontName.empty() ? "NO FONT LOADED" : "NO FONT FILE " + fontName;
  const int ink = fb.colours - 1;
  FillBox(fb, 0, 0, kMargin * 2 + static_cast<int>(text.size()) * kPitch, kMargin * 2 + 5 * kDot, 0);
  // The message joins the frame's texts too, so that it reads in any presenter.
  FrameText shown{kMargin, kMargin, kPitch, kCellHeight, false, AttributeOfColour(fb, ink), text, {}};
  shown.ink.assign(text.size() * kPitch * kCellHeight, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    const SmallGlyph* g = Find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))));
    if (!g) continue;  // blanks and signs the small capitals lack
    const int left = kMargin + static_cast<int>(i) * kPitch;
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c) {
        if (g->rows[r][c] != '#') continue;
        FillBox(fb, left + c * kDot, kMargin + r * kDot, left + c * kDot + kDot - 1,
                kMargin + r * kDot + kDot - 1, ink);
        for (int dy = 0; dy < kDot; ++dy)
          for (int dx = 0; dx < kDot; ++dx)
            shown.ink[(i * kCellHeight + r * kDot + dy) * kPitch + c * kDot + dx] = 1;
      }
  }
  KeepFrameText(fb, std::move(shown));
}

}  // namespace zel::graphics
