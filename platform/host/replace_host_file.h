// Replacing a file of the host whole. The new bytes go to a temporary file
// beside the target, named NAME.zeltmp-XXXXXX (one pattern for the whole
// suite, so a person who finds one knows what it is), and are renamed over
// NAME only when every byte is on disk. A temporary file of the same target
// left by a program that was killed while writing is removed at the next
// write; one still being written by another program (it holds a lock on
// it) is left alone.
#pragma once

#include <string>
#include <string_view>

namespace zel::host {

inline constexpr std::string_view kTemporaryMark = ".zeltmp-";

// Whether a host file name (no folder) is one of the suite's temporary files.
bool IsTemporaryName(std::string_view name);

// What to do when the target is a symbolic link: write the file it names
// (a data file the user linked on purpose), or refuse (the files the
// programs write by themselves, which must never land elsewhere).
enum class Links { kWriteThrough, kRefuse };

// What to do when a file stands at the target already: replace it, or keep
// it and write nothing (a numbered picture never overwrites another).
enum class Existing { kReplace, kKeep };

// Replaces (or creates) host file `target` with `bytes`. Returns 0, or the
// errno of the step that failed (ELOOP: a link refused; EEXIST: a file kept;
// EACCES: a target that is no regular file or that we may not write; EFBIG:
// over the process's file-size limit). On failure the target is as it was
// and no temporary file is left.
int ReplaceHostFile(const std::string& target, std::string_view bytes, Links links,
                    Existing existing = Existing::kReplace);

}  // namespace zel::host
