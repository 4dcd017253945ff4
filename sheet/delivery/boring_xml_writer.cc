/*
 * Writes one sheet's boring as 4.00 boring exchange XML, and writes the delivery's index of
 * borings. BoringXml builds an XmlTree with the basic-info and title elements, then fills the core
 * element by calling AddLayers, AddNValues, AddSamples and AddWaterLevel in that order. That order
 * is the element order the DTD requires. Each writer reads SheetData tables or header fields and
 * adds to the same core node. A BoringCounts is tallied along the way for the caller.
 * BoringIndexXml numbers the sheets from 1 and names each file with DeliveryFileName, so its
 * entries match the boring files only if these are written with the same numbers.
 */
#include "sheet/delivery/boring_xml_writer.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "common/text/cp932.h"
#include "common/text/records.h"
#include "sheet/delivery/heading_values.h"
#include "sheet/delivery/soil_test_items.h"
#include "sheet/delivery/xml_tree.h"

namespace farn6 {

namespace {

constexpr char kVersion[] = "4.00";
constexpr char kIndexVersion[] = "2.00";
constexpr char kRoot[] = "ボーリング情報";
constexpr char kIndexRoot[] = "BORING";
// A 10 cm stage of the drive, in the files' millimetres.
constexpr long kStageMm = 100;
constexpr long kMmPerCm = 10;
constexpr int kMaxStages = 3;

std::string Number(long value) { return std::to_string(value); }

std::string Text(const char* utf8) { return Utf8ToCp932(utf8); }

// The drilled length: the heading's, else the last layer's bottom.
std::string TotalDepth(const SheetData& sheet) {
  // The header total is used only if it is numeric. Otherwise the value comes from column 1 of the
  // last layer row, and if there are no layers the result is empty.
  const std::string& total = sheet.Header(header::kTotalDepth);
  if (IsNumeric(total)) return NumberText(total);
  const int layers = sheet.LayerCount();
  if (layers > 0) return NumberText(sheet.layers.Get(layers, 1));
  return {};
}

// One stage: "7" is 7 blows over 10 cm, "8/4" 8 blows over 4 cm.
struct Stage {
  long blows = 0;
  long mm = 0;
};

// Returns nullopt for blank or non-numeric text. Without a slash the whole text is the blow count
// over full_mm. With one, "8/4" gives 8 blows and 4 × 10 = 40 mm. If the part after the slash is
// not numeric, the stage keeps full_mm.
std::optional<Stage> ParseStage(std::string_view text, long full_mm) {
  text = TrimBlanks(text);
  if (text.empty() || !IsNumeric(text)) return std::nullopt;
  Stage stage;
  const size_t slash = text.find('/');
  stage.blows = ParseLong(text.substr(0, slash));
  stage.mm = full_mm;
  if (slash != std::string_view::npos) {
    const std::string_view reached = TrimBlanks(text.substr(slash + 1));
    if (IsNumeric(reached)) stage.mm = ParseLong(reached) * kMmPerCm;
  }
  return stage;
}

void AddNValues(const SheetData& sheet, xmlNodePtr core, BoringCounts& counts) {
  static const char* const kBlows[kMaxStages] = {
      "標準貫入試験_0_100打撃回数", "標準貫入試験_100_200打撃回数",
      "標準貫入試験_200_300打撃回数"};
  static const char* const kMm[kMaxStages] = {"標準貫入試験_0_100貫入量",
                                              "標準貫入試験_100_200貫入量",
                                              "標準貫入試験_200_300貫入量"};
  const TextTable& rows = sheet.nvalues;
  for (int row = 1; row <= rows.rows(); ++row) {
    const std::string& depth = rows.Get(row, nvalue_field::kDepth);
    // Rows with no numeric depth produce no test.
    if (!IsNumeric(depth)) continue;
    std::optional<Stage> stages[kMaxStages];
    Stage total;
    bool any_stage = false;
    // The totals add up every stage given. For example, "10", "12" and "8/4" give 30 blows over
    // 100 + 100 + 40 = 240 mm.
    for (int s = 0; s < kMaxStages; ++s) {
      stages[s] =
          ParseStage(rows.Get(row, nvalue_field::kStage1 + s), kStageMm);
      if (!stages[s]) continue;
      any_stage = true;
      total.blows += stages[s]->blows;
      total.mm += stages[s]->mm;
    }
    if (!any_stage) {
      // Only the N value: blows over 30 cm, or "50/24" over 24 cm.
      const std::optional<Stage> n = ParseStage(
          rows.Get(row, nvalue_field::kNValue), kMaxStages * kStageMm);
      if (!n) continue;  // no test at this depth
      total = *n;
    }
    xmlNodePtr test = XmlTree::Add(core, "標準貫入試験");
    XmlTree::AddText(test, "標準貫入試験_開始深度", NumberText(depth));
    for (int s = 0; s < kMaxStages; ++s) {
      if (!stages[s]) continue;
      XmlTree::AddText(test, kBlows[s], Number(stages[s]->blows));
      XmlTree::AddText(test, kMm[s], Number(stages[s]->mm));
    }
    // The totals are always written, whether they came from the stages or from the N value alone.
    XmlTree::AddText(test, "標準貫入試験_合計打撃回数", Number(total.blows));
    XmlTree::AddText(test, "標準貫入試験_合計貫入量", Number(total.mm));
    XmlTree::AddIfAny(test, "標準貫入試験_備考",
                      rows.Get(row, nvalue_field::kRemark));
    ++counts.nvalues;
  }
}

void AddLayers(const SheetData& sheet, xmlNodePtr core, BoringCounts& counts) {
  const int layers = sheet.LayerCount();
  counts.layers = layers;
  // Three separate passes, so that every layer element comes before every colour, and every colour
  // before every observation.
  for (int row = 1; row <= layers; ++row) {
    xmlNodePtr layer = XmlTree::Add(core, "工学的地質区分名現場土質名");
    XmlTree::AddText(layer, "工学的地質区分名現場土質名_下端深度",
                     NumberText(sheet.layers.Get(row, layer_field::kDepth)));
    XmlTree::AddText(layer,
                     "工学的地質区分名現場土質名_工学的地質区分名現場土質名",
                     OneLine(sheet.layers.Get(row, layer_field::kName)));
    XmlTree::AddIfAny(
        layer, "工学的地質区分名現場土質名_工学的地質区分名現場土質名記号",
        sheet.layers.Get(row, layer_field::kSymbol));
    // The rock and soil codes are not kept: required, so written empty.
    xmlNodePtr group = XmlTree::Add(layer, "工学的地質区分名現場土質名_岩石群");
    XmlTree::AddText(group, "工学的地質区分名現場土質名_岩石群コード", "");
    XmlTree::Add(group, "工学的地質区分名現場土質名_岩石土コード");
  }
  for (int row = 1; row <= layers; ++row) {
    const std::string& colour = sheet.layers.Get(row, layer_field::kColour);
    // Colours are written only for layers with a non-blank colour. The observations below use the
    // same rule.
    if (TrimBlanks(colour).empty()) continue;
    xmlNodePtr tone = XmlTree::Add(core, "色調");
    XmlTree::AddText(tone, "色調_下端深度",
                     NumberText(sheet.layers.Get(row, layer_field::kDepth)));
    XmlTree::AddText(tone, "色調_色調名", colour);
  }
  // The auxiliary name describes the layer: its observation over the layer.
  std::string top = "0.00";
  // `top` moves to each layer's bottom even when that layer has no note, so every observation
  // spans exactly its own layer. For example, with bottoms 1.50 and 3.00 and a note only on the
  // second layer, the observation runs from 1.50 to 3.00.
  for (int row = 1; row <= layers; ++row) {
    const std::string bottom =
        NumberText(sheet.layers.Get(row, layer_field::kDepth));
    const std::string& note =
        sheet.layers.Get(row, layer_field::kAuxiliaryName);
    if (!TrimBlanks(note).empty()) {
      xmlNodePtr article = XmlTree::Add(core, "観察記事");
      XmlTree::AddText(article, "観察記事_上端深度", top);
      XmlTree::AddText(article, "観察記事_下端深度", bottom);
      XmlTree::AddText(article, "観察記事_記事", OneLine(note));
    }
    top = bottom;
  }
}

// The sheet item named `name` (UTF-8), 0 when there is none.
int ItemNamed(const SheetData& sheet, const char* name) {
  // The sheet's item names are CP932, so the UTF-8 name is converted before comparing. Only items
  // after the bottom-depth field are searched, and the first match wins.
  const std::string cp932 = Text(name);
  for (int k = test_field::kDepthBottom + 1; k <= SheetData::kItems; ++k) {
    if (SheetItemName(sheet.formats, k) == cp932) return k;
  }
  return 0;
}

void AddSamples(const SheetData& sheet, xmlNodePtr core, BoringCounts& counts) {
  const int method = ItemNamed(sheet, "採取方法");
  std::string previous;
  for (int row : SampleRowsInDepthOrder(sheet)) {
    const TextTable& t = sheet.tests;
    // The specimens of one sample share its sampling.
    const std::string key = t.Get(row, test_field::kDepth) + "," +
                            t.Get(row, test_field::kDepthBottom);
    // With multi-data on, rows that follow each other with the same top and bottom text form one
    // sample, and only the first of them is written. The key compares raw texts, not numbers.
    if (sheet.Header(header::kMultiData) == "1" && key == previous) continue;
    previous = key;
    xmlNodePtr sample = XmlTree::Add(core, "試料採取");
    XmlTree::AddText(sample, "試料採取_上端深度",
                     NumberText(t.Get(row, test_field::kDepth)));
    XmlTree::AddText(sample, "試料採取_下端深度",
                     NumberText(t.Get(row, test_field::kDepthBottom)));
    XmlTree::AddText(sample, "試料採取_試料番号",
                     t.Get(row, test_field::kSampleNumber));
    XmlTree::AddText(sample, "試料採取_採取方法コード", "");
    // The method is written only when the sheet has an item by that name and its text is not
    // blank; the method code is always written empty.
    if (method > 0) {
      XmlTree::AddIfAny(sample, "試料採取_採取方法",
                        OneLine(t.Get(row, method)));
    }
    ++counts.samples;
  }
}

void AddWaterLevel(const SheetData& sheet, xmlNodePtr core) {
  const std::string depth =
      WaterDepthFromLevel(sheet.Header(header::kWaterLevel));
  // At most one water level is written. It is written only when the header's level gives a numeric
  // depth.
  if (!IsNumeric(depth)) return;
  xmlNodePtr water = XmlTree::Add(core, "孔内水位");
  XmlTree::AddText(water, "孔内水位_測定年月日", "");
  XmlTree::AddText(water, "孔内水位_削孔状況コード", "");
  XmlTree::AddIfAny(water, "孔内水位_削孔状況",
                    sheet.Header(header::kWaterCondition));
  XmlTree::AddText(water, "孔内水位_孔内水位", depth);
}

void AddHeading(const SheetData& sheet, int number, int total,
                xmlNodePtr heading) {
  // The title's second line names the project the survey serves.
  xmlNodePtr basic = XmlTree::Add(heading, "調査基本情報");
  XmlTree::AddIfAny(basic, "事業工事名", sheet.Header(header::kTitle2));
  XmlTree::AddText(basic, "調査名", sheet.Header(header::kTitle1));
  XmlTree::AddText(basic, "調査目的", "");
  XmlTree::AddText(basic, "調査対象", "");
  XmlTree::AddText(basic, "ボーリング名", sheet.Header(header::kStation));
  XmlTree::AddText(basic, "ボーリング総数", Number(total));
  XmlTree::AddText(basic, "ボーリング連番", Number(number));

  xmlNodePtr place = XmlTree::Add(heading, "経度緯度情報");
  XmlTree::AddDms(place, sheet.Header(header::kLongitude), "経度_度", "経度_分",
                  "経度_秒");
  XmlTree::AddDms(place, sheet.Header(header::kLatitude), "緯度_度", "緯度_分",
                  "緯度_秒");
  XmlTree::AddText(place, "取得方法コード", "");
  XmlTree::AddText(place, "読取精度コード", "");
  XmlTree::AddText(place, "測地系", "");

  xmlNodePtr site = XmlTree::Add(heading, "調査位置");
  for (const char* name :
       {"調査位置住所", "コード1次", "コード2次", "コード3次"})
    XmlTree::AddText(site, name, "");
  xmlNodePtr client = XmlTree::Add(heading, "発注機関");
  XmlTree::AddText(client, "発注機関名称", "");
  XmlTree::AddText(client, "テクリスコード", "");
  xmlNodePtr period = XmlTree::Add(heading, "調査期間");
  XmlTree::AddText(period, "調査期間_開始年月日", "");
  XmlTree::AddText(period, "調査期間_終了年月日", "");

  xmlNodePtr company = XmlTree::Add(heading, "調査会社");
  XmlTree::AddText(company, "調査会社_名称", sheet.Header(header::kCompany));
  for (const char* name :
       {"調査会社_TEL", "調査会社_主任技師_氏名", "調査会社_現場代理人_氏名",
        "調査会社_コア鑑定者_氏名", "調査会社_ボーリング責任者_氏名"}) {
    XmlTree::AddText(company, name, "");
  }

  xmlNodePtr boring = XmlTree::Add(heading, "ボーリング基本情報");
  XmlTree::AddText(boring, "孔口標高",
                   NumberText(sheet.Header(header::kElevation)));
  XmlTree::AddText(boring, "総削孔長", TotalDepth(sheet));
  XmlTree::AddText(boring, "柱状図様式", "");
  // Each machine gets its own element under the heading, holding one empty name child, such as
  // 試錐機_名称.
  for (const char* name : {"試錐機", "エンジン", "ポンプ"}) {
    xmlNodePtr machine = XmlTree::Add(heading, name);
    XmlTree::AddText(machine, (std::string(name) + "_名称").c_str(), "");
  }
}

}  // namespace

std::string DeliveryFileName(const char* prefix, int number,
                             const char* extension) {
  char name[32];
  // Zero-padded to four digits: "BED", 1, "XML" gives "BED0001.XML". A longer result is cut to fit
  // the 32-byte buffer.
  std::snprintf(name, sizeof name, "%s%04d.%s", prefix, number, extension);
  return name;
}

std::vector<int> SampleRowsInDepthOrder(const SheetData& sheet) {
  std::vector<int> rows;
  for (int row = 1; row <= sheet.tests.rows(); ++row) {
    if (IsNumeric(sheet.tests.Get(row, test_field::kDepth)))
      rows.push_back(row);
  }
  // A stable sort by depth, then by data number. Rows equal in both keep their sheet order, which
  // AddSamples relies on when it merges neighbours with the same key.
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    const double da = ParseDouble(sheet.tests.Get(a, test_field::kDepth));
    const double db = ParseDouble(sheet.tests.Get(b, test_field::kDepth));
    if (da != db) return da < db;
    return ParseLong(sheet.tests.Get(a, test_field::kDataNumber)) <
           ParseLong(sheet.tests.Get(b, test_field::kDataNumber));
  });
  return rows;
}

