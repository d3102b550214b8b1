// The tmux session of the real zelfix for the terminal tests.
#include "editor/test_zelfix_terminal.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace zel::editor::terminal {

namespace fs = std::filesystem;

constexpr char kMainMenu[] = "Edit / Action Items:";

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

ZelfixSession::ZelfixSession(const std::string& tag)
    : socket_("zelfix-" + tag + "-" + std::to_string(::getpid())),
      dir_(fs::temp_directory_path() / socket_) {
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  const fs::path examples = fs::path(ZEL_SOURCE_DIR) / "examples";
  fs::copy_file(examples / "flat2.dat", dir_ / "flat2.zel");
  for (const char* pik : {"flat2d.pik", "flat2e.pik", "flat2f.pik"}) fs::copy_file(examples / pik, dir_ / pik);
  Shell(Tmux() + " new-session -d -x 80 -y 25 \"cd " + dir_.string() + " && ZEL_DISPLAY=mono " ZEL_BINARY_DIR
                 "/editor/zelfix; echo \\$? > status; sleep 60\"");
}

ZelfixSession::~ZelfixSession() {
  Shell(Tmux() + " kill-server 2>/dev/null");
  fs::remove_all(dir_);
}

std::string ZelfixSession::Tmux() const { return "tmux -L " + socket_ + " -f /dev/null"; }

std::string ZelfixSession::Screen() const { return Shell(Tmux() + " capture-pane -p"); }

void ZelfixSession::Keys(const std::string& keys) const { Shell(Tmux() + " send-keys " + keys); }

bool ZelfixSession::WaitFor(const std::string& text) const {
  for (int i = 0; i < 100; ++i) {
    if (Screen().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

namespace {

// Each step: what to wait for, then the keys to type.
struct Step {
  const char* waitFor;
  std::string keys;
};

bool Steps(const ZelfixSession& t, std::initializer_list<Step> steps, std::string& why) {
  for (const Step& s : steps) {
    if (!t.WaitFor(s.waitFor)) {
      why = std::string("no \"") + s.waitFor + "\" on:\n" + t.Screen();
      return false;
    }
    if (!s.keys.empty()) t.Keys(s.keys);
  }
  return true;
}

}  // namespace

bool ZelfixSession::OpenFlat2(std::string& why) const {
  return Steps(*this,
               {{"Press PgDn to accept parameters", "PgDn"},
                {"(default = C)", "Enter"},
                {"Now enter the DOS path", "Enter"},
                {"FLAT2.ZEL", "f l a t 2 Enter"},
                {kMainMenu, ""}},
               why);
}

bool ZelfixSession::WriteAndLeave(const std::string& name, std::string& why) const {
  std::string typed = "C-End";
  for (char c : name) typed += std::string(" ") + c;
  std::string upper;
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
  for (int i = 0; i < 100 && !fs::exists(dir_ / "status"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (ReadFile(dir_ / "status") != "0\n") {
    why = "zelfix ended with status " + ReadFile(dir_ / "status");
    return false;
  }
  return true;
}

std::string ZelmoReport(const fs::path& dir, const std::string& name) {
  std::ofstream(dir / "answers") << name + "\nC\nP\n" + name + ".prt\n" + std::string(400, '\n');
  Shell("cd '" + dir.string() + "' && '" ZEL_BINARY_DIR "/zelmo' < answers > /dev/null 2>&1");
  std::stringstream in(ReadFile(dir / (name + ".prt"))), out;
  for (std::string line; std::getline(in, line);)
    if (line.find("DATA FILE:") == std::string::npos) out << line << "\n";
  return out.str();
}

}  // namespace zel::editor::terminal
