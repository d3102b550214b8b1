// The survey data set brought into its written form: the number of
// layers recounted, the control texts at their field widths, and the
// records the suite's data-file module writes.
#pragma once

#include "datafile/records.h"
#include "interactive/data_set.h"

namespace zel::interactive {

// Whether zelmo keeps the arrival: a time that is not 0 and stays above 0
// once the SP's fudge time is added.
bool ArrivalKept(const SurveyData& d, int g, int k, int s);

// The larger of 2 and the highest layer (1-5) of any arrival zelmo keeps in
// the spreads in use: the number of layers the writer writes.
int16 CountedLayers(const SurveyData& d);

// NumLayers := the larger of 2 and the highest layer (1-5) of any arrival
// zelmo keeps in the spreads in use (a time set to 0 deletes its arrival).
void RecountLayers(SurveyData& d);

// The scale, limit and datum texts reformatted to their field widths (a
// NoValue datum point as 0.0); BLim and TLim keep the decimals they hold.
void ReformatControlTexts(SurveyData& d);

// The records of the data set, ready for writing: the metric mark when
// UnitLabel is " m ", the datum equation kept, one override record for
// every layer that any spread gives a velocity (so NumVelOverrides is the
// number of records written), each SP's time decimals.
datafile::DataFileRecords RecordsOfDataSet(const SurveyData& d);

// The records as the writer would write them now (the number of layers
// recounted): equal to RecordsOnDisk when nothing was changed since the
// file was read or written.
datafile::DataFileRecords RecordsAsWritten(const EditorData& d);

// Whether the data set holds edits that are on no disk: it differs from
// what was last read or written.
bool HasUnwrittenEdits(const EditorData& d);

}  // namespace zel::interactive
