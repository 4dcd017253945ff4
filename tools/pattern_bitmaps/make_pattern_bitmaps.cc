// Writes the pattern bitmaps of the default installation content from the
// masters of an installation folder:
//   make_pattern_bitmaps <folder with the masters> [<output folder>]
// The output folder defaults to the masters' folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "sheet/registry/pattern_bitmap_set.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <install folder> [<output folder>]\n",
                 argv[0]);
    return 2;
  }
  const std::filesystem::path install = argv[1];
  const std::filesystem::path out = argc == 3 ? argv[2] : argv[1];
  std::string error;
  if (!farn6::WritePatternBitmaps(install, out, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
