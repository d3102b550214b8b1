// A data file from arbitrary bytes through the whole run in memory.
#include "interpretation/fuzz/test_fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "interpretation/run/stages.h"
#include "interpretation/run/test_io.h"

namespace zel {
namespace {

constexpr const char* kDataName = "FUZZ.DAT";
constexpr const char* kPrintName = "out.prt";
// No sound run asks this many questions: more means the dialogue loops.
constexpr int kAnswerLimit = 2000;

// Answers each question of the run by the prompt that asked it: the run
// dialogue as the setup says, Enter (the default) for every other question
// and pause, and Enter at the second data-file prompt, which ends the run.
// Keeps the screen transcript like the scripted console.
class PromptConsole : public Console {
 public:
  PromptConsole(const FuzzRunSetup& setup, char format) : setup_(setup), format_(format) {}

  void Write(std::string_view text) override {
    transcript_ += text;
    sinceAnswer_ += text;
  }

  bool ReadLine(std::string& line) override {
    if (++answers_ > kAnswerLimit) {
      std::fprintf(stderr, "the run asked more than %d questions\n", kAnswerLimit);
      std::abort();
    }
    line = AnswerFor();
    sinceAnswer_.clear();
    transcript_ += line;
    transcript_ += '\n';
    return true;
  }

  const std::string& Transcript() const { return transcript_; }

 private:
  // The question is the last screen line, which the prompt left open.
  bool Asked(std::string_view words) const {
    const auto lineStart = sinceAnswer_.rfind('\n');
    const std::string_view prompt = std::string_view(sinceAnswer_).substr(
        lineStart == std::string::npos ? 0 : lineStart + 1);
    return prompt.find(words) != std::string_view::npos;
  }

  std::string AnswerFor() {
    if (Asked("Enter FILE NAME for input data")) return fileAsked_++ == 0 ? kDataName : "";
    if (Asked("Enter DATA FORMAT")) return {format_};
    if (Asked("Enter OUTPUT TYPE")) return setup_.screenToo ? "B" : "P";
    if (Asked("Enter FILE NAME for Printer file")) return kPrintName;
    if (Asked("Do you want to PAUSE")) return "N";
    if (Asked("Enter EXIT POINT")) return setup_.exitAnswer;
    if (Asked("T-D Plot?")) return setup_.plotAnswer;
    return "";
  }

  const FuzzRunSetup& setup_;
  char format_;
  std::string transcript_;
  std::string sinceAnswer_;
  int answers_ = 0;
  int fileAsked_ = 0;
};

}  // namespace

FuzzRunSetup DecodeFuzzSetup(std::uint8_t control) {
  FuzzRunSetup setup;
  switch (control & 0x3) {
    case 0: setup.formats = {'C'}; break;
    case 1: setup.formats = {'F'}; break;
    default: setup.formats = {'C', 'F'}; break;
  }
  if ((control & 0x4) == 0) setup.exitAnswer.push_back('6');
  const int plot = (control >> 3) & 0x7;
  if (plot >= 1 && plot <= 5) setup.plotAnswer.push_back(static_cast<char>('0' + plot - 1));
  setup.screenToo = (control & 0x40) != 0;
  return setup;
}

FuzzRunResult RunDataFileOnce(const FuzzRunSetup& setup, char format, const std::string& data) {
  TestRun run;
  PromptConsole console(setup, format);
  run.m().io.console = &console;
  run.files.AddFile(kDataName, data);
  FuzzRunResult result;
  result.status = MainProgram(run.m());
  result.screen = console.Transcript();
  result.printer = run.files.PrinterBytes(kPrintName);
  return result;
}

bool RefusalNamesItsLine(const FuzzRunResult& result) {
  const auto has = [&](std::string_view words) { return result.screen.find(words) != std::string::npos; };
  // Whole screen lines, so that a title holding the same words is no match.
  if (has("\nError reading data file. Program terminated.\n") && !has("\nData file line ")) return false;
  if (result.status == 1) {
    // The run's last words: the input error, naming the file and the line.
    const std::string input = std::string("\nInput error in data file ") + kDataName;
    return has(input + ", line ") || has(input + ": the file ends after line ");
  }
  return true;
}

std::vector<FuzzRunResult> RunFuzzInput(const std::uint8_t* bytes, std::size_t size) {
  std::vector<FuzzRunResult> results;
  if (size == 0) return results;
  const FuzzRunSetup setup = DecodeFuzzSetup(bytes[0]);
  const std::string data(reinterpret_cast<const char*>(bytes + 1), size - 1);
  for (char format : setup.formats) results.push_back(RunDataFileOnce(setup, format, data));
  return results;
}

}  // namespace zel
