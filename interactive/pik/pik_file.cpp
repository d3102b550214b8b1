#include "interactive/pik/pik_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "interactive/number_text.h"

namespace zel {
namespace {

constexpr char kEndOfFile = 26;
constexpr std::size_t kHeaderMinimum = 32;
constexpr std::size_t kHeaderTailUnread = 10;  // the header's last characters

// Columns (1-based, inclusive) of the fields.
struct Columns {
  std::size_t first, last;
};
constexpr Columns kSpLocColumns{5, 12};
constexpr Columns kPikUnitsColumns{13, 15};
constexpr std::size_t kLineNoFirst = 23;
constexpr Columns kGeoLocColumns{5, 12};
constexpr Columns kPickTimeColumns{14, 21};

struct TextLine {
  std::string_view text;  // without its line end
  int number;             // 1 = header
};

// A refused file: its name, the line (none when 0) and what was wrong.
PikReadResult Refusal(std::string_view name, int line, const std::string& what) {
  PikReadResult r;
  r.Message = std::string(name);
  if (line > 0) r.Message += ", line " + std::to_string(line);
  r.Message += ": " + what;
  return r;
}

// The characters of a line in the given columns; columns beyond its end are empty.
std::string_view Field(std::string_view line, Columns c) {
  if (line.size() < c.first) return {};
  return line.substr(c.first - 1, c.last - c.first + 1);
}

// The text without leading and trailing blanks and tabs.
std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool IsBlank(std::string_view line) { return Trimmed(line).empty(); }

// A character that has no place in a text line (tab is a blank here).
bool IsControl(unsigned char c) { return c < 32 && c != '\t'; }

// The lines up to the end of the file (its physical end or code 26), each
// without its line end; nothing after the last line end is no line.
std::vector<TextLine> SplitLines(std::string_view bytes) {
  bytes = bytes.substr(0, std::min(bytes.find(kEndOfFile), bytes.size()));
  std::vector<TextLine> lines;
  int number = 0;
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    bytes = lf == std::string_view::npos ? std::string_view{} : bytes.substr(lf + 1);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    if (line.empty() && bytes.empty() && lf == std::string_view::npos) break;
    lines.push_back({line, number});
  }
  return lines;
}

// Checks that a line is text and no longer than a pick file's lines can
// be; the message when not, empty when it is.
std::string LineFault(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c == '\r')
      return "carriage return inside the line (column " + std::to_string(i + 1) + ")";
    if (IsControl(c))
      return "binary content (character code " + std::to_string(c) + " in column " +
             std::to_string(i + 1) + "), not a pick file";
  }
  if (line.size() > kPikLineLimit)
    return "line of " + std::to_string(line.size()) + " characters, longer than any line of a " +
           "pick file (" + std::to_string(kPikLineLimit) + ")";
  return {};
}

// Whether the field names infinity or "not a number" (inf, nan, in any
// case, after an optional sign): words a picking program may leave where
// it had no number, which the number rule would read as 0.
bool NamesNoNumber(std::string_view text) {
  std::string word;
  for (char c : text)
    if (c != ' ' && c != '\t') word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.erase(0, 1);
  return word.rfind("inf", 0) == 0 || word.rfind("nan", 0) == 0;
}

// Reads the number of a field into value; the message when it does not fit
// a real or is no number at all (inf, nan), empty otherwise.
std::string ReadField(std::string_view line, Columns c, const char* label, float& value,
                      std::int16_t* decimals = nullptr) {
  const std::string_view text = Field(line, c);
  if (NamesNoNumber(text))
    return std::string(label) + " \"" + std::string(Trimmed(text)) + "\" (columns " + std::to_string(c.first) +
           "-" + std::to_string(c.last) + ") is not a number";
  const TextNumber n = ReadTextNumber(text);
  if (!n.Fits)
    return std::string(label) + " \"" + std::string(Trimmed(text)) +
           "\" (columns " + std::to_string(c.first) + "-" + std::to_string(c.last) +
           ") is beyond the range of a number";
  value = n.Value;
  if (decimals) *decimals = n.Decimals;
  return {};
}

}  // namespace

