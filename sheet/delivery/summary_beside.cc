/*
 * Builds the summary's name from a boring file named BEDnnnn.XML and returns the first regular
 * file of that name it finds. It looks in the TEST folder beside the boring's folder first, then
 * in the boring's own folder.
 */
#include "sheet/delivery/summary_beside.h"

#include <system_error>

#include "common/install/install_location.h"
#include "common/text/ascii.h"

namespace farn6 {

namespace fs = std::filesystem;

std::optional<fs::path> SummaryBeside(const fs::path& boring) {
  const std::string name = AsciiUpper(boring.filename().string());
  // BEDnnnn.XML: the boring's number is what the summary's name shares.
  if (name.size() != 11 || name.compare(0, 3, "BED") != 0 ||
      name.compare(7, 4, ".XML") != 0) {
    return std::nullopt;
  }
  // BED0001.XML gives STB0001.XML, in upper case because the name was upper-cased.
  const std::string summary = "STB" + name.substr(3);
  const fs::path folder = boring.parent_path();
  std::error_code ec;
  for (const fs::path& place :
       {FindIgnoringCase(FindIgnoringCase(folder.parent_path(), "TEST"),
                         summary),
        FindIgnoringCase(folder, summary)}) {
    if (fs::is_regular_file(place, ec)) return place;
  }
  return std::nullopt;
}

}  // namespace farn6
