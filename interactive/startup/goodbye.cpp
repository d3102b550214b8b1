// The good-bye page and the return to the shell.
#include "interactive/startup/goodbye.h"

#include "interactive/services/dos_services.h"
#include "interactive/helpers.h"
#include "interactive/services/screen_services.h"
#include "interactive/number_text.h"
#include "interactive/startup/tune.h"
#include "platform/machine.h"

namespace zel::interactive {

namespace {

struct Farewell {
  int row, column;
  const char* text;
};
constexpr Farewell kFarewells[] = {
    {4, 4, "Au revoir!      Arrivederci!      auf Wiedersehen!       Adios!      Dag!"},
    {6, 7, "Zaijian!         Sayonara!       Ta-ta!        Farvel!        Farval!"},
    {8, 8, "Ciao!          Pozegnanie!        Vale!         Adeus!      Bohem!"},
    {10, 6, "Aloha hookaawale!         Dzaijyan!      Sbohem!       Isten valed!"},
    {12, 4, "Kwa heri!      Allahaismarladik!      Tanyan yaun nunwe!      Dowijdane!"},
};
constexpr int kPlainText = 7;  // light grey on black, as the shell shows text

}  // namespace

void SayGoodbye(SharedItems& d, const std::string& programName) {
  const ScreenItems& s = d.screen;
  DrawFrame(s.PromptAttribute, 1, s.PromptAttribute, 0, 3, 2, 13, 79);
  PrintAt(2, 33, s.ColorHint, s.ColorBack, "GOOD-BYE " + programName + "!");
  for (const Farewell& f : kFarewells) PrintAt(f.row, f.column, s.ColorText, s.ColorBack, f.text);
  if (d.install.SoundMode == 1) {
    PlayTune(kGoodbyeTune);
    Pause(0.7);
  }
}

int ReturnToDos(SharedItems& d, SetupStatus& status) {
  int drive = d.StartDir.empty() ? 0 : d.StartDir[0] - 'A' + 1;
  int error = 0;
  std::string path = d.StartDir;
  ChangeDriveAndDirectory(drive, path, error);
  for (int row = 14; row <= kScreenRows; ++row)
    PrintAt(row, 1, kPlainText, 0, std::string(kScreenColumns, ' '));
  // Back to the text mode; rows 1-13 keep what they show.
  pc::Current().SetTextMode();
  PrintAt(15, 15, kPlainText, 0,
          "RETURNED TO DOS * Note: Graphics screen mode was" +
              SignedNumberText(d.install.ScreenMode));
  if (d.install.BriefMode == 1 && status == SetupStatus::kFatal) {
    status = SetupStatus::kDone;
    return kAbnormalStop;
  }
  return 0;
}

}  // namespace zel::interactive
