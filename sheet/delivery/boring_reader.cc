/*
 * Reads a boring exchange XML file of any accepted version into BoringData, and rejects it if it
 * is malformed. ParseBoringXml first checks the root and finds the version. It fills the heading,
 * then reads each section of the core element in turn. One DepthCheck is shared by all of these
 * readers and keeps the first depth that is not a number. Version differences are settled here, as
 * texts, before anything reaches the sheet: which tag set names the layers, whether penetration is
 * in mm, and split or joined dates. After reading, the parser checks that the layer bottoms never
 * go upward.
 */
#include "sheet/delivery/boring_reader.h"

#include <cstdio>

#include "common/text/cp932.h"
#include "sheet/delivery/delivery_read.h"
#include "sheet/delivery/delivery_string_ids.h"
#include "sheet/delivery/soil_test_reader.h"

namespace farn6 {

namespace {

constexpr std::string_view kRoot = "ボーリング情報";

// The element names that differ by version.
struct LayerTags {
  const char* element;
  const char* bottom;
  const char* name;
  const char* symbol;
  const char* second_name;  // nullptr when the version has none
  const char* second_symbol;
};

// Maps each version to the tag names of its layer element. A null second name or symbol means that
// version's layers have no such field, so ReadLayers skips it. 4.00 breaks out of the switch, so
// 4.00 and any other value get the tags after the switch.
LayerTags LayerTagsOf(DeliveryVersion version) {
  switch (version) {
    case DeliveryVersion::k110:
      return {"地質区分", "地質区分_深度",      "地質区分_地質名称1",
              nullptr,    "地質区分_地質名称2", nullptr};
    case DeliveryVersion::k200:
    case DeliveryVersion::k201:
    case DeliveryVersion::k210:
      return {"土質岩種区分",
              "土質岩種区分_下端深度",
              "土質岩種区分_土質岩種区分1",
              "土質岩種区分_土質岩種記号1",
              "土質岩種区分_土質岩種区分2",
              "土質岩種区分_土質岩種記号2"};
    case DeliveryVersion::k300:
      return {"岩石土区分",
              "岩石土区分_下端深度",
              "岩石土区分_岩石土名",
              "岩石土区分_岩石土記号",
              nullptr,
              nullptr};
    case DeliveryVersion::k400:
      break;
  }
  return {"工学的地質区分名現場土質名",
          "工学的地質区分名現場土質名_下端深度",
          "工学的地質区分名現場土質名_工学的地質区分名現場土質名",
          "工学的地質区分名現場土質名_工学的地質区分名現場土質名記号",
          nullptr,
          nullptr};
}

// Every non-empty text below `element` whose name holds "コード".
void CollectCodes(const XmlElement& element, std::vector<std::string>& codes) {
  for (const XmlElement& child : element.children) {
    if (child.name.find("コード") != std::string::npos && !child.text.empty())
      codes.push_back(child.text);
    CollectCodes(child, codes);
  }
}

// A depth must be a number when it is written.
class DepthCheck {
 public:
  explicit DepthCheck(std::string_view name) : name_(name) {}
  void operator()(const char* element, const std::string& text,
                  bool required = false) {
    if (!error_.empty()) return;
    if (text.empty() && !required) return;
    if (!IsDepthNumber(text))
      error_ = DeliveryText(delivery_string::kDepthNotNumber,
                            {name_, element, Cp932ToUtf8(text)});
  }
  const std::string& error() const { return error_; }

