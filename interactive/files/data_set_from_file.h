// A data file's records taken into the editor's data set, and the display
// lines the screens show of it. The records come from the suite's one
// data-file module, read by the interpretation program's rules, so what
// the editor holds and shows is what zelmo reads.
#pragma once

#include "datafile/records.h"
#include "interactive/data_set.h"

namespace zel::interactive {

// Every spread, SP, geophone and arrival slot of the five spreads back to
// its empty state (symbols blank, counts 0, X-Locs NoValue, no overrides)
// and every geophone line to its label and 85 blanks.
void ResetSpreadSlots(EditorData& d);

// Fills the data set from a file's records, read whole and without fault:
// title and units (from the file's metric mark), control items and their
// texts, overrides, every spread, MostGeos, the display lines and the
// control labels; SessionStage becomes 1 and RecordsOnDisk holds the data
// set as read.
void TakeRecords(EditorData& d, const datafile::DataFileRecords& records);

// An arrival time's six-column cell, a blank before the time: with its
// SP's decimals, fewer where the file's five-column field cannot hold them
// (117.70 shows 117.7, 9999.0 shows 9999). Only a time of 1000 ms or more
// with a fraction, which the screens cannot type, takes all six columns.
std::string TimeCell(int decimals, real t);

// The display line of geophone g of spread s, as the reader builds it:
// label, elevation, X-Loc, Y-Loc and per SP the time (with that SP's
// decimals) and layer digit, padded with blanks to 80 columns.
std::string GeoDisplayLine(const EditorData& d, int g, int s);

// GeoLines slots 1..16: the labels of the problem control items.
void SetControlLabels(EditorData& d);

}  // namespace zel::interactive
