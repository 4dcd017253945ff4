// A whole delivery written from data sheets, version 4.00: BORING.XML,
// DATA/BEDnnnn.XML and TEST/STBnnnn.XML with TEST/STBnnnn.PDF (the sheet's
// summary), each folder with the official DTD of its files. Everything is
// made in memory first and written as one set, so a failure leaves no file
// half-written and no older file replaced.
#ifndef FARN6_SHEET_DELIVERY_DELIVERY_WRITER_H_
#define FARN6_SHEET_DELIVERY_DELIVERY_WRITER_H_

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/text/message.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

struct DeliverySheet {
  std::string name;  // UTF-8, names the sheet in the report (its file name)
  const SheetData* data = nullptr;
};

// The summary-sheet PDF of sheet `index`, or nothing when it cannot be made
// (the Qt layer draws it).
using SummaryPdfMaker = std::function<std::optional<std::string>(size_t)>;

struct DeliveryOptions {
  std::filesystem::path dtd_folder;  // the shipped DTDs
  std::string software;              // UTF-8, "sht 6.3"
  SummaryPdfMaker summary_pdf;       // none: no PDF beside the summaries
};

struct DeliveryResult {
  bool ok = false;
  Messages report;  // a line per boring and what could not be written
  Messages errors;  // why nothing was written, when not ok
  std::vector<std::filesystem::path> files;  // written
};

// The files of the delivery, paths relative to its folder; errors name
// what refuses it (a sheet without layers, two borings of one name, a
// missing DTD or PDF).
struct DeliveryFiles {
  std::vector<std::pair<std::filesystem::path, std::string>> files;
  Messages report;
  Messages errors;
};
DeliveryFiles MakeDeliveryFiles(const std::vector<DeliverySheet>& sheets,
                                const DeliveryOptions& options);

// Writes the delivery into `folder` (made when missing). The caller has
// decided that an existing folder's files may be replaced.
DeliveryResult WriteDelivery(const std::vector<DeliverySheet>& sheets,
                             const std::filesystem::path& folder,
                             const DeliveryOptions& options);

// A folder that holds anything.
bool IsNonEmptyFolder(const std::filesystem::path& folder);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_DELIVERY_WRITER_H_
