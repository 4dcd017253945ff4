// String ids the graph program reads besides the common ones; a test checks
// each is in its string table.
#ifndef FARN6_GRAPH_MODEL_GRF_STRING_IDS_H_
#define FARN6_GRAPH_MODEL_GRF_STRING_IDS_H_

namespace farn6::grf_string {

inline constexpr int kSaveFailed = 4005;  // without the path
inline constexpr int kScaleInvalid = 4008;
inline constexpr int kUnsuitableInput = 4009;
inline constexpr int kFileNotFound = 4014;  // %1: the path
inline constexpr int kDataNotRegular = 4023;
inline constexpr int kCannotCompute = 4024;
inline constexpr int kPathNotSaved = 4050;  // %1: the path
inline constexpr int kIdlePrompt = 57345;   // the status bar at rest

// Gathering data from the listed data sheets.
inline constexpr int kAskExternalFile = 1204;
inline constexpr int kNoFile = 4011;
inline constexpr int kBadBoringFileNo = 4016;
inline constexpr int kBadVariables = 4017;
inline constexpr int kNotASummarySheet = 4018;
inline constexpr int kNoElevation = 4021;

// The items dialogs of the scatter plot and the histogram.
inline constexpr int kNotAGraphFile = 4012;
inline constexpr int kGridToRange = 4022;

// The soil chart's graph items dialog.
inline constexpr int kNoDataOrInvalid = 903;
inline constexpr int kOverwriteOutOfRange = 905;
inline constexpr int kOverwriteNoSameKey = 907;  // %1: the key's name
inline constexpr int kBadNumber = 4006;
inline constexpr int kScalesShared = 4025;  // %1: the graph numbers

// Charts bounded to what paper takes.
inline constexpr int kDepthOutOfRange = 9200;  // %1: the file
inline constexpr int kTooManyPages = 9201;     // %1: the page count

inline constexpr int kAll[] = {kSaveFailed,         kScaleInvalid,
                               kUnsuitableInput,    kFileNotFound,
                               kDataNotRegular,     kCannotCompute,
                               kPathNotSaved,       kIdlePrompt,
                               kAskExternalFile,    kNoFile,
                               kBadBoringFileNo,    kBadVariables,
                               kNotASummarySheet,   kNoElevation,
                               kNotAGraphFile,      kGridToRange,
                               kNoDataOrInvalid,    kOverwriteOutOfRange,
                               kOverwriteNoSameKey, kBadNumber,
                               kScalesShared,       kDepthOutOfRange,
                               kTooManyPages};

}  // namespace farn6::grf_string

#endif  // FARN6_GRAPH_MODEL_GRF_STRING_IDS_H_
