/*
 * Writes a sheet's soil tests as a version 4.00 summary file in Shift_JIS. SoilTestXml takes the
 * sample rows in depth order and merges consecutive rows into one sample when the sheet is
 * multi-data and their top and bottom depths match. It then hands each sample to SummaryWriter.
 * For each sample, SummaryWriter writes the once-per-sample groups from the first row, the
 * specimen groups from every row, and then the unmatched fields as その他. It counts samples and
 * values in the shared result and lists the later rows' once-per-sample values it cannot write.
 */
#include "sheet/delivery/soil_test_xml_writer.h"

#include <cstdio>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "sheet/delivery/boring_xml_writer.h"
#include "sheet/delivery/heading_values.h"
#include "sheet/delivery/soil_test_items.h"
#include "sheet/delivery/xml_tree.h"

namespace farn6 {

namespace {

constexpr char kVersion[] = "4.00";
constexpr char kRoot[] = "SOILTESTLIST";
// Groups are written in this order, which follows the file order of SoilTestGroup.
constexpr SoilTestGroup kGroups[] = {
    SoilTestGroup::kGeneral,       SoilTestGroup::kGrading,
    SoilTestGroup::kConsistency,   SoilTestGroup::kClassification,
    SoilTestGroup::kConsolidation, SoilTestGroup::kUnconfined,
    SoilTestGroup::kShear,         SoilTestGroup::kPermeability};

std::string Value(const SheetData& sheet, int row, int k) {
  // The value is trimmed and its "@" removed, so a value broken over two sheet lines is written as
  // one.
  return OneLine(TrimBlanks(sheet.tests.Get(row, k)));
}

class SummaryWriter {
 public:
  // items_ is built once per writer from the formats, mapping each field number to its table entry
  // or null.
  SummaryWriter(const SheetData& sheet, SoilTestXmlResult& result)
      : sheet_(sheet),
        result_(result),
        items_(SheetItemsToSoilTests(sheet.formats)) {}

  // One 試験情報: `rows` are the specimens of one sample, the first leading.
  void AddSample(xmlNodePtr list, const std::vector<int>& rows, int serial) {
    // SoilTestXml never passes an empty rows, which front() requires.
    const int first = rows.front();
    const TextTable& t = sheet_.tests;
    xmlNodePtr test = XmlTree::Add(list, "試験情報");
    xmlNodePtr info = XmlTree::Add(test, "試料情報");
    XmlTree::AddText(info, "試料番号", t.Get(first, test_field::kSampleNumber));
    XmlTree::AddText(info, "試料連番", std::to_string(serial));
    XmlTree::AddText(info, "試料採取情報", "");
    XmlTree::AddText(info, "上端深度",
                     NumberText(t.Get(first, test_field::kDepth)));
    XmlTree::AddText(info, "下端深度",
                     NumberText(t.Get(first, test_field::kDepthBottom)));
    for (SoilTestGroup group : kGroups) {
      if (IsSpecimenGroup(group)) {
        // Specimen groups are repeated once per row in row order, so they appear as specimens 1,
        // 2, … in the file.
        for (int row : rows) AddGroup(test, group, row);
      } else {
        AddGroup(test, group, first);
      }
    }
    // その他 comes last in the file; an item again is the next specimen's.
    for (int row : rows) AddOthers(test, row);
    NoteUnwritten(rows);
    ++result_.samples;
  }

 private:
  void AddGroup(xmlNodePtr test, SoilTestGroup group, int row) {
    // The group element is created only at its first non-empty value, so a group with nothing to
    // write leaves no empty element.
    xmlNodePtr element = nullptr;
    // In the DTD's order of the group's children.
    for (const SoilTestItem& item : SoilTestItems()) {
      if (item.group != group) continue;
      // FieldOf scans items_ linearly, and 0 means no sheet field maps to this item.
      const int k = FieldOf(&item);
      if (k == 0) continue;
      const std::string value = Value(sheet_, row, k);
      if (value.empty()) continue;
      if (!element) element = XmlTree::Add(test, SoilTestGroupElement(group));
      XmlTree::AddText(element, item.element, value);
      ++result_.values;
    }
  }

  void AddOthers(xmlNodePtr test, int row) {
    for (int k = test_field::kDepthBottom + 1; k <= SheetData::kItems; ++k) {
      // Fields matched to a table item are written in their groups; only unmatched fields become
      // その他, one element for each value.
      if (items_[k]) continue;
      const std::string value = Value(sheet_, row, k);
      if (value.empty()) continue;
      xmlNodePtr other = XmlTree::Add(test, "その他");
      XmlTree::AddText(other, "項目名", SheetItemName(sheet_.formats, k));
      XmlTree::AddText(other, "試験値", value);
      ++result_.values;
    }
  }

