#include "graph/gather/gather_result.h"

#include <cstdio>

#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "graph/gather/delivery_source.h"
#include "graph/model/grf_string_ids.h"

namespace farn6 {

namespace {

std::string General(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace

void ValueRange::Add(double value) {
  if (!any_ || value < min_) min_ = value;
  if (!any_ || value > max_) max_ = value;
  any_ = true;
}

std::string ValueRange::MinText(std::string_view none) const {
  return any_ ? General(min_) : std::string(none);
}

std::string ValueRange::MaxText(std::string_view none) const {
  return any_ ? General(max_) : std::string(none);
}

int GatherResult::samples() const {
  int n = 0;
  for (const GatheredFile& file : files) n += file.samples;
  return n;
}

SourceOutcome ReadListedFile(const SheetSource& source,
                             const std::filesystem::path& path,
                             std::string& bytes, Messages& messages) {
  for (;;) {
    std::optional<std::string> read =
        source.read ? source.read(path) : ReadFileBytes(path);
    if (read && IsListedDeliveryFile(path)) {
      // A boring file of a delivery: gathered as the sheet made of it.
      std::optional<std::string> sheet =
          DeliverySheetText(path, *read, messages);
      if (!sheet) return SourceOutcome::kSkipped;
      bytes = std::move(*sheet);
      return SourceOutcome::kRead;
    }
    if (read) {
      bytes = std::move(*read);
      return SourceOutcome::kRead;
    }
    if (!source.ask_retry) {
      messages.push_back(
          Message::Numbered(grf_string::kFileNotFound, PathForMessage(path)));
      return SourceOutcome::kSkipped;
    }
    if (!source.ask_retry(path)) return SourceOutcome::kCancelled;
  }
}

std::filesystem::path ListedFilePath(std::string_view cell) {
  const std::string utf8 = Cp932ToUtf8(cell);
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathForMessage(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string ListedFileText(const std::filesystem::path& path) {
  return Utf8ToCp932(PathForMessage(path));
}

}  // namespace farn6
