// Host files replaced through a temporary file of the suite's pattern.
#include "platform/host/replace_host_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zel::host {
namespace {

constexpr std::string_view kUniqueTail = "XXXXXX";  // mkstemp's six letters

// The folder and the name of a host path ("/" for a file in the root).
void SplitHostPath(const std::string& path, std::string& folder, std::string& name) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder = ".";
    name = path;
    return;
  }
  folder = slash == 0 ? "/" : path.substr(0, slash);
  name = path.substr(slash + 1);
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return (folder == "/" ? "" : folder) + "/" + name;
}

// The file a link names, for a write through it; false when it cannot be
// told (the link is then refused).
bool LinkTarget(std::string& target) {
  char resolved[PATH_MAX];
  if (realpath(target.c_str(), resolved)) {
    target = resolved;
    return true;
  }
  // A link to a file not made yet: the name it holds, in the link's folder
  // when it is relative.
  char link[PATH_MAX];
  const ssize_t n = readlink(target.c_str(), link, sizeof link - 1);
  if (n <= 0) return false;
  link[n] = '\0';
  const std::string text(link);
  std::string folder, name;
  SplitHostPath(target, folder, name);
  target = text[0] == '/' ? text : InFolder(folder, text);
  return true;
}

// Removes the temporary files of `name` in `folder` that nobody holds: a
// writer keeps its temporary file locked until it is renamed or removed.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
  const std::string prefix = name + std::string(kTemporaryMark);
  std::vector<std::string> stale;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* e = readdir(dir)) {
      const std::string entry = e->d_name;
      if (entry.size() == prefix.size() + kUniqueTail.size() && entry.rfind(prefix, 0) == 0)
        stale.push_back(entry);
    }
    closedir(dir);
  }
  for (const std::string& entry : stale) {
    const std::string path = InFolder(folder, entry);
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
      unlink(path.c_str());
    close(fd);
  }
}

// Writes every byte; a failed or short write gives its errno.
int WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Renames the whole temporary file to the target; with `keep`, never over
// a file there (EEXIST).
int MoveIntoPlace(const std::string& temp, const std::string& target, bool keep) {
  if (!keep) return rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
  if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL) return errno;
  // A file system without the no-replace rename: a new link fails on a
  // file that is there.
  if (link(temp.c_str(), target.c_str()) != 0) return errno;
  unlink(temp.c_str());
  return 0;
}

}  // namespace

bool IsTemporaryName(std::string_view name) {
  const std::size_t at = name.rfind(kTemporaryMark);
  return at != std::string_view::npos && at > 0 &&
         name.size() == at + kTemporaryMark.size() + kUniqueTail.size();
}

int ReplaceHostFile(const std::string& path, std::string_view bytes, Links links, Existing existing) {
  std::string target = path;
  const bool keep = existing == Existing::kKeep;
  struct stat st;
  if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (links == Links::kRefuse || !LinkTarget(target)) return ELOOP;
  }
  mode_t mode = 0;
  if (stat(target.c_str(), &st) == 0) {
    if (keep) return EEXIST;
    // Only a regular file we may write is replaced, with its permissions.
    if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0)
      return EACCES;
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  std::string folder, name;
  SplitHostPath(target, folder, name);
  RemoveStaleTemporaries(folder, name);
  std::string temp = InFolder(folder, name + std::string(kTemporaryMark) + std::string(kUniqueTail));
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  // Held locked until renamed or removed, so no other writer's sweep takes
  // it for a stale one.
  int error = flock(fd, LOCK_EX) == 0 ? 0 : errno;
  if (!error) error = WriteAll(fd, bytes);
  if (!error && fchmod(fd, mode) != 0) error = errno;
  if (!error && fsync(fd) != 0) error = errno;
  if (!error) error = MoveIntoPlace(temp, target, keep);
  if (error) unlink(temp.c_str());
  close(fd);
  return error;
}

}  // namespace zel::host
