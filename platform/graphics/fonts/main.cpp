// Turns a drawn font source into a font file.
// Usage: zel_make_font SOURCE OUTPUT [CELL_WIDTH NAME]
//   CELL_WIDTH widens every cell by blank columns on the right; NAME is the
//   font's name in the file (else the source's own).
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/graphics/graphics.h"
#include "platform/host/replace_host_file.h"

int main(int argc, char** argv) {
  using namespace zel::graphics;
  if (argc != 3 && argc != 5) {
    std::cerr << "usage: zel_make_font SOURCE OUTPUT [CELL_WIDTH NAME]\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  Font font;
  std::string error;
  if (!ParseFontSource(text.str(), font, error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  if (argc == 5) {
    font = WidenFont(font, std::atoi(argv[3]));
    font.name = argv[4];
  }
  // Through the suite's temporary file, so a build stopped halfway leaves
  // no half font under the file's name.
  if (zel::host::ReplaceHostFile(argv[2], EncodeFontFile(font), zel::host::Links::kWriteThrough) != 0) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
