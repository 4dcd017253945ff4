// What the electronic-delivery files of a geotechnical survey hold that a
// data sheet can take: the boring exchange data (BEDnnnn.XML), the soil
// test result summary (STBnnnn.XML, STSnnnn.XML, STLIST.XML) and the index
// files (BORING.XML, TEST/GRNDTST.XML). Every text is CP932 as the sheet
// keeps it, exactly as the file wrote it (blanks trimmed); depths stay
// texts, checked to be numbers by the readers.
#ifndef FARN6_SHEET_DELIVERY_DELIVERY_DATA_H_
#define FARN6_SHEET_DELIVERY_DELIVERY_DATA_H_

#include <string>
#include <vector>

namespace farn6 {

// The DTD versions the readers accept, from the root's DTD_version.
enum class DeliveryVersion { k110, k200, k201, k210, k300, k400 };

// "1.10" ... "4.00".
const char* DeliveryVersionText(DeliveryVersion version);

// Degrees, minutes, seconds as written.
struct DeliveryAngle {
  std::string degrees, minutes, seconds;
  bool empty() const { return degrees.empty() && minutes.empty(); }
};

struct BoringXmlHeading {
  std::string survey_title;   // 調査名
  std::string project;        // 事業工事名
  std::string boring_name;    // ボーリング名
  std::string boring_number;  // ボーリング連番
  DeliveryAngle longitude, latitude;
  std::string elevation;   // 孔口標高, m
  std::string start_date;  // 調査期間, "yyyy-mm-dd"
  std::string end_date;
  std::string company;         // 調査会社_名称
  std::string chief_engineer;  // 調査会社_主任技師
  std::string core_engineer;   // 調査会社_コア鑑定者
  std::string total_length;    // 総削孔長 / 総掘進長, m
};

// One soil or rock layer, top to bottom. Version 2.x and 1.10 give a second
// name (土質岩種区分2, 地質名称2).
struct BoringLayer {
  std::string bottom;  // m
  std::string name;
  std::string symbol;
  std::string second_name;
  std::string second_symbol;
  std::vector<std::string> codes;  // classification or rock codes
};

// A colour (top empty: it runs from the bottom of the one before) or an
// observation (記事; "\n" as two characters made a blank).
struct BoringDepthText {
  std::string top, bottom, text;
};

// One 10 cm stage of a standard penetration test; penetration in cm
// whatever the version wrote (4.00 writes mm).
struct SptStage {
  std::string blows;
  std::string penetration_cm;
};

struct SptTest {
  std::string depth;             // start depth, m
  std::vector<SptStage> stages;  // the stages written, in order (up to 3)
  std::string total_blows;
  std::string total_penetration_cm;
  std::string remark;
};

struct BoringWaterLevel {
  std::string date;       // "yyyy-mm-dd" as far as the file gives it
  std::string condition;  // the drilling condition's text, or its code
  std::string level;      // m below ground as written
};

struct BoringSample {  // 試料採取 (1.10: 採取試料)
  std::string top, bottom, number, method, tests;
};

// One test value of a sample: its group (一般, 粒度 ...; empty for 1.10),
// the item's name as the file names it, its value, and the specimen it
// belongs to when the group repeats (1 for the first).
struct SoilTestValue {
  std::string group;
  std::string item;
  std::string value;
  int specimen = 1;
};

struct SoilTestSample {
  std::string number;                 // 試料番号
  std::string serial;                 // 試料連番
  std::string top, bottom;            // m
  std::vector<SoilTestValue> values;  // non-empty values, in file order
};

struct BoringData {
  DeliveryVersion version = DeliveryVersion::k400;
  BoringXmlHeading heading;
  std::vector<BoringLayer> layers;
  std::vector<BoringDepthText> colours;
  std::vector<BoringDepthText> observations;
  std::vector<SptTest> spt;
  std::vector<BoringWaterLevel> water_levels;
  std::vector<BoringSample> samples;
  std::vector<SoilTestSample> lab_results;  // version 1.10 only
};

// The samples of one site (a boring) of a test summary.
struct SoilTestSite {
  std::string site_name;  // 地点名
  std::string folder;     // フォルダ名, "BRGnnnn"
  std::vector<SoilTestSample> samples;
};

struct SoilTestData {
  DeliveryVersion version = DeliveryVersion::k400;
  std::string survey_title;         // 調査名
  std::string arranged;             // 整理年月日, "yyyy-mm-dd"
  std::string arranged_by;          // 整理担当者
  std::string company;              // 調査業者名
  std::vector<SoilTestSite> sites;  // one for STB; many for STLIST
};

// BORING.XML: the borings of a delivery.
struct BoringIndexEntry {
  std::string name;    // ボーリング名
  std::string number;  // ボーリング連番
  std::string file;    // ボーリング交換用データファイル名
};

// TEST/GRNDTST.XML: which test summary belongs to which boring file.
struct TestIndexEntry {
  std::string site_name;
  std::string folder;
  std::string boring_file;  // ボーリング交換用データファイル名
  std::string summary_file;  // 土質試験結果一覧表データファイル名
};

}  // namespace farn6

#endif  // FARN6_SHEET_DELIVERY_DELIVERY_DATA_H_
