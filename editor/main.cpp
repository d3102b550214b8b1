// zelfix, the data-file editor, in the terminal it was started in.
#include <cstdio>

#include "editor/editor_main.h"
#include "interactive/startup/goodbye.h"
#include "platform/terminal.h"

int main() {
  const int code = zel::pc::RunInTerminal(zel::editor::EditorMain);
  if (code == zel::interactive::kAbnormalStop)
    std::fputs("zelfix: abnormal program stop after a failed start-up.\n", stderr);
  return code;
}
