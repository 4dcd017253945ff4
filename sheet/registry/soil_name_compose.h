// Composition of JACIC soil names and their pattern numbers from picks in
// the soil-name table: a mixture ("砂混り", units digit), a quality
// ("シルト質", tens digit) and a soil (hundreds and thousands) build one
// compound name and code; two soils of an alternation build "A・B互層" with
// 90000 + A + B / 100. The data-sheet dialog composes with these, and the
// graph program's analysis of stored names must agree with them. All texts
// are CP932 bytes.
#ifndef FARN6_SHEET_REGISTRY_SOIL_NAME_COMPOSE_H_
#define FARN6_SHEET_REGISTRY_SOIL_NAME_COMPOSE_H_

#include <string>
#include <string_view>
#include <vector>

#include "sheet/registry/master_files.h"

namespace farn6 {

// The four pick lists of the JACIC soil-name dialog, by their control ids.
enum class JacicPickList {
  kWholeNames = 1041,  // group 1, codes 10000 and above (盛土, 岩, 互層 …)
  kMixtures = 1044,    // group 2 (… 混り)
  kQualities = 1046,  // group 3 (… 質)
  kSoils = 1023,      // group 1, codes 100 to 9999 (礫, 砂, 粘土 …)
};

// One item of a pick list: the name cut to 32 bytes, the symbol to 8, the
// code and its mark digit, and the pattern number as stored ("%ld.%d").
struct SoilPickItem {
  std::string name;
  std::string symbol;
  long code = 0;
  int marks = 0;
  std::string pattern;
};

// The items of `list`, in table order; only entries with a code of 0 or
// more (an empty number is never offered).
std::vector<SoilPickItem> JacicPickItems(const JacicSoilNameList& table,
                                         JacicPickList list);

// The name being composed: its three texts and its "互層" box.
struct SoilNameTarget {
  std::string name;
  std::string pattern;  // pattern number text
  std::string symbol;
  bool alternation = false;
  bool auxiliary = false;  // the auxiliary name (a whole name keeps its
                           // symbol there)
};

// Picks made on a name marked "互層": the count and the first soil's marks.
struct AlternationPicks {
  int count = 0;
  int marks = 0;
};

enum class PickOutcome {
  kComposed,  // the target holds the new name
  kRefused,  // "互層には使用できません" (4011); the name's fields cleared
  kCleared,    // the name did not take the pick: fields cleared, the
               // dialog resets its check boxes
  kUnchanged,  // nothing composed (an alternation already complete)
};

// Applies one pick from `list` to `target`.
PickOutcome PickJacicName(JacicPickList list, const SoilPickItem& item,
                          SoilNameTarget& target, AlternationPicks& picks);

// The integer value of a pattern number text (0 when it holds none).
long PatternCode(std::string_view pattern);

// Texts the composition looks for, CP932.
std::string_view AlternationWord();  // "互層"
std::string_view MemberSeparator();  // "・"

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_SOIL_NAME_COMPOSE_H_
