/*
 * Gets the depth tables of a survey either by running the built program as a separate process or
 * by calling MainProgram in this process. Both ways feed scripted answers on input, then collect
 * status, printer file and screen transcript into one result. The printer text of either goes
 * through the same table reader, so depths from the two can be compared field by field.
 */
#include "interpretation/raytrace/test_depth_table.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel::testing {
namespace {

// Needs label, x and elevation, then one depth and boundary pair per boundary: with 2 boundaries,
// 7 fields. Text after them is ignored. On false the row may be half filled, so callers drop it.
bool ParseRow(const std::string& line, int boundaries, DepthRow& row) {
  std::istringstream in(line);
  if (!(in >> row.label >> row.x >> row.elev)) return false;
  row.depth.assign(boundaries, 0);
  row.boundary.assign(boundaries, 0);
  for (int b = 0; b < boundaries; ++b)
    if (!(in >> row.depth[b] >> row.boundary[b])) return false;
  return true;
}

std::string ReadFile(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string, so a run that wrote no printer file
  // yields no tables instead of an exception.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary);
  out << contents;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A fresh, private directory under the system's temporary directory.
std::filesystem::path MakeTemporaryDirectory() {
  // mkdtemp overwrites the X's in place, so the pattern must be a writable string; it then holds
  // the real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "zelmo-run-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// Runs `program` with no arguments in `dir`, standard input from `input`,
// standard output and error into `output`; the exit status, or -1 when the
// program did not end by itself within `seconds`.
int RunProgram(const std::string& program, const std::filesystem::path& dir,
               const std::filesystem::path& input, const std::filesystem::path& output,
               unsigned seconds) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in = open(input.c_str(), O_RDONLY);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The files are opened before chdir so that relative paths still mean the caller's directory,
    // while a relative program path would be looked up in dir. _exit keeps the child from running
    // the parent's exit handlers.
    if (in < 0 || out < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    alarm(seconds);  // survives the exec: a program that hangs is ended
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  // A program ended by a signal, the alarm's included, has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

InterpretationRun RunZelmoProcess(const std::string& dataFile, char form, int exitNumber,
                                  int boundaries) {
  const std::filesystem::path dir = MakeTemporaryDirectory();
  WriteFile(dir / "survey.dat", dataFile);
  std::string answers = std::string("survey.dat\n") + form + "\nP\nsurvey.prt\n" +
                        std::to_string(exitNumber) + "\n";
  for (int i = 0; i < 12; ++i) answers += "\n";
  WriteFile(dir / "answers.txt", answers);

  InterpretationRun result;
  result.status = RunProgram(ZEL_ZELMO_BINARY, dir, dir / "answers.txt", dir / "screen.txt", 30);
  result.printer = ReadFile(dir / "survey.prt");
  result.transcript = ReadFile(dir / "screen.txt");
  result.depths = ReadDepthTables(result.printer, boundaries);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return result;
}

std::vector<SpreadDepths> ReadDepthTables(const std::string& printer, int boundaries) {
  std::vector<SpreadDepths> spreads;
  const std::vector<std::string> lines = SplitLines(printer);
  const std::string heading = "Depth and Elev of layers directly beneath SPs and Geos";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t at = lines[i].find(heading);
    // The prefix takes 8 characters and the heading follows it, so index 8 exists and is the
    // spread's symbol.
    if (at == std::string::npos || lines[i].rfind(" Spread ", 0) != 0) continue;
    SpreadDepths spread;
    spread.symbol = lines[i][8];
    std::size_t k = i + 5;  // empty line, layer line, two heading lines
    // Lines that do not parse are skipped among the SPs, but end the geophone rows below.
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
  // Spare Enters answer whatever is still asked after the exit point.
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
