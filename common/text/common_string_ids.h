// String ids that the common framework reads, so every program's string
// table must hold them (a test checks each table).
#ifndef FARN6_COMMON_TEXT_COMMON_STRING_IDS_H_
#define FARN6_COMMON_TEXT_COMMON_STRING_IDS_H_

namespace farn6::common_string {

// Seven fields split by line breaks; the first is the window title.
inline constexpr int kDocumentTemplate = 128;
inline constexpr int kCancelQuestion = 131;  // Cancel after an edit
inline constexpr int kFooterOffPaper = 133;  // %1: the distance in mm
inline constexpr int kNoData = 4007;
inline constexpr int kFileNotFound = 32790;  // %1: the path
inline constexpr int kAppTitle = 57344;      // message-box titles
inline constexpr int kUntitled = 61455;      // a document never saved
inline constexpr int kAskToSave = 61709;     // %1: the document's title
inline constexpr int kPrintFailed = 9001;
inline constexpr int kDeviceError = 9002;    // no printer or paper
inline constexpr int kPaperTooSmall = 9003;  // %1: the paper, %2: the form
inline constexpr int kBadDrive = 9004;
inline constexpr int kBadFolder = 9005;
inline constexpr int kCantCreateFont = 9006;
inline constexpr int kIntegerRange = 9012;  // %1 to %2
inline constexpr int kEnterInteger = 9013;
inline constexpr int kNoLineBreaks = 9015;
inline constexpr int kListFull = 4001;
inline constexpr int kCouldNotRun = 9007;
// The colour step of the font chooser.
inline constexpr int kTextColourTitle = 9503;
// No program opens a document on this desktop (%1: the help file).
inline constexpr int kNoDesktopOpener = 9504;

inline constexpr int kAll[] = {
    kDocumentTemplate, kCancelQuestion,  kFooterOffPaper,  kNoData,
    kFileNotFound,     kAppTitle,        kUntitled,        kAskToSave,
    kPrintFailed,      kDeviceError,     kPaperTooSmall,   kBadDrive,
    kBadFolder,        kCantCreateFont,  kIntegerRange,    kEnterInteger,
    kNoLineBreaks,     kTextColourTitle, kNoDesktopOpener, kListFull,
    kCouldNotRun};

}  // namespace farn6::common_string

#endif  // FARN6_COMMON_TEXT_COMMON_STRING_IDS_H_
