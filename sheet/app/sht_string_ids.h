// String ids the data-sheet program reads besides the common ones; a test
// checks each is in its string table. Command prompts use the command's id.
#ifndef FARN6_SHEET_APP_SHT_STRING_IDS_H_
#define FARN6_SHEET_APP_SHT_STRING_IDS_H_

namespace farn6::sht_string {

// The soil-name dialogs.
inline constexpr int kNotForAlternation = 4011;  // an alternation's name
inline constexpr int kSoilNameIds[] = {kNotForAlternation};

inline constexpr int kTooManySamples = 4001;
inline constexpr int kSaveFailed = 4005;  // without the path
inline constexpr int kNotABoreLogFile = 4013;
inline constexpr int kPathNotSaved = 4015;      // %1: the path
inline constexpr int kDefaultsNotFound = 4019;  // %1: the defaults file
inline constexpr int kChooseColumnRow = 4016;   // page.column row first

// Entering samples.
inline constexpr int kListFull = 902;
inline constexpr int kNoValidData = 903;
inline constexpr int kOverwriteRefused = 904;
inline constexpr int kOverwriteOutOfRange = 905;
inline constexpr int kOverwriteNoSameKey = 907;  // %1: the key's name
inline constexpr int kDeleteColumnQuestion = 1013;
inline constexpr int kImportSameDepth = 3995;  // %1: depth and data number
inline constexpr int kSameKeyListed = 3998;    // %1: the key's name
inline constexpr int kBadNumber = 4006;

inline constexpr int kBadExtension = 9010;
inline constexpr int kChooseSimpleStyle = 9017;
inline constexpr int kChooseJacicStyle = 9018;
// The status bar: samples that no page shows (%1: how many).
inline constexpr int kSamplesNotShown = 9500;
// The command line's writing options: an output that exists (%1: the path)
// and one named like an option (%1: the word).
inline constexpr int kOutputExists = 9501;
inline constexpr int kOutputLikeOption = 9502;
inline constexpr int kPageAndOutputIds[] = {kSamplesNotShown, kOutputExists,
                                            kOutputLikeOption};

inline constexpr int kAll[] = {kTooManySamples,     kSaveFailed,
                               kNotABoreLogFile,    kPathNotSaved,
                               kDefaultsNotFound,   kChooseColumnRow,
                               kListFull,           kNoValidData,
                               kOverwriteRefused,   kOverwriteOutOfRange,
                               kOverwriteNoSameKey, kDeleteColumnQuestion,
                               kImportSameDepth,    kSameKeyListed,
                               kBadNumber,          kBadExtension,
                               kChooseSimpleStyle,  kChooseJacicStyle};

}  // namespace farn6::sht_string

#endif  // FARN6_SHEET_APP_SHT_STRING_IDS_H_
