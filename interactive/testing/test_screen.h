// Test helpers of both programs' screens: golden screens of 25 lines of 80
// characters compared line by line, and runs of a routine until the key
// script is exhausted.
#pragma once

#include <functional>
#include <string>

#include "platform/memory_machine.h"

namespace zel::interactive {

// The golden screen testdata/name (UTF-8, 25 lines). Lines that start with
// "(block letters" stand for rows drawn by the block-letter routine and are
// compared by the caller.
std::string GoldenScreen(const std::string& name);

// Compares page 0 with the golden screen, row by row, skipping the golden's
// block-letter rows; a failure names the row.
void ExpectScreen(const std::string& goldenName);

// Runs the routine; a key read that finds the script empty ends it, as a
// user who stops typing would. Returns whether the routine ended by itself.
bool RunUntilKeysRunOut(const std::function<void()>& routine);

// Attribute of the cells row, column .. column + length - 1 of page 0 when
// they all agree, else -1.
int SpanAttribute(int row, int column, int length);

}  // namespace zel::interactive
