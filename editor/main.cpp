// zelfix, the data-file editor: the start-up in the terminal it was started
// in. The data-file picker and the edit screens are not built yet: after a
// successful start-up the program ends with a line that says so.
#include <cstdio>
#include <memory>

#include "editor/base/data_set.h"
#include "editor/base/goodbye.h"
#include "editor/base/helpers.h"
#include "editor/base/startup.h"
#include "platform/terminal.h"

namespace zel::editor {
namespace {

// What the program hands back after a successful start-up, for main to say
// that nothing more is built.
constexpr int kStartupOnly = 3;

// The first call of SetupAndLoad and what the main program does with its
// status: good-bye after Esc, straight back to the shell after a fatal
// failure.
int EditorMain() {
  auto data = std::make_unique<EditorData>();
  SharedItems& d = data->shared;
  int& status = data->ScreenStatus;
  status = 0;
  d.SessionStage = 0;
  RunStartup(d, ProgramTexts{}, status);
  if (status == kLoadGoodbye) {
    ClearScreen(d);
    if (d.install.BriefMode == 0) SayGoodbye(d, "ZELFIX");
    return ReturnToDos(d, status);
  }
  if (status == kLoadFatal) return ReturnToDos(d, status);
  return kStartupOnly;
}

}  // namespace
}  // namespace zel::editor

int main() {
  using namespace zel::editor;
  const int code = zel::pc::RunInTerminal(EditorMain);
  if (code == kStartupOnly) {
    std::puts("zelfix: start-up complete; the data-file picker is not built yet.");
    return 0;
  }
  if (code == kAbnormalStop)
    std::fputs("zelfix: abnormal program stop after a failed start-up.\n", stderr);
  return code;
}
