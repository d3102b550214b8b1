// zelnu, the data-input program: a new data set typed spread by spread, in
// the terminal it was started in.
#include <cstdio>
#include <memory>

#include "interactive/startup/goodbye.h"
#include "input/input_main.h"
#include "platform/terminal.h"

int main() {
  const int code = zel::pc::RunInTerminal([] {
    auto data = std::make_unique<zel::input::InputData>();
    return zel::input::InputMain(*data);
  });
  if (code == zel::interactive::kAbnormalStop)
    std::fputs("zelnu: abnormal program stop after a failed start-up.\n", stderr);
  return code;
}
