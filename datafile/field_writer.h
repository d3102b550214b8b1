// Fixed-column writing of one field, by the rule that a value written and
// read back by the Conventional reading rules gives the number the user
// saw (its number text). The preferred text carries an explicit point and
// the writer's decimals; where that does not fit, fewer padded zeros, the
// digits with the field's implied decimals, or digits and an exponent are
// tried, each checked by reading it back. When no text of the field's
// width reads back as the value, there is no text: the caller says so.
#pragma once

#include <optional>
#include <string>

#include "datafile/data_file.h"
#include "datafile/record_layout.h"

namespace zel::datafile {

// The number text of v, as every program of the suite shows and writes a
// number: at most 7 significant digits, "-" before a negative value, no
// zero before the point, no trailing zeros, no point for a whole number
// (0.5 gives .5, 20 gives 20, -0.25 gives -.25); "0" for zero and for a
// value that is not a finite number. A 32-bit real gives the digits of
// its own value (0.1f gives .1).
std::string NumberText(double v);

// The text of real v in the field f, right-aligned in `columns` (the
// writer's width, at most f.width; a text that needs the whole field may
// take it), with `decimals` decimals when the value has no more and room
// allows. Reading the field (f.width columns, f.decimals implied
// decimals) gives the value of v's number text. Empty when no such text
// fits, or when v is not a finite number.
std::optional<std::string> RealFieldText(real v, const FieldLayout& f, int decimals, int columns);

// The integer v right-aligned in `columns`; empty when it does not fit.
std::optional<std::string> IntFieldText(long v, int columns);

}  // namespace zel::datafile
