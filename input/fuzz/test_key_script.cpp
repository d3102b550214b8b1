// zelnu driven by a key script on the in-memory PC, and the check of the
// drive after the run.
#include "input/fuzz/test_key_script.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "datafile/record_reader.h"
#include "interactive/startup/prm_file.h"
#include "interactive/plot/graphics_screen.h"
#include "input/input_main.h"
#include "interactive/number_text.h"
#include "platform/memory_machine.h"
#include "platform/test_key_bytes.h"

namespace zel::input {
namespace {

namespace fs = std::filesystem;
namespace keys = pc::keys;
using pc::Contents;
using pc::DriveContents;

constexpr const char* kSurveyFolder = "SURVEY";
// The example pick files the folder starts with, by their name there.
constexpr const char* kExampleFiles[][2] = {
    {"flat2d.pik", "FLAT2D.PIK"}, {"flat2e.pik", "FLAT2E.PIK"}, {"flat2f.pik", "FLAT2F.PIK"}};

// The data-file reader takes the file whole, in the Conventional form the
// writer writes.
bool DataFileReads(const std::string& text, std::string& why) {
  const datafile::ReadOutcome read = datafile::ReadDataFile(text);
  if (!read.Ok()) why = read.Message();
  else if (read.form != datafile::Form::kConventional) why = "not in the Conventional form";
  return why.empty();
}

// Whether every character of the name's stem was typed: the writer's name
// field starts empty.
bool NameCouldBeTyped(const std::string& name, const std::string& typed) {
  const std::string from = interactive::UpperCasedText(typed);
  const std::string stem = name.substr(0, name.find('.'));
  return std::all_of(stem.begin(), stem.end(), [&](char c) { return from.find(c) != std::string::npos; });
}

// What the drive check finds wrong after the run.
std::vector<std::string> DriveFaults(const DriveContents& before, const DriveContents& after,
                                     const std::string& typed, std::vector<std::string>& written) {
  pc::DriveChanges changes = pc::ChangesOf(before, after);
  std::vector<std::string>& faults = changes.faults;
  for (const std::string& path : changes.written) {
    const std::string& text = after.files.at(path);
    const std::string name = interactive::UpperCasedText(fs::path(path).filename().string());
    // ZEL.PRM is written at the good-bye and from the parameter screen.
    if (name == interactive::kPrmFileName && interactive::ParsePrmText(text).complete) continue;
    // Any other file only by the writer, under a name typed at its prompt
    // (or one that was there, after the overwrite question).
    std::string why;
    if (!DataFileReads(text, why)) {
      faults.push_back(path + " was written but is no data file the reader takes (" + why + ")");
      continue;
    }
    if (!before.files.count(path) && !NameCouldBeTyped(name, typed))
      faults.push_back(path + " was written under a name the script never typed");
  }
  written = changes.written;
  return faults;
}

}  // namespace

KeyScriptRun RunKeyScript(const std::uint8_t* bytes, std::size_t size) {
  KeyScriptRun run;
  pc::MemoryMachineOptions options;
  options.environment["PATH"] = ZEL_BINARY_DIR;  // the plot's font files
  pc::MemoryMachineScope pc(options);
  interactive::TheGraphicsScreen() = interactive::GraphicsScreen{};
  interactive::InstallParams params;
  params.SoundMode = 0;
  const std::string folder = std::string(kSurveyFolder) + "/";
  pc->WriteHostFile(folder + interactive::kPrmFileName, interactive::PrmFileText(params));
  for (const auto& [example, name] : kExampleFiles)
    pc->WriteHostFile(folder + name, pc::HostFileBytes(fs::path(ZEL_SOURCE_DIR) / "examples" / example));
  pc->StartIn(kSurveyFolder);
  const DriveContents before = Contents(pc->DriveCRoot());

  const std::string typed = pc::TypeScript(*pc, pc::KeysOfBytes(bytes, size));
  auto data = std::make_unique<InputData>();
  try {
    run.status = InputMain(*data);
    run.returned = true;
  } catch (const pc::KeyScriptExhausted&) {
  }
  run.screen = pc->video.PageText(0);
  const DriveContents after = Contents(pc->DriveCRoot());
  run.faults = DriveFaults(before, after, typed, run.written);
  return run;
}

}  // namespace zel::input
