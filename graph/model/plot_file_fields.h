// The cells of the scatter and histogram file lists (rows 1 to 10) and of
// row 0, where each chart keeps its all-data values beside the list. The
// row-0 cells are named here only, so the gathering, the dialogs and the
// drawing agree on them in one place.
#ifndef FARN6_GRAPH_MODEL_PLOT_FILE_FIELDS_H_
#define FARN6_GRAPH_MODEL_PLOT_FILE_FIELDS_H_

namespace farn6 {

// The row holding the all-data values.
inline constexpr int kAllDataRow = 0;

// The cells both lists share, rows 1 to 10.
namespace plot_file_field {
inline constexpr int kPath = 1;
inline constexpr int kSurveyName = 2;
inline constexpr int kPointNumber = 3;
inline constexpr int kElevation = 4;
}  // namespace plot_file_field

// Scatter file list, rows 1 to 10.
namespace scatter_file_field {
inline constexpr int kPath = plot_file_field::kPath;
inline constexpr int kSurveyName = plot_file_field::kSurveyName;
inline constexpr int kPointNumber = plot_file_field::kPointNumber;
inline constexpr int kElevation = plot_file_field::kElevation;
inline constexpr int kSymbol = 5;           // one of "●○×▲△"
inline constexpr int kSymbolSize = 6;       // mm, half the symbol's width
inline constexpr int kPolylineWidth = 7;    // pixels, 0 none
inline constexpr int kRegressionWidth = 8;  // pixels, 0 none
inline constexpr int kColour = 9;           // "0x%06x"
inline constexpr int kLegendText = 10;
inline constexpr int kConditionKey = 11;
inline constexpr int kConditionLower = 12;
inline constexpr int kConditionUpper = 13;
inline constexpr int kN = 14;
inline constexpr int kR = 15;
inline constexpr int kA0 = 16;
inline constexpr int kA1 = 17;
}  // namespace scatter_file_field

// Scatter row 0: the regression of all data. Width, colour, legend text
// and the results sit in the cells a file row keeps them in; the two
// display flags ("1"/"0") in cells a file row uses for its symbol.
namespace scatter_all_field {
inline constexpr int kShowR = 5;
inline constexpr int kShowN = 6;
inline constexpr int kRegressionWidth = scatter_file_field::kRegressionWidth;
inline constexpr int kColour = scatter_file_field::kColour;
inline constexpr int kLegendText = scatter_file_field::kLegendText;
inline constexpr int kN = scatter_file_field::kN;
inline constexpr int kR = scatter_file_field::kR;
inline constexpr int kA0 = scatter_file_field::kA0;
inline constexpr int kA1 = scatter_file_field::kA1;
}  // namespace scatter_all_field

// Histogram file list, rows 1 to 10 (cells 8 to 17 unused).
namespace histogram_file_field {
inline constexpr int kPath = plot_file_field::kPath;
inline constexpr int kSurveyName = plot_file_field::kSurveyName;
inline constexpr int kPointNumber = plot_file_field::kPointNumber;
inline constexpr int kElevation = plot_file_field::kElevation;
inline constexpr int kConditionKey = 5;
inline constexpr int kConditionLower = 6;
inline constexpr int kConditionUpper = 7;
}  // namespace histogram_file_field

// Histogram row 0: the hatch of the bars and the statistics of all values.
namespace histogram_all_field {
inline constexpr int kHatchPattern = 8;  // the combo text, "1 ／" .. "0 ■"
inline constexpr int kHatchColour = 9;   // "0x%06x"
inline constexpr int kN = 14;
inline constexpr int kMean = 15;
inline constexpr int kDeviation = 16;
}  // namespace histogram_all_field

}  // namespace farn6

#endif  // FARN6_GRAPH_MODEL_PLOT_FILE_FIELDS_H_
