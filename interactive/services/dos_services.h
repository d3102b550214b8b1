// The programs' own file, directory, drive and environment services and the
// sort of the pickers' name lists, over the drives of the platform layer.
//
// Every routine reports in `error`: 0 success; 256 + the operating system's
// code on failure (258 file not found, 259 path not found, 261 access
// denied, 271 invalid drive, 274 no more files); 2 for a drive without a
// disk (A:, B:). Texts are whole strings: nothing is zero-terminated or
// written over blank buffers, and a returned path or name is never cut.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Error codes of these services beyond the platform's (platform/drive_files.h).
inline constexpr int kDosBadFunction = 1;          // FindFileEntry, FileHandleService
inline constexpr int kDosBadDetailsFunction = -1;  // FindFileDetails
inline constexpr int kDosNotOnPath = 258;          // FindOnPath: not found, empty name

// Drive and directory: function 1 puts the current directory of `drive`
// (1 = A, 0 = current drive) into `path` (no drive, no leading backslash,
// "" for the root); 2 makes `drive` current (unless 0), then `path` (unless
// empty, may start with a drive); 3 makes directory `path`; 4 removes it.
// Other functions act as 1. Afterwards `drive` holds the current drive,
// whatever happened; a drive that does not exist is not selected.
void DriveDirService(int function, int& drive, std::string& path, int& error);

// Looks for file `name` in the current directory, then in each directory of
// the host variable PATH (":"-separated, searched in order, up to its first
// empty entry). Found in the current directory: `found` is "". Found on
// PATH: `found` is that entry as written. Not found or empty name: 258.
void FindOnPath(const std::string& name, int attribute, std::string& found, int& error);

// File handles: an empty `name` closes `handle`; function 1 creates `name`
// (truncating), 0 and 2 open it with `access` (0 read, 1 write, 2 both), 3
// opens it and puts the file pointer on its last byte. Other functions with a
// name: error 1.
void FileHandleService(int function, const std::string& name, int access, int attribute,
                       int& handle, int& error);

// Directory search: function 1 starts one for `spec` (a path whose last part
// may hold * and ?) with search `attribute` (0 normal files, + 10h
// directories, ...); 2 continues it. Found: `name` (upper-cased NAME.EXT)
// and the entry's `attribute`. Nothing (more): 256 + the system's code.
void FindFileEntry(const std::string& spec, int& attribute, std::string& name, int function,
                   int& error);

// The same search with the entry's size, its time as "hh:mm:ss" written
// over positions 1-2, 4-5, 7-8 of `time` and its date as "mm/dd/yy" over
// the same positions of `date` (the other positions keep the caller's
// separators). Bad function: -1.
void FindFileDetails(int& attribute, std::string& time, std::string& date, std::int32_t& size,
                     const std::string& spec, std::string& name, int function, int& error);

// Sorts items[first .. first + count - 1] in place, ascending by character
// code with codes above 127 before those below 128 (signed characters), a
// text before a longer one that begins with it. Fewer than 2: unchanged.
void SortStringArray(std::vector<std::string>& items, int first, int count);

}  // namespace zel
