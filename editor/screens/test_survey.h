// Test helpers of the screens: a small survey held as zelfix holds a read
// data file, key scripts typed into the in-memory PC, and the screens'
// golden pages.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <variant>

#include "editor/interactive_names.h"
#include "interactive/data_set.h"
#include "platform/keys.h"

namespace zel::editor {

// Two spreads on the colour scheme:
//  A: SPs "1" (X 0, fudge 0) and "2" (X 50, fudge -2, two time decimals),
//     6 geophones at X 0, 10, .. 50, elevation 100 + g, Y 0; times
//     10 g ms on layer 1 from SP 1, and 62 - 10 g (with .25) on layer 2
//     from SP 2;
//  B: one SP "3" at X 60, 6 geophones at 60 .. 110, times 5 g on layer 1.
// Title "LINE 7  " (two trailing blanks), scales "1" "2" "3", BLim .25,
// TLim 1000, datum texts 0.0, overrides for layer 2: spread 1 Vv 900 Vh
// 950, spread 2 Vv 1000. DataFileName "C:\SURVEY\LINE7.ZEL".
std::unique_ptr<EditorData> SmallSurvey();

// A key, or text typed character by character.
using Typed = std::variant<pc::Key, std::string>;
void TypeKeys(std::initializer_list<Typed> keys);

// Compares page 0 with editor/screens/testdata/name.
void ExpectScreenGolden(const std::string& name);

// Row text (code page 437 bytes) of page 0.
std::string RowText(int row);

}  // namespace zel::editor
