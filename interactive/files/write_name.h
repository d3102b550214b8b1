// The name both data-file writers write to: a name typed at the prompt
// resolved against the offered default, the start directory and the data
// extension, and checked as a DOS file name.
#pragma once

#include <string>

#include "interactive/data_set.h"

namespace zel::interactive {

// What a name typed at the writer's prompt comes to.
struct WriteName {
  bool accepted = false;
  bool needsDrive = false;   // refused: a directory without its drive letter
  std::string reason;        // why it was refused (short, for the screen)
  std::string fullName;      // drive, directory and name to write
  std::string bareName;      // the name alone
  std::string directory;     // the directory it goes into, with its trailing "\"
  bool typedDirectory = false;  // the directory was typed (it becomes StartDir once written)
};

// Resolves the typed name (upper-cased, trimmed) against the offered
// default (the file as read or last written, with its directory), the
// start directory and the data extension, and checks it as a file name of
// at most 8 characters, a point and at most 3.
WriteName ResolveWriteName(const std::string& typed, const std::string& defaultName,
                           const std::string& startDir, const std::string& dataExt);

}  // namespace zel::interactive
