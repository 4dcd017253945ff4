// The boring exchange data (ボーリング交換用データ, BEDnnnn.XML) of every
// version in use, 1.10 to 4.00, read into BoringData. The version comes
// from the root's DTD_version, never from the tags.
#ifndef FARN6_SHEET_DELIVERY_BORING_READER_H_
#define FARN6_SHEET_DELIVERY_BORING_READER_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sheet/delivery/delivery_data.h"

namespace farn6 {

struct BoringReadResult {
  std::optional<BoringData> data;
  std::string error;  // UTF-8, naming the file and the problem
};

// `name` is how messages call the file.
BoringReadResult ParseBoringXml(std::string_view bytes, std::string_view name);
BoringReadResult ReadBoringFile(const std::filesystem::path& path);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_BORING_READER_H_
