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
#include "editor/base/startup/prm_file.h"
#include "editor/screens/plot/graphics_screen.h"
#include "input/input_main.h"
#include "platform/cp437.h"
#include "platform/memory_machine.h"

namespace zel::input {
namespace {

namespace fs = std::filesystem;
namespace keys = pc::keys;

constexpr const char* kSurveyFolder = "SURVEY";
// The example pick files the folder starts with, by their name there.
constexpr const char* kExampleFiles[][2] = {
    {"flat2d.pik", "FLAT2D.PIK"}, {"flat2e.pik", "FLAT2E.PIK"}, {"flat2f.pik", "FLAT2F.PIK"}};

// The keys that type no text, in the order of their control codes.
const pc::Key kOtherKeys[] = {
    keys::Up,    keys::Down,   keys::Left,   keys::Right,  keys::PgUp,   keys::PgDn,
    keys::Home,  keys::End,    keys::Ins,    keys::Del,    keys::F(1),   keys::F(2),
    keys::F(3),  keys::F(4),   keys::F(5),   keys::F(6),   keys::F(7),   keys::F(8),
    keys::F(9),  keys::F(10),  keys::CtrlEnd, keys::Enter, keys::Esc,   keys::Tab,
    keys::Backspace,
};
constexpr std::size_t kOtherKeyCount = sizeof kOtherKeys / sizeof kOtherKeys[0];

pc::Key KeyOfByte(std::uint8_t b) {
  if (b >= 0x20 && b <= 0x7E) return pc::KeyForChar(b);
  switch (b) {
    case 0x0D: case 0x0A: return keys::Enter;
    case 0x1B: return keys::Esc;
    case 0x09: return keys::Tab;
    case 0x08: case 0x7F: return keys::Backspace;
    case 0x01: case 0x02: case 0x03: case 0x04: case 0x05: case 0x06: case 0x07:
      return kOtherKeys[b - 0x01];
    case 0x0B: return keys::End;
    case 0x0C: return keys::Ins;
    case 0x0E: return keys::Del;
    default: break;
  }
  if (b >= 0x0F && b <= 0x19) return kOtherKeys[10 + (b - 0x0F)];
  return kOtherKeys[b % kOtherKeyCount];
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Every file and folder below the drive's root, by path relative to it.
struct DriveContents {
  std::map<std::string, std::string> files;
  std::set<std::string> folders;
};

DriveContents Contents(const std::string& root) {
  DriveContents c;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string relative = fs::relative(entry.path(), root).string();
    if (entry.is_directory()) c.folders.insert(relative);
    else c.files[relative] = ReadFile(entry.path());
  }
  return c;
}

// The data-file reader takes the file whole, in the Conventional form the
// writer writes.
bool DataFileReads(const std::string& text, std::string& why) {
  const datafile::ReadOutcome read = datafile::ReadDataFile(text);
  if (!read.Ok()) why = read.Message();
  else if (read.form != datafile::Form::kConventional) why = "not in the Conventional form";
  return why.empty();
}

std::string ScreenText(pc::MemoryMachine& pc) {
  std::string screen;
  for (int r = 1; r <= pc::kRows; ++r) {
    std::string row;
    for (int c = 1; c <= pc::kColumns; ++c) pc::AppendUtf8(row, pc::Cp437ToUnicode(pc.video.At(0, r, c).ch));
    screen += row + "\n";
  }
  return screen;
}

// Whether every character of the name's stem was typed: the writer's name
// field starts empty.
bool NameCouldBeTyped(const std::string& name, const std::string& typed) {
  const std::string from = Upper(typed);
  const std::string stem = name.substr(0, name.find('.'));
  return std::all_of(stem.begin(), stem.end(), [&](char c) { return from.find(c) != std::string::npos; });
}

// What the drive check finds wrong after the run.
std::vector<std::string> DriveFaults(const DriveContents& before, const DriveContents& after,
                                     const std::string& typed) {
  std::vector<std::string> faults;
  for (const std::string& folder : after.folders)
    if (!before.folders.count(folder)) faults.push_back("a folder was made: " + folder);
  for (const auto& [path, text] : before.files)
    if (!after.files.count(path)) faults.push_back("a file went missing: " + path);
  for (const auto& [path, text] : after.files) {
    const std::string name = Upper(fs::path(path).filename().string());
    if (name.rfind('.', 0) == 0) {
      faults.push_back("a temporary file was left behind: " + path);
      continue;
    }
    const auto was = before.files.find(path);
    if (was != before.files.end() && was->second == text) continue;
    // ZEL.PRM is written at the good-bye and from the parameter screen.
    if (name == editor::kPrmFileName && editor::ParsePrmText(text).complete) continue;
    // Any other file only by the writer, under a name typed at its prompt
    // (or one that was there, after the overwrite question).
    std::string why;
    if (!DataFileReads(text, why)) {
      faults.push_back(path + " was written but is no data file the reader takes (" + why + ")");
      continue;
    }
    if (was == before.files.end() && !NameCouldBeTyped(name, typed))
      faults.push_back(path + " was written under a name the script never typed");
  }
  return faults;
}

// The files the run made or changed.
std::vector<std::string> WrittenFiles(const DriveContents& before, const DriveContents& after) {
  std::vector<std::string> written;
  for (const auto& [path, text] : after.files) {
    const auto was = before.files.find(path);
    if (was == before.files.end() || was->second != text) written.push_back(path);
  }
  return written;
}

}  // namespace

std::vector<pc::Key> KeysOfBytes(const std::uint8_t* bytes, std::size_t size) {
  std::vector<pc::Key> script;
  for (std::size_t i = 0; i < size && i < kMaxScriptKeys; ++i) script.push_back(KeyOfByte(bytes[i]));
  return script;
}

KeyScriptRun RunKeyScript(const std::uint8_t* bytes, std::size_t size) {
  KeyScriptRun run;
  pc::MemoryMachineOptions options;
  options.environment["PATH"] = ZEL_BINARY_DIR;  // the plot's font files
  pc::MemoryMachineScope pc(options);
  editor::TheGraphicsScreen() = editor::GraphicsScreen{};
  editor::InstallParams params;
  params.SoundMode = 0;
  const std::string folder = std::string(kSurveyFolder) + "/";
  pc->WriteHostFile(folder + editor::kPrmFileName, editor::PrmFileText(params));
  for (const auto& [example, name] : kExampleFiles)
    pc->WriteHostFile(folder + name, ReadFile(fs::path(ZEL_SOURCE_DIR) / "examples" / example));
  pc->StartIn(kSurveyFolder);
  const DriveContents before = Contents(pc->DriveCRoot());

  std::string typed;
  for (const pc::Key& key : KeysOfBytes(bytes, size)) {
    pc->Type(key);
    if (key.ch >= 0x20 && key.ch < 0x7F) typed += static_cast<char>(key.ch);
  }
  auto data = std::make_unique<InputData>();
  try {
    run.status = InputMain(*data);
    run.returned = true;
  } catch (const pc::KeyScriptExhausted&) {
  }
  run.screen = ScreenText(*pc);
  const DriveContents after = Contents(pc->DriveCRoot());
  run.faults = DriveFaults(before, after, typed);
  run.written = WrittenFiles(before, after);
  return run;
}

}  // namespace zel::input