 private:
  std::string name_;
  std::string error_;
};

// Tries the tag names in the order given and returns the first non-empty text. This lets one call
// cover tags that were renamed between versions. It returns an empty string when none is written.
std::string FirstOf(const XmlElement& element,
                    std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const std::string& text = element.ChildText(name);
    if (!text.empty()) return text;
  }
  return {};
}

// "yyyy-mm-dd" of separate year, month and day elements (1.10).
std::string JoinDate(const std::string& year, const std::string& month,
                     const std::string& day) {
  // An empty year means no date. Month and day are not padded, so "2001", "4", "1" gives
  // "2001-4-1".
  if (year.empty()) return {};
  return year + "-" + month + "-" + day;
}

// Penetration as cm: 4.00 writes mm.
std::string Centimetres(const std::string& text, DeliveryVersion version) {
  // Converts only 4.00 values that are numbers. Any other text, or any other version, is returned
  // unchanged. Example: "300" mm becomes 30, written "30" because %.10g drops the trailing zeros.
  if (version != DeliveryVersion::k400 || text.empty() || !IsDepthNumber(text))
    return text;
  char out[32];
  std::snprintf(out, sizeof out, "%.10g", DeliveryDepth(text) / 10.0);
  return out;
}

void ReadHeading(const XmlElement& root, BoringData& data) {
  const XmlElement* title = root.Child("標題情報");
  // Without a title element the heading stays default-constructed; this is not an error.
  if (title == nullptr) return;
  BoringXmlHeading& h = data.heading;
  if (const XmlElement* basic = title->Child("調査基本情報")) {
    h.survey_title = basic->ChildText("調査名");
    h.project = basic->ChildText("事業工事名");
    h.boring_name = basic->ChildText("ボーリング名");
    h.boring_number = basic->ChildText("ボーリング連番");
  }
  if (const XmlElement* position = title->Child("経度緯度情報")) {
    h.longitude = {position->ChildText("経度_度"),
                   position->ChildText("経度_分"),
                   position->ChildText("経度_秒")};
    h.latitude = {position->ChildText("緯度_度"),
                  position->ChildText("緯度_分"),
                  position->ChildText("緯度_秒")};
  }
  if (const XmlElement* period = title->Child("調査期間")) {
    h.start_date = period->ChildText("調査期間_開始年月日");
    h.end_date = period->ChildText("調査期間_終了年月日");
    // Versions that write a joined date fill the first tag. If it is empty, the date is built from
    // separate year, month and day elements instead.
    if (h.start_date.empty())
      h.start_date = JoinDate(period->ChildText("調査期間_開始年"),
                              period->ChildText("調査期間_開始月"),
                              period->ChildText("調査期間_開始日"));
    if (h.end_date.empty())
      h.end_date = JoinDate(period->ChildText("調査期間_終了年"),
                            period->ChildText("調査期間_終了月"),
                            period->ChildText("調査期間_終了日"));
  }
  if (const XmlElement* company = title->Child("調査会社")) {
    h.company = company->ChildText("調査会社_名称");
    h.chief_engineer =
        FirstOf(*company, {"調査会社_主任技師_氏名", "調査会社_主任技師"});
    h.core_engineer =
        FirstOf(*company, {"調査会社_コア鑑定者_氏名", "調査会社_コア鑑定者"});
  }
  if (const XmlElement* basic = title->Child("ボーリング基本情報")) {
    h.elevation = basic->ChildText("孔口標高");
    h.total_length = FirstOf(*basic, {"総削孔長", "総掘進長"});
  }
}

void ReadLayers(const XmlElement& core, BoringData& data, DepthCheck& check) {
  const LayerTags tags = LayerTagsOf(data.version);
  // Every layer's bottom is required, so an empty bottom fails the depth check. The order of
  // bottoms is checked later, in ParseBoringXml.
  for (const XmlElement* e : core.Children(tags.element)) {
    BoringLayer layer;
    layer.bottom = e->ChildText(tags.bottom);
    check(tags.bottom, layer.bottom, /*required=*/true);
    layer.name = e->ChildText(tags.name);
    if (tags.symbol != nullptr) layer.symbol = e->ChildText(tags.symbol);
    if (tags.second_name != nullptr)
      layer.second_name = e->ChildText(tags.second_name);
    if (tags.second_symbol != nullptr)
      layer.second_symbol = e->ChildText(tags.second_symbol);
    CollectCodes(*e, layer.codes);
    data.layers.push_back(std::move(layer));
  }
}

void ReadDepthTexts(const XmlElement& core, BoringData& data,
                    DepthCheck& check) {
  for (const XmlElement* e : core.Children("色調")) {
    BoringDepthText colour;
    colour.bottom = e->ChildText("色調_下端深度");
    // A colour's bottom may be empty; it is checked only when written.
    check("色調_下端深度", colour.bottom);
    colour.text = FirstOf(*e, {"色調_色調名", "色調_状態"});
    data.colours.push_back(std::move(colour));
  }
  for (const XmlElement* e : core.Children("観察記事")) {
    BoringDepthText note;
    note.top = e->ChildText("観察記事_上端深度");
    note.bottom = e->ChildText("観察記事_下端深度");
    check("観察記事_上端深度", note.top);
    check("観察記事_下端深度", note.bottom);
    note.text = e->ChildText("観察記事_記事");
    data.observations.push_back(std::move(note));
  }
}

void ReadSpt(const XmlElement& core, BoringData& data, DepthCheck& check) {
  static constexpr const char* kOld[] = {"0_10", "10_20", "20_30"};
  static constexpr const char* kNew[] = {"0_100", "100_200", "200_300"};
  // Only 4.00 writes stage tags in mm (0_100 ...) and penetration in mm. The other versions use cm
  // tags and values, which are kept as they are.
  const bool mm = data.version == DeliveryVersion::k400;
  const std::string prefix = "標準貫入試験_";
  for (const XmlElement* e : core.Children("標準貫入試験")) {
    SptTest test;
    test.depth = e->ChildText("標準貫入試験_開始深度");
    check("標準貫入試験_開始深度", test.depth);
    for (int stage = 0; stage < 3; ++stage) {
      const std::string tag = prefix + (mm ? kNew[stage] : kOld[stage]);
      const XmlElement* blows = e->Child(tag + "打撃回数");
      const XmlElement* reach = e->Child(tag + "貫入量");
      // A stage with neither element is skipped, so later stages move up in the vector. A stage
      // element that is present but empty is kept here.
      if (blows == nullptr && reach == nullptr) continue;
      SptStage s;
      if (blows != nullptr) s.blows = blows->text;
      if (reach != nullptr)
        s.penetration_cm = Centimetres(reach->text, data.version);
      test.stages.push_back(std::move(s));
    }
    // Drop trailing stages with nothing written.
    while (!test.stages.empty() && test.stages.back().blows.empty() &&
           test.stages.back().penetration_cm.empty())
      test.stages.pop_back();
    // The totals are copied as written and never summed from the stages.
    test.total_blows = e->ChildText("標準貫入試験_合計打撃回数");
    test.total_penetration_cm =
        Centimetres(e->ChildText("標準貫入試験_合計貫入量"), data.version);
    test.remark = e->ChildText("標準貫入試験_備考");
    data.spt.push_back(std::move(test));
  }
}

void ReadWaterLevels(const XmlElement& core, BoringData& data) {
  for (const XmlElement* e : core.Children("孔内水位")) {
    BoringWaterLevel water;
    water.date = e->ChildText("孔内水位_測定年月日");
    if (water.date.empty())
      water.date = JoinDate(e->ChildText("孔内水位_測定年"),
                            e->ChildText("孔内水位_測定月"),
                            e->ChildText("孔内水位_測定日"));
    // Priority order: the written texts come before the codes, so a code is used only when no text
    // is given.
    water.condition =
        FirstOf(*e, {"孔内水位_水位種別備考", "孔内水位_水位種別",
                     "孔内水位_削孔状況", "孔内水位_掘削状況",
                     "孔内水位_削孔状況コード", "孔内水位_掘削状況コード"});
    water.level = e->ChildText("孔内水位_孔内水位");
    data.water_levels.push_back(std::move(water));
  }
}

void ReadSamples(const XmlElement& core, BoringData& data, DepthCheck& check) {
  const bool old = data.version == DeliveryVersion::k110;
  // 1.10 names the sample element 採取試料; later versions name it 試料採取. Every child tag is built from
  // this prefix.
  const std::string tag = old ? "採取試料" : "試料採取";
  for (const XmlElement* e : core.Children(tag)) {
    BoringSample sample;
    sample.top = e->ChildText(tag + "_上端深度");
    sample.bottom = e->ChildText(tag + "_下端深度");
    check("試料採取_上端深度", sample.top);
    check("試料採取_下端深度", sample.bottom);
    sample.number = e->ChildText(tag + "_試料番号");
    sample.method = FirstOf(
        *e, {(tag + "_採取方法").c_str(), (tag + "_採取方法コード").c_str()});
    // Test names are joined with commas, and empty ones are skipped. For example, "A", "" and "B"
    // give "A,B".
    for (const XmlElement* test : e->Children(tag + "_試験名")) {
      if (test->text.empty()) continue;
      if (!sample.tests.empty()) sample.tests += ",";
      sample.tests += test->text;
    }
    data.samples.push_back(std::move(sample));
  }
}

}  // namespace

