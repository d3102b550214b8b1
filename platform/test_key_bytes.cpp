// Bytes as keys, and a drive's contents, for the key-script fuzzers.
#include "platform/test_key_bytes.h"

#include "platform/host/replace_host_file.h"

#include <fstream>
#include <sstream>

namespace zel::pc {
namespace {

namespace fs = std::filesystem;

// The keys that type no text, in the order of their control codes.
const Key kOtherKeys[] = {
    keys::Up,    keys::Down,   keys::Left,   keys::Right,  keys::PgUp,   keys::PgDn,
    keys::Home,  keys::End,    keys::Ins,    keys::Del,    keys::F(1),   keys::F(2),
    keys::F(3),  keys::F(4),   keys::F(5),   keys::F(6),   keys::F(7),   keys::F(8),
    keys::F(9),  keys::F(10),  keys::CtrlEnd, keys::Enter, keys::Esc,   keys::Tab,
    keys::Backspace,
};
// 25 entries, so valid indexes run from 0 to 24.
constexpr std::size_t kOtherKeyCount = sizeof kOtherKeys / sizeof kOtherKeys[0];

// The switch settles the codes that don't follow the table's order, and the two lookups after it
// rely on those being gone. A key inserted in the middle of the table shifts both.
Key KeyOfByte(std::uint8_t b) {
  if (b >= 0x20 && b <= 0x7E) return KeyForChar(b);
  switch (b) {
    case 0x0D: case 0x0A: return keys::Enter;
    case 0x1B: return keys::Esc;
    case 0x09: return keys::Tab;
    case 0x08: case 0x7F: return keys::Backspace;
    // Up to Home sit at indexes 0 to 6, so 04 gives index 3, Right.
    case 0x01: case 0x02: case 0x03: case 0x04: case 0x05: case 0x06: case 0x07:
      return kOtherKeys[b - 0x01];
    case 0x0B: return keys::End;
    case 0x0C: return keys::Ins;
    case 0x0E: return keys::Del;
    default: break;
  }
  // F1 starts at index 10: 0F gives 10 (F1), 18 gives 19 (F10) and 19 gives 20 (Ctrl-End).
  if (b >= 0x0F && b <= 0x19) return kOtherKeys[10 + (b - 0x0F)];
  // The remainder keeps the index inside the table: 00 gives Up, and 80 (128 % 25 = 3) gives
  // Right.
  return kOtherKeys[b % kOtherKeyCount];
}

}  // namespace

std::vector<Key> KeysOfBytes(const std::uint8_t* bytes, std::size_t size) {
  std::vector<Key> script;
  for (std::size_t i = 0; i < size && i < kMaxScriptKeys; ++i) script.push_back(KeyOfByte(bytes[i]));
  return script;
}

std::string TypeScript(MemoryMachine& machine, const std::vector<Key>& keys) {
  std::string typed;
  for (const Key& key : keys) {
    machine.Type(key);
    // Keys outside 20-7E are still typed into the machine but add nothing to the returned text.
    if (key.ch >= 0x20 && key.ch < 0x7F) typed += static_cast<char>(key.ch);
  }
  return typed;
}

std::string HostFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  // Inserting an empty or unopened stream's buffer only sets the fail bit on `text`, so the result
  // is still an empty string.
  text << in.rdbuf();
  return text.str();
}

DriveContents Contents(const std::string& root) {
  DriveContents c;
  // This iterator form throws if the root cannot be opened.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string relative = fs::relative(entry.path(), root).string();
    if (entry.is_directory()) c.folders.insert(relative);
    else c.files[relative] = HostFileBytes(entry.path());
  }
  return c;
}

DriveChanges ChangesOf(const DriveContents& before, const DriveContents& after) {
  DriveChanges changes;
  for (const std::string& folder : after.folders)
    if (!before.folders.count(folder)) changes.faults.push_back("a folder was made: " + folder);
  for (const auto& [path, text] : before.files)
    if (!after.files.count(path)) changes.faults.push_back("a file went missing: " + path);
  for (const auto& [path, text] : after.files) {
    if (host::IsTemporaryName(fs::path(path).filename().string())) {
      changes.faults.push_back("a temporary file was left behind: " + path);
      continue;
    }
    const auto was = before.files.find(path);
    if (was == before.files.end() || was->second != text) changes.written.push_back(path);
  }
  return changes;
}

}  // namespace zel::pc
