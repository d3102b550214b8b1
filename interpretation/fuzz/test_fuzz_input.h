// One hostile data file through a whole interpretation run in memory: a
// console answers each question by its prompt, the file is read in the form
// the input's first byte chooses, and the run ends with its exit status.
// Shared by the fuzz target and the replay of the regression inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// How the first byte of a fuzz input sets up the run; the rest of the
// input is the data file.
//   bits 0-1  data format: 0 Conventional, 1 Free-Field, 2 or 3 both in turn
//   bit 2     exit point: 0 answers 6, 1 answers Enter (the file's own)
//   bits 3-5  T-D plot: 1..5 answer '0'..'4', any other value Enter
//   bit 6     output: 0 printer file only, 1 screen and printer, no pausing
struct FuzzRunSetup {
  std::vector<char> formats;  // 'C' and/or 'F', in the order run
  std::string exitAnswer;
  std::string plotAnswer;
  bool screenToo = false;
};

FuzzRunSetup DecodeFuzzSetup(std::uint8_t control);

struct FuzzRunResult {
  int status = 0;          // MainProgram's exit status
  std::string screen;      // the screen transcript
  std::string printer;     // the printer file's bytes
};

// Runs one data file in one format with the answers of `setup`.
FuzzRunResult RunDataFileOnce(const FuzzRunSetup& setup, char format, const std::string& data);

// True when the run refused nothing, or when its refusal names the
// data-file line: a failed check writes a "Data file line N:" line before
// the read-error message, and an unreadable file ends the run with a
// message naming the line.
bool RefusalNamesItsLine(const FuzzRunResult& result);

// Runs a whole fuzz input (control byte and data file) in every format
// its control byte asks for; returns the results in that order. An empty
// input runs nothing.
std::vector<FuzzRunResult> RunFuzzInput(const std::uint8_t* bytes, std::size_t size);

}  // namespace zel
