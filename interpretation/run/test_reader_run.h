// Test set-up for the data-file reader: a model wired to the scripted
// console and the in-memory files, with a data file in hand, the output
// switches set as the run dialogue would, and a printer file open.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {

inline std::string ReadExampleFile(const std::string& name) {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file with line `number` (1-based) replaced.
inline std::string WithLine(const std::string& text, int number, const std::string& line) {
  auto lines = SplitLines(text);
  lines.at(static_cast<std::size_t>(number - 1)) = line;
  return JoinLines(lines);
}

template <int N>
void SetFixedText(FixedText<N>& field, const std::string& text) {
  field.Fill(' ');
  for (int i = 0; i < N && i < static_cast<int>(text.size()); ++i) field.c[static_cast<std::size_t>(i)] = text[i];
}

struct ReaderRun {
  static constexpr const char* kDataName = "FLAT2.DAT";
  static constexpr const char* kPrintName = "FLAT2.PRT";

  // format 'c' Conventional or 'f' Free-Field; printer and screen as the
  // output type would set them; answers are the console lines typed.
  ReaderRun(const std::string& data, char format, const std::string& answers, bool printer = true,
            bool screen = true, bool pause = false)
      : t(answers) {
    Model& m = t.m();
    m.run.DataText = data;
    m.run.DataFileName = kDataName;
    SetFixedText(m.InputFileName, kDataName);
    SetFixedText(m.PrintFileName, kPrintName);
    m.DataFormat = format == 'f' ? 't' : 'c';
    m.ScreenOn = screen ? 'x' : ' ';
    m.ScreenOutput = screen ? 't' : ' ';
    m.PrinterOn = printer ? 'x' : ' ';
    m.PauseOn = pause ? 't' : ' ';
    m.StopAnalysis = 'n';
    if (printer) t.files.CreatePrinterFile(kPrintName, m.io.printer);
  }

  Model& m() { return t.m(); }
  void Load() { LoadProblem(t.m()); }
  std::string Printer() const { return t.files.PrinterBytes(kPrintName); }
  std::string Screen() const { return t.console.Transcript(); }

  TestRun t;
};

}  // namespace zel
