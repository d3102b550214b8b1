// Paths shortened to their columns, messages wrapped over their rows, and
// texts aligned and repeated in their columns.
#include "interactive/fitted_text.h"

#include <algorithm>

#include "interactive/data_set.h"
#include "interactive/helpers.h"

namespace zel::interactive {
namespace {

const std::string kElided = "...";
constexpr int kElidedWidth = 3;
constexpr int kLeastPathRoom = kElidedWidth + 1;

}  // namespace

std::string RightAligned(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text;
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(std::max(0, n)), c); }

std::string Repeat(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

std::string ShortenedPath(const std::string& path, int width) {
  if (width <= 0) return "";
  const std::size_t room = static_cast<std::size_t>(width);
  if (path.size() <= room) return path;
  if (room <= static_cast<std::size_t>(kElidedWidth)) return path.substr(path.size() - room);
  const std::size_t tail = room - kElidedWidth;  // characters kept after "..."
  // The longest end that starts at a folder's backslash and fits.
  for (std::size_t at = path.find('\\', 1); at != std::string::npos; at = path.find('\\', at + 1))
    if (path.size() - at <= tail) return kElided + path.substr(at);
  // Not even the name with its backslash: the name's end.
  return kElided + path.substr(path.size() - tail);
}

std::string TextWithPath(const std::string& before, const std::string& path,
                         const std::string& after, int width) {
  const int room = width - static_cast<int>(before.size() + after.size());
  return before + ShortenedPath(path, std::max(room, kLeastPathRoom)) + after;
}

std::vector<std::string> WrappedLines(const std::string& text, int firstWidth, int restWidth) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (;;) {
    const std::size_t width =
        static_cast<std::size_t>(std::max(1, lines.empty() ? firstWidth : restWidth));
    if (text.size() - at <= width) {
      lines.push_back(text.substr(at));
      return lines;
    }
    // The last blank that ends a line of at most `width` characters; a
    // blank at the start of the line does not count (a leading blank of
    // the message stays).
    const std::size_t end = text.rfind(' ', at + width);
    if (end == std::string::npos || end <= at || text.find_first_not_of(' ', at) >= end) {
      lines.push_back(text.substr(at, width));  // no blank to break at: the word is broken
      at += width;
    } else {
      const std::size_t last = text.find_last_not_of(' ', end);
      lines.push_back(text.substr(at, last + 1 - at));
      at = text.find_first_not_of(' ', end);
      if (at == std::string::npos) return lines;
    }
  }
}

int PrintWrapped(int row, int column, int fore, int back, const std::string& text, int nextColumn) {
  const std::vector<std::string> lines =
      WrappedLines(text, kScreenColumns - column + 1, kScreenColumns - nextColumn + 1);
  for (std::size_t i = 0; i < lines.size(); ++i)
    PrintAt(row + static_cast<int>(i), i == 0 ? column : nextColumn, fore, back, lines[i]);
  return row + static_cast<int>(lines.size()) - 1;
}

}  // namespace zel::interactive
