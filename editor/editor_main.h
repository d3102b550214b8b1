// zelfix's main program: a data file loaded, the main menu and its items,
// the questions that end a run, the good-bye page.
#pragma once

#include <string>

#include "editor/interactive_names.h"
#include "interactive/data_set.h"

namespace zel::editor {

// The program: returns what the process hands back to the shell (0 for a
// normal end, kAbnormalStop after a fatal start-up failure in brief running).
int EditorMain();

// The ten menu texts.
void FillMenuItems(EditorData& d);

// The main menu page with the bar on MenuChoice (1 when it is 0).
void DrawMainMenu(EditorData& d);

// Where the run goes after the menu or one of its questions.
enum class NextStage { kLoad, kMenu, kEditAnother, kExitQuestion, kGoodbye, kReturn };

// The menu loop until Esc (kEditAnother), a file written (kLoad or
// kExitQuestion).
NextStage RunMainMenu(EditorData& d);

// The exit question; kGoodbye, kMenu or kLoad.
NextStage ConfirmExit(EditorData& d);

// The question after Esc on the menu; kLoad or kExitQuestion.
NextStage AskEditAnother(EditorData& d);

}  // namespace zel::editor
