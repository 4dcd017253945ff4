// String ids of writing a delivery; the data-sheet string table holds them
// (a test checks each).
#ifndef FARN6_SHEET_DELIVERY_DELIVERY_WRITE_STRING_IDS_H_
#define FARN6_SHEET_DELIVERY_DELIVERY_WRITE_STRING_IDS_H_

namespace farn6::delivery_write_string {

// %1 file, %2 layers, %3 N-values, %4 samples, %5 test values.
inline constexpr int kBoringWritten = 9702;
inline constexpr int kNoLayers = 9703;        // %1 the sheet
inline constexpr int kSameBoringName = 9704;  // %1 the sheet, %2 the name
inline constexpr int kNoSamples = 9705;       // %1 the sheet
// %1 sheet, %2 sample, %3 depth, %4 item, %5 value.
inline constexpr int kValueNotWritten = 9706;
inline constexpr int kFolderNotEmpty = 9707;   // %1 the folder
inline constexpr int kDtdMissing = 9708;       // %1 the DTD
inline constexpr int kCannotWrite = 9709;      // %1 the folder
inline constexpr int kNoSummaryPdf = 9710;     // %1 the sheet
inline constexpr int kDeliveryWritten = 9711;  // %1 the folder
inline constexpr int kReportTitle = 9712;
inline constexpr int kNoSheets = 9713;
inline constexpr int kChooseSummary = 9715;

inline constexpr int kAll[] = {
    kBoringWritten,   kNoLayers,        kSameBoringName, kNoSamples,
    kValueNotWritten, kFolderNotEmpty,  kDtdMissing,     kCannotWrite,
    kNoSummaryPdf,    kDeliveryWritten, kReportTitle,    kNoSheets,
    kChooseSummary};

}  // namespace farn6::delivery_write_string

#endif  // FARN6_SHEET_DELIVERY_DELIVERY_WRITE_STRING_IDS_H_
