/*
 * Derives line-drawing pattern codes, mark digits and symbols for soil names by matching parts of
 * each name against groups of the JACIC table: group 1 for base names, group 2 for mixtures read
 * up to kRi, and group 3 for qualities. AnalyseSoilName first tries an exact base name, then an
 * alternation split at AlternationWord(), and otherwise composes units, tens and base into one
 * code. AnalyseLayerNames runs it over the boring layers and writes the results into their work
 * fields.
 */
#include "graph/soilchart/soil_name_analysis.h"

#include <array>

#include "common/text/cp932_chars.h"
#include "common/text/records.h"
#include "sheet/registry/soil_name_compose.h"

namespace farn6 {

namespace {

// kJiri is rewritten to kRi before any lookup, so both spellings reach the same group-2 mixture
// entries.
constexpr std::string_view kJiri = "\x82\xb6\x82\xe8";  // じり
constexpr std::string_view kRi = "\x82\xe8";            // り
constexpr std::string_view kQuality = "\x8e\xbf";       // 質
constexpr std::string_view kHalfWidthMember = "\xa5";   // ･
constexpr std::string_view kNoMixtureSymbol = "-";
constexpr std::string_view kMemberSymbolSeparator = "/";

// Base names that hold a "質" of their own, in the order they are tried.
constexpr std::array<std::string_view, 8> kSpecialBaseNames = {
    "\x89\xce\x8e\x52\x8a\x44\x8e\xbf\x94\x53\x90\xab\x93\x79",  // 火山灰質粘性土
    "\x8d\x82\x97\x4c\x8b\x40\x8e\xbf\x93\x79",  // 高有機質土
    "\x97\x4c\x8b\x40\x8e\xbf\x93\x79",          // 有機質土
    "\xe2\x49\x8e\xbf\x93\x79",                  // 礫質土
    "\x8d\xbb\x8e\xbf\x93\x79",                  // 砂質土
    "\x8d\x64\x8e\xbf\x94\x53\x93\x79",          // 硬質粘土
    "\x92\x59\x8e\xbf\x95\xc5\x8a\xe2",          // 炭質頁岩
    "\x8d\xbb\x8e\xbf\x95\xc5\x8a\xe2",          // 砂質頁岩
};

// Alternation codes are 90000 plus the first member's hundreds plus the second member's hundreds
// as units, unless a member code exceeds kLargestMemberCode.
constexpr long kAlternationBase = 90000;
constexpr long kLargestMemberCode = 9900;
// Used when the two members of an alternation carry different nonzero marks.
constexpr int kMixedMarks = kDensityMark | kConsistencyMark;

constexpr size_t npos = std::string_view::npos;

// Codes below 0 (an empty number) count as 0 here.
long CodeOf(const JacicEntry& entry) { return entry.code > 0 ? entry.code : 0; }

// Empty words never match, so entries with empty names are skipped by every search below.
bool Contains(std::string_view text, std::string_view word) {
  return !word.empty() && FindCp932(text, word) != npos;
}

// Replaces each non-overlapping occurrence, searching on from the end of the last one; text with
// no match comes back unchanged.
std::string ReplaceCp932(std::string_view text, std::string_view from,
                         std::string_view to) {
  std::string out;
  size_t start = 0;
  for (size_t at = FindCp932(text, from); at != npos;
       at = FindCp932(text, from, start)) {
    out.append(text.substr(start, at - start));
    out.append(to);
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

// The text before and after the first `word`; nullopt-like: found false.
struct Cut {
  bool found = false;
  std::string_view before, after;
};
// On no match, before holds the whole text and after is empty.
Cut CutAt(std::string_view text, std::string_view word) {
  const size_t at = FindCp932(text, word);
  if (word.empty() || at == npos) return {false, text, {}};
  return {true, text.substr(0, at), text.substr(at + word.size())};
}

// The first entry of the group in table order whose name equals the text (exact) or occurs inside
// it; nullptr when none does.
const JacicEntry* FirstInGroup(const JacicSoilNameList& table, int group,
                               std::string_view text, bool exact) {
  for (int i = table.begin[group]; i < table.end[group]; ++i) {
    const JacicEntry& e = table.entries[i];
    if (exact ? e.name == text : Contains(text, e.name)) return &e;
  }
  return nullptr;
}

// The longest base name inside `text`; of equal lengths the later entry.
const JacicEntry* ContainedBase(const JacicSoilNameList& table,
                                std::string_view text) {
  const JacicEntry* found = nullptr;
  for (int i = table.begin[1]; i < table.end[1]; ++i) {
    const JacicEntry& e = table.entries[i];
    // Because of >=, a later entry of equal length replaces an earlier one.
    if (Contains(text, e.name) &&
        (found == nullptr || e.name.size() >= found->name.size()))
      found = &e;
  }
  return found;
}

SoilNameAnalysis BaseOf(const JacicSoilNameList& table, std::string_view text) {
  const JacicEntry* e = ContainedBase(table, text);
  if (e == nullptr) return {};
  return {CodeOf(*e), e->marks, e->symbol};
}

SoilNameAnalysis Alternation(const JacicSoilNameList& table,
                             std::string_view members) {
  // The separator from MemberSeparator() is preferred; the half-width mark is tried only when it
  // is absent.
  std::string_view separator = MemberSeparator();
  if (!Contains(members, separator)) separator = kHalfWidthMember;
  const Cut cut = CutAt(members, separator);
  // Without a separator the result is the bare 90000 with no marks or symbol.
  if (!cut.found) return {kAlternationBase, 0, {}};
  const SoilNameAnalysis a = BaseOf(table, cut.before);
  const SoilNameAnalysis b = BaseOf(table, cut.after);
  // Only the first member's hundreds are kept: 1234 gives 1200, and with a second member of 3456
  // the code is 90000 + 1200 + 34 = 91234.
  const long a_hundreds = a.code / 100 * 100;
  SoilNameAnalysis out;
  // A first member above 9900 stands alone as the code; a second above 9900 adds nothing.
  if (a_hundreds > kLargestMemberCode)
    out.code = a_hundreds;
  else if (b.code > kLargestMemberCode)
    out.code = kAlternationBase + a_hundreds;
  else
    out.code = kAlternationBase + a_hundreds + b.code / 100;
  // A zero mark yields to the other member's; differing nonzero marks become kMixedMarks.
  out.marks = b.marks == 0         ? a.marks
              : a.marks == 0       ? b.marks
              : a.marks == b.marks ? a.marks
                                   : kMixedMarks;
  out.symbol = a.symbol + std::string(kMemberSymbolSeparator) + b.symbol;
  return out;
}

SoilNameAnalysis Compound(const JacicSoilNameList& table, std::string_view w) {
  // The mixture: what stands before the first "り", read with it.
  long units = 0;
  std::string units_symbol;
  std::string_view rest = w;
  // Without kRi the units stay 0 with an empty symbol; with it but no group-2 match, the units
  // symbol is kNoMixtureSymbol.
  if (const Cut ri = CutAt(w, kRi); ri.found) {
    const std::string mixture = std::string(ri.before) + std::string(kRi);
    units_symbol = kNoMixtureSymbol;
    if (const JacicEntry* e = FirstInGroup(table, 2, mixture, false)) {
      units = CodeOf(*e);
      units_symbol = e->symbol;
    }
    rest = ri.after;
  }
  // A base name with its own "質" hides that "質" from the quality.
  std::string_view before_base = rest;
  std::string base_symbol;
  // The first special name found both in the table and in rest limits the quality search to the
  // text before it, so its own kQuality is not read as a quality.
  for (std::string_view special : kSpecialBaseNames) {
    const JacicEntry* e = FirstInGroup(table, 1, special, true);
    if (e == nullptr) continue;
    if (const Cut cut = CutAt(rest, special); cut.found) {
      before_base = cut.before;
      base_symbol = e->symbol;
      break;
    }
  }
  long tens = 0;
  std::string tens_symbol;
  std::string_view base_text = rest;
  // When a quality is found, the base search starts after the first kQuality of rest; otherwise
  // the whole rest is searched.
  if (const JacicEntry* e = FirstInGroup(table, 3, before_base, false)) {
    tens = CodeOf(*e);
    tens_symbol = e->symbol;
    if (const Cut q = CutAt(rest, kQuality); q.found) base_text = q.after;
  }
  SoilNameAnalysis out;
  long base = 0;
  // A base found here replaces the special name's symbol; when none is found, that symbol stays
  // with a base of 0.
  if (const JacicEntry* e = ContainedBase(table, base_text)) {
    base = CodeOf(*e);
    base_symbol = e->symbol;
    // Marks come only from a base with a positive code.
    if (base > 0) out.marks = e->marks;
  }
  // For example, units 3, tens 20 and base 1100 give 1123, while the symbol reads base, then tens,
  // then units.
  out.code = units + tens + base;
  out.symbol = base_symbol + tens_symbol + units_symbol;
  return out;
}

}  // namespace

SoilNameAnalysis AnalyseSoilName(const JacicSoilNameList& table,
                                 std::string_view name) {
  // An exact base-name match wins before any alternation or compound reading.
  const std::string w = ReplaceCp932(name, kJiri, kRi);
  if (const JacicEntry* e = FirstInGroup(table, 1, w, true))
    return {CodeOf(*e), e->marks, e->symbol};
  // Only the text before AlternationWord() is analysed; whatever follows it is ignored.
  if (const Cut alternation = CutAt(w, AlternationWord()); alternation.found)
    return Alternation(table, alternation.before);
  return Compound(table, w);
}

void AnalyseLayerNames(SoilChartTables& soil, const JacicSoilNameList& table) {
  auto code_text = [&](std::string_view name) -> std::string {
    if (name.empty()) return {};
    const SoilNameAnalysis a = AnalyseSoilName(table, name);
    return FormatPatternNumber(PatternNumber{a.code, a.marks});
  };
  // Once a row's depth is not numeric, that row and every later one count as absent, even if a
  // later depth is numeric again.
  bool present = true;
  for (int row = 1; row <= SoilChartTables::kLayers; ++row) {
    present = present && IsNumeric(soil.layers.Get(row, layer_field::kDepth));
    std::string code, auxiliary, symbol;
    if (present) {
      const std::string& name = soil.layers.Get(row, layer_field::kName);
      code = code_text(name);
      auxiliary = code_text(soil.layers.Get(row, layer_field::kAuxiliaryName));
      if (!name.empty()) symbol = AnalyseSoilName(table, name).symbol;
    }
    // Every row is written, so absent rows lose any codes left from an earlier update.
    soil.layers.Set(row, layer_work_field::kNameCode, code);
    soil.layers.Set(row, layer_work_field::kAuxiliaryCode, auxiliary);
    soil.layers.Set(row, layer_work_field::kNameSymbol, symbol);
  }
}

}  // namespace farn6
