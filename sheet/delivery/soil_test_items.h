// The test values of the soil test summary files (土質試験結果一覧表データ)
// and the sheet items that hold them, matched by item name.
#ifndef FARN6_SHEET_DELIVERY_SOIL_TEST_ITEMS_H_
#define FARN6_SHEET_DELIVERY_SOIL_TEST_ITEMS_H_

#include <vector>

#include "sheet/model/sheet_data.h"

namespace farn6 {

// The groups of a sample's results, in the order the files give them.
enum class SoilTestGroup {
  kGeneral,         // 一般
  kGrading,         // 粒度
  kConsistency,     // コンシステンシー特性
  kClassification,  // 分類
  kConsolidation,   // 圧密, once per specimen
  kUnconfined,      // 一軸圧縮, once per specimen
  kShear,           // せん断, once per specimen
  kPermeability,    // 透水
};

struct SoilTestItem {
  SoilTestGroup group;
  const char* element;     // UTF-8, the file's element
  const char* sheet_name;  // UTF-8, the sheet item's name without "@"
  // UTF-8, the sheet item's variable name when the name alone does not tell
  // it (the friction angle rows have no name of their own); else null.
  const char* variable;
};

// Every value the summary files hold in their own elements, in file order.
const std::vector<SoilTestItem>& SoilTestItems();

const char* SoilTestGroupElement(SoilTestGroup group);
// A group that repeats for each specimen of a sample.
bool IsSpecimenGroup(SoilTestGroup group);

// For each test field k of `formats` (1..SheetData::kItems), the item its
// value goes to, or null for an item the files have no element for (it
// goes to その他 under its name). Fields 1 to 3 (sample number, depths) are
// null.
std::vector<const SoilTestItem*> SheetItemsToSoilTests(
    const TextTable& formats);

// `cp932` on one line: the "@" that breaks a sheet text in two removed.
std::string OneLine(std::string_view cp932);

// The name of test field k as the files' その他 give it (CP932): the
// item's name without "@", or its variable name when it has none.
std::string SheetItemName(const TextTable& formats, int k);

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_SOIL_TEST_ITEMS_H_
