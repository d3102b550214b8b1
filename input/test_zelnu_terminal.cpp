// The answers that lead the real zelnu through one plain spread.
#include "input/test_zelnu_terminal.h"

namespace zel::test {

bool TypePlainSpreadUpToRuler(const TmuxSession& tmux) {
  return Answer(tmux, "Enter spread symbol", "Enter") &&
         Answer(tmux, "Do you want to import a `PIK' file? (Y/N):", "n") &&
         Answer(tmux, "Enter number of geophones (6 to 48) for Spread A:", "Enter") &&
         Answer(tmux, "Enter geophone spacings (1 to 1000) for Spread A:", "Enter") &&
         Answer(tmux, "Enter geo elevations (-1000 to 15000),  Spread A:", "1 0 0 Enter") &&
         Answer(tmux, "Are spread parameters OK so far? (Y/N):", "Enter") &&
         Answer(tmux, "4. No changes - proceed with shotpoint data entry.", "4") &&
         Answer(tmux, "Put SHOTPOINTS where they belong", "a End c");
}

bool TypePlainSpreadUpToTimes(const TmuxSession& tmux) {
  return TypePlainSpreadUpToRuler(tmux) &&
         Answer(tmux, "Use the Del key to DELETE a shotpoint under the cursor.", "Escape") &&
         Answer(tmux, "Enter EXACT shotpoint location data.", "5 End") &&
         Answer(tmux, "Dist RIGHT of Geo 24:", "5 Escape") &&
         tmux.WaitFor("Use arrow keys; enter arrival Times in table.");
}

}  // namespace zel::test
