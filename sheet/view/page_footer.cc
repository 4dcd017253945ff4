/*
 * Builds the page footer's text and position from the sheet's header fields, and backs the footer
 * dialog. OpenFooterForm copies the header fields into a FooterForm, filling standard values when
 * both the top and left distances are empty. ChooseFooterBefore and the Apply helpers edit that
 * form, CheckFooterForm validates it, and StoreFooterForm writes every field back.
 * ComposeFooterText and PlaceFooter read the header fields directly when drawing.
 */
#include "sheet/view/page_footer.h"

#include <algorithm>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "common/text/string_table.h"
#include "sheet/app/sht_string_ids.h"

namespace farn6 {

namespace {

// The footer's y below the sheet's bottom line is measured from here.
constexpr double kFooterBaseY = 267.0;

// Strips spaces only, at both ends; for example "  ab " gives "ab", and an empty or all-space
// string gives an empty result.
std::string Trimmed(const std::string& text) {
  const size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

}  // namespace

std::string ComposeFooterText(const SheetData& data, int page) {
  const std::string& before = data.Header(header::kFooterBefore);
  const std::string& first = data.Header(header::kFooterFirstPage);
  const std::string& after = data.Header(header::kFooterAfter);
  std::string middle = first;
  // A numeric first-page text is offset by the page, so "3" on page 2 gives "4"; any other text is
  // shown unchanged on every page.
  if (IsNumeric(first)) middle = std::to_string(ParseLong(first) + page - 1);
  return before + middle + after;
}

FooterPlacement PlaceFooter(const SheetData& data) {
  FooterPlacement p;
  // A nonzero horizontal mode places the footer at the centre field; zero places it at the left
  // field.
  p.centred = ParseLong(data.Header(header::kFooterHorizontalMode)) != 0;
  p.x = ParseDouble(
      data.Header(p.centred ? header::kFooterCentre : header::kFooterLeft));
  // Vertical mode 0 measures y from the paper top; any other mode adds the stored distance to
  // kFooterBaseY, so "2.0" gives 269.0.
  p.from_paper_top = ParseLong(data.Header(header::kFooterVerticalMode)) == 0;
  p.y = p.from_paper_top
            ? ParseDouble(data.Header(header::kFooterTop))
            : ParseDouble(data.Header(header::kFooterBelowLine)) + kFooterBaseY;
  return p;
}

const std::vector<std::string>& FooterBeforeItems() {
  // ChooseFooterBefore recognises the first item by its trimmed text and stores it as an empty
  // prefix.
  static const std::vector<std::string> items = {Utf8ToCp932("   <無し>"), "-",
                                                 "("};
  return items;
}

const std::vector<std::string>& FooterAfterItems() {
  static const std::vector<std::string> items = {"", "-", ")"};
  return items;
}

FooterForm OpenFooterForm(const SheetData& data, int paper_width_mm,
                          int paper_height_mm) {
  FooterForm form;
  form.before = data.Header(header::kFooterBefore);
  form.first_page = data.Header(header::kFooterFirstPage);
  form.after = data.Header(header::kFooterAfter);
  // Any nonzero stored mode becomes 1, so the form only ever holds 0 or 1.
  form.vertical_mode =
      ParseLong(data.Header(header::kFooterVerticalMode)) != 0 ? 1 : 0;
  form.top_mm = data.Header(header::kFooterTop);
  form.below_mm = data.Header(header::kFooterBelowLine);
  form.horizontal_mode =
      ParseLong(data.Header(header::kFooterHorizontalMode)) != 0 ? 1 : 0;
  form.left_mm = data.Header(header::kFooterLeft);
  form.paper_width = paper_width_mm;
  // This is the largest top distance that CheckFooterForm accepts.
  form.paper_height_less16 = paper_height_mm - 16;
  // Integer halving: a width of 297 gives "148".
  form.centre_mm = std::to_string(paper_width_mm / 2);
  if (form.top_mm.empty() && form.left_mm.empty()) ApplyStandardFooter(form);
  return form;
}

// The standard footer uses mode 1 for both axes, with left at half the width capped at 150 (for
// example, 420 gives 150 and 210 gives 105).
void ApplyStandardFooter(FooterForm& form) {
  form.top_mm = std::to_string(form.paper_height_less16);
  ApplyCompanyDistance(form);
  form.left_mm = std::to_string(std::min(form.paper_width / 2, 150));
  form.vertical_mode = 1;
  form.horizontal_mode = 1;
}

void ApplyCompanyDistance(FooterForm& form) { form.below_mm = "2.0"; }

void ChooseFooterBefore(FooterForm& form, const std::string& item) {
  // The trimmed "none" item becomes an empty prefix, and any other item is stored exactly as
  // chosen.
  form.before = item.find("<") != std::string::npos &&
                        Cp932ToUtf8(Trimmed(item)) == "<無し>"
                    ? std::string()
                    : item;
  // A matching suffix is filled in only while the suffix is empty, so a suffix the user already
  // set is kept.
  if (form.after.empty()) {
    if (form.before == "(") form.after = ")";
    if (form.before == "-") form.after = "-";
  }
}

std::string ComposedFooterFormat(const FooterForm& form) {
  return form.before + form.first_page + form.after;
}

// Only the from-paper-top mode is checked. With a paper height of 297 the limit is 281, so a top
// of "290" returns the message with 290.
std::optional<Message> CheckFooterForm(const FooterForm& form) {
  if (form.vertical_mode != 0) return std::nullopt;
  const long distance = ParseLong(form.top_mm);
  if (distance <= form.paper_height_less16) return std::nullopt;
  // The numbered string from the string table is preferred; the literal text with %1 is used only
  // when the table lacks it.
  if (HasString(sht_string::kFooterOffPaper))
    return Message::Numbered(sht_string::kFooterOffPaper,
                             std::to_string(distance));
  return Message::Literal("フッタ表示位置が用紙外の可能性があります \n( %1 mm)",
                          std::to_string(distance));
}

void StoreFooterForm(const FooterForm& form, SheetData& data) {
  data.SetHeader(header::kFooterBefore, form.before);
  data.SetHeader(header::kFooterFirstPage, form.first_page);
  data.SetHeader(header::kFooterAfter, form.after);
  data.SetHeader(header::kFooterVerticalMode,
                 std::to_string(form.vertical_mode));
  data.SetHeader(header::kFooterTop, form.top_mm);
  data.SetHeader(header::kFooterBelowLine, form.below_mm);
  data.SetHeader(header::kFooterHorizontalMode,
                 std::to_string(form.horizontal_mode));
  data.SetHeader(header::kFooterLeft, form.left_mm);
  // The centre is stored as well, although OpenFooterForm recomputes it from the paper width
  // instead of reading it.
  data.SetHeader(header::kFooterCentre, form.centre_mm);
}

}  // namespace farn6
