// String ids the register editors return; the data-sheet string table holds
// them (a test checks each).
#ifndef FARN6_SHEET_REGISTRY_REGISTER_STRING_IDS_H_
#define FARN6_SHEET_REGISTRY_REGISTER_STRING_IDS_H_

namespace farn6::register_string {

inline constexpr int kNothingAdded = 803;
inline constexpr int kAddedCount = 804;  // %1: the count, %2: the names
inline constexpr int kDeleteRowQuestion = 1109;
inline constexpr int kListFull = 4001;
inline constexpr int kSameName = 4003;
inline constexpr int kChooseRow = 4004;
inline constexpr int kNotSaved = 4005;
inline constexpr int kBadNumber = 4006;
inline constexpr int kPathNotSaved = 4015;  // %1: the path
inline constexpr int kCannotChoose = 4018;
inline constexpr int kForceEmptyQuestion = 4020;
inline constexpr int kNoData = 4028;
inline constexpr int kUnfitInput = 32791;
inline constexpr int kMasterFileIs = 9011;  // %1: why it was not saved
inline constexpr int kColourRange = 9014;
inline constexpr int kSiltRowMoved = 9016;

inline constexpr int kAll[] = {
    kNothingAdded, kAddedCount,   kDeleteRowQuestion,  kListFull,
    kSameName,     kChooseRow,    kNotSaved,           kBadNumber,
    kPathNotSaved, kCannotChoose, kForceEmptyQuestion, kNoData,
    kUnfitInput,   kMasterFileIs, kColourRange,        kSiltRowMoved};

}  // namespace farn6::register_string

#endif  // FARN6_SHEET_REGISTRY_REGISTER_STRING_IDS_H_
