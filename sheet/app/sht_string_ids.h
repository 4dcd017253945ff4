// String ids the data-sheet program reads besides the common ones; a test
// checks each is in its string table. Command prompts use the command's id.
#ifndef FARN6_SHEET_APP_SHT_STRING_IDS_H_
#define FARN6_SHEET_APP_SHT_STRING_IDS_H_

namespace farn6::sht_string {

inline constexpr int kTooManySamples = 4001;
inline constexpr int kSaveFailed = 4005;  // without the path
inline constexpr int kNotABoreLogFile = 4013;
inline constexpr int kPathNotSaved = 4015;      // %1: the path
inline constexpr int kDefaultsNotFound = 4019;  // %1: the defaults file
inline constexpr int kChooseColumnRow = 4016;   // page.column row first

// Entering the heading and the N-values.
inline constexpr int kNValueListFull = 902;
inline constexpr int kNValueNoData = 903;
inline constexpr int kNValueOverwriteRefused = 904;
inline constexpr int kNValueRowOutOfRange = 905;
inline constexpr int kNValueNoSameDepth = 907;       // %1: "深度"
inline constexpr int kNValueImportSameDepth = 3995;  // %1: "%sm "
inline constexpr int kNValueSameDepthListed = 3998;  // %1: "深度"
inline constexpr int kNValueBadDepth = 4006;

inline constexpr int kAll[] = {
    kTooManySamples,        kSaveFailed,        kNotABoreLogFile,
    kPathNotSaved,          kDefaultsNotFound,  kChooseColumnRow,
    kNValueListFull,        kNValueNoData,      kNValueOverwriteRefused,
    kNValueRowOutOfRange,   kNValueNoSameDepth, kNValueImportSameDepth,
    kNValueSameDepthListed, kNValueBadDepth};

}  // namespace farn6::sht_string

#endif  // FARN6_SHEET_APP_SHT_STRING_IDS_H_
