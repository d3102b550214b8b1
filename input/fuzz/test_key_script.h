// Arbitrary bytes as keys typed into zelnu on a fresh in-memory PC whose
// survey folder holds ZEL.PRM and the three example pick files; after the
// run, what the drive holds is checked. Shared by the fuzz target and the
// replay of its regression inputs.
//
// Byte to key: printable ASCII types itself; CR and LF are Enter, ESC Esc,
// TAB Tab, BS and DEL Backspace; the other control codes are
//   01 Up  02 Down  03 Left  04 Right  05 PgUp  06 PgDn  07 Home  0B End
//   0C Ins 0E Del   0F..18 F1..F10    19 Ctrl-End
// and every other byte (00, 1A, 1C-1F, 80-FF) one of these by its value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace zel::input {

// No input types more keys than this; the rest of it is not read.
inline constexpr std::size_t kMaxScriptKeys = 300;

std::vector<pc::Key> KeysOfBytes(const std::uint8_t* bytes, std::size_t size);

struct KeyScriptRun {
  bool returned = false;  // the program ended by itself (else the keys ran out)
  int status = 0;         // what it returned
  std::vector<std::string> faults;  // what the drive check found wrong
  std::vector<std::string> written;  // the files made or changed, host form below C:
  std::string screen;     // the last text screen, 25 lines
};

// Types the keys into InputMain until it returns or the script runs out,
// then checks the drive: no temporary file left behind, no folder made, no
// file gone, and every file the run wrote either a complete ZEL.PRM or a
// data file the data-file reader accepts, under a name that existed before
// or whose stem the script typed.
KeyScriptRun RunKeyScript(const std::uint8_t* bytes, std::size_t size);

}  // namespace zel::input
