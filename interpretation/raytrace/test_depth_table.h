// Runs a whole interpretation as a user would at the console, in memory or
// as the built program in a process of its own, and reads the
// depth-and-elevation table back from the printer file.
#pragma once

#include <string>
#include <vector>

namespace zel::testing {

struct DepthRow {
  std::string label;              // SP symbol or geophone number
  double x = 0, elev = 0;         // surface point
  std::vector<double> depth;      // per boundary: depth below the point
  std::vector<double> boundary;   // per boundary: elevation of the boundary
};

struct SpreadDepths {
  char symbol = ' ';
  std::vector<DepthRow> sps;
  std::vector<DepthRow> geophones;
};

struct InterpretationRun {
  int status = -1;
  std::string printer;     // the printer file's bytes
  std::string transcript;  // the screen
  std::vector<SpreadDepths> depths;
};

// Interprets `dataFile` (Conventional form) to `exitNumber`, printer file
// only, answering every other question with its default, and reads back
// the depths of `boundaries` boundaries.
InterpretationRun InterpretSurvey(const std::string& dataFile, int exitNumber, int boundaries);

// Runs the built program in a fresh temporary directory: the data file
// (form 'C' Conventional or 'F' Free-Field) is put there, the dialogue is
// answered on standard input (printer file only, the exit point given,
// Enter for every later question, a blank name to end), and the printer
// file is read back with the depths of `boundaries` boundaries.
InterpretationRun RunZelmoProcess(const std::string& dataFile, char form, int exitNumber,
                                  int boundaries);

// The depth-and-elevation tables of a printer file, spread by spread.
std::vector<SpreadDepths> ReadDepthTables(const std::string& printer, int boundaries);

}  // namespace zel::testing
