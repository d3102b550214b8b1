// The tmux session of the real zelfix for the terminal tests.
#include "editor/test_zelfix_terminal.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace zel::editor::terminal {

namespace fs = std::filesystem;

// Takes zelfix through a whole session in a folder of its own, from the opening pages to its exit.
// OpenFlat2 and WriteAndLeave are scripts for Steps, which waits for a text before it types;
// WriteAndLeave starts from the main menu, so OpenFlat2 has to come first. ZelmoReport needs no
// session: it feeds zelmo its answers from a file and returns the report.
constexpr char kMainMenu[] = "Edit / Action Items:";

ZelfixSession::ZelfixSession(const std::string& tag)
    : dir_(fs::temp_directory_path() / ("zelfix-" + tag + "-" + std::to_string(::getpid()))) {
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  const fs::path examples = fs::path(ZEL_SOURCE_DIR) / "examples";
  fs::copy_file(examples / "flat2.dat", dir_ / "flat2.zel");
  for (const char* pik : {"flat2d.pik", "flat2e.pik", "flat2f.pik"}) fs::copy_file(examples / pik, dir_ / pik);
  // Comes after the copying, because the command starts at once and works in the folder.
  tmux_ = std::make_unique<zel::test::TmuxSession>(
      "zelfix-" + tag,
      "cd " + dir_.string() + " && ZEL_DISPLAY=mono " ZEL_BINARY_DIR "/editor/zelfix; echo \\$? > status; sleep 60");
}

ZelfixSession::~ZelfixSession() {
  // Ends the session before its folder is deleted, as the program and its shell work there.
  tmux_.reset();
  fs::remove_all(dir_);
}

std::string ZelfixSession::Screen() const { return tmux_->Screen(); }

void ZelfixSession::Keys(const std::string& keys) const { tmux_->Keys(keys); }

bool ZelfixSession::WaitFor(const std::string& text) const { return tmux_->WaitFor(text); }

namespace {

// Each step: what to wait for, then the keys to type.
struct Step {
  // Not a copy: the text must live until Steps returns, as the local string written does in
  // WriteAndLeave.
  const char* waitFor;
  std::string keys;
};

bool Steps(const ZelfixSession& t, std::initializer_list<Step> steps, std::string& why) {
  for (const Step& s : steps) {
    if (!t.WaitFor(s.waitFor)) {
      why = std::string("no \"") + s.waitFor + "\" on:\n" + t.Screen();
      return false;
    }
    // A step with no keys just waits, which suits the last one of a script.
    if (!s.keys.empty()) t.Keys(s.keys);
  }
  return true;
}

}  // namespace

bool ZelfixSession::OpenFlat2(std::string& why) const {
  return Steps(*this,
               {{"Press PgDn to accept parameters", "PgDn"},
                {"can't do screen plots without a graphics adapter", "Space"},
                {"(default = C)", "Enter"},
                {"Now enter the DOS path", "Enter"},
                {"FLAT2.ZEL", "f l a t 2 Enter"},
                {kMainMenu, ""}},
               why);
}

bool ZelfixSession::WriteAndLeave(const std::string& name, std::string& why) const {
  // send-keys takes separate words, so \"ab\" becomes \"C-End a b\".
  std::string typed = "C-End";
  for (char c : name) typed += std::string(" ") + c;
  std::string upper;
  // Just a to z change, so for \"ab1\" the message waited for is \"AB1.ZEL written to disk.\"
  for (char c : name) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  const std::string written = upper + ".ZEL written to disk.";
  if (!Steps(*this,
             {{kMainMenu, "x"},
              {"Enter the name of the file to write to disk:", typed + " Enter"},
              {written.c_str(), "n"},
              {"Do you really want to EXIT from ZELFIX?", "Enter"},
              {"GOOD-BYE ZELFIX!", ""}},
             why))
    return false;
  // The shell writes status after zelfix has ended, which can be later than the good-bye on the
  // screen.
  zel::test::WaitForFile(dir_ / "status");
  if (ReadFile(dir_ / "status") != "0\n") {
    why = "zelfix ended with status " + ReadFile(dir_ / "status");
    return false;
  }
  return true;
}

std::string ZelmoReport(const fs::path& dir, const std::string& name) {
  // The temporary stream closes at the end of this statement, so the answers are on disk before
  // zelmo reads them. The 400 newlines answer later prompts with empty lines.
  std::ofstream(dir / "answers") << name + "\nC\nP\n" + name + ".prt\n" + std::string(400, '\n');
  Shell("cd '" + dir.string() + "' && '" ZEL_BINARY_DIR "/zelmo' < answers > /dev/null 2>&1");
  std::stringstream in(ReadFile(dir / (name + ".prt"))), out;
  // Lines that name the data file are left out, so reports on equal data under different names
  // don't differ there.
  for (std::string line; std::getline(in, line);)
    if (line.find("DATA FILE:") == std::string::npos) out << line << "\n";
  return out.str();
}

}  // namespace zel::editor::terminal
