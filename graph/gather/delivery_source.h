// A chart's file list may name a boring file of an electronic delivery
// (*.XML) instead of a data sheet: it is read in memory into the sheet the
// data-sheet program would make of it, with its test summary found beside
// it, and gathered from like any sheet.
#ifndef FARN6_GRAPH_GATHER_DELIVERY_SOURCE_H_
#define FARN6_GRAPH_GATHER_DELIVERY_SOURCE_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/text/message.h"

namespace farn6 {

// True for a listed file the delivery readers take (named *.XML).
bool IsListedDeliveryFile(const std::filesystem::path& path);

// The sheet text of the boring file `path` whose bytes are `bytes`, made
// with the test formats of `formats_file` (the installation's dDflt.shw)
// and the JACIC names of `soil_names_file` (WdtvxJG.mst); nullopt, with the
// reason in `messages`, when it is refused.
std::optional<std::string> DeliverySheetText(
    const std::filesystem::path& path, std::string_view bytes,
    const std::filesystem::path& formats_file,
    const std::filesystem::path& soil_names_file, Messages& messages);

// The same with the files of the installation folder.
std::optional<std::string> DeliverySheetText(const std::filesystem::path& path,
                                             std::string_view bytes,
                                             Messages& messages);

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_DELIVERY_SOURCE_H_
