// Small delivery files for the tests: a boring file of any version built
// from the parts a test sets, the real shared deliveries and the JACIC
// soil names of the default installation.
#ifndef FARN6_TESTS_SHEET_DELIVERY_DELIVERY_FIXTURE_H_
#define FARN6_TESTS_SHEET_DELIVERY_DELIVERY_FIXTURE_H_

#include <filesystem>
#include <string>

#include "sheet/registry/master_files.h"
#include "tests/support/test_support.h"

namespace farn6::testing {

inline std::filesystem::path RealDeliveries() {
  return SourceDir() / "tests" / "data" / "delivery";
}

// The JACIC list the layer dialog composes with.
inline const JacicSoilNameList& DefaultJacicNames() {
  static const JacicSoilNameTable table = [] {
    JacicSoilNameTable t;
    LoadJacicSoilNameTable(SourceDir() / "resources/install/WdtvxJG.mst", t);
    return t;
  }();
  return table.bitmap;
}

// A whole UTF-8 file: declaration, root with `version` and `body`.
inline std::string BoringXml(const std::string& version,
                             const std::string& body,
                             const std::string& encoding = "UTF-8") {
  return "<?xml version=\"1.0\" encoding=\"" + encoding +
         "\"?>\n<ボーリング情報 DTD_version=\"" + version + "\">\n" + body +
         "</ボーリング情報>\n";
}

inline std::string Element(const std::string& name, const std::string& text) {
  return "<" + name + ">" + text + "</" + name + ">";
}

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SHEET_DELIVERY_DELIVERY_FIXTURE_H_
