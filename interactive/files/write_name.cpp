// The name the writer writes to: default, typed name, typed directory,
// and the checks of a DOS file name.
#include "interactive/files/write_name.h"

namespace zel::interactive {
namespace {

constexpr std::size_t kMaxStem = 8;       // characters before the point
constexpr std::size_t kMaxExtension = 3;  // characters after it

std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir;
}

// Splits at the last "\" or ":"; the directory keeps that character.
void Split(const std::string& name, std::string& dir, std::string& bare) {
  const auto at = name.find_last_of("\\:");
  if (at == std::string::npos) {
    dir.clear();
    bare = name;
  } else {
    dir = name.substr(0, at + 1);
    bare = name.substr(at + 1);
  }
}

// A character a file name cannot hold: the separators and wildcards, the
// characters between "9" and "A", lower case and what follows "Z" but "_",
// blanks and control characters.
bool BadNameChar(unsigned char c) {
  if (c < '!' || c == '/' || c == '*' || c == '"' || c == '+' || c == ',') return true;
  if (c >= ':' && c <= '@') return true;
  return c > 'Z' && c != '_';
}

}  // namespace

WriteName ResolveWriteName(const std::string& typed, const std::string& defaultName,
                           const std::string& startDir, const std::string& dataExt) {
  WriteName w;
  std::string name = typed;
  if (name == defaultName) {
    // The default names the file as read or as last written, in its own
    // directory; a bare default stands in the start directory.
    std::string dir;
    Split(name, dir, w.bareName);
    w.directory = dir.empty() ? WithSlash(startDir) : dir;
    w.fullName = w.directory + w.bareName;
  } else {
    // The extension goes to the name itself, whatever points its
    // directory holds.
    std::string dir;
    Split(name, dir, w.bareName);
    if (w.bareName.empty()) {
      w.reason = "No file name was given.";
      return w;
    }
    const auto point = w.bareName.find('.');
    if (point == std::string::npos) w.bareName += "." + dataExt;
    else if (point == w.bareName.size() - 1) w.bareName += dataExt;
    const auto firstPoint = w.bareName.find('.');
    const std::size_t stem = firstPoint == std::string::npos ? w.bareName.size() : firstPoint;
    const std::size_t ext = firstPoint == std::string::npos ? 0 : w.bareName.size() - firstPoint - 1;
    bool bad = false;
    for (unsigned char c : w.bareName) bad = bad || (c != '.' && BadNameChar(c));
    // ".F" would be a name without a stem: no list shows such a file.
    if (stem == 0) {
      w.reason = "At least 1 character must stand before the point.";
      return w;
    }
    if (stem > kMaxStem) {
      w.reason = "At most 8 characters may stand before the point.";
      return w;
    }
    if (ext > kMaxExtension || (firstPoint != std::string::npos &&
                                w.bareName.find('.', firstPoint + 1) != std::string::npos)) {
      w.reason = "At most 3 characters may follow the one point.";
      return w;
    }
    if (bad) {
      w.reason = "The name holds a character a file name cannot hold.";
      return w;
    }
    // "C:" alone is the current folder of drive C: the default folder the
    // writer has made current, never the root.
    const bool driveAlone = dir.size() == 2 && dir[1] == ':';
    if (driveAlone && !startDir.empty() && dir[0] == startDir[0]) dir = WithSlash(startDir);
    if (!dir.empty()) {
      w.directory = WithSlash(dir);
      w.typedDirectory = true;
      const bool drive = w.directory.size() >= 2 && w.directory[0] >= 'A' && w.directory[0] <= 'Z' &&
                         w.directory[1] == ':';
      if (!drive) {
        w.needsDrive = true;
        w.reason = "Type the directory with its drive letter, as C:\\SURVEYS\\.";
        return w;
      }
    } else {
      w.directory = WithSlash(startDir);
    }
    w.fullName = w.directory + w.bareName;
  }
  if (w.bareName.empty() || w.fullName.empty() || w.fullName.back() == '\\') {
    w.reason = "No file name was given.";
    return w;
  }
  w.accepted = true;
  return w;
}

}  // namespace zel::interactive
