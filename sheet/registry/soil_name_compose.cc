/*
 * Builds compound soil names, pattern-number texts and symbols from picks in the four JACIC pick
 * lists. JacicPickItems filters the table's entries into one list by group and code range and
 * trims names and symbols to fixed byte lengths. PickJacicName then applies one picked item to a
 * SoilNameTarget: soil picks go to PickSoil, and whole names, mixtures and qualities are handled
 * inline. For a target marked as an alternation, AlternationPicks carries the pick count and the
 * first soil's marks from one call to the next, so the caller must pass the same object for
 * consecutive picks; any pick from another list resets it.
 */
#include "sheet/registry/soil_name_compose.h"

#include <cstdio>

#include "common/text/cp932_chars.h"
#include "common/text/records.h"

namespace farn6 {

namespace {

constexpr std::string_view kAlternation = "\x8c\xdd\x91\x77";  // 互層
constexpr std::string_view kMember = "\x81\x45";               // ・
constexpr std::string_view kRi = "\x82\xe8";                   // り
constexpr std::string_view kMixed = "\x8d\xac";                // 混
constexpr std::string_view kQuality = "\x8e\xbf";              // 質

// Byte limits that JacicPickItems passes to Cp932Prefix for each item's name and symbol.
constexpr size_t kItemName = 32;
constexpr size_t kItemSymbol = 8;
// An alternation's pattern is 90000 plus the first soil's code plus the second soil's code divided
// by 100. For example, soils 300 then 500 give 90300, then 90305 followed by the OR of both mark
// digits.
constexpr long kAlternationBase = 90000;
// InList uses these code bounds for group 1: codes of 10000 and above are whole names, and codes
// from 100 up to 9999 are soils.
constexpr long kWholeNameCodes = 10000;
constexpr long kSoilCodes = 100;

bool Contains(std::string_view text, std::string_view word) {
  return FindCp932(text, word) != std::string_view::npos;
}

std::string Code(long code) { return std::to_string(code); }

// "%ld.%d" when the digit is set, else "%ld".
std::string CodeWithMarks(long code, int marks) {
  // For example, code 1200 with marks 3 gives "1200.3", and with marks 0 it gives "1200".
  return marks != 0 ? Code(code) + "." + std::to_string(marks) : Code(code);
}

void ClearName(SoilNameTarget& target) {
  target.name.clear();
  target.pattern.clear();
  target.symbol.clear();
}

bool InList(const JacicEntry& entry, JacicPickList list) {
  switch (list) {
    case JacicPickList::kWholeNames:
      return entry.group == 1 && entry.code >= kWholeNameCodes;
    case JacicPickList::kSoils:
      return entry.group == 1 && entry.code >= kSoilCodes &&
             entry.code < kWholeNameCodes;
    case JacicPickList::kMixtures:
      // Mixtures and qualities accept any non-negative code in their group, so negative codes
      // never reach a list.
      return entry.group == 2 && entry.code >= 0;
    case JacicPickList::kQualities:
      return entry.group == 3 && entry.code >= 0;
  }
  // This is reached only for a value outside the four enumerators.
  return false;
}

// A soil after a mixture or quality, or alone.
PickOutcome PickSoil(const SoilPickItem& item, SoilNameTarget& target,
                     AlternationPicks& picks) {
  if (!target.alternation) {
    picks = {};
    // A name that already contains the alternation word is not extended by a plain soil pick.
    if (Contains(target.name, kAlternation)) return PickOutcome::kUnchanged;
    long code = PatternCode(target.pattern);
    // Codes 0 to 99 are left by mixture and quality picks, which fill the units and tens digits. A
    // larger code, or a non-numeric pattern (read as 0 only when numeric, else the range fails),
    // means the name already ends in a soil. Such a name restarts unless it ends in one of the
    // three modifier endings. For example, pattern "5" with a name ending in the mixture ending,
    // plus soil 300, gives 305.
    if ((code < 0 || code > 99) && !target.name.empty() &&
        !Cp932EndsWith(target.name, kRi) &&
        !Cp932EndsWith(target.name, kMixed) &&
        !Cp932EndsWith(target.name, kQuality)) {
      ClearName(target);
      code = 0;
    }
    target.name += item.name;
    target.pattern = CodeWithMarks(code + item.code, item.marks);
    // The soil's symbol goes in front of the symbols already gathered from mixtures and qualities.
    target.symbol = item.symbol + target.symbol;
    return PickOutcome::kComposed;
  }
  // An alternation takes two soils; a third pick starts the count again.
  if (++picks.count > 2) {
    picks = {};
    return PickOutcome::kUnchanged;
  }
  if (Contains(target.name, kAlternation)) return PickOutcome::kUnchanged;
  // The first soil replaces the whole target and ends the name with the separator. Its marks are
  // saved so the second soil can merge them.
  if (picks.count == 1) {
    target.name = item.name + std::string(kMember);
    target.pattern = Code(item.code + kAlternationBase);
    target.symbol = item.symbol;
    picks.marks = item.marks;
    return PickOutcome::kComposed;
  }
  // The second soil is taken only while the name still ends with the separator the first pick
  // left.
  if (!Cp932EndsWith(target.name, kMember)) return PickOutcome::kUnchanged;
  target.name += item.name + std::string(kAlternation);
  target.pattern = Code(PatternCode(target.pattern) + item.code / 100) + "." +
                   std::to_string(item.marks | picks.marks);
  target.symbol += "/" + item.symbol;
  return PickOutcome::kComposed;
}

}  // namespace

std::string_view AlternationWord() { return kAlternation; }
std::string_view MemberSeparator() { return kMember; }

long PatternCode(std::string_view pattern) {
  return IsNumeric(pattern) ? ParseLong(pattern) : 0;
}

std::vector<SoilPickItem> JacicPickItems(const JacicSoilNameList& table,
                                         JacicPickList list) {
  std::vector<SoilPickItem> items;
  for (const JacicEntry& entry : table.entries) {
    if (!InList(entry, list)) continue;
    items.push_back(
        {std::string(Cp932Prefix(entry.name, kItemName)),
         std::string(Cp932Prefix(entry.symbol, kItemSymbol)), entry.code,
         entry.marks,
         FormatPatternNumber(PatternNumber{entry.code, entry.marks})});
  }
  return items;
}

PickOutcome PickJacicName(JacicPickList list, const SoilPickItem& item,
                          SoilNameTarget& target, AlternationPicks& picks) {
  // Soil picks keep the alternation state, and every other list clears it before acting.
  if (list == JacicPickList::kSoils) return PickSoil(item, target, picks);
  picks = {};
  // A whole name, mixture or quality cannot join an alternation: the target is emptied and the
  // pick is refused.
  if (target.alternation) {
    ClearName(target);
    return PickOutcome::kRefused;
  }
  if (list == JacicPickList::kQualities) {
    const long code = PatternCode(target.pattern);
    // A quality adds its tens-digit code. It fits only onto a code of 0 to 9 (an empty name or a
    // mixture), or onto a name with a mixture ending. For example, pattern "5" plus quality 20
    // gives "25".
    if ((code < 0 || code > 9) && !target.name.empty() &&
        !Cp932EndsWith(target.name, kRi) &&
        !Cp932EndsWith(target.name, kMixed)) {
      ClearName(target);
      return PickOutcome::kCleared;
    }
    target.name += item.name;
    // Quality patterns are written without a mark digit.
    target.pattern = Code(code + item.code);
    target.symbol = item.symbol + target.symbol;
    return PickOutcome::kComposed;
  }
  // Whole names and mixtures replace the name and pattern outright, so a mixture starts a fresh
  // compound.
  target.name = item.name;
  target.pattern = item.pattern;
  // The auxiliary name keeps its symbol when a whole name replaces it.
  if (!(target.auxiliary && list == JacicPickList::kWholeNames))
    target.symbol = item.symbol;
  return PickOutcome::kComposed;
}

}  // namespace farn6
