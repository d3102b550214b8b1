// The checks of pick files and ZEL.PRM files read from arbitrary bytes.
#include "interactive/fuzz/test_file_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "interactive/pik/pik_file.h"
#include "interactive/startup/prm_file.h"
#include "interactive/startup/startup.h"

namespace zel::interactive {
namespace {

constexpr std::string_view kPikName = "FUZZ.PIK";
constexpr char kEndOfFile = 26;

// Lines of the text, counting one after a last line end; a line ends with
// LF, or (crAlone) with CR LF, LF or CR.
int LinesOf(std::string_view text, bool crAlone = false) {
  int lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i)
    lines += text[i] == '\n' || (crAlone && text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
  return lines;
}

// Line n (from 1) of the text, lines ending with LF.
std::string_view LineOf(std::string_view text, int n) {
  for (int i = 1; i < n; ++i) {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) return {};
    text.remove_prefix(lf + 1);
  }
  return text.substr(0, text.find('\n'));
}

// The line number a refusal message names after "name, line ", 0 when none.
int NamedLine(const std::string& message, const std::string& prefix) {
  if (message.rfind(prefix, 0) != 0) return 0;
  std::size_t at = prefix.size();
  int line = 0;
  while (at < message.size() && message[at] >= '0' && message[at] <= '9' && line < 1000000)
    line = line * 10 + (message[at++] - '0');
  return at < message.size() && message[at] == ':' ? line : 0;
}

std::string CheckPikWithLimit(std::string_view bytes, int limit) {
  const PikReadResult r = ParsePikText(kPikName, bytes, limit);
  const std::string with = " (limit " + std::to_string(limit) + ")";
  std::string faults;
  if (r.Ok) {
    const PikFile& f = r.File;
    if (!r.Message.empty()) faults += "accepted with a message" + with + "\n";
    if (f.Geophones.empty() || f.Geophones.size() > static_cast<std::size_t>(limit))
      faults += std::to_string(f.Geophones.size()) + " geophones accepted" + with + "\n";
    if (f.NumGeos != static_cast<int>(f.Geophones.size())) faults += "NumGeos is not the count" + with + "\n";
    if (f.PikUnits.size() > 3) faults += "PikUnits of more than 3 characters" + with + "\n";
    std::int16_t decimals = 0;
    bool finite = std::isfinite(f.SpLoc) && std::isfinite(f.Spacing);
    for (const PikGeophone& g : f.Geophones) {
      decimals = std::max(decimals, g.TimeDecimals);
      finite = finite && std::isfinite(g.GeoLoc) && std::isfinite(g.PickTime);
    }
    if (decimals != f.TimeDecimals) faults += "TimeDecimals is not the largest of the picks'" + with + "\n";
    if (!finite) faults += "a number that is not finite" + with + "\n";
    return faults;
  }
  const PikFile& f = r.File;
  if (f.SpLoc != 0 || !f.PikUnits.empty() || !f.LineNo.empty() || !f.Geophones.empty() || f.NumGeos != 0 ||
      f.Spacing != 0 || f.TimeDecimals != 0)
    faults += "a refused file gives a result that is not empty" + with + "\n";
  const std::string name(kPikName);
  const int line = NamedLine(r.Message, name + ", line ");
  const std::string_view beforeEnd = bytes.substr(0, std::min(bytes.find(kEndOfFile), bytes.size()));
  // Nothing but carriage returns before the end of the file is no line.
  const bool noLine = beforeEnd.find_first_not_of('\r') == std::string_view::npos || bytes.size() > kPikFileLimit;
  if (line == 0 && !(noLine && r.Message.rfind(name + ": ", 0) == 0))
    faults += "refusal names no line of " + name + with + ": " + r.Message + "\n";
  // A file without geophone lines is told so at the line where they start.
  // A character refused at a column stands there on the line named.
  if (const std::size_t code = r.Message.find("character code "), column = r.Message.find("column ");
      line > 0 && column != std::string::npos) {
    const int c = code == std::string::npos ? '\r' : std::atoi(r.Message.c_str() + code + 15);
    const std::size_t at = static_cast<std::size_t>(std::atoi(r.Message.c_str() + column + 7));
    const std::string_view text = LineOf(bytes, line);
    if (at < 1 || at > text.size() || static_cast<unsigned char>(text[at - 1]) != c)
      faults += "the character refused is not at the line and column named" + with + ": " + r.Message + "\n";
  }
  if (line > LinesOf(bytes) + 1) faults += "refusal names a line beyond the file" + with + ": " + r.Message + "\n";
  return faults;
}

}  // namespace

std::string CheckPikInput(std::string_view bytes) {
  return CheckPikWithLimit(bytes, kEditorPikGeophones) + CheckPikWithLimit(bytes, kInputPikGeophones);
}

std::string CheckPrmInput(std::string_view bytes, pc::MemoryMachine& machine) {
  machine.WriteHostFile(kPrmFileName, bytes);
  SharedItems d;
  StartupState st;
  ReadPrmFile(d, st);
  std::string faults;
  if (!st.prmExists) faults += "ZEL.PRM not found\n";
  if (st.prmFound != st.prmReading.complete) faults += "found, but not read as 17 fields\n";
  if (st.prmFound) return faults;
  const PrmReading& r = st.prmReading;
  const std::string message = PrmProblemMessage(r);
  if (r.problem.empty()) faults += "a file not read without a problem told\n";
  if (message.rfind("ZEL.PRM ", 0) != 0) faults += "the message does not name ZEL.PRM: " + message + "\n";
  if (r.badField != 0) {
    if (r.badField < 1 || r.badField > kPrmFieldCount) faults += "field at fault out of range: " + message + "\n";
    if (message.find("field " + std::to_string(r.badField)) == std::string::npos)
      faults += "the message does not name the field: " + message + "\n";
    if (r.problem != "missing" &&
        (r.badLine < 1 || r.badLine > LinesOf(bytes, true) ||
         message.find("line " + std::to_string(r.badLine) + ",") == std::string::npos))
      faults += "the message does not name a line of the file: " + message + "\n";
  }
  return faults;
}

}  // namespace zel::interactive