std::string BoringXml(const SheetData& sheet, int number, int total,
                      BoringCounts* counts) {
  // Counts go to a local value and are copied out only when the caller passed a pointer.
  BoringCounts counted;
  XmlTree tree(kRoot, kBoringDtd, kVersion);
  xmlNodePtr basis = XmlTree::Add(tree.root(), "基礎情報");
  XmlTree::AddText(basis, "適用規格", "");
  xmlNodePtr flag = XmlTree::Add(basis, "公開フラグ");
  XmlTree::AddText(flag, "公開フラグ_コード", "");
  AddHeading(sheet, number, total, XmlTree::Add(tree.root(), "標題情報"));
  // Element order is the DTD's: layers, colours, observations, SPT,
  // samples, water levels.
  xmlNodePtr core = XmlTree::Add(tree.root(), "コア情報");
  AddLayers(sheet, core, counted);
  AddNValues(sheet, core, counted);
  AddSamples(sheet, core, counted);
  AddWaterLevel(sheet, core);
  if (counts) *counts = counted;
  return tree.ShiftJisBytes();
}

std::string BoringIndexXml(const std::vector<const SheetData*>& sheets,
                           const std::string& software) {
  XmlTree tree(kIndexRoot, kBoringIndexDtd, kIndexVersion);
  XmlTree::AddText(XmlTree::Add(tree.root(), "基礎情報"), "適用要領基準", "");
  int number = 0;
  // Entry n names BED000n.XML, from the position in `sheets`. The boring files must be written
  // with the same numbers for the index to point at them.
  for (const SheetData* sheet : sheets) {
    ++number;
    xmlNodePtr boring = XmlTree::Add(tree.root(), "ボーリング情報");
    XmlTree::AddText(boring, "ボーリング名", sheet->Header(header::kStation));
    XmlTree::AddText(boring, "ボーリング連番", Number(number));
    XmlTree::AddDms(XmlTree::Add(boring, "経度"),
                    sheet->Header(header::kLongitude), "経度_度", "経度_分",
                    "経度_秒");
    XmlTree::AddDms(XmlTree::Add(boring, "緯度"),
                    sheet->Header(header::kLatitude), "緯度_度", "緯度_分",
                    "緯度_秒");
    XmlTree::AddText(boring, "測地系", "");
    XmlTree::AddText(boring, "孔口標高",
                     NumberText(sheet->Header(header::kElevation)));
    XmlTree::AddText(boring, "総削孔長", TotalDepth(*sheet));
    XmlTree::AddText(boring, "柱状図区分", "");
    xmlNodePtr data = XmlTree::Add(boring, "ボーリング交換用データ");
    XmlTree::AddText(data, "ボーリング交換用データファイル名",
                     DeliveryFileName("BED", number, "XML"));
    XmlTree::AddText(data, "ボーリング交換用データ作成ソフトウェア名",
                     Utf8ToCp932(software));
    // No boring log pictures come with a summary sheet: written empty.
    xmlNodePtr log = XmlTree::Add(boring, "電子柱状図");
    XmlTree::AddText(log, "電子柱状図ファイル名", "");
    XmlTree::AddText(log, "電子柱状図作成ソフトウェア名", "");
    xmlNodePtr brief = XmlTree::Add(boring, "電子簡略柱状図");
    XmlTree::AddText(brief, "電子簡略柱状図ファイル名", "");
    XmlTree::AddText(brief, "電子簡略柱状図作成ソフトウェア名", "");
  }
  return tree.ShiftJisBytes();
}

}  // namespace farn6
