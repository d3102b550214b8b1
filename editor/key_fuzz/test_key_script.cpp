// zelfix driven by a key script on the in-memory PC, and the check of the
// survey folder after the run.
#include "editor/key_fuzz/test_key_script.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "editor/editor_main.h"
#include "interactive/startup/prm_file.h"
#include "interactive/plot/graphics_screen.h"
#include "interpretation/fuzz/test_fuzz_input.h"
#include "interactive/number_text.h"
#include "platform/memory_machine.h"
#include "platform/test_key_bytes.h"

namespace zel::editor {
namespace {

namespace fs = std::filesystem;
namespace keys = pc::keys;
using pc::Contents;
using pc::DriveContents;

constexpr const char* kSurveyFolder = "SURVEY";
// The example files the folder starts with, by their name there.
constexpr const char* kExampleFiles[][2] = {
    {"flat2.dat", "FLAT2.DAT"},   {"sloped3.dat", "SLOPED3.DAT"}, {"flat2d.pik", "FLAT2D.PIK"},
    {"flat2e.pik", "FLAT2E.PIK"}, {"flat2f.pik", "FLAT2F.PIK"},
};

// zelmo reads the file in its written (Conventional) form to the datum line.
bool ZelmoReads(const std::string& text, std::string& why) {
  FuzzRunSetup setup;
  setup.formats = {'C'};
  setup.exitAnswer = "-1";
  const FuzzRunResult run = RunDataFileOnce(setup, 'C', text);
  const bool read = run.status == 0 && run.screen.find("Error reading data file") == std::string::npos &&
                    run.screen.find("Input error") == std::string::npos &&
                    run.screen.find("Stop - Program terminated.") != std::string::npos;
  if (!read) why = "status " + std::to_string(run.status) + ": " + run.screen.substr(0, 600);
  return read;
}

// Whether every character of the name's stem was typed or stands in the
// name offered at the writer's prompt (the folder and the name of a file
// read), which the script may have edited.
bool NameCouldBeTyped(const std::string& name, const std::string& typed, const DriveContents& before) {
  std::string from = UpperCasedText(typed) + "C:\\" + kSurveyFolder + "\\";  // the directory offered
  for (const auto& [path, text] : before.files) from += UpperCasedText(fs::path(path).filename().string());
  const std::string stem = name.substr(0, name.find('.'));
  return std::all_of(stem.begin(), stem.end(), [&](char c) { return from.find(c) != std::string::npos; });
}

// What the folder check finds wrong after the run.
std::vector<std::string> FolderFaults(const DriveContents& before, const DriveContents& after,
                                      const std::string& typed) {
  pc::DriveChanges changes = pc::ChangesOf(before, after);
  std::vector<std::string>& faults = changes.faults;
  for (const std::string& path : changes.written) {
    const std::string& text = after.files.at(path);
    const std::string name = UpperCasedText(fs::path(path).filename().string());
    if (name == kPrmFileName && ParsePrmText(text).complete) continue;
    std::string why;
    if (!ZelmoReads(text, why)) {
      faults.push_back(path + " was written but zelmo does not read it (" + why + ")");
      continue;
    }
    // A new name is made at the writer's prompt: of the characters the
    // script typed and those of the name offered there (a file read).
    if (!before.files.count(path) && !NameCouldBeTyped(name, typed, before))
      faults.push_back(path + " was written under a name the script never typed");
  }
  return faults;
}

}  // namespace

KeyScriptRun RunKeyScript(const std::uint8_t* bytes, std::size_t size) {
  KeyScriptRun run;
  pc::MemoryMachineOptions options;
  options.environment["PATH"] = ZEL_BINARY_DIR;  // the plot's font files
  pc::MemoryMachineScope pc(options);
  TheGraphicsScreen() = GraphicsScreen{};
  InstallParams params;
  params.DataExt = "DAT";
  params.SoundMode = 0;
  const std::string folder = std::string(kSurveyFolder) + "/";
  pc->WriteHostFile(folder + kPrmFileName, PrmFileText(params));
  for (const auto& [example, name] : kExampleFiles)
    pc->WriteHostFile(folder + name, pc::HostFileBytes(fs::path(ZEL_SOURCE_DIR) / "examples" / example));
  pc->StartIn(kSurveyFolder);
  const DriveContents before = Contents(pc->DriveCRoot());

  const std::string typed = pc::TypeScript(*pc, pc::KeysOfBytes(bytes, size));
  try {
    run.status = EditorMain();
    run.returned = true;
  } catch (const pc::KeyScriptExhausted&) {
  }
  run.screen = pc->video.PageText(0);
  run.faults = FolderFaults(before, Contents(pc->DriveCRoot()), typed);
  return run;
}

}  // namespace zel::editor
