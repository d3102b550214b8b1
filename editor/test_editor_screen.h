// A zelfix data set on the in-memory PC for screen tests: the start-up's
// texts, colours (monochrome scheme) and directories set, sounds peeps; keys
// typed into the script; the screen read back as 25 lines without their
// trailing blanks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/interactive_names.h"
#include "interactive/data_set.h"
#include "platform/memory_machine.h"

namespace zel::editor {

class EditorScreen {
 public:
  explicit EditorScreen(const pc::MemoryMachineOptions& options = {});

  pc::MemoryMachine& pc() { return *pc_; }
  EditorData& d() { return *d_; }

  void Type(const std::vector<pc::Key>& keys);
  void TypeText(const std::string& text);
  // Runs `screen` until it returns or the key script runs out; true when
  // it returned.
  template <class F>
  bool Run(F screen) {
    try {
      screen();
      return true;
    } catch (const pc::KeyScriptExhausted&) {
      return false;
    }
  }
  // The 25 rows of page 0 (UTF-8), trailing blanks cut.
  std::vector<std::string> Rows() const;
  std::string Row(int row) const { return Rows()[static_cast<std::size_t>(row - 1)]; }
  // The attribute of the cell at (row, column).
  int AttributeAt(int row, int column) const;
  // Peeps and error sounds heard so far (tones of any length).
  int Tones() const { return static_cast<int>(pc_->Tones().size()); }

  // A data file put on C: (host path relative to the root, '/' separated).
  void PutFile(const std::string& relative, const std::string& contents) {
    pc_->WriteHostFile(relative, contents);
  }

 private:
  mutable pc::MemoryMachineScope pc_;
  std::unique_ptr<EditorData> d_;
};

// An example survey of the source tree.
std::string ExampleFile(const std::string& name);

// Expects the screen rows to equal the golden (rows without trailing blanks).
void ExpectScreen(const EditorScreen& screen, const char* const (&golden)[25]);

}  // namespace zel::editor
