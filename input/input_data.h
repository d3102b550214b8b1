// zelnu's data set: the new survey being typed, spread by spread. Its
// survey part (the installation parameters, colours, key texts, problem,
// spreads, SPs, geophones and arrivals) is the one both interactive
// programs hold (interactive::SurveyData); beside it stand zelnu's own items:
// one override pair per layer, the end SPs by index, the texts of the
// numbers as shown and written, and the work lists of the ruler. One
// InputData object is made at program start and handed by reference to
// every step.
//   g geophone (1..50), k SP (1..7), s spread (1..5), l layer (1..5).
#pragma once

#include <functional>
#include <string>

#include "interactive/data_set.h"

namespace zel::input {

using interactive::int16;
using interactive::ProblemItems;
using interactive::real;
using interactive::SpreadItems;
using interactive::Table;
using interactive::kGeoLimit;
using interactive::kLayerLimit;
using interactive::kNoValue;
using interactive::kSpLimit;
using interactive::kSpreadLimit;

inline constexpr int kRulerLength = 407;      // 8 x 50 + 7 ruler positions
inline constexpr int kRulerEntries = 8;       // 7 SPs and a free entry
inline constexpr int kReviewRows = 370;

// The status the main sequence hands its steps and reads back
// (ScreenStatus): one value per meaning, whichever step sets it.
enum class StepStatus {
  kOn,            // go on
  kBackToTitle,   // out of the import: PgUp at spread 1's symbol, a full pass
  kBackToImport,  // out of the geometry: the import again for the same spread
  kSayGoodbye,    // out of the writer, into SetupAndTitle: good-bye and end
};

// zelnu's own problem items: one override pair per layer, given to every
// spread when the file is written (the title, control record and the
// rest are the shared ProblemItems; the title is held as typed, with its
// blanks).
struct InputProblem {
  Table<real, kLayerLimit> Vv, Vh;
};

// zelnu's own items per spread and SP beside the shared SpreadItems: the
// end SPs by index (the file's end marks are made from them when it is
// written), the SPs placed on the ruler, and the texts of the numbers
// exactly as shown and written.
struct InputSpreads {
  Table<int16, kSpreadLimit> LeftEndSp, RightEndSp;  // SP index, 0 = none
  Table<int16, kSpreadLimit> ManualEntry;            // 1: SPs placed on the ruler
  Table<std::string, kSpLimit, kSpreadLimit> SpElevText, SpXLocText, SpYLocText, ShotDepthText,
      UpholeTimeText, FudgeTimeText;
  Table<std::string, kGeoLimit, kSpreadLimit> GeoElevText, GeoXLocText, GeoYLocText;
  Table<std::string, kGeoLimit, kSpLimit> ArrivalTimeText, LayerNoText;
};

// The spread being laid out: spacings of its gaps, the SPs' distances from
// their reference geophones and the ruler.
struct SpreadWork {
  Table<real, kGeoLimit - 1> GeoSpacing;
  Table<std::string, kGeoLimit - 1> GapText;  // cell texts of the spacings
  Table<real, kSpLimit> SpDist;
  std::string SpRuler = std::string(kRulerLength, ' ');
  Table<int16, kSpLimit> RulerPos, RulerGeo;
  Table<std::string, kRulerEntries> RulerSym, RulerSide;
  Table<int16, kSpLimit> SpRulerPos, SpRefGeo;
  Table<std::string, kSpLimit> SpSide;
  Table<int16, kSpLimit> PikTimeDecimals;  // decimals of each imported shot
  // Geophone locations the import brought (0: none) and its common spacing.
  int16 ImportedGeos = 0;
  real ImportedSpacing = 0;
  // Each ruler entry's own SP data (X-Loc, times, decimals), kept with it.
  Table<real, kSpLimit> EntryXLoc;
  Table<int16, kSpLimit> EntryDecimals;
  Table<real, kGeoLimit, kSpLimit> EntryTimes;
  Table<real, kSpLimit> EntryDist;
};

// Label texts built by the start-up pass.
struct InputLabels {
  Table<std::string, 7> RulerCaretDashes, RulerDashesCaret;
  Table<std::string, kGeoLimit> GeoColumnLabel;  // GeoNumberText + 6 blanks
  std::string LeftText = " Left   ", RightText = " Right  ";
};

// How a PIK file name is chosen: status kChosen (name set), kEsc in the
// list, kBackAtPrompt or kBackOtherDrive for PgUp at the drive prompt or on
// the empty-directory page. mode is 0 to ask for drive and directory, 1 to
// list the last directory.
struct InputData;
using PikPicker = std::function<void(InputData&, interactive::PikPickStatus& status, int& mode, std::string& name)>;

struct InputData : interactive::SurveyData {
  InputProblem inputProblem;
  InputSpreads inputSpreads;
  SpreadWork work;
  InputLabels labels;
  Table<std::string, kReviewRows> GeoLines;
  Table<int16, kReviewRows> GeoLineKind;
  Table<std::string, kGeoLimit> TimeRowText;
  int16 TitleColumn = 1;
  StepStatus ScreenStatus = StepStatus::kOn;
  // Run-wide offers, kept from spread to spread and data set to data set.
  std::string OfferedSpreadSymbol = "A";
  std::string SpreadHeader;
  int16 OfferedGeoCount = 0;
  real CurrentSpacing = 0;
  real CurrentElevation = 0;
  // The pick-file picker (tests put their own; empty: the drive, directory
  // and list picker).
  PikPicker PickPikFile;
};

// The spread number of s as shown in the spread box.
std::string SpreadNumberText(int s);

}  // namespace zel::input
