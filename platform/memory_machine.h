// The in-memory PC for tests: keys from a script, the screen read back as
// cells, a fake clock that moves only when waited on (tests never sleep),
// every tone recorded, C: a fresh temporary folder, its own environment.
//
//   MemoryMachineScope pc;               // installs a fresh machine
//   pc->TypeText("abc"); pc->Type(keys::Enter);
//   ... run the screen ...
//   EXPECT_EQ(pc->video.RowText(0, 3).substr(0, 10), "...");
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace zel::pc {

// Thrown by a key read that finds the script empty: a test that types too
// few keys fails instead of hanging.
struct KeyScriptExhausted : std::runtime_error {
  KeyScriptExhausted() : std::runtime_error("the key script is exhausted") {}
};

struct MemoryMachineOptions {
  std::string display = "vga";  // a ZEL_DISPLAY value
  std::map<std::string, std::string> environment;
};

class MemoryMachine final : public Machine {
 public:
  explicit MemoryMachine(const MemoryMachineOptions& options = {});
  ~MemoryMachine() override;

  // Key script: keys are read in the order typed. TypeAfter makes a key
  // arrive only once the fake clock has advanced by ms from now.
  void Type(Key key);
  void TypeText(std::string_view cp437);
  void TypeAfter(int ms, Key key);
  // Bytes as a terminal would send them, through the key decoder.
  void TypeTerminalBytes(std::string_view bytes);
  std::size_t KeysLeft() const;

  // Makes the folder (below C:\, host form "surveys/a") and its parents
  // and makes it the current directory, as if the program was started there.
  void StartIn(const std::string& relative);

  // C: of this machine: a temporary host folder, removed with the machine.
  const std::string& DriveCRoot() const { return root_; }
  // Puts a file (path relative to C:\, host form with '/') and reads one.
  void WriteHostFile(const std::string& relative, std::string_view contents);
  std::string ReadHostFile(const std::string& relative) const;

  std::vector<Tone> Tones() const { return sound().Played(); }
  FakeClock& fakeClock() { return static_cast<FakeClock&>(clock()); }
  // How often page 0 was shown (each key read shows it), and the cursor
  // each time.
  int presentCount() const;
  const std::vector<CursorState>& CursorsShown() const;
  // How often the text screen was repainted whole (leaving graphics does it).
  int wholeRepaintCount() const;

  // Graphics frames shown: how many, the last one (nullptr before the
  // first), and a test's own look at each as it is shown (`whole` for the
  // first after the mode switch).
  int graphicsFrameCount() const;
  const graphics::Framebuffer* LastGraphicsFrame() const;
  std::function<void(const graphics::Framebuffer& frame, bool whole)> onGraphicsFrame;

 private:
  class ScriptKeys;
  class CountingPresenter;
  MemoryMachine(const MemoryMachineOptions& options, std::string root);
  std::string root_;
  ScriptKeys* script_;
  CountingPresenter* presenter_;
};

// Installs a fresh MemoryMachine for the scope and puts the one before back.
class MemoryMachineScope {
 public:
  explicit MemoryMachineScope(const MemoryMachineOptions& options = {});
  ~MemoryMachineScope();
  MemoryMachineScope(const MemoryMachineScope&) = delete;
  MemoryMachineScope& operator=(const MemoryMachineScope&) = delete;
  MemoryMachine* operator->() { return machine_.get(); }
  MemoryMachine& operator*() { return *machine_; }

 private:
  std::unique_ptr<MemoryMachine> machine_;
  Machine* previous_;
};

}  // namespace zel::pc
