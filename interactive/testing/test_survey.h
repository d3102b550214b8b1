// Test helpers shared by the SP and pick-file tests: the flat2 survey of
// examples/ loaded into a data set, pick-file texts made to order, and a
// data set's written form for before/after comparisons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interactive/data_set.h"
#include "platform/memory_machine.h"

namespace zel::interactive {

// The text of a file of examples/.
std::string ExampleText(const std::string& name);

// A data set holding the survey text (text constants and colours of a
// colour VGA set, SoundMode 0), spread 1 current.
std::unique_ptr<EditorData> DataSetOf(const std::string& surveyText);

// A pick file: the shot at spLoc, units text (3 characters), line name (8
// characters), one line per geophone with its location and time text.
struct PikLine {
  float geoLoc;
  std::string time;  // as written, e.g. "12.25"
};
std::string PikText(float spLoc, const std::string& units, const std::string& lineName,
                    const std::vector<PikLine>& lines);
// Geophones at 0, spacing, 2 spacing, ... with times first, first + step, ...
std::vector<PikLine> EvenLines(int count, float spacing, float first, float step);

// What would be written of the data set, with the items the file does not
// hold but the screens show (units, MostGeos, display lines of spread s).
std::string WrittenForm(const EditorData& d);

// Types a key script: plain characters, and named keys between braces:
// {Enter} {Esc} {Up} {Down} {Left} {Right} {PgUp} {PgDn} {Home} {End}
// {Ins} {Del} {CtrlIns} {Bksp}.
void TypeKeys(pc::MemoryMachine& machine, const std::string& script);

// Row r of page 0 as 80 characters.
std::string ScreenRow(int row);

}  // namespace zel::interactive
