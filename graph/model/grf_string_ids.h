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
// A logarithmic axis asked to start at 0 or below: %1 the decade it
// starts at instead.
inline constexpr int kLogYAxisFromDecade = 9400;
inline constexpr int kLogXAxisFromDecade = 9401;

// Documents of the wrong kind or name, and classes past the limit.
inline constexpr int kNotAScatterFile = 9020;
inline constexpr int kNotAHistogramFile = 9021;
inline constexpr int kTooManyClasses = 9023;
inline constexpr int kScatterExtension = 9024;
inline constexpr int kHistogramExtension = 9025;
inline constexpr int kSoilChartExtension = 9026;

// Refusals naming their field, the way to the variables, files left out of
// a gathering, a full file list.
inline constexpr int kFieldRange = 9300;  // %1: the field; detail: range
inline constexpr int kAskScatterVars = 9301;
inline constexpr int kAskHistogramVar = 9302;
inline constexpr int kFileLeftOut = 9303;     // %1: the path
inline constexpr int kGatheringEnded = 9304;  // %1: the path
inline constexpr int kListFull = 9305;

// Files that cannot be read as they are listed, and where they were found.
inline constexpr int kReadFromDocumentFolder = 9100;  // %1: the file read
inline constexpr int kPathIsFolder = 9101;            // %1: the path
inline constexpr int kNotARegularFile = 9102;         // %1: the path
inline constexpr int kFileTooLarge = 9103;            // %1: the limit, MiB
inline constexpr int kCannotReadFile = 9104;          // %1: the path
inline constexpr int kAllDataLegend = 9105;  // a new scatter plot's all data

// The command line's `--new`, `--regather` and output names.
inline constexpr int kNewNeedsWords = 9110;
inline constexpr int kUnknownOption = 9111;     // %1: the option
inline constexpr int kOptionNeedsValue = 9112;  // %1: the option
inline constexpr int kBadLogAxes = 9113;        // %1: what was given
inline constexpr int kSoilChartOneSheet = 9114;
inline constexpr int kUpToTenSheets = 9115;
inline constexpr int kScatterNeedsVariables = 9116;
inline constexpr int kHistogramNeedsVariable = 9117;
inline constexpr int kScaleTogether = 9118;
inline constexpr int kNotANumber = 9119;            // %1: the text
inline constexpr int kUnknownVariable = 9120;       // %1: the text
inline constexpr int kOutputLikeOption = 9121;      // %1: the output
inline constexpr int kNothingGathered = 9122;       // %1: the output
inline constexpr int kCannotWrite = 9123;           // %1: the output
inline constexpr int kRegatherKeptDocument = 9124;  // %1: the document
inline constexpr int kRegatherWroteWithout = 9125;  // %1: the output

// Charts bounded to what paper takes.
inline constexpr int kDepthOutOfRange = 9200;  // %1: the file
inline constexpr int kTooManyPages = 9201;     // %1: the page count

inline constexpr int kAll[] = {kSaveFailed,
                               kScaleInvalid,
                               kUnsuitableInput,
                               kFileNotFound,
                               kDataNotRegular,
                               kCannotCompute,
                               kPathNotSaved,
                               kIdlePrompt,
                               kAskExternalFile,
                               kNoFile,
                               kBadBoringFileNo,
                               kBadVariables,
                               kNotASummarySheet,
                               kNoElevation,
                               kNotAGraphFile,
                               kGridToRange,
                               kNoDataOrInvalid,
                               kOverwriteOutOfRange,
                               kOverwriteNoSameKey,
                               kBadNumber,
                               kScalesShared,
                               kNotAScatterFile,
                               kNotAHistogramFile,
                               kTooManyClasses,
                               kScatterExtension,
                               kHistogramExtension,
                               kSoilChartExtension,
                               kFieldRange,
                               kAskScatterVars,
                               kAskHistogramVar,
                               kFileLeftOut,
                               kGatheringEnded,
                               kListFull,
                               kReadFromDocumentFolder,
                               kPathIsFolder,
                               kNotARegularFile,
                               kFileTooLarge,
                               kCannotReadFile,
                               kAllDataLegend,
                               kNewNeedsWords,
                               kUnknownOption,
                               kOptionNeedsValue,
                               kBadLogAxes,
                               kSoilChartOneSheet,
                               kUpToTenSheets,
                               kScatterNeedsVariables,
                               kHistogramNeedsVariable,
                               kScaleTogether,
                               kNotANumber,
                               kUnknownVariable,
                               kOutputLikeOption,
                               kNothingGathered,
                               kCannotWrite,
                               kRegatherKeptDocument,
                               kRegatherWroteWithout,
                               kLogYAxisFromDecade,
                               kLogXAxisFromDecade,
                               kDepthOutOfRange,
                               kTooManyPages};

}  // namespace farn6::grf_string

#endif  // FARN6_GRAPH_MODEL_GRF_STRING_IDS_H_
