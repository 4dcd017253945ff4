/*
 * Converts a sheet file that Open accepts into the current version. The file is read under Open's
 * rules; a version-2 file may not be written over itself and takes its test formats from a formats
 * file. The data is then written out, and any failure is returned as one-line UTF-8 text for a
 * terminal.
 */
#include "sheet/app/convert.h"

#include <system_error>

#include "common/install/install_location.h"
#include "common/text/common_string_ids.h"
#include "common/text/line_reader.h"
#include "common/text/message.h"
#include "common/text/records.h"
#include "sheet/app/sht_string_ids.h"
#include "sheet/model/sheet_data.h"
#include "sheet/model/shw_file.h"

namespace farn6 {

namespace {

// A message as one line for a terminal.
std::string OneLine(const Message& message) {
  // Trailing newlines are dropped first so the line does not end in a space, and inner newlines
  // become spaces.
  std::string text = MessageText(message);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return ReplaceAll(text, "\n", " ");
}

}  // namespace

ConvertResult ConvertSheetFile(
    const std::filesystem::path& in, const std::filesystem::path& out,
    std::optional<std::filesystem::path> formats_file) {
  ConvertResult result;
  SheetData data;
  // The Open command's rules: the first line is measured with its end.
  const SheetReadResult read = ReadSheetFile(in, data, /*count_line_end=*/true);
  if (!read.ok()) {
    // With no message, a generic text naming the input file is used.
    result.error = read.messages.empty() ? "cannot read " + in.string()
                                         : OneLine(read.messages.front());
    // A lone not-a-sheet message gets the input path appended so the user sees which file was
    // refused.
    if (read.messages.size() == 1 &&
        read.messages.front().id == kNotASheetFileString) {
      result.error += ": " + in.string();
    }
    return result;
  }
  if (read.version == kSheetVersion2) {
    std::error_code ec;
    // With the error_code overload, a path that does not exist yet gives false instead of
    // throwing, so a new output file passes this check.
    if (std::filesystem::equivalent(in, out, ec)) {
      result.error =
          "OUT is the input file, which would lose what the "
          "current version has no field for: " +
          out.string();
      return result;
    }
    const std::filesystem::path formats =
        formats_file ? *formats_file : FindInstallLocation().File("dDflt.shw");
    // Missing formats only warn; the conversion still goes on and writes the file.
    if (!ReadFormatSection(formats, data.formats)) {
      result.warning = "test names and formats left empty: " +
                       OneLine(Message::Numbered(common_string::kFileNotFound,
                                                 formats.string()));
    }
  }
  std::error_code why;
  // `why` receives the system's reason, which is added after the path.
  if (!WriteSheetFile(out, data, why)) {
    result.error = OneLine(Message::Numbered(sht_string::kSaveFailed)) + ": " +
                   out.string() + ": " + why.message();
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace farn6
