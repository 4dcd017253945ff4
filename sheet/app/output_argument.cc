/*
 * Helpers for the output argument: one strips the force option from the argument list and reports
 * whether it was there, and one returns the text refusing an output name, or empty when the name
 * is accepted.
 */
#include "sheet/app/output_argument.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/text/string_table.h"
#include "sheet/app/sht_string_ids.h"

namespace farn6 {

bool TakeForceOption(std::vector<std::string>& args) {
  // std::remove moves every other argument to the front, so every copy of the option goes: {"a",
  // kForceOption, "b", kForceOption} becomes {"a", "b"} and returns true.
  const auto end = std::remove(args.begin(), args.end(), kForceOption);
  const bool found = end != args.end();
  args.erase(end, args.end());
  return found;
}

std::string OutputRefusal(const std::string& out, bool force) {
  // A name starting with "-" is refused even with force, because it looks like an option.
  if (!out.empty() && out.front() == '-')
    return FormatString(sht_string::kOutputLikeOption, out);
  std::error_code ec;
  // A dangling link is a name taken, too.
  const bool taken = std::filesystem::symlink_status(out, ec).type() !=
                     std::filesystem::file_type::not_found;
  // Force, or an error while checking the name, lets an existing name through.
  if (taken && !ec && !force)
    return FormatString(sht_string::kOutputExists, out);
  return {};
}

}  // namespace farn6
