// String ids of the delivery readers and their report; both programs'
// string tables hold them (a test checks each).
#ifndef FARN6_SHEET_DELIVERY_DELIVERY_STRING_IDS_H_
#define FARN6_SHEET_DELIVERY_DELIVERY_STRING_IDS_H_

namespace farn6::delivery_string {

// Refusals: %1 the file, then what is wrong.
inline constexpr int kNotXml = 9600;            // %2 the parser's words
inline constexpr int kNotBoringFile = 9601;     // %2 the root element
inline constexpr int kNotSoilTestFile = 9602;   // %2 the root element
inline constexpr int kUnknownVersion = 9603;    // %2 the DTD_version
inline constexpr int kTooLarge = 9604;          // %2 the limit in bytes
inline constexpr int kDepthNotNumber = 9605;    // %2 the element, %3 text
inline constexpr int kLayersOutOfOrder = 9606;  // %2, %3 the depths
inline constexpr int kSameBoringName = 9607;    // %2 the name
inline constexpr int kCannotRead = 9608;
inline constexpr int kNotIndexFile = 9609;  // %2 the root element

// Report line of one boring.
inline constexpr int kCounts = 9620;           // layers, N, samples, values
inline constexpr int kUncomposedNames = 9621;  // %1 count, %2 the names
inline constexpr int kUnplacedValues = 9622;   // %1 count, %2 the values
inline constexpr int kSptWithoutBlows = 9623;  // %1 count, %2 depths
inline constexpr int kTooManySamples = 9624;   // %1 count
inline constexpr int kSummaryUsed = 9625;      // %1 the file
inline constexpr int kSummaryMissing = 9626;   // %1 the file
inline constexpr int kRefused = 9627;          // %1 the reason
inline constexpr int kUnplacedObservations = 9628;  // %1 count
inline constexpr int kTooManyNValues = 9629;        // %1 count
inline constexpr int kTooManyLayers = 9630;         // %1 count
inline constexpr int kBatchSummary = 9631;          // %1 converted, %2 all, %3
inline constexpr int kNoSamplesForBoring = 9632;
inline constexpr int kSamplesByDepth = 9633;  // %1 count
inline constexpr int kNonPlastic = 9634;      // %1 count

inline constexpr int kAll[] = {kNotXml,
                               kNotBoringFile,
                               kNotSoilTestFile,
                               kUnknownVersion,
                               kTooLarge,
                               kDepthNotNumber,
                               kLayersOutOfOrder,
                               kSameBoringName,
                               kCannotRead,
                               kNotIndexFile,
                               kCounts,
                               kUncomposedNames,
                               kUnplacedValues,
                               kSptWithoutBlows,
                               kTooManySamples,
                               kSummaryUsed,
                               kSummaryMissing,
                               kRefused,
                               kUnplacedObservations,
                               kTooManyNValues,
                               kTooManyLayers,
                               kBatchSummary,
                               kNoSamplesForBoring,
                               kSamplesByDepth,
                               kNonPlastic};

}  // namespace farn6::delivery_string

#endif  // FARN6_SHEET_DELIVERY_DELIVERY_STRING_IDS_H_
