/*
 * Reads a delivery's two index files into entry lists. Each parser checks through
 * ParseDeliveryRoot that the bytes are XML with the expected root, accepting any DTD_version since
 * it passes no versions, then copies the child texts of every entry element into one entry. The
 * Read functions get the bytes from disk within the readers' size limit through ReadDeliveryFile
 * and pass them, with the file's message name, to the matching parser. A refusal leaves `entries`
 * unset and fills `error`.
 */
#include "sheet/delivery/delivery_index.h"

#include "sheet/delivery/delivery_read.h"
#include "sheet/delivery/delivery_string_ids.h"

namespace farn6 {

IndexReadResult<BoringIndexEntry> ParseBoringIndex(std::string_view bytes,
                                                   std::string_view name) {
  IndexReadResult<BoringIndexEntry> result;
  // An empty accepted list skips the version check, so index files of any version, or of none,
  // pass.
  DeliveryRoot parsed = ParseDeliveryRoot(bytes, name, "BORING",
                                          delivery_string::kNotIndexFile, {});
  if (!parsed.root) {
    result.error = std::move(parsed.error);
    return result;
  }
  std::vector<BoringIndexEntry> entries;
  for (const XmlElement* boring : parsed.root->Children("ボーリング情報")) {
    BoringIndexEntry entry;
    entry.name = boring->ChildText("ボーリング名");
    entry.number = boring->ChildText("ボーリング連番");
    // Without the data element the entry's file stays empty.
    if (const XmlElement* data = boring->Child("ボーリング交換用データ"))
      entry.file = data->ChildText("ボーリング交換用データファイル名");
    entries.push_back(std::move(entry));
  }
  // Set even when no entries were found, so an empty index gives an empty list, not a refusal.
  result.entries = std::move(entries);
  return result;
}

IndexReadResult<TestIndexEntry> ParseTestIndex(std::string_view bytes,
                                               std::string_view name) {
  IndexReadResult<TestIndexEntry> result;
  // As for the boring index, any version passes; only the root name is checked.
  DeliveryRoot parsed = ParseDeliveryRoot(bytes, name, "GRNDTEST",
                                          delivery_string::kNotIndexFile, {});
  if (!parsed.root) {
    result.error = std::move(parsed.error);
    return result;
  }
  std::vector<TestIndexEntry> entries;
  for (const XmlElement* test : parsed.root->Children("試験情報")) {
    TestIndexEntry entry;
    entry.site_name = test->ChildText("地点名");
    entry.folder = test->ChildText("フォルダ名");
    entry.boring_file = test->ChildText("ボーリング交換用データファイル名");
    entry.summary_file = test->ChildText("土質試験結果一覧表データファイル名");
    entries.push_back(std::move(entry));
  }
  result.entries = std::move(entries);
  return result;
}

IndexReadResult<BoringIndexEntry> ReadBoringIndex(
    const std::filesystem::path& path) {
  return ReadDeliveryFile<IndexReadResult<BoringIndexEntry>>(path,
                                                             ParseBoringIndex);
}

IndexReadResult<TestIndexEntry> ReadTestIndex(
    const std::filesystem::path& path) {
  return ReadDeliveryFile<IndexReadResult<TestIndexEntry>>(path,
                                                           ParseTestIndex);
}

}  // namespace farn6