BoringReadResult ParseBoringXml(std::string_view bytes, std::string_view name) {
  BoringReadResult result;
  // Fails with the "not a boring file" message when the root or version is unacceptable. The
  // version list here decides which DTD versions are read at all.
  DeliveryRoot parsed = ParseDeliveryRoot(
      bytes, name, kRoot, delivery_string::kNotBoringFile,
      {DeliveryVersion::k110, DeliveryVersion::k200, DeliveryVersion::k201,
       DeliveryVersion::k210, DeliveryVersion::k300, DeliveryVersion::k400});
  if (!parsed.root) {
    result.error = std::move(parsed.error);
    return result;
  }
  const XmlElement& root = *parsed.root;
  BoringData data;
  data.version = parsed.version;
  ReadHeading(root, data);
  DepthCheck check(name);
  if (const XmlElement* core = root.Child("コア情報")) {
    ReadLayers(*core, data, check);
    ReadDepthTexts(*core, data, check);
    ReadSpt(*core, data, check);
    ReadWaterLevels(*core, data);
    ReadSamples(*core, data, check);
    // Only 1.10 carries lab results inside the boring file. For the other versions lab_results
    // stays empty, and the loop below does nothing.
    if (data.version == DeliveryVersion::k110)
      data.lab_results = ReadBoringLabResults(*core);
    for (const SoilTestSample& lab : data.lab_results) {
      check("土質試験結果_上端深度", lab.top, /*required=*/true);
      check("土質試験結果_下端深度", lab.bottom);
    }
  }
  // The depth error is reported only after all sections are read, but it is still the first one
  // met, in reading order.
  if (!check.error().empty()) {
    result.error = check.error();
    return result;
  }
  // Compares the numeric values of neighbouring bottoms. Bottoms 2.5 then 1.0 give an out-of-order
  // error that names both texts. Equal bottoms pass.
  for (size_t i = 1; i < data.layers.size(); ++i) {
    const std::string& before = data.layers[i - 1].bottom;
    const std::string& after = data.layers[i].bottom;
    if (DeliveryDepth(after) < DeliveryDepth(before)) {
      result.error = DeliveryText(delivery_string::kLayersOutOfOrder,
                                  {name, before, after});
      return result;
    }
  }
  result.data = std::move(data);
  return result;
}

BoringReadResult ReadBoringFile(const std::filesystem::path& path) {
  // The generic file reader gets ParseBoringXml as its parser, so file errors and parse errors
  // come back in the same BoringReadResult.
  return ReadDeliveryFile<BoringReadResult>(path, ParseBoringXml);
}

}  // namespace farn6
