// zelnu's main sequence and the status it carries between the steps.
#include "input/input_main.h"

#include "interactive/helpers.h"
#include "input/arrival_times.h"
#include "input/geometry.h"
#include "input/new_file_writer.h"
#include "input/problem_control.h"
#include "input/spread_import.h"
#include "input/startup_pass.h"

namespace zel::input {

void ResetSpreadData(InputData& d) {
  d.spreads = SpreadItems{};
  d.inputSpreads = InputSpreads{};
  d.spreads.SpreadSymbol.Fill(" ");
  d.spreads.XTrue.Fill("0");
  d.spreads.SpSymbol.Fill(" ");
  d.work = SpreadWork{};
  d.work.RulerSym.Fill(" ");
  d.work.SpDist.Fill(kNoValue);
}

int InputMain(InputData& d) {
  d.ScreenStatus = 0;
  d.shared.SessionStage = 0;
  int& status = d.ScreenStatus;
  bool stepBack = false;
  for (;;) {
    // A step back to the title stays in the same data set, so its spreads are kept.
    if (!stepBack) ResetSpreadData(d);
    int exitCode = 0;
    if (SetupAndTitle(d, status, exitCode, stepBack)) return exitCode;
    stepBack = false;
    d.shared.SessionStage = 1;
    const int n = d.problem.NumSpreads;
    for (d.SpreadIndex = 1; d.SpreadIndex <= n;) {
      ImportPikFiles(d, status);
      if (status != kStepOn) break;
      EnterSpreadGeometry(d, status);
      // SpreadIndex is not advanced, so the same spread is imported again.
      if (status == kStepBackToImport) continue;  // the import receives the 1
      EnterArrivalTimes(d);
      ++d.SpreadIndex;
    }
    if (status == kStepBackToTitle) {
      status = kStepOn;
      stepBack = true;
      continue;
    }
    EnterProblemControl(d);
    WriteDataFile(d, status);  // 0: the next data set; 1: good-bye
  }
}

}  // namespace zel::input