PikReadResult ParsePikText(std::string_view name, std::string_view bytes, int maxGeophones) {
  if (bytes.size() > kPikFileLimit)
    return Refusal(name, 0, std::to_string(bytes.size()) + " bytes, larger than any pick file (" +
                                std::to_string(kPikFileLimit) + ")");
  std::vector<TextLine> lines = SplitLines(bytes);
  for (const TextLine& l : lines)
    if (std::string fault = LineFault(l.text); !fault.empty())
      return Refusal(name, l.number, fault);

  if (lines.empty()) return Refusal(name, 0, "empty, no header line");
  const std::string_view header = lines[0].text;
  if (header.size() < kHeaderMinimum)
    return Refusal(name, 1, "header of " + std::to_string(header.size()) +
                                " characters, a pick file's header has at least " +
                                std::to_string(kHeaderMinimum));

  while (lines.size() > 1 && IsBlank(lines.back().text)) lines.pop_back();
  const std::size_t geoLines = lines.size() - 1;
  if (geoLines == 0) return Refusal(name, 2, "no geophone lines after the header");
  if (maxGeophones < 0) maxGeophones = 0;
  if (geoLines > static_cast<std::size_t>(maxGeophones))
    return Refusal(name, lines[maxGeophones + 1].number,
                   "more than " + std::to_string(maxGeophones) + " geophone lines");

  PikReadResult result;
  PikFile& f = result.File;
  if (std::string fault = ReadField(header, kSpLocColumns, "SpLoc", f.SpLoc); !fault.empty())
    return Refusal(name, 1, fault);
  f.PikUnits = std::string(Field(header, kPikUnitsColumns));
  f.LineNo = std::string(
      header.substr(kLineNoFirst - 1, header.size() - (kLineNoFirst - 1) - kHeaderTailUnread));

  for (std::size_t i = 1; i < lines.size(); ++i) {
    PikGeophone g;
    std::string fault = ReadField(lines[i].text, kGeoLocColumns, "GeoLoc", g.GeoLoc);
    if (fault.empty())
      fault = ReadField(lines[i].text, kPickTimeColumns, "PickTime", g.PickTime, &g.TimeDecimals);
    if (!fault.empty()) return Refusal(name, lines[i].number, fault);
    f.TimeDecimals = std::max(f.TimeDecimals, g.TimeDecimals);
    f.Geophones.push_back(g);
  }
  f.NumGeos = static_cast<std::int16_t>(f.Geophones.size());
  const auto geoLoc = [&f](std::size_t g) {
    return g <= f.Geophones.size() ? f.Geophones[g - 1].GeoLoc : 0.0f;
  };
  f.Spacing = geoLoc(4) - geoLoc(3);
  result.Ok = true;
  return result;
}

PikReadResult ReadPikFile(const std::string& path, int maxGeophones) {
  // Non-blocking open, so that a pipe or device named here cannot hang the
  // program before it is found not to be a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Refusal(path, 0, std::string("cannot be opened (") + std::strerror(errno) + ")");
  struct stat st{};
  std::string what;
  if (::fstat(fd, &st) != 0) what = std::string("cannot be examined (") + std::strerror(errno) + ")";
  else if (!S_ISREG(st.st_mode)) what = "not a regular file";
  else if (static_cast<unsigned long long>(st.st_size) > kPikFileLimit)
    what = std::to_string(st.st_size) + " bytes, larger than any pick file (" +
           std::to_string(kPikFileLimit) + ")";
  std::string bytes;
  if (what.empty()) {
    // One byte beyond the limit is enough to see that a growing file is too large.
    char buffer[4096];
    while (bytes.size() <= kPikFileLimit) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        what = std::string("read error (") + std::strerror(errno) + ")";
        break;
      }
      if (n == 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (!what.empty()) return Refusal(path, 0, what);
  return ParsePikText(path, bytes, maxGeophones);
}

PikReadResult ReadPickedPikFile(const std::string& name, const std::string& host, int maxGeophones) {
  PikReadResult r = ReadPikFile(host, maxGeophones);
  if (!r.Ok && r.Message.rfind(host, 0) == 0) r.Message = name + r.Message.substr(host.size());
  return r;
}

}  // namespace zel
