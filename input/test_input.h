// Test helpers of zelnu's screens: a data set ready for a step (texts,
// labels, colours of the adapter), golden screens of input/testdata, PIK
// files on drive C: and a picker that hands out names from a list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "input/input_data.h"
#include "platform/memory_machine.h"

namespace zel::input {

// The ZEL.PRM the tests install: not brief, monochrome, feet, quiet, 24
// geophones 20 apart, data files ZEL.
inline constexpr char kQuietPrm[] =
    " 0  1  0  1  0 -1  0  24 -20  20  20  0 \r\nF\r\n        \r\nDAT\r\nZEL\r\nCOM1\r\n\x1a\r\n";

// A data set as the start-up pass leaves it on the machine installed:
// quiet sounds unless asked, one spread "A" of n geophones at spacing 20.
std::unique_ptr<InputData> ReadyData(int soundMode = -1);

// Compares page 0 with input/testdata/name, row by row; rows of the golden
// that begin with "(block letters" are skipped.
void ExpectInputScreen(const std::string& name);

// Row `row` of page 0: 80 code page 437 characters.
std::string Row(int row);

// A pick file: header with SP location and units, one line per geophone.
std::string PikText(float spLoc, const std::string& units, const std::string& lineNo,
                    const std::vector<float>& geoLocs, const std::vector<std::string>& times);

// A picker handing out the names in order (kChosen), then Esc (kEsc).
PikPicker NamesPicker(std::vector<std::string> names);

// The keys of a script given as text: ordinary characters, and {Up},
// {Down}, {Left}, {Right}, {Home}, {End}, {PgUp}, {PgDn}, {Del}, {Esc},
// {Enter}, {Bksp}, {CtrlLeft}, {F1}.
void TypeScript(pc::MemoryMachine& pc, const std::string& script);

}  // namespace zel::input
