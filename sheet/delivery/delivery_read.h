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
double DepthValue(std::string_view text);

// How messages name a file (UTF-8).
std::string DeliveryName(const std::filesystem::path& path);

// The root of `bytes` when it parses and is named `root_name`; otherwise
// the refusal of `name` (kNotXml, or `other_kind_id` with the root's name).
struct DeliveryRoot {
  std::optional<XmlElement> root;
  std::string error;
};
DeliveryRoot ParseDeliveryRoot(std::string_view bytes, std::string_view name,
                               std::string_view root_name, int other_kind_id);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_DELIVERY_READ_H_
