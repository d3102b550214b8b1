// The editor's picker works on the editor's data set: the shared items and
// the spread's symbol go over, the drive and directory chosen come back.
#include "input/pik_picker_adapter.h"

#include <memory>

#include "editor/base/pik/pik_picker.h"

namespace zel::input {

void PickInputPikFile(InputData& d, int& status, int& mode, std::string& name) {
  auto editorData = std::make_unique<editor::EditorData>();
  editorData->shared = d.shared;
  editorData->SpreadIndex = d.SpreadIndex;
  editorData->spreads.SpreadSymbol(d.SpreadIndex) = d.spreads.SpreadSymbol(d.SpreadIndex);
  editor::PickPikFile(*editorData, status, mode, name);
  d.shared = editorData->shared;
  if (status == editor::kPikBackAtPrompt) status = 1;
}

}  // namespace zel::input
