// The index files of a delivery (BORING.XML, TEST/GRNDTST.XML) over any
// bytes: each reader reads or refuses, never both.
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "sheet/delivery/delivery_index.h"

namespace farn6 {
namespace {

void CheckRead(std::string_view input) {
  const auto borings = ParseBoringIndex(input, "BORING.XML");
  fuzz::Check(borings.entries.has_value() != !borings.error.empty(),
              "a boring index is neither read nor refused");
  const auto tests = ParseTestIndex(input, "GRNDTST.XML");
  fuzz::Check(tests.entries.has_value() != !tests.error.empty(),
              "a test index is neither read nor refused");
  fuzz::Check(!(borings.entries && tests.entries),
              "one file read as both indexes");
}

}  // namespace
}  // namespace farn6

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  farn6::CheckRead(farn6::fuzz::AsText(data, size));
  return 0;
}
