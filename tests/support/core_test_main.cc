// Runs the Qt-free tests with the data-sheet program's string table, the
// one the code under test reads its messages from.
#include <gtest/gtest.h>

#include "common/text/string_table.h"
#include "resources/sht_strings.h"

int main(int argc, char** argv) {
  farn6::RegisterStringTable(farn6::ShtStringTable());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
