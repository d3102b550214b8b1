// Hostile pick files and ZEL.PRM files through the readers zelfix and zelnu share.
// Shared by the fuzz targets and the replay of the regression inputs; each
// check returns the faults found, one a line, empty when there is none.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/memory_machine.h"

namespace zel::interactive {

// The bytes as a pick file, read with zelfix's and zelnu's
// geophone limits: an accepted file holds 1 to that many
// geophones, its counts and time decimals agree with its geophones and
// every number is finite; a refused file gives an empty result and a
// message that names the file and the line at fault (the line after the
// header for a file without geophone lines; only a file empty but for
// carriage returns, which has no line, is named without one), and a
// character refused at a column stands at that column of the line named.
std::string CheckPikInput(std::string_view bytes);

// The bytes as ZEL.PRM in the current directory of the in-memory PC
// installed (one may serve many inputs), read by the start-up's
// ReadPrmFile: the file is found; a file not read as 17
// fields has its problem told, and the message names ZEL.PRM and, for a
// field at fault, its number (1 to 17) and a line of the file.
std::string CheckPrmInput(std::string_view bytes, pc::MemoryMachine& machine);

}  // namespace zel::interactive
