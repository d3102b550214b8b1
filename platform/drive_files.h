// Files as the programs see them: drive letters and backslash paths over the
// host's file system. C: is the host directory `root` (/ on the real
// machine) and the current drive at start; A: and B: are drives without a
// disk; other letters are no drives. Names match without regard to case
// (an exact match wins); lists show upper-cased 8.3 names only, while a name
// typed in full opens whatever its form.
//
// Results are the PC's error codes: 0 success, 256 + the operating system's
// code (258 file not found, 259 path not found, 261 access denied, 271
// invalid drive, 274 no more files, ...), and 2 for a drive that is not
// ready (the trapped critical error).
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zel::pc {

namespace dos_error {
inline constexpr int kNone = 0;
inline constexpr int kDriveNotReady = 2;  // trapped critical error: no disk in A: or B:
inline constexpr int kInvalidFunction = 256 + 1;
inline constexpr int kFileNotFound = 256 + 2;
inline constexpr int kPathNotFound = 256 + 3;
inline constexpr int kTooManyOpenFiles = 256 + 4;
inline constexpr int kAccessDenied = 256 + 5;
inline constexpr int kInvalidHandle = 256 + 6;
inline constexpr int kInvalidAccess = 256 + 12;
inline constexpr int kInvalidDrive = 256 + 15;
inline constexpr int kCurrentDirectory = 256 + 16;  // removing the current directory
inline constexpr int kNoMoreFiles = 256 + 18;
inline constexpr int kWriteProtected = 256 + 19;
inline constexpr int kWriteFault = 256 + 29;
inline constexpr int kGeneralFailure = 256 + 31;
inline constexpr int kDiskFull = 256 + 39;
// This machine's own, for which DOS had no code: a file over the size this
// process may write (the shell's `ulimit -f`), or over the size the caller
// reads; a link the programs' own files are never written through.
inline constexpr int kFileTooLarge = 256 + 0x70;
inline constexpr int kLinkRefused = 256 + 0x71;
}  // namespace dos_error

inline constexpr int kDriveA = 1, kDriveB = 2, kDriveC = 3;

// File attribute bits of a directory entry and of a search.
namespace dos_attr {
inline constexpr int kReadOnly = 0x01, kHidden = 0x02, kSystem = 0x04, kDirectory = 0x10,
                     kArchive = 0x20;
}

struct DirEntry {
  std::string name;       // upper-cased, "NAME.EXT"
  int attribute = 0;
  std::int64_t size = 0;  // bytes
  std::time_t modified = 0;
};

class DriveFileSystem {
 public:
  // C: is host directory `root`; its current directory starts at host
  // directory `start` (which lies in `root`), or at C:\ when it does not.
  DriveFileSystem(std::string root, const std::string& start);
  ~DriveFileSystem();
  DriveFileSystem(const DriveFileSystem&) = delete;
  DriveFileSystem& operator=(const DriveFileSystem&) = delete;

  int CurrentDrive() const { return current_drive_; }
  // Makes `drive` (1 = A) current when it exists; a letter that is no drive
  // leaves the current drive unchanged. Returns whether it changed.
  bool SelectDrive(int drive);
  // Current directory of `drive` (0 = current drive) without drive and
  // leading backslash ("" for the root), host names as they are.
  int CurrentDirectory(int drive, std::string& dir) const;
  // "C:\DIR\SUB": drive letter, colon, backslash, directory.
  std::string CurrentPath() const;
  int ChangeDirectory(std::string_view path);
  int MakeDirectory(std::string_view path);
  int RemoveDirectory(std::string_view path);

  // The host path of an existing file or directory named by `path`.
  int ResolveExisting(std::string_view path, std::string& host) const;
  // The host path a new or replaced file of that name takes: the existing
  // host file that matches without regard to case, else the name as typed in
  // its (existing) folder.
  int ResolveForWriting(std::string_view path, std::string& host) const;

  // Find first / next: `spec` is a path whose last part may hold the
  // wildcards * and ?; `attribute` adds hidden, system and directory entries
  // to the normal and read-only files. One search at a time.
  int FindFirst(std::string_view spec, int attribute, DirEntry& entry);
  int FindNext(DirEntry& entry);

  // Handles. Open: access 0 read, 1 write, 2 both; only regular files open
  // (anything else is access denied). Create truncates or makes the file;
  // with the read-only attribute the file is read-only once closed.
  int Open(std::string_view path, int access, int& handle);
  int Create(std::string_view path, int attribute, int& handle);
  int Close(int handle);
  // Moves the file pointer: method 0 from start, 1 from here, 2 from end.
  int Seek(int handle, std::int64_t offset, int method, std::int64_t& position);
  // Reads up to `count` bytes (fewer at the end, none past it).
  int Read(int handle, std::size_t count, std::string& bytes);
  // Writes all bytes; a short or failed write is an error, never success.
  int Write(int handle, std::string_view bytes);

  // Whether host path `hostPath` (a folder of the host's PATH and a name)
  // names a file, the name matched without regard to case; with the
  // directory bit in `attribute` a folder counts too.
  bool FindHostFile(const std::string& hostPath, int attribute) const;

  // The whole of a regular file; one of more than `limit` bytes (when the
  // limit is 0 or more) is refused at once with kFileTooLarge.
  int ReadWholeFile(std::string_view path, std::string& contents, std::int64_t limit = -1) const;
  // Replaces (or creates) the file with `contents`: written to a temporary
  // file NAME.zeltmp-XXXXXX in the same folder and renamed over the target
  // only when every byte is on disk (platform/host/replace_host_file.h). A
  // read-only target is refused (access denied); a symbolic link is written
  // through to its target, or refused with kLinkRefused when throughLinks
  // is false (the files the programs write by themselves); a name that
  // matches an existing file without regard to case replaces that file.
  int ReplaceFile(std::string_view path, std::string_view contents, bool throughLinks = true) const;

 private:
  struct Location {
    int drive = kDriveC;
    std::vector<std::string> parts;  // host names below root
  };
  // A path split into its drive, the existing folders before its last part
  // (resolved to host names) and that last part, unresolved.
  struct ParsedPath {
    Location where;
    std::string last;
    bool hasLast = false;
  };
  int Parse(std::string_view path, ParsedPath& parsed) const;
  std::string HostOf(const std::vector<std::string>& parts) const;
  int ResolveDirs(const Location& start, const std::vector<std::string>& parts,
                  std::vector<std::string>& out) const;

  std::string root_;
  int current_drive_ = kDriveC;
  std::vector<std::string> current_dir_;  // of drive C
  std::vector<DirEntry> found_;
  std::size_t next_found_ = 0;
  bool searching_ = false;
  std::map<int, int> handles_;  // DOS handle -> host descriptor
  int next_handle_ = 5;
};

// Whether `name` has the 8.3 form the lists are laid out for: 1-8
// characters, optionally a point and 1-3 more, DOS name characters only.
bool IsShortName(std::string_view name);

// Whether `name` matches the DOS wildcard pattern (`*`, `?`; name and
// extension matched apart), without regard to case.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace zel::pc