  // Later specimens' values of items held once per sample.
  void NoteUnwritten(const std::vector<int>& rows) {
    const int first = rows.front();
    for (size_t i = 1; i < rows.size(); ++i) {
      const int row = rows[i];
      // The scan starts at the sample number, so a later row's differing number or depths are
      // reported too.
      for (int k = test_field::kSampleNumber; k <= SheetData::kItems; ++k) {
        // A field counts as once per sample when it is an identity field or maps to a group that
        // is not a specimen group. Unmatched fields are written per row as その他 and so are skipped
        // here.
        const bool once = k <= test_field::kDepthBottom ||
                          (items_[k] && !IsSpecimenGroup(items_[k]->group));
        if (!once) continue;
        const std::string value = Value(sheet_, row, k);
        // Only values that differ from the first row's are reported; a later row equal to the
        // first, or empty, writes nothing lost.
        if (value.empty() || value == Value(sheet_, first, k)) continue;
        result_.unwritten.push_back(
            {sheet_.tests.Get(row, test_field::kSampleNumber),
             NumberText(sheet_.tests.Get(row, test_field::kDepth)),
             SheetItemName(sheet_.formats, k), value});
      }
    }
  }

  int FieldOf(const SoilTestItem* item) const {
    // The scan starts at 1 because index 0 never holds an item.
    for (int k = 1; k < static_cast<int>(items_.size()); ++k) {
      if (items_[k] == item) return k;
    }
    return 0;
  }

  const SheetData& sheet_;
  SoilTestXmlResult& result_;
  std::vector<const SoilTestItem*> items_;
};

void AddHeading(const SheetData& sheet, int number, xmlNodePtr heading) {
  XmlTree::AddText(heading, "調査名", sheet.Header(header::kTitle1));
  XmlTree::AddText(
      heading, "整理年月日",
      IsoDateFromEra(sheet.Header(header::kEra), sheet.Header(header::kYear),
                     sheet.Header(header::kMonth), sheet.Header(header::kDay)));
  XmlTree::AddText(heading, "整理担当者", sheet.Header(header::kEngineer));
  XmlTree::AddText(heading, "調査業者名", sheet.Header(header::kCompany));
  XmlTree::AddText(heading, "発注機関名称", "");
  xmlNodePtr place = XmlTree::Add(heading, "位置情報");
  XmlTree::AddText(place, "地点名", sheet.Header(header::kStation));
  char folder[16];
  // The folder is "BRG" plus the number padded to four digits: number 7 gives "BRG0007".
  std::snprintf(folder, sizeof folder, "BRG%04d", number);
  XmlTree::AddText(place, "フォルダ名", folder);
  XmlTree::AddDms(XmlTree::Add(place, "経度"), sheet.Header(header::kLongitude),
                  "経度_度", "経度_分", "経度_秒");
  XmlTree::AddDms(XmlTree::Add(place, "緯度"), sheet.Header(header::kLatitude),
                  "緯度_度", "緯度_分", "緯度_秒");
  XmlTree::AddText(XmlTree::Add(place, "経緯度取得方法"),
                   "経緯度取得方法_コード", "");
  XmlTree::AddText(place, "経緯度読取精度", "");
  XmlTree::AddText(place, "測地系", "");
  XmlTree::AddText(place, "標高", NumberText(sheet.Header(header::kElevation)));
}

}  // namespace

SoilTestXmlResult SoilTestXml(const SheetData& sheet, int number) {
  SoilTestXmlResult result;
  const std::vector<int> rows = SampleRowsInDepthOrder(sheet);
  if (rows.empty()) return result;  // the DTD asks for one sample at least
  XmlTree tree(kRoot, kSoilTestDtd, kVersion);
  xmlNodePtr flag =
      XmlTree::Add(XmlTree::Add(tree.root(), "基礎情報"), "公開フラグ");
  XmlTree::AddText(flag, "公開フラグ_コード", "");
  AddHeading(sheet, number, XmlTree::Add(tree.root(), "標題情報"));

  SummaryWriter writer(sheet, result);
  // Without the multi-data header flag, every row is a sample of its own.
  const bool multi = sheet.Header(header::kMultiData) == "1";
  std::vector<int> sample;
  int serial = 0;
  // Rows are compared by their raw top and bottom texts joined with a comma, so "1.0" and "1.00"
  // count as different depths.
  const auto depths = [&](int row) {
    return sheet.tests.Get(row, test_field::kDepth) + "," +
           sheet.tests.Get(row, test_field::kDepthBottom);
  };
  for (int row : rows) {
    // A row closes the current sample unless it continues it, so only consecutive rows merge.
    // Serials count the samples from 1 in the order they are written.
    if (!sample.empty() && !(multi && depths(row) == depths(sample.front()))) {
      writer.AddSample(tree.root(), sample, ++serial);
      sample.clear();
    }
    sample.push_back(row);
  }
  // The last open sample is written here, and it is non-empty because rows is non-empty.
  writer.AddSample(tree.root(), sample, ++serial);
  result.bytes = tree.ShiftJisBytes();
  return result;
}

}  // namespace farn6
