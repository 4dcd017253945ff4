#include "graph/settings/margin_form.h"

#include "common/text/common_string_ids.h"
#include "common/text/records.h"
#include "graph/model/grf_string_ids.h"

namespace farn6 {

namespace {

struct MarginNumber {
  std::string MarginForm::*box;
  int id;
  int min;
  int max;
  const char* name;  // UTF-8
};

constexpr MarginNumber kNumbers[] = {
    {&MarginForm::top_mm, 1119, 0, kMaxMarginMm, "マージン トップ"},
    {&MarginForm::left_mm, 1118, 0, kMaxMarginMm, "マージン レフト"},
    {&MarginForm::title_position, 1001, -kMaxGraphOffsetMm, kMaxGraphOffsetMm,
     "タイトル行 表示位置"},
};

}  // namespace

MarginForm OpenMarginForm(const GraphSettings& settings) {
  MarginForm form;
  form.top_mm = std::to_string(settings.top_margin);
  form.left_mm = std::to_string(settings.left_margin);
  form.title_position = std::to_string(settings.title_position);
  form.company_position = settings.company_position;
  form.company_name = settings.company_name;
  return form;
}

void ApplyStandardMargins(MarginForm& form) {
  form.top_mm = "1";
  form.left_mm = "10";
  form.title_position = "4";
  form.company_name = GraphSettings::DefaultCompanyName();
  form.company_position = "1.0";
}

std::optional<StyleRefusal> CheckMarginForm(const MarginForm& form) {
  for (const MarginNumber& n : kNumbers) {
    const std::optional<long long> value = WholeNumberOfBox(form.*n.box);
    if (!value || *value < n.min || *value > n.max)
      return StyleRefusal{n.id, FieldRange(n.name, n.min, n.max)};
  }
  // One line of the settings file each.
  if (form.company_position.find_first_of("\r\n") != std::string::npos)
    return StyleRefusal{1002, Message::Numbered(common_string::kNoLineBreaks)};
  if (form.company_name.find_first_of("\r\n") != std::string::npos)
    return StyleRefusal{1085, Message::Numbered(common_string::kNoLineBreaks)};
  return std::nullopt;
}

MarginStoreResult StoreMarginForm(const MarginForm& form,
                                  GraphSettings& settings) {
  MarginStoreResult result;
  result.refusal = CheckMarginForm(form);
  if (result.refusal) return result;
  settings.top_margin = static_cast<int>(*WholeNumberOfBox(form.top_mm));
  settings.left_margin = static_cast<int>(*WholeNumberOfBox(form.left_mm));
  settings.title_position =
      static_cast<int>(*WholeNumberOfBox(form.title_position));
  const double position = ParseDouble(form.company_position);
  if (position < kMinCompanyPositionMm || position > kMaxCompanyPositionMm) {
    settings.company_position = "0.0";
    result.messages.push_back(Message::Numbered(grf_string::kUnsuitableInput));
  } else {
    settings.company_position = form.company_position;
  }
  settings.company_name = form.company_name;
  return result;
}

}  // namespace farn6
