// The two surveys that time the interpretation program: the largest the
// data model holds (5 spreads of 50 geophones and 7 SPs over 5 layers) and
// the smallest it reads (1 spread of 6 geophones and 2 SPs over 2 layers).
// Both are planar earths with exact first-arrival times, so that every
// stage of the interpretation has arrivals to work on.
#pragma once

#include <string>

#include "interpretation/analysis/test_forward_model.h"

namespace zel::testing {

struct BenchSurvey {
  std::string name;  // file stem: "largest", "smallest"
  Survey survey;
  PlanarEarth earth;
  std::string DataFile() const { return WriteConventionalFile(survey, earth); }
};

// Exit 6, Trace 1, 5 layers, 5 x 50 geophones x 7 SPs (two of them off the
// ends of each spread).
BenchSurvey LargestSurvey();

// Exit 6, 2 layers, 1 spread of 6 geophones with its two end SPs.
BenchSurvey SmallestSurvey();

// The README's realistic survey: 3 spreads of 24 geophones end to end over
// hills (X-Locs along the ground), 5 SPs a spread (two off the ends, one
// buried with its uphole time), 3 layers under boundaries rising 0.8 degrees.
BenchSurvey ValleySurvey();

// Console answers of a run that interprets `dataName` (Conventional) to the
// file's exit number with the printer file `printerName` only, takes every
// default and then ends the program.
std::string BenchAnswers(const std::string& dataName, const std::string& printerName);

}  // namespace zel::testing
