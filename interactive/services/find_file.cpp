// Directory searches: one name at a time, with or without size and date,
// and the search of the current directory and PATH for a font file.
#include <cstdio>
#include <ctime>

#include "interactive/services/dos_services.h"
#include "platform/machine.h"

namespace zel {
namespace {

constexpr int kFindFirst = 1, kFindNext = 2;

int Find(const std::string& spec, int attribute, int function, pc::DirEntry& entry) {
  pc::DriveFileSystem& files = pc::Current().files();
  return function == kFindFirst ? files.FindFirst(spec, attribute, entry)
                                : files.FindNext(entry);
}

// Writes two digits of `value` over positions at, at + 1 of `text`,
// growing it when the caller's text is shorter.
void PutTwoDigits(std::string& text, std::size_t at, int value) {
  char digits[12];
  std::snprintf(digits, sizeof digits, "%02d", value % 100);
  if (text.size() < at + 2) text.resize(at + 2, ' ');
  text[at] = digits[0];
  text[at + 1] = digits[1];
}

// One step of a directory search for either search routine: `badFunction`
// is its error for a function other than find first and find next. The
// entry found gives back its name and attribute.
int SearchStep(const std::string& spec, int function, int badFunction, int& attribute,
               std::string& name, pc::DirEntry& entry) {
  if (function != kFindFirst && function != kFindNext) return badFunction;
  if (int error = Find(spec, attribute, function, entry)) return error;
  name = entry.name;
  attribute = entry.attribute;
  return 0;
}

}  // namespace

void FindFileEntry(const std::string& spec, int& attribute, std::string& name, int function,
                   int& error) {
  pc::DirEntry entry;
  error = SearchStep(spec, function, kDosBadFunction, attribute, name, entry);
}

void FindFileDetails(int& attribute, std::string& time, std::string& date, std::int32_t& size,
                     const std::string& spec, std::string& name, int function, int& error) {
  pc::DirEntry entry;
  error = SearchStep(spec, function, kDosBadDetailsFunction, attribute, name, entry);
  if (error) return;
  size = entry.size > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(entry.size);
  std::tm local{};
  localtime_r(&entry.modified, &local);
  // The PC stores seconds in two-second steps.
  PutTwoDigits(time, 0, local.tm_hour);
  PutTwoDigits(time, 3, local.tm_min);
  PutTwoDigits(time, 6, local.tm_sec / 2 * 2);
  PutTwoDigits(date, 0, local.tm_mon + 1);
  PutTwoDigits(date, 3, local.tm_mday);
  PutTwoDigits(date, 6, (local.tm_year + 1900) % 100);
}

void FindOnPath(const std::string& name, int attribute, std::string& found, int& error) {
  error = kDosNotOnPath;
  if (name.empty()) return;
  pc::Machine& pc = pc::Current();
  pc::DirEntry entry;
  if (pc.files().FindFirst(name, attribute, entry) == 0) {
    found.clear();
    error = 0;
    return;
  }
  // The host's PATH, in its own form: folders separated by ':', searched in
  // order; an empty entry is the current folder, searched above, as a
  // shell takes it. Only the variable named PATH counts.
  std::optional<std::string> path = pc.Environment("PATH");
  if (!path) return;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = path->find(':', start);
    std::string dir = path->substr(start, end == std::string::npos ? end : end - start);
    if (!dir.empty() && pc.files().FindHostFile(dir + (dir.back() == '/' ? "" : "/") + name, attribute)) {
      found = dir;
      error = 0;
      return;
    }
    if (end == std::string::npos) return;
    start = end + 1;
  }
}

}  // namespace zel
