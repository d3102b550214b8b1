// Splitting a data file into its lines.
#include "datafile/data_lines.h"

namespace zel::datafile {

// A last line without LF is still returned, while text ending in LF gives no extra empty line:
// "a\r\nb" gives "a", then "b".
bool NextLine(const std::string& text, std::size_t& pos, std::string& line) {
  if (pos >= text.size()) return false;
  std::size_t end = text.find('\n', pos);
  const std::size_t next = end == std::string::npos ? text.size() : end + 1;
  if (end == std::string::npos) end = text.size();
  line = text.substr(pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  pos = next;
  return true;
}

bool LinesEndInCrAlone(const std::string& text) {
  // One CR with no LF right after it is enough, a CR ending the text included.
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1))
    if (at + 1 >= text.size() || text[at + 1] != '\n') return true;
  return false;
}

}  // namespace zel::datafile
