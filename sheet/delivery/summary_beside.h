// The test summary that belongs to a boring file of a delivery: its
// TEST/STBnnnn.XML beside the DATA folder, or STBnnnn.XML in the same folder.
#ifndef FARN6_SHEET_DELIVERY_SUMMARY_BESIDE_H_
#define FARN6_SHEET_DELIVERY_SUMMARY_BESIDE_H_

#include <filesystem>
#include <optional>

namespace farn6 {

// Nothing when the boring file is not named BEDnnnn.XML (any case) or no
// such summary exists.
std::optional<std::filesystem::path> SummaryBeside(
    const std::filesystem::path& boring);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_SUMMARY_BESIDE_H_
