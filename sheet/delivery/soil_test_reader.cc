/*
 * Reads soil test summary files into SoilTestData, and the lab results held in version-1.10 boring
 * files into samples. ParseSoilTestXml checks the root and version through ParseDeliveryRoot and
 * takes the heading's title and place. It then turns each 試験情報 into a sample: identity from 試料情報
 * (or from 位置情報 in 2.x), depths checked, and values collected group by group. Samples are filed
 * under the site and folder pair they name, and a sample with 試料情報 uses the heading's pair. The
 * first bad depth ends the read with an error and no data.
 */
#include "sheet/delivery/soil_test_reader.h"

#include <map>

#include "common/text/cp932.h"
#include "sheet/delivery/delivery_read.h"
#include "sheet/delivery/delivery_string_ids.h"

namespace farn6 {

namespace {

constexpr std::string_view kRoot = "SOILTESTLIST";
constexpr std::string_view kOtherGroup = "その他";

// Children of a sample's 試験情報 that describe the sample, not its tests.
bool IsSampleInfo(std::string_view name) {
  return name == "試料情報" || name == "位置情報" || name == "試料の状態";
}

// Leaves of `group` as values; nested groups (CBR試験 …) number their own
// repeats.
void CollectValues(const XmlElement& group, const std::string& group_name,
                   int specimen, std::vector<SoilTestValue>& values) {
  // repeats counts same-named nested groups inside this group, so a second CBR試験 gets specimen 2.
  // That count replaces the outer specimen number, and the values keep the top group's name.
  std::map<std::string, int> repeats;
  for (const XmlElement& child : group.children) {
    // An element with children is treated as a nested group, whatever its own text.
    if (!child.children.empty()) {
      CollectValues(child, group_name, ++repeats[child.name], values);
      continue;
    }
    if (child.text.empty()) continue;
    // Element names are UTF-8 in the tree while texts are CP932, so the names are converted to
    // make every field of the value CP932.
    values.push_back({Utf8ToCp932(group_name), Utf8ToCp932(child.name),
                      child.text, specimen});
  }
}

void ReadGroups(const XmlElement& test, SoilTestSample& sample) {
  std::map<std::string, int> repeats;
  for (const XmlElement& group : test.children) {
    if (IsSampleInfo(group.name)) continue;
    if (group.name == kOtherGroup) {
      // その他: the item is named by its 項目名; a sample holds one a
      // different item, and an item again is its next specimen.
      const std::string& item = group.ChildText("項目名");
      const std::string& value = group.ChildText("試験値");
      // The key joins "その他" with the item name, so a second その他 naming the same item gets specimen
      // 2.
      const int specimen = ++repeats[std::string(kOtherGroup) + item];
      // A その他 with both 項目名 and 試験値 empty is dropped; one with only one of them is kept. item is
      // already CP932 text, so only the group name is converted.
      if (!item.empty() || !value.empty())
        sample.values.push_back(
            {Utf8ToCp932(group.name), item, value, specimen});
      continue;
    }
    // The count is taken before the leaf check, but a leaf directly under 試験情報 is stored with an
    // empty group and specimen 1.
    const int specimen = ++repeats[group.name];
    if (group.children.empty()) {
      if (!group.text.empty())
        sample.values.push_back(
            {std::string(), Utf8ToCp932(group.name), group.text, 1});
      continue;
    }
    CollectValues(group, group.name, specimen, sample.values);
  }
}

void ReadSampleInfo(const XmlElement& info, SoilTestSample& sample) {
  sample.number = info.ChildText("試料番号");
  sample.serial = info.ChildText("試料連番");
  sample.top = info.ChildText("上端深度");
  sample.bottom = info.ChildText("下端深度");
}

std::string CheckDepths(const SoilTestSample& sample, std::string_view name) {
  // Only an empty bottom depth may skip the check; the top depth is always passed to
  // IsDepthNumber.
  for (const std::string* depth : {&sample.top, &sample.bottom}) {
    if (depth->empty() && depth == &sample.bottom) continue;
    if (!IsDepthNumber(*depth))
      return DeliveryText(delivery_string::kDepthNotNumber,
                          {name, depth == &sample.top ? "上端深度" : "下端深度",
                           Cp932ToUtf8(*depth)});
  }
  return {};
}

SoilTestSite& SiteOf(SoilTestData& data, const std::string& site_name,
                     const std::string& folder) {
  // This is a linear search on both name and folder. A new pair appends a site with no samples and
  // returns a reference to the vector's last element, which stays valid only until the next
  // push_back.
  for (SoilTestSite& site : data.sites)
    if (site.site_name == site_name && site.folder == folder) return site;
  data.sites.push_back({site_name, folder, {}});
  return data.sites.back();
}

}  // namespace

SoilTestReadResult ParseSoilTestXml(std::string_view bytes,
                                    std::string_view name) {
  SoilTestReadResult result;
  DeliveryRoot parsed =
      ParseDeliveryRoot(bytes, name, kRoot, delivery_string::kNotSoilTestFile,
                        {DeliveryVersion::k200, DeliveryVersion::k210,
                         DeliveryVersion::k300, DeliveryVersion::k400});
  if (!parsed.root) {
    result.error = std::move(parsed.error);
    return result;
  }
  const XmlElement& root = *parsed.root;
  SoilTestData data;
  data.version = parsed.version;
  std::string site_name, folder;
  if (const XmlElement* title = root.Child("標題情報")) {
    data.survey_title = title->ChildText("調査名");
    data.arranged = title->ChildText("整理年月日");
    data.arranged_by = title->ChildText("整理担当者");
    data.company = title->ChildText("調査業者名");
    if (const XmlElement* place = title->Child("位置情報")) {
      site_name = place->ChildText("地点名");
      folder = place->ChildText("フォルダ名");
    }
  }
  for (const XmlElement* test : root.Children("試験情報")) {
    SoilTestSample sample;
    // Each sample starts with the heading's site and folder; only a 2.x 位置情報 overrides them.
    std::string sample_site = site_name, sample_folder = folder;
    if (const XmlElement* info = test->Child("試料情報")) {
      ReadSampleInfo(*info, sample);
    } else if (const XmlElement* place = test->Child("位置情報")) {
      // 2.x: the site and the sample are both in 位置情報.
      ReadSampleInfo(*place, sample);
      sample_site = place->ChildText("地点名");
      sample_folder = place->ChildText("フォルダ名");
    }
    // A bad depth ends the read at once: result.data stays empty and the samples already read are
    // discarded.
    if (std::string problem = CheckDepths(sample, name); !problem.empty()) {
      result.error = std::move(problem);
      return result;
    }
    ReadGroups(*test, sample);
    SiteOf(data, sample_site, sample_folder)
        .samples.push_back(std::move(sample));
  }
  // A file with no 試験情報 still gets one site, taken from the heading, with no samples.
  if (data.sites.empty()) data.sites.push_back({site_name, folder, {}});
  result.data = std::move(data);
  return result;
}

SoilTestReadResult ReadSoilTestFile(const std::filesystem::path& path) {
  return ReadDeliveryFile<SoilTestReadResult>(path, ParseSoilTestXml);
}

std::vector<SoilTestSample> ReadBoringLabResults(const XmlElement& core) {
  static const std::string kPrefix = "土質試験結果_";
  std::vector<SoilTestSample> samples;
  for (const XmlElement* row : core.Children("土質試験結果")) {
    SoilTestSample sample;
    for (const XmlElement& leaf : row->children) {
      // Leaves without the 土質試験結果_ prefix are ignored; for the others, the rest of the name is the
      // item.
      if (leaf.name.rfind(kPrefix, 0) != 0) continue;
      std::string item = leaf.name.substr(kPrefix.size());
      if (item == "試料番号") {
        sample.number = leaf.text;
      } else if (item == "上端深度") {
        sample.top = leaf.text;
      } else if (item == "下端深度") {
        sample.bottom = leaf.text;
      } else if (!leaf.text.empty()) {
        int specimen = 1;
        const char last = item.empty() ? '\0' : item.back();
        // A trailing ASCII digit from 1 to 4 is the specimen and is cut off: "一軸圧縮強さ2" becomes
        // 一軸圧縮強さ, specimen 2. A UTF-8 trail byte is never an ASCII digit, so only a real digit
        // ending matches.
        if (last >= '1' && last <= '4') {
          specimen = last - '0';
          item.pop_back();
        }
        sample.values.push_back(
            {std::string(), Utf8ToCp932(item), leaf.text, specimen});
      }
    }
    // Every row gives a sample, even a row with no recognised leaves.
    samples.push_back(std::move(sample));
  }
  return samples;
}

}  // namespace farn6
