// Fixed tables indexed from 1, as the survey's geophone, SP, spread and
// layer numbers are; the first index varies fastest. An index outside its
// range is a program fault and stops the run at once. The suite's one
// table, under the editor's names.
#pragma once

#include "datafile/table.h"

namespace zel::interactive {

[[noreturn]] inline void TableIndexFault(int index, int extent) { datafile::IndexFault(index, extent); }

using datafile::Table;

}  // namespace zel::interactive
