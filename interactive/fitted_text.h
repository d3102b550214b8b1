// Texts fitted to their place on the 80-column screen: a path shortened to
// the columns left for it, a message wrapped at its blanks over the rows it
// may use, a text right-aligned in its columns and the repeated characters
// of rules, frames and blanks. Every screen of both programs that shows a folder or a
// file's path, or a message of variable length, goes through these.
#pragma once

#include <string>
#include <vector>

namespace zel::interactive {

// The text with blanks before it to fill `width` columns; whole when longer.
std::string RightAligned(const std::string& text, int width);

// n copies of the character, or of the text (none when n is 0 or less).
std::string Repeat(char c, int n);
std::string Repeat(const std::string& text, int n);

// The path as it fits in `width` columns: whole when it fits, else its
// start given up for "..." and whole folders kept from the end ("...\2027
// \LINE4"); a last name too long for the room keeps its end.
std::string ShortenedPath(const std::string& path, int width);

// before + path + after in `width` columns, the path shortened to the room
// the two texts leave it (at least the room of "..." and one character).
std::string TextWithPath(const std::string& before, const std::string& path,
                         const std::string& after, int width);

// The message broken into lines at blanks: the first line at most
// `firstWidth` columns, the others at most `restWidth`; the blanks at a
// break are dropped, and a word longer than its line is broken where the
// line ends.
std::vector<std::string> WrappedLines(const std::string& text, int firstWidth, int restWidth);

// Prints the message from (row, column) in fore on back, wrapped at its
// blanks: the first line up to column 80, the next lines from `nextColumn`
// on the rows below. Returns the last row written.
int PrintWrapped(int row, int column, int fore, int back, const std::string& text, int nextColumn);
inline int PrintWrapped(int row, int column, int fore, int back, const std::string& text) {
  return PrintWrapped(row, column, fore, back, text, column);
}

}  // namespace zel::interactive
