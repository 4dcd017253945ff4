/*
 * Holds the fixed table of soil test values the summary files carry, the element name of each
 * group, and the matching of sheet test fields to table entries. Matching goes by item name and,
 * where the name alone cannot tell, by variable name. SheetItemsToSoilTests builds a vector
 * indexed by field number that the summary writer consults. OneLine strips the line-break marker
 * so that sheet names compare with the table's one-line names.
 */
#include "sheet/delivery/soil_test_items.h"

#include <string>

#include "common/text/cp932.h"
#include "sheet/delivery/xml_tree.h"

namespace farn6 {

namespace {

using G = SoilTestGroup;

}  // namespace

std::string OneLine(std::string_view cp932) {
  std::string out;
  // The walk goes by CP932 character, so "@" is dropped only as a single-byte character, never
  // when it is the trail byte of a double-byte one.
  for (size_t i = 0; i < cp932.size();) {
    const size_t n = Cp932CharLength(cp932, i);
    if (!(n == 1 && cp932[i] == '@')) out.append(cp932.substr(i, n));
    i += n;
  }
  return out;
}

const std::vector<SoilTestItem>& SoilTestItems() {
  // Within a group, entries are listed in the order their elements are written. The two
  // friction-angle rows have an empty sheet_name and are told apart only by variable.
  static const std::vector<SoilTestItem> items = {
      {G::kGeneral, "湿潤密度", "湿潤密度", nullptr},
      {G::kGeneral, "乾燥密度", "乾燥密度", nullptr},
      {G::kGeneral, "土粒子密度", "土粒子の密度", nullptr},
      {G::kGeneral, "自然含水比", "自然含水比", nullptr},
      {G::kGeneral, "間隙比", "間隙比", nullptr},
      {G::kGeneral, "飽和度", "飽和度", nullptr},
      {G::kGrading, "石分", "石分", nullptr},
      {G::kGrading, "礫分", "礫分", nullptr},
      {G::kGrading, "砂分", "砂分", nullptr},
      {G::kGrading, "シルト分", "シルト分", nullptr},
      {G::kGrading, "粘土分", "粘土分", nullptr},
      {G::kGrading, "最大粒径", "最大粒径", nullptr},
      {G::kGrading, "均等係数", "均等係数", nullptr},
      {G::kGrading, "D50", "50%粒径", nullptr},
      {G::kGrading, "D10", "10%粒径", nullptr},
      {G::kConsistency, "液性限界", "液性限界", nullptr},
      {G::kConsistency, "塑性限界", "塑性限界", nullptr},
      {G::kConsistency, "塑性指数", "塑性指数", nullptr},
      {G::kClassification, "地盤材料の分類名", "地盤材料の分類名", nullptr},
      {G::kClassification, "分類記号", "分類記号", nullptr},
      {G::kConsolidation, "圧密試験方法", "試験方法", nullptr},
      {G::kConsolidation, "圧縮指数", "圧縮指数", nullptr},
      {G::kConsolidation, "圧密降伏応力", "圧密降伏応力", nullptr},
      {G::kConsolidation, "体積圧縮係数", "体積圧縮係数", nullptr},
      {G::kConsolidation, "圧密係数", "圧密係数", nullptr},
      {G::kUnconfined, "一軸圧縮強さ", "一軸圧縮強さ", nullptr},
      {G::kUnconfined, "破壊ひずみ", "破壊ひずみ", nullptr},
      {G::kShear, "せん断試験条件", "試験条件", nullptr},
      {G::kShear, "せん断強さ_全応力", "全応力", nullptr},
      {G::kShear, "せん断抵抗角_全応力", "", "φ"},
      {G::kShear, "せん断強さ_有効応力", "有効応力", nullptr},
      {G::kShear, "せん断抵抗角_有効応力", "", "φ′"},
      {G::kPermeability, "透水係数", "透水係数", nullptr},
  };
  return items;
}

const char* SoilTestGroupElement(SoilTestGroup group) {
  switch (group) {
    case G::kGeneral:
      return "一般";
    case G::kGrading:
      return "粒度";
    case G::kConsistency:
      return "コンシステンシー特性";
    case G::kClassification:
      return "分類";
    case G::kConsolidation:
      return "圧密";
    case G::kUnconfined:
      return "一軸圧縮";
    case G::kShear:
      return "せん断";
    case G::kPermeability:
      return "透水";
  }
  // This is reached only for a value outside the enum, and callers then get an empty element name.
  return "";
}

bool IsSpecimenGroup(SoilTestGroup group) {
  return group == G::kConsolidation || group == G::kUnconfined ||
         group == G::kShear;
}

std::string SheetItemName(const TextTable& formats, int k) {
  const std::string name =
      OneLine(TrimBlanks(formats.Get(k, format_field::kName)));
  if (!name.empty()) return name;
  return std::string(TrimBlanks(formats.Get(k, format_field::kVariableName)));
}

std::vector<const SoilTestItem*> SheetItemsToSoilTests(
    const TextTable& formats) {
  // The vector is sized kItems + 1 so that index k is the field number itself; index 0 and the
  // fields up to kDepthBottom stay null.
  std::vector<const SoilTestItem*> map(SheetData::kItems + 1, nullptr);
  std::vector<bool> taken(SoilTestItems().size(), false);
  for (int k = test_field::kDepthBottom + 1; k <= SheetData::kItems; ++k) {
    const std::string name =
        Cp932ToUtf8(OneLine(TrimBlanks(formats.Get(k, format_field::kName))));
    const std::string variable =
        Cp932ToUtf8(TrimBlanks(formats.Get(k, format_field::kVariableName)));
    // A field with neither a name nor a variable is left unmatched.
    if (name.empty() && variable.empty()) continue;
    for (size_t i = 0; i < SoilTestItems().size(); ++i) {
      const SoilTestItem& item = SoilTestItems()[i];
      // taken gives each table entry to one field only, so the lower k wins when names repeat. An
      // entry that has a variable also needs the variable to match, so the φ and φ′ fields reach
      // different shear entries even though both names are empty.
      if (taken[i] || name != item.sheet_name) continue;
      if (item.variable && variable != item.variable) continue;
      // The first item of a name takes it: a renamed copy stays free.
      map[k] = &item;
      taken[i] = true;
      break;
    }
  }
  return map;
}

}  // namespace farn6
