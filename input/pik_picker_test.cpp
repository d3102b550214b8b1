// zelnu's pick-file picker: its pages headed by the title and the spread
// box, the PgUp hints on row 20, and where each key leads.
#include "input/pik_picker.h"

#include <gtest/gtest.h>

#include "interactive/number_text.h"
#include "interactive/testing/test_screen.h"
#include "input/test_input.h"

namespace zel::input {
namespace {

struct Pick {
  interactive::PikPickStatus status = interactive::PikPickStatus::kChosen;
  int mode = 0;
  std::string name = "unchanged";
  bool ended = false;
};

Pick RunPicker(pc::MemoryMachine& pc, InputData& d, const std::string& script, int mode = 0) {
  Pick p;
  p.mode = mode;
  TypeScript(pc, script);
  p.ended = interactive::RunUntilKeysRunOut([&] { PickInputPikFile(d, p.status, p.mode, p.name); });
  return p;
}

void PutPikFiles(pc::MemoryMachine& pc) {
  for (const char* name : {"PIKS/ONE.PIK", "PIKS/TWO.PIK", "PIKS/SHOT3.PIK"})
    pc.WriteHostFile(name, PikText(0, " ft", "L", {0, 10, 20, 30}, {"1", "2", "3", "4"}));
}

int Attribute(const InputData& d, int fore) { return d.shared.screen.ColorBack * 16 + fore; }

// The pages, made from the rows and columns of the title, the spread box
// and the picker's texts.
TEST(ZelnuPikPicker, PagesShowTheTitleAndTheSpreadBox) {
  pc::MemoryMachineScope pc;
  PutPikFiles(*pc);
  auto d = ReadyData();
  const interactive::ScreenItems& c = d->shared.screen;
  RunPicker(*pc, *d, "");
  ExpectInputScreen("pik_drive_page.txt");
  EXPECT_EQ(interactive::SpanAttribute(2, 35, 11), Attribute(*d, c.ColorText)) << "the title";
  EXPECT_EQ(interactive::SpanAttribute(20, 19, 44), Attribute(*d, c.ColorHeading)) << "drive page hint";

  RunPicker(*pc, *d, "{Enter}");
  EXPECT_EQ(Row(15).substr(11, 44), "Now enter the DOS path for your `PIK' files:");
  EXPECT_EQ(Row(20).substr(18, 44), "Press PgUp to return to the previous screen.");
  EXPECT_EQ(interactive::SpanAttribute(20, 19, 44), Attribute(*d, c.ColorHint)) << "directory page hint";
  EXPECT_EQ(Row(22), std::string(80, ' ')) << "no hint on the editor's row";

  RunPicker(*pc, *d, "{Enter}PIKS{Enter}");
  ExpectInputScreen("pik_list_page.txt");
}

// Where each key leads: PgUp at the drive prompt or on the page of an empty
// directory leaves the picker, PgUp at the directory asks for the drive again.
TEST(ZelnuPikPicker, KeysAndStatuses) {
  using S = interactive::PikPickStatus;
  struct Case {
    const char* keys;
    int modeIn;
    bool ends;
    S status;
    int mode;
    const char* name;
  } cases[] = {
      {"{PgUp}", 0, true, S::kBackAtPrompt, 0, "unchanged"},
      {"{Enter}{PgUp}", 0, false, S::kChosen, 0, "unchanged"},  // the drive prompt again
      {"{Enter}{PgUp}{PgUp}", 0, true, S::kBackAtPrompt, 0, "unchanged"},
      {"{Enter}{PgUp}{Enter}PIKS{Enter}{Esc}", 0, true, S::kEsc, 1, "unchanged"},
      {"{Enter}{Enter}{PgUp}", 0, true, S::kBackOtherDrive, 1, "unchanged"},  // C:\ holds no pick file
      {"{Enter}PIKS{Enter}{Left}{Enter}", 0, true, S::kChosen, 1, "TWO.PIK"},
      {"{Enter}PIKS{Enter}one.pik{Enter}", 0, true, S::kChosen, 1, "ONE.PIK"},
      {"{Left}{Left}{Enter}", 1, true, S::kChosen, 1, "SHOT3.PIK"},  // the last directory listed at once
      {"{PgUp}{PgUp}", 1, true, S::kBackAtPrompt, 0, "unchanged"},
  };
  for (const Case& k : cases) {
    pc::MemoryMachineScope pc;
    PutPikFiles(*pc);
    auto d = ReadyData();
    d->shared.PikDrive = "C";
    d->shared.PikPath = "C:\\PIKS";
    Pick p = RunPicker(*pc, *d, k.keys, k.modeIn);
    EXPECT_EQ(p.ended, k.ends) << k.keys;
    if (!k.ends) {
      EXPECT_EQ(Row(6).substr(1, 16), "Enter the LETTER") << k.keys;
      EXPECT_EQ(Row(15), std::string(80, ' ')) << k.keys;
      continue;
    }
    EXPECT_EQ(p.status, k.status) << k.keys;
    EXPECT_EQ(p.mode, k.mode) << k.keys;
    std::string name = p.name;
    EXPECT_EQ(interactive::TrimText(name), k.name) << k.keys;
  }
}

}  // namespace
}  // namespace zel::input
