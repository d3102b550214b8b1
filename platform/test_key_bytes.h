// What the key-script fuzzers of both interactive programs share: arbitrary
// bytes as PC keys, and the contents of the in-memory PC's drive to compare
// before and after a run.
//
// Byte to key: printable ASCII types itself; CR and LF are Enter, ESC Esc,
// TAB Tab, BS and DEL Backspace; the other control codes are
//   01 Up  02 Down  03 Left  04 Right  05 PgUp  06 PgDn  07 Home  0B End
//   0C Ins 0E Del   0F..18 F1..F10    19 Ctrl-End
// and every other byte (00, 1A, 1C-1F, 80-FF) one of these by its value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/memory_machine.h"

namespace zel::pc {

// No input types more keys than this; the rest of it is not read.
inline constexpr std::size_t kMaxScriptKeys = 300;

// The keys of the first kMaxScriptKeys bytes.
std::vector<Key> KeysOfBytes(const std::uint8_t* bytes, std::size_t size);

// Types the keys into the machine's script; the text the printable ones
// spell, which a new file's name may be made of.
std::string TypeScript(MemoryMachine& machine, const std::vector<Key>& keys);

// A host file's bytes (empty when it cannot be read).
std::string HostFileBytes(const std::filesystem::path& file);

// Every file (with its bytes) and folder below a drive's host root, by
// path relative to it.
struct DriveContents {
  std::map<std::string, std::string> files;
  std::set<std::string> folders;
};
DriveContents Contents(const std::string& root);

// What a run changed on the drive: a fault for each folder made, file gone
// or temporary file (NAME.zeltmp-XXXXXX) left behind, and the other files it made or
// changed, whose contents each program's own rules then judge.
struct DriveChanges {
  std::vector<std::string> faults;
  std::vector<std::string> written;
};
DriveChanges ChangesOf(const DriveContents& before, const DriveContents& after);

}  // namespace zel::pc
