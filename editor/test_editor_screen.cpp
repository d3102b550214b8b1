#include "editor/test_editor_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "editor/editor_main.h"
#include "interactive/startup/startup.h"
#include "interactive/startup/text_constants.h"

namespace zel::editor {

EditorScreen::EditorScreen(const pc::MemoryMachineOptions& options)
    : pc_(options), d_(std::make_unique<EditorData>()) {
  SharedItems& s = d_->shared;
  BuildTextConstants(s);
  TakeDirectories(s);
  s.install.MonitorType = 1;
  s.install.SoundMode = 0;
  SetColours(s);
  FillMenuItems(*d_);
}

void EditorScreen::Type(const std::vector<pc::Key>& keys) {
  for (const pc::Key& k : keys) pc_->Type(k);
}

void EditorScreen::TypeText(const std::string& text) { pc_->TypeText(text); }

std::vector<std::string> EditorScreen::Rows() const {
  std::vector<std::string> rows;
  std::stringstream in(const_cast<EditorScreen*>(this)->pc_->video.PageText(0));
  std::string line;
  while (std::getline(in, line)) {
    line.erase(line.find_last_not_of(' ') + 1);
    rows.push_back(line);
  }
  rows.resize(25);
  return rows;
}

int EditorScreen::AttributeAt(int row, int column) const {
  return const_cast<EditorScreen*>(this)->pc_->video.At(0, row, column).attr;
}

std::string ExampleFile(const std::string& name) {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void ExpectScreen(const EditorScreen& screen, const char* const (&golden)[25]) {
  const std::vector<std::string> rows = screen.Rows();
  for (int r = 0; r < 25; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], golden[r]) << "row " << r + 1;
}

}  // namespace zel::editor
