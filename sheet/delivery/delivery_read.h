// What every delivery reader shares: reading a file within the readers'
// size limit, the version of a root, number checks of depths, and the
// texts of refusals and report lines.
#ifndef FARN6_SHEET_DELIVERY_DELIVERY_READ_H_
#define FARN6_SHEET_DELIVERY_DELIVERY_READ_H_

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "sheet/delivery/delivery_data.h"
#include "sheet/delivery/delivery_xml.h"

namespace farn6 {

// String `id` with "%1", "%2" ... replaced by `args` in order (UTF-8).
std::string DeliveryText(int id, std::initializer_list<std::string_view> args);

// The file's bytes, or the refusal naming it (UTF-8) in `error`.
struct DeliveryBytes {
  std::optional<std::string> bytes;
  std::string error;
};
DeliveryBytes ReadDeliveryBytes(const std::filesystem::path& path);

// The version a DTD_version text names; nullopt for any other text.
std::optional<DeliveryVersion> ParseDeliveryVersion(std::string_view text);

// A depth is a decimal number and nothing else (blanks around it aside).
bool IsDepthNumber(std::string_view text);
double DeliveryDepth(std::string_view text);

// How messages name a file (UTF-8).
std::string DeliveryName(const std::filesystem::path& path);

// The root of `bytes` when it parses, is named `root_name` and (unless
// `accepted` is empty) names one of the `accepted` versions; otherwise the
// refusal of `name` (kNotXml, `other_kind_id` with the root's name, or
// kUnknownVersion).
struct DeliveryRoot {
  std::optional<XmlElement> root;
  DeliveryVersion version = DeliveryVersion::k400;
  std::string error;
};
DeliveryRoot ParseDeliveryRoot(std::string_view bytes, std::string_view name,
                               std::string_view root_name, int other_kind_id,
                               std::initializer_list<DeliveryVersion> accepted);

// A reader's result of a file on disk: its bytes within the limit, then
// `parse`; `Result` has `data` (or `entries`) and `error`.
template <typename Result, typename Parse>
Result ReadDeliveryFile(const std::filesystem::path& path, Parse parse) {
  DeliveryBytes bytes = ReadDeliveryBytes(path);
  if (!bytes.bytes) {
    Result refused;
    refused.error = std::move(bytes.error);
    return refused;
  }
  return parse(*bytes.bytes, DeliveryName(path));
}

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_DELIVERY_READ_H_
