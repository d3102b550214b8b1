// Test helpers: files of the source tree as bytes, the files of a fuzz
// corpus, and a file with one of its lines replaced or the file cut after
// a line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zel::datafile::testing {

// A file below the source tree ("examples/flat2.dat").
std::string SourceFile(const std::string& relative);

// The files of a folder below the source tree ("datafile/fuzz/corpus"),
// in name order: the fuzz corpus the replay tests read.
std::vector<std::filesystem::path> CorpusFiles(const std::string& relative);

// The bytes of a corpus file, as the fuzz target would be handed them.
std::string FileBytes(const std::filesystem::path& file);

// Whether a corpus file is a seed (a sound survey, named "seed-...").
bool IsSeed(const std::filesystem::path& file);

// `text` (CR LF lines) with line `number` (from 1) replaced by `line`.
std::string WithLine(const std::string& text, int number, const std::string& line);

// The first `lines` lines of `text`.
std::string FirstLines(const std::string& text, int lines);

}  // namespace zel::datafile::testing
