// Drive letters and backslash paths over the host's file system.
#include "platform/drive_files.h"

#include "platform/host/replace_host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>

namespace zel::pc {
namespace {

using namespace dos_error;

// Gives the programs DOS drives, paths, searches and file handles over one host folder, which
// stands for drive C, while A and B answer that they are not ready. Parse resolves the folders
// before a path's last part, then ResolveExisting or ResolveForWriting makes the host path that
// the file calls use. Names are matched to host names without regard to letter case. The calls
// share the current drive and folder, the table from handles to host descriptors, and the search
// list that FindFirst fills for FindNext.
constexpr int kMaxOpenFiles = 15;

// Only ASCII letters change, whatever the locale; other bytes, such as those of UTF-8 characters,
// pass through.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The text with a..z upper-cased, as names are shown.
std::string UpperText(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Upper(c);
  return out;
}

// Whether two names differ in the case of letters only.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// The PC's code for a failed host call; `missing` is what ENOENT means here.
int DosCodeOf(int e, int missing = kFileNotFound) {
  // ENOENT has no fixed meaning: when opening it is the file that is missing, but when creating it
  // is the folder, so such callers pass kPathNotFound.
  switch (e) {
    case ENOENT: return missing;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return kPathNotFound;
    case EACCES: case EPERM: case EEXIST: case EISDIR: case ENOTEMPTY: case EBUSY:
      return kAccessDenied;
    case EMFILE: case ENFILE: return kTooManyOpenFiles;
    case EBADF: return kInvalidHandle;
    case EROFS: return kWriteProtected;
    case ENOSPC: case EDQUOT: return kDiskFull;
    case EIO: return kWriteFault;
    default: return kGeneralFailure;
  }
}

// The names in a host folder, sorted, without . and ..
std::vector<std::string> HostNames(const std::string& dir) {
  std::vector<std::string> names;
  // A folder that cannot be opened gives an empty list, which callers see as no match and not as
  // an error.
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The host name in `dir` that `name` names: the exact one, else the first
// that differs only in case.
bool MatchName(const std::string& dir, std::string_view name, std::string& match) {
  struct stat st;
  std::string exact = dir + "/" + std::string(name);
  // The link itself is examined, not its target, so a link to a missing file still counts as an
  // existing name.
  if (lstat(exact.c_str(), &st) == 0) {
    match = std::string(name);
    return true;
  }
  // The list is sorted, so the choice among names differing only in case is stable: with Data.txt
  // and data.txt present, DATA.TXT picks Data.txt, since capitals sort first.
  for (const std::string& n : HostNames(dir))
    if (SameIgnoringCase(n, name)) {
      match = n;
      return true;
    }
  return false;
}

// Whether the host path is a folder (a link to one counts).
bool IsDirectory(const std::string& host) {
  struct stat st;
  return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Read-only for the programs: no write bit at all, or not writable by us.
bool IsReadOnly(const struct stat& st, const std::string& host) {
  // The mode bits are tested as well as access because a privileged user may be granted writing to
  // a file that has no write bit.
  return (st.st_mode & 0222) == 0 || access(host.c_str(), W_OK) != 0;
}

// The parts of a path between backslashes (or slashes), empty ones dropped.
std::vector<std::string> SplitPath(std::string_view rest) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : rest) {
    if (c == '\\' || c == '/') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// One part of an FCB-style name: `width` characters, blank-padded; a `*`
// in a pattern fills the rest with `?`.
std::string Expand(std::string_view part, std::size_t width, bool pattern) {
  std::string out;
  for (char c : part) {
    if (out.size() == width) break;
    if (pattern && c == '*') {
      out.append(width - out.size(), '?');
      break;
    }
    out += Upper(c);
  }
  out.append(width - out.size(), ' ');
  return out;
}

// Name and extension, split at the first point.
void SplitName(std::string_view name, std::string_view& base, std::string_view& ext) {
  std::size_t dot = name.find('.');
  // Without a point, dot is npos and the base takes the whole name.
  base = name.substr(0, dot);
  ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

// The parts joined by `sep`.
std::string Join(const std::vector<std::string>& parts, char sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

// Opens the host file as a regular file only (a device or fifo is refused
// without blocking on it); the descriptor is left blocking for reads and
// writes.
int OpenRegular(const std::string& host, int flags, int& fd) {
  // Opening without blocking matters for a fifo, which would otherwise wait for its other end
  // before the type check below could refuse it.
  fd = open(host.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return DosCodeOf(errno);
  struct stat st;
  // The type is read from the open descriptor and not from the path, so it describes the very file
  // that will be used. A folder opens for reading on the host but is refused here.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return kAccessDenied;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return kNone;
}

}  // namespace

// Accepts 1 to 8 characters, optionally followed by a point and 1 to 3 more. NAME. is refused for
// its empty extension and .CFG for its empty base; wildcards are not among the allowed characters.
bool IsShortName(std::string_view name) {
  static constexpr std::string_view kAllowed = "!#$%&'()-@^_`{}~";
  std::string_view base, ext;
  if (std::count(name.begin(), name.end(), '.') > 1) return false;
  SplitName(name, base, ext);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (name.find('.') != std::string_view::npos && ext.empty()) return false;
  for (char c : name) {
    if (c == '.') continue;
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              kAllowed.find(c) != std::string_view::npos;
    if (!ok) return false;
  }
  return true;
}

// Both names are laid out as 8 + 3 characters and compared place by place, a question mark also
// matching a blank. So *.* becomes eleven question marks and matches README, while * alone has a
// blank extension and matches only names without one.
bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  std::string_view pb, pe, nb, ne;
  SplitName(pattern, pb, pe);
  SplitName(name, nb, ne);
  std::string p = Expand(pb, 8, true) + Expand(pe, 3, true);
  std::string n = Expand(nb, 8, false) + Expand(ne, 3, false);
  // Expand cuts long parts to the field width, so a name too long for the fields is refused here;
  // otherwise it could match on its first characters.
  if (nb.size() > 8 || ne.size() > 3) return false;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

DriveFileSystem::DriveFileSystem(std::string root, const std::string& start)
    : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
  // The closing slash keeps a sibling from passing as a folder inside: with root /data/c, a start
  // of /data/c2 does not match. A start outside the root, or the root itself, takes no folders
  // from it.
  std::string prefix = root_ == "/" ? "/" : root_ + "/";
  if (start.rfind(prefix, 0) == 0) current_dir_ = SplitPath(start.substr(prefix.size()));
}

DriveFileSystem::~DriveFileSystem() {
  // Handles the program left open are closed with the object, which owns their descriptors.
  for (auto& [handle, fd] : handles_) close(fd);
}

// The parts must already be host names, as MatchName gives them, because they are joined without
// any further lookup. No parts means the root.
std::string DriveFileSystem::HostOf(const std::vector<std::string>& parts) const {
  if (parts.empty()) return root_;
  return (root_ == "/" ? "" : root_) + "/" + Join(parts, '/');
}

bool DriveFileSystem::SelectDrive(int drive) {
  // A and B can be selected although they are never ready; the error appears when a path on them
  // is used.
  if (drive < kDriveA || drive > kDriveC) return false;
  current_drive_ = drive;
  return true;
}

int DriveFileSystem::CurrentDirectory(int drive, std::string& dir) const {
  if (drive == 0) drive = current_drive_;
  if (drive == kDriveA || drive == kDriveB) return kDriveNotReady;
  if (drive != kDriveC) return kInvalidDrive;
  // The result has no drive letter and no leading backslash, and is empty in the root; CurrentPath
  // adds both.
  dir = Join(current_dir_, '\\');
  return kNone;
}

std::string DriveFileSystem::CurrentPath() const {
  std::string path = std::string(1, static_cast<char>('A' + current_drive_ - 1)) + ":\\";
  if (current_drive_ == kDriveC) path += Join(current_dir_, '\\');
  return path;
}

// Splits a path into its drive, the existing folders before its last part
// (resolved to host names) and that last part, unresolved.
int DriveFileSystem::Parse(std::string_view path, ParsedPath& parsed) const {
  Location& where = parsed.where;
  where.drive = current_drive_;
  if (path.size() >= 2 && path[1] == ':') {
    char letter = Upper(path[0]);
    if (letter < 'A' || letter > 'Z') return kInvalidDrive;
    where.drive = letter - 'A' + 1;
    path.remove_prefix(2);
  }
  if (where.drive == kDriveA || where.drive == kDriveB) return kDriveNotReady;
  if (where.drive != kDriveC) return kInvalidDrive;
  // Without a leading separator the path starts at the current folder, even after a drive letter.
  // With WORK current, C:SUB\A.DAT gives the folders WORK and SUB and the last part A.DAT.
  bool absolute = !path.empty() && (path[0] == '\\' || path[0] == '/');
  where.parts = absolute ? std::vector<std::string>{} : current_dir_;
  std::vector<std::string> tokens = SplitPath(path);
  parsed.hasLast = !tokens.empty();
  if (parsed.hasLast) {
    parsed.last = tokens.back();
    tokens.pop_back();
  }
  // The directories before the last part are resolved here.
  std::vector<std::string> dirs;
  int error = ResolveDirs(where, tokens, dirs);
  where.parts = dirs;
  return error;
}

int DriveFileSystem::ResolveDirs(const Location& start, const std::vector<std::string>& parts,
                                 std::vector<std::string>& out) const {
  out = start.parts;
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      // Going up from the root is an error, so parent steps in a path cannot climb above the host
      // folder.
      if (out.empty()) return kPathNotFound;
      out.pop_back();
      continue;
    }
    std::string match;
    if (!MatchName(HostOf(out), part, match)) return kPathNotFound;
    out.push_back(match);
    // The check follows each step, so a file in the middle of a path gives path not found at that
    // point.
    if (!IsDirectory(HostOf(out))) return kPathNotFound;
  }
  return kNone;
}

int DriveFileSystem::ResolveExisting(std::string_view path, std::string& host) const {
  ParsedPath parsed;
  if (int e = Parse(path, parsed)) return e;
  if (parsed.hasLast) {
    // A dot name is a step between folders and not an entry to look up, so it goes through
    // ResolveDirs, which also stops at the root.
    if (parsed.last == "." || parsed.last == "..") {
      std::vector<std::string> dirs;
      if (ResolveDirs(parsed.where, {parsed.last}, dirs)) return kPathNotFound;
      parsed.where.parts = dirs;
    } else {
      std::string match;
      // A missing last part gives file not found, while a missing folder before it has already
      // given path not found in Parse.
      if (!MatchName(HostOf(parsed.where.parts), parsed.last, match)) return kFileNotFound;
      parsed.where.parts.push_back(match);
    }
  }
  host = HostOf(parsed.where.parts);
  return kNone;
}

int DriveFileSystem::ResolveForWriting(std::string_view path, std::string& host) const {
  ParsedPath parsed;
  if (int e = Parse(path, parsed)) return e;
  if (!parsed.hasLast || parsed.last == "." || parsed.last == "..") return kPathNotFound;
  std::string match;
  const bool exists = MatchName(HostOf(parsed.where.parts), parsed.last, match);
  // An existing file is written under its host spelling, so saving DATA.DAT over data.dat does not
  // create a second file. A new one keeps the spelling given.
  parsed.where.parts.push_back(exists ? match : parsed.last);
  host = HostOf(parsed.where.parts);
  return kNone;
}

int DriveFileSystem::ChangeDirectory(std::string_view path) {
  ParsedPath parsed;
  if (int e = Parse(path, parsed)) return e;
  if (parsed.hasLast) {
    std::vector<std::string> dirs;
    if (int e = ResolveDirs(parsed.where, {parsed.last}, dirs)) return e;
    parsed.where.parts = dirs;
  }
  // The current folder is replaced only after the whole path has resolved, so a failed change
  // leaves it as it was.
  current_dir_ = parsed.where.parts;
  return kNone;
}

int DriveFileSystem::MakeDirectory(std::string_view path) {
  ParsedPath parsed;
  if (int e = Parse(path, parsed)) return e;
  if (!parsed.hasLast || parsed.last == "." || parsed.last == "..") return kAccessDenied;
  std::string match;
  // The host could hold two names differing only in case, so the match is made here before mkdir
  // is tried.
  if (MatchName(HostOf(parsed.where.parts), parsed.last, match)) return kAccessDenied;
  parsed.where.parts.push_back(parsed.last);
  if (mkdir(HostOf(parsed.where.parts).c_str(), 0777) != 0) return DosCodeOf(errno, kPathNotFound);
  return kNone;
}

int DriveFileSystem::RemoveDirectory(std::string_view path) {
  std::string host;
  // For a folder, a missing last part is also a path error, so the code is translated.
  if (int e = ResolveExisting(path, host)) return e == kFileNotFound ? kPathNotFound : e;
  if (!IsDirectory(host)) return kPathNotFound;
  if (current_drive_ == kDriveC && host == HostOf(current_dir_)) return kCurrentDirectory;
  if (rmdir(host.c_str()) != 0) return DosCodeOf(errno, kPathNotFound);
  return kNone;
}

int DriveFileSystem::FindFirst(std::string_view spec, int attribute, DirEntry& entry) {
  // The old search is dropped before the path is parsed, so FindNext after a failed FindFirst
  // reports no more files and does not continue an earlier list.
  searching_ = false;
  found_.clear();
  next_found_ = 0;
  ParsedPath parsed;
  if (int e = Parse(spec, parsed)) return e;
  const Location& where = parsed.where;
  const std::string pattern = parsed.hasLast ? parsed.last : "*.*";
  std::string dir = HostOf(where.parts);

  auto consider = [&](const std::string& hostName, const std::string& shown) {
    struct stat st;
    std::string host = dir + "/" + hostName;
    // Links are followed, so an entry shows the size and type of its target, and a link to nothing
    // is left out.
    if (stat(host.c_str(), &st) != 0) return;
    DirEntry d;
    d.name = UpperText(shown);
    d.size = st.st_size;
    d.modified = st.st_mtime;
    if (S_ISDIR(st.st_mode)) {
      if (!(attribute & dos_attr::kDirectory)) return;
      d.attribute = dos_attr::kDirectory;
    } else if (S_ISREG(st.st_mode)) {
      d.attribute = dos_attr::kArchive | (IsReadOnly(st, host) ? dos_attr::kReadOnly : 0);
    } else {
      return;  // devices, pipes and sockets are no files of the programs
    }
    found_.push_back(d);
  };

  if (HasWildcard(pattern)) {
    // Dot entries appear only when folders are asked for, the pattern takes in everything and the
    // search is below the root, which has no parent.
    if ((attribute & dos_attr::kDirectory) && !where.parts.empty() &&
        (pattern == "*.*" || pattern == "*")) {
      consider(".", ".");
      consider("..", "..");
    }
    for (const std::string& n : HostNames(dir))
      if (IsShortName(n) && MatchesWildcard(pattern, n)) consider(n, n);
  } else if (pattern == "." || pattern == "..") {
    if (!where.parts.empty()) consider(pattern, pattern);
  } else {
    std::string match;
    if (MatchName(dir, pattern, match)) consider(match, match);
  }
  if (found_.empty()) return HasWildcard(pattern) ? kNoMoreFiles : kFileNotFound;
  // Sorting uses the upper-cased names the program sees; the stable sort keeps host order for
  // names that became equal.
  std::stable_sort(found_.begin(), found_.end(),
                   [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  searching_ = true;
  // All entries were gathered above, so the first result comes from the same list and counter as
  // the later ones, and files created during the search do not appear in it.
  return FindNext(entry);
}

int DriveFileSystem::FindNext(DirEntry& entry) {
  if (!searching_ || next_found_ >= found_.size()) {
    searching_ = false;
    return kNoMoreFiles;
  }
  entry = found_[next_found_++];
  return kNone;
}

int DriveFileSystem::Open(std::string_view path, int access, int& handle) {
  int flags;
  // Only the low byte selects the mode, so 0x3D02 opens for reading and writing just as 2 does.
  switch (access & 0xFF) {
    case 0: flags = O_RDONLY; break;
    case 1: flags = O_WRONLY; break;
    case 2: flags = O_RDWR; break;
    default: return kInvalidAccess;
  }
  if (handles_.size() >= kMaxOpenFiles) return kTooManyOpenFiles;
  std::string host;
  if (int e = ResolveExisting(path, host)) return e;
  struct stat before;
  if (flags != O_RDONLY && stat(host.c_str(), &before) == 0 && IsReadOnly(before, host))
    return kAccessDenied;  // a read-only file opens for reading only
  int fd = -1;
  if (int e = OpenRegular(host, flags, fd)) return e;
  // Handles are numbers of this object's own, not host descriptors. The counter only rises, so a
  // closed handle is not given to a later file.
  handle = next_handle_++;
  handles_[handle] = fd;
  return kNone;
}

int DriveFileSystem::Create(std::string_view path, int attribute, int& handle) {
  if (handles_.size() >= kMaxOpenFiles) return kTooManyOpenFiles;
  std::string host;
  if (int e = ResolveForWriting(path, host)) return e;
  struct stat st;
  // An existing file is checked before the open below, which would already have emptied it. A
  // missing file fails the stat and goes on to be created.
  if (stat(host.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || IsReadOnly(st, host)))
    return kAccessDenied;
  int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return DosCodeOf(errno, kPathNotFound);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The read-only attribute: the new file takes no write permission, while
  // this handle still writes it.
  if ((attribute & dos_attr::kReadOnly) && fstat(fd, &st) == 0) fchmod(fd, st.st_mode & 0555);
  handle = next_handle_++;
  handles_[handle] = fd;
  return kNone;
}

int DriveFileSystem::Close(int handle) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return kInvalidHandle;
  int fd = it->second;
  // The handle is removed before the close, so it is gone even when closing fails, and neither a
  // second Close nor the destructor touches the descriptor again.
  handles_.erase(it);
  if (close(fd) != 0) return kWriteFault;
  return kNone;
}

int DriveFileSystem::Seek(int handle, std::int64_t offset, int method, std::int64_t& position) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return kInvalidHandle;
  int whence = method == 0 ? SEEK_SET : method == 1 ? SEEK_CUR : method == 2 ? SEEK_END : -1;
  if (whence < 0) return kInvalidFunction;
  // The host allows a position beyond the end but not one before the start, which fails and leaves
  // position unchanged.
  off_t p = lseek(it->second, offset, whence);
  if (p < 0) return DosCodeOf(errno);
  position = p;
  return kNone;
}

int DriveFileSystem::Read(int handle, std::size_t count, std::string& bytes) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return kInvalidHandle;
  bytes.assign(count, '\0');
  std::size_t got = 0;
  // One host read may return less than asked, so reading goes on until the count is reached or the
  // file ends. A short result without an error therefore means the end of the file.
  while (got < count) {
    ssize_t n = read(it->second, bytes.data() + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosCodeOf(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return kNone;
}

namespace {

// Writes every byte to `fd`; any failure or a write that stops short is an
// error.
int WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      if (e == EFBIG) return kFileTooLarge;
      return e == ENOSPC || e == EDQUOT ? kDiskFull : e == EROFS ? kWriteProtected : kWriteFault;
    }
    if (n == 0) return kDiskFull;
    done += static_cast<std::size_t>(n);
  }
  return kNone;
}

}  // namespace

int DriveFileSystem::Write(int handle, std::string_view bytes) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return kInvalidHandle;
  return WriteAll(it->second, bytes);
}

// Takes a host path and not a drive path, and ignores letter case only in the last part. For
// /A.DAT the folder is the root, and without a slash it is the host's working folder.
bool DriveFileSystem::FindHostFile(const std::string& hostPath, int attribute) const {
  std::size_t slash = hostPath.rfind('/');
  std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : hostPath.substr(0, slash);
  std::string name = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
  std::string match;
  if (name.empty() || !MatchName(dir, name, match)) return false;
  struct stat st;
  if (stat((dir + "/" + match).c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) || (S_ISDIR(st.st_mode) && (attribute & dos_attr::kDirectory));
}

int DriveFileSystem::ReadWholeFile(std::string_view path, std::string& contents,
                                   std::int64_t limit) const {
  std::string host;
  if (int e = ResolveExisting(path, host)) return e;
  int fd = -1;
  if (int e = OpenRegular(host, O_RDONLY, fd)) return e;
  contents.clear();
  struct stat st;
  if (limit >= 0 && fstat(fd, &st) == 0 && st.st_size > limit) {
    close(fd);
    return kFileTooLarge;
  }
  char buffer[65536];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      close(fd);
      return DosCodeOf(e);
    }
    if (n == 0) break;
    contents.append(buffer, static_cast<std::size_t>(n));
    if (limit >= 0 && static_cast<std::int64_t>(contents.size()) > limit) {
      close(fd);  // grown while read
      contents.clear();
      return kFileTooLarge;
    }
  }
  close(fd);
  return kNone;
}

int DriveFileSystem::ReplaceFile(std::string_view path, std::string_view contents,
                                 bool throughLinks) const {
  std::string target;
  if (int e = ResolveForWriting(path, target)) return e;
  const int e = host::ReplaceHostFile(target, contents,
                                      throughLinks ? host::Links::kWriteThrough : host::Links::kRefuse);
  switch (e) {
    case 0: return kNone;
    case ELOOP: return kLinkRefused;
    case EFBIG: return kFileTooLarge;
    default: return DosCodeOf(e, kPathNotFound);
  }
}

}  // namespace zel::pc
