#include "interpretation/raytrace/test_depth_table.h"

#include <sstream>

#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool ParseRow(const std::string& line, int boundaries, DepthRow& row) {
  std::istringstream in(line);
  if (!(in >> row.label >> row.x >> row.elev)) return false;
  row.depth.assign(boundaries, 0);
  row.boundary.assign(boundaries, 0);
  for (int b = 0; b < boundaries; ++b)
    if (!(in >> row.depth[b] >> row.boundary[b])) return false;
  return true;
}

}  // namespace

std::vector<SpreadDepths> ReadDepthTables(const std::string& printer, int boundaries) {
  std::vector<SpreadDepths> spreads;
  const std::vector<std::string> lines = Lines(printer);
  const std::string heading = "Depth and Elev of layers directly beneath SPs and Geos";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t at = lines[i].find(heading);
    if (at == std::string::npos || lines[i].rfind(" Spread ", 0) != 0) continue;
    SpreadDepths spread;
    spread.symbol = lines[i][8];
    std::size_t k = i + 5;  // empty line, layer line, two heading lines
    for (; k < lines.size() && lines[k] != "  Geo"; ++k) {
      DepthRow row;
      if (ParseRow(lines[k], boundaries, row)) spread.sps.push_back(row);
    }
    for (k += 2; k < lines.size(); ++k) {
      DepthRow row;
      if (!ParseRow(lines[k], boundaries, row)) break;
      spread.geophones.push_back(row);
    }
    spreads.push_back(spread);
    i = k;
  }
  return spreads;
}

InterpretationRun InterpretSurvey(const std::string& dataFile, int exitNumber, int boundaries) {
  // Data file, Conventional, printer file only, its name, the exit point;
  // Enter for every later question, and for the next data-file name.
  std::string script = "survey.dat\n\nP\nsurvey.prt\n" + std::to_string(exitNumber) + "\n";
  for (int i = 0; i < 20; ++i) script += "\n";
  TestRun run(script);
  run.files.AddFile("survey.dat", dataFile);
  InterpretationRun result;
  result.status = MainProgram(run.m());
  result.printer = run.files.PrinterBytes("survey.prt");
  result.transcript = run.console.Transcript();
  result.depths = ReadDepthTables(result.printer, boundaries);
  return result;
}

}  // namespace zel::testing
