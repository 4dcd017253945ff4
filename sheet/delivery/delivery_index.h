// The index files of a delivery: BORING.XML (its borings and their files)
// and TEST/GRNDTST.XML (which test summary belongs to which boring).
#ifndef FARN6_SHEET_DELIVERY_DELIVERY_INDEX_H_
#define FARN6_SHEET_DELIVERY_DELIVERY_INDEX_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/delivery/delivery_data.h"

namespace farn6 {

template <typename Entry>
struct IndexReadResult {
  std::optional<std::vector<Entry>> entries;
  std::string error;  // UTF-8, naming the file and the problem
};

IndexReadResult<BoringIndexEntry> ParseBoringIndex(std::string_view bytes,
                                                   std::string_view name);
IndexReadResult<BoringIndexEntry> ReadBoringIndex(
    const std::filesystem::path& path);

IndexReadResult<TestIndexEntry> ParseTestIndex(std::string_view bytes,
                                               std::string_view name);
IndexReadResult<TestIndexEntry> ReadTestIndex(
    const std::filesystem::path& path);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_DELIVERY_INDEX_H_
