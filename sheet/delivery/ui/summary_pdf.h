// The summary sheet of a data sheet as PDF bytes, drawn as `sht --export`
// draws it (its own form, on A4): the PDF a delivery puts beside each
// summary file.
#ifndef FARN6_SHEET_DELIVERY_UI_SUMMARY_PDF_H_
#define FARN6_SHEET_DELIVERY_UI_SUMMARY_PDF_H_

#include <optional>
#include <string>

#include "sheet/app/sheet_installation.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

// Nothing when the PDF cannot be made. Needs a QGuiApplication.
std::optional<std::string> SummaryPdfBytes(
    const SheetData& data, const SheetInstallation& installation);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_UI_SUMMARY_PDF_H_
