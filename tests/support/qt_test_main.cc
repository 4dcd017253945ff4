// Runs the Qt-layer tests inside one QApplication on the offscreen platform,
// with settings and data folders of their own so that a test run never
// touches the user's recent-file list or installation folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>

#include "common/text/string_table.h"
#include "resources/sht_strings.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qunsetenv("VELGRIN_ROOT");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // as the programs do
  farn6::RegisterStringTable(farn6::ShtStringTable());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
