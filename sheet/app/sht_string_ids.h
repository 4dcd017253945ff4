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

inline constexpr int kAll[] = {kTooManySamples,   kSaveFailed,
                               kNotABoreLogFile,  kPathNotSaved,
                               kDefaultsNotFound, kChooseColumnRow};

// The entry lists keyed by depth and the soil-name dialogs.
inline constexpr int kListFull = 902;
inline constexpr int kNoPanelData = 903;
inline constexpr int kNothingToOverwrite = 904;
inline constexpr int kOverwriteRowOutside = 905;
inline constexpr int kNoSameKeyToOverwrite = 907;  // %1: the key's name
inline constexpr int kSameKeyExists = 3998;        // %1: the key's name
inline constexpr int kValueOutOfRange = 4006;
inline constexpr int kNotForAlternation = 4011;

inline constexpr int kDepthKeyedIds[] = {
    kListFull,           kNoPanelData,          kNothingToOverwrite,
    kOverwriteRowOutside, kNoSameKeyToOverwrite, kSameKeyExists,
    kValueOutOfRange,    kNotForAlternation};

}  // namespace farn6::sht_string

#endif  // FARN6_SHEET_APP_SHT_STRING_IDS_H_
