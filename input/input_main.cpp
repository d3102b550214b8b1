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
  d.ScreenStatus = StepStatus::kOn;
  d.shared.SessionStage = 0;
  StepStatus& status = d.ScreenStatus;
  bool stepBack = false;
  for (;;) {
    if (!stepBack) ResetSpreadData(d);
    int exitCode = 0;
    if (SetupAndTitle(d, status, exitCode, stepBack)) return exitCode;
    stepBack = false;
    d.shared.SessionStage = 1;
    const int n = d.problem.NumSpreads;
    for (d.SpreadIndex = 1; d.SpreadIndex <= n;) {
      ImportPikFiles(d, status);
      if (status != StepStatus::kOn) break;
      EnterSpreadGeometry(d, status);
      if (status == StepStatus::kBackToImport) continue;  // the import receives it
      EnterArrivalTimes(d);
      ++d.SpreadIndex;
    }
    if (status == StepStatus::kBackToTitle) {
      status = StepStatus::kOn;
      stepBack = true;
      continue;
    }
    EnterProblemControl(d);
    WriteDataFile(d, status);  // kOn: the next data set; kSayGoodbye: good-bye
  }
}

}  // namespace zel::input
