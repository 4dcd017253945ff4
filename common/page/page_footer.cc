#include "common/page/page_footer.h"

#include <algorithm>

#include "common/text/common_string_ids.h"
#include "common/text/cp932.h"
#include "common/text/records.h"
#include "common/text/string_table.h"

namespace farn6 {

namespace {

std::string Trimmed(const std::string& text) {
  const size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

}  // namespace

long FooterPageNumber(long first_page, int page) {
  // Far inside the long long range, so adding an int cannot overflow.
  constexpr long long kWide = 1LL << 40;
  const long long n =
      std::clamp<long long>(first_page, -kWide, kWide) + page - 1;
  return static_cast<long>(
      std::clamp<long long>(n, -kMaxFooterPage, kMaxFooterPage));
}

std::string ComposeFooterText(const FooterTexts& texts, int page) {
  const std::string& first = texts[FooterText::kFirstPage];
  std::string middle = first;
  if (IsNumeric(first)) {
    middle = std::to_string(FooterPageNumber(ParseLong(first), page));
  }
  return texts[FooterText::kBefore] + middle + texts[FooterText::kAfter];
}

FooterPlacement PlaceFooter(const FooterTexts& texts, double reference_y) {
  FooterPlacement p;
  p.centred = ParseLong(texts[FooterText::kHorizontalMode]) != 0;
  p.x = ParseDouble(texts[p.centred ? FooterText::kCentre : FooterText::kLeft]);
  p.from_paper_top = ParseLong(texts[FooterText::kVerticalMode]) == 0;
  p.y = p.from_paper_top
            ? ParseDouble(texts[FooterText::kTop])
            : ParseDouble(texts[FooterText::kBelowLine]) + reference_y;
  return p;
}

const std::vector<std::string>& FooterBeforeItems() {
  static const std::vector<std::string> items = {Utf8ToCp932("   <無し>"), "-",
                                                 "("};
  return items;
}

const std::vector<std::string>& FooterAfterItems() {
  static const std::vector<std::string> items = {"", "-", ")"};
  return items;
}

FooterForm OpenFooterForm(const FooterTexts& texts, int paper_width_mm,
                          int paper_height_mm, const FooterRules& rules) {
  FooterForm form;
  form.rules = rules;
  form.paper_height = paper_height_mm;
  form.before = texts[FooterText::kBefore];
  form.first_page = texts[FooterText::kFirstPage];
  form.after = texts[FooterText::kAfter];
  form.vertical_mode = ParseLong(texts[FooterText::kVerticalMode]) != 0 ? 1 : 0;
  form.top_mm = texts[FooterText::kTop];
  form.below_mm = texts[FooterText::kBelowLine];
  form.horizontal_mode =
      ParseLong(texts[FooterText::kHorizontalMode]) != 0 ? 1 : 0;
  form.left_mm = texts[FooterText::kLeft];
  form.paper_width = paper_width_mm;
  form.paper_height_less16 = paper_height_mm - 16;
  form.centre_mm = std::to_string(paper_width_mm / 2);
  if (form.top_mm.empty() && form.left_mm.empty()) ApplyStandardFooter(form);
  return form;
}

void ApplyStandardFooter(FooterForm& form) {
  const FooterRules& rules = form.rules;
  form.top_mm = std::to_string(form.paper_height - rules.standard_top_less);
  if (rules.standard_below_mm.empty())
    ApplyCompanyDistance(form);
  else
    form.below_mm = rules.standard_below_mm;
  form.left_mm =
      std::to_string(std::min(form.paper_width / 2, rules.standard_left_cap));
  form.vertical_mode = rules.standard_vertical_mode;
  form.horizontal_mode = 1;
}

void ApplyCompanyDistance(FooterForm& form) {
  form.below_mm = form.rules.company_mm;
}

void ChooseFooterBefore(FooterForm& form, const std::string& item) {
  form.before = item.find("<") != std::string::npos &&
                        Cp932ToUtf8(Trimmed(item)) == "<無し>"
                    ? std::string()
                    : item;
  if (form.after.empty()) {
    if (form.before == "(") form.after = ")";
    if (form.before == "-") form.after = "-";
  }
}

std::string ComposedFooterFormat(const FooterForm& form) {
  return form.before + form.first_page + form.after;
}

std::optional<Message> CheckFooterForm(const FooterForm& form) {
  if (form.vertical_mode != 0) return std::nullopt;
  const long distance = ParseLong(form.top_mm);
  if (distance <= form.paper_height - form.rules.warn_top_less)
    return std::nullopt;
  const std::string shown = form.rules.warn_with_text
                                ? Cp932ToUtf8(form.top_mm)
                                : std::to_string(distance);
  return Message::Numbered(common_string::kFooterOffPaper, shown);
}

FooterTexts StoredFooterTexts(const FooterForm& form) {
  FooterTexts texts;
  texts[FooterText::kBefore] = form.before;
  texts[FooterText::kFirstPage] = form.first_page;
  texts[FooterText::kAfter] = form.after;
  texts[FooterText::kVerticalMode] = std::to_string(form.vertical_mode);
  texts[FooterText::kTop] = form.top_mm;
  texts[FooterText::kBelowLine] = form.below_mm;
  texts[FooterText::kHorizontalMode] = std::to_string(form.horizontal_mode);
  texts[FooterText::kLeft] = form.left_mm;
  texts[FooterText::kCentre] = form.centre_mm;
  return texts;
}

}  // namespace farn6
