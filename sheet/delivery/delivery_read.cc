/*
 * Holds the helpers every delivery reader calls before and while parsing. ReadDeliveryBytes checks
 * a file against the size limit before reading it, so an oversized file gets its own refusal
 * naming the limit; ParseDeliveryRoot then checks, in order, that the bytes parse, that the root
 * has the expected name and that its DTD_version is an accepted one. Depth texts go through
 * IsDepthNumber, which allows plain decimals only, and DeliveryDepth, which reads anything else as
 * zero.
 */
#include "sheet/delivery/delivery_read.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/text/cp932.h"
#include "common/text/line_reader.h"
#include "common/text/string_table.h"
#include "sheet/delivery/delivery_string_ids.h"

namespace farn6 {

namespace fs = std::filesystem;

std::string DeliveryText(int id, std::initializer_list<std::string_view> args) {
  return FormatMessage(LoadString(id), args);
}

std::string DeliveryName(const fs::path& path) { return path.string(); }

// Any check result other than kOk or kTooLarge, and a read that fails after the check passed, give
// the same cannot-read refusal.
DeliveryBytes ReadDeliveryBytes(const fs::path& path) {
  DeliveryBytes result;
  const std::string name = DeliveryName(path);
  switch (CheckFileToRead(path)) {
    case FileToRead::kOk:
      break;
    case FileToRead::kTooLarge:
      result.error = DeliveryText(delivery_string::kTooLarge,
                                  {name, std::to_string(kMaxReadFileBytes)});
      return result;
    default:
      result.error = DeliveryText(delivery_string::kCannotRead, {name});
      return result;
  }
  result.bytes = ReadFileBytes(path);
  if (!result.bytes)
    result.error = DeliveryText(delivery_string::kCannotRead, {name});
  return result;
}

// Only blanks are trimmed: " 2.00 " gives k200, while "2.0" or a tab-padded text gives nullopt.
std::optional<DeliveryVersion> ParseDeliveryVersion(std::string_view text) {
  static constexpr std::pair<std::string_view, DeliveryVersion> kVersions[] = {
      {"1.10", DeliveryVersion::k110}, {"2.00", DeliveryVersion::k200},
      {"2.01", DeliveryVersion::k201}, {"2.10", DeliveryVersion::k210},
      {"3.00", DeliveryVersion::k300}, {"4.00", DeliveryVersion::k400}};
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  for (const auto& [name, version] : kVersions)
    if (name == text) return version;
  return std::nullopt;
}

const char* DeliveryVersionText(DeliveryVersion version) {
  switch (version) {
    case DeliveryVersion::k110:
      return "1.10";
    case DeliveryVersion::k200:
      return "2.00";
    case DeliveryVersion::k201:
      return "2.01";
    case DeliveryVersion::k210:
      return "2.10";
    case DeliveryVersion::k300:
      return "3.00";
    case DeliveryVersion::k400:
      return "4.00";
  }
  // Reached only for a value outside the listed enumerators.
  return "";
}

bool IsDepthNumber(std::string_view text) {
  // Texts longer than 32 characters are refused before copying.
  if (text.empty() || text.size() > 32) return false;
  const std::string copy(text);
  char* end = nullptr;
  // Cleared so that an overflow in this call, such as "1e999", shows as ERANGE and is refused.
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (end == copy.c_str() || errno != 0 || !std::isfinite(value)) return false;
  while (*end == ' ') ++end;
  // strtod takes hexadecimal and "inf"; a depth is plain decimal.
  if (*end != '\0') return false;
  // Exponents stay allowed: "1.5e1" passes and reads as 15, while "0x1A" is refused here by its
  // letter.
  for (char c : copy)
    if (c == 'x' || c == 'X' || c == 'n' || c == 'N' || c == 'i' || c == 'I')
      return false;
  return true;
}

// Any text that is not a depth number, the empty one included, reads as 0.0.
double DeliveryDepth(std::string_view text) {
  return IsDepthNumber(text) ? std::strtod(std::string(text).c_str(), nullptr)
                             : 0.0;
}

DeliveryRoot ParseDeliveryRoot(
    std::string_view bytes, std::string_view name, std::string_view root_name,
    int other_kind_id, std::initializer_list<DeliveryVersion> accepted) {
  DeliveryRoot result;
  XmlParseResult parsed = ParseDeliveryXml(bytes);
  if (!parsed.root) {
    result.error =
        DeliveryText(delivery_string::kNotXml, {name, parsed.problem});
    return result;
  }
  if (parsed.root->name != root_name) {
    result.error = DeliveryText(other_kind_id, {name, parsed.root->name});
    return result;
  }
  // With no accepted versions the version check is skipped and `version` keeps its k400 default.
  if (accepted.size() > 0) {
    const std::string text = parsed.root->Attribute("DTD_version");
    const std::optional<DeliveryVersion> version = ParseDeliveryVersion(text);
    if (!version || std::find(accepted.begin(), accepted.end(), *version) ==
                        accepted.end()) {
      result.error =
          DeliveryText(delivery_string::kUnknownVersion, {name, text});
      return result;
    }
    result.version = *version;
  }
  result.root = std::move(parsed.root);
  return result;
}

}  // namespace farn6
