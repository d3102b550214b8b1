// The terminal backend (ncursesw).
#include "platform/terminal.h"

#include <cstdio>

namespace zel::pc {

int RunInTerminal(const std::function<int()>& program) {
  (void)program;
  std::fputs("the terminal backend is not built yet\n", stderr);
  return 1;
}

}  // namespace zel::pc
