/*
 * Matches a delivery file's soil name against the JACIC register lists and replays the matching
 * picks through PickJacicName, building the same target the dialog would build. The name is
 * normalized first, with blanks dropped and the mixed spellings unified. It is then tried as a
 * whole name; failing that, it is split greedily into an optional mixture prefix, an optional
 * quality prefix and a soil that must match the remainder exactly. The steps share one
 * SoilNameTarget and one AlternationPicks, so they are applied in the order they were found.
 */
#include "sheet/delivery/soil_name_parse.h"

#include <string>
#include <vector>

#include "common/text/cp932.h"
#include "common/text/records.h"

namespace farn6 {

namespace {

// The spellings of "混り" in files, CP932.
const std::vector<std::string>& MixedSpellings() {
  static const std::vector<std::string> spellings = {
      Utf8ToCp932("混じり"), Utf8ToCp932("まじり"), Utf8ToCp932("交じり"),
      Utf8ToCp932("混り")};
  return spellings;
}

// Blanks dropped and every spelling of "混り" made the register's.
std::string Normalized(std::string_view name) {
  static const std::string register_form = Utf8ToCp932("混り");
  static const std::string wide_blank = Utf8ToCp932("　");
  std::string text;
  // The walk goes by CP932 character length, so a blank or a spelling is matched only at the start
  // of a character, never inside a double-byte one.
  for (size_t pos = 0; pos < name.size();) {
    const size_t len = Cp932CharLength(name, pos);
    const std::string_view ch = name.substr(pos, len);
    if (ch == " " || ch == wide_blank) {
      pos += len;
      continue;
    }
    bool replaced = false;
    // The first spelling that starts at pos is replaced by the register's form; for example "砂混じり"
    // becomes "砂混り".
    for (const std::string& spelling : MixedSpellings()) {
      if (name.substr(pos, spelling.size()) == spelling) {
        text += register_form;
        pos += spelling.size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    text += ch;
    pos += len;
  }
  return text;
}

const SoilPickItem* Find(const std::vector<SoilPickItem>& items,
                         std::string_view name) {
  for (const SoilPickItem& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

// The longest item that starts `text` (on a character boundary).
const SoilPickItem* Prefix(const std::vector<SoilPickItem>& items,
                           std::string_view text) {
  const SoilPickItem* best = nullptr;
  for (const SoilPickItem& item : items) {
    // rfind(name, 0) == 0 tests that text begins with the item's name; an empty name is skipped
    // because it would prefix every text.
    if (item.name.empty() || text.rfind(item.name, 0) != 0) continue;
    if (best == nullptr || item.name.size() > best->name.size()) best = &item;
  }
  return best;
}

}  // namespace

std::optional<SoilNameTarget> ComposeJacicName(std::string_view name,
                                               const JacicSoilNameList& list) {
  const std::string text = Normalized(name);
  if (text.empty()) return std::nullopt;
  const std::vector<SoilPickItem> whole =
      JacicPickItems(list, JacicPickList::kWholeNames);
  const std::vector<SoilPickItem> soils =
      JacicPickItems(list, JacicPickList::kSoils);
  const std::vector<SoilPickItem> mixtures =
      JacicPickItems(list, JacicPickList::kMixtures);
  const std::vector<SoilPickItem> qualities =
      JacicPickItems(list, JacicPickList::kQualities);

  SoilNameTarget target;
  AlternationPicks picks;
  // A whole-name match wins over any split and is picked alone.
  if (const SoilPickItem* item = Find(whole, text)) {
    PickJacicName(JacicPickList::kWholeNames, *item, target, picks);
    return target;
  }
  std::string_view rest = text;
  std::vector<std::pair<JacicPickList, const SoilPickItem*>> steps;
  // The mixture must leave text after it; a name that is only a mixture falls through to the soil
  // lookup.
  if (const SoilPickItem* mixture = Prefix(mixtures, rest);
      mixture != nullptr && mixture->name.size() < rest.size()) {
    steps.emplace_back(JacicPickList::kMixtures, mixture);
    rest.remove_prefix(mixture->name.size());
  }
  // A quality only when a soil follows it ("砂質土" is a soil of its own).
  if (Find(soils, rest) == nullptr) {
    if (const SoilPickItem* quality = Prefix(qualities, rest);
        quality != nullptr && quality->name.size() < rest.size()) {
      steps.emplace_back(JacicPickList::kQualities, quality);
      rest.remove_prefix(quality->name.size());
    }
  }
  // What remains must equal a soil exactly, and any leftover text gives nullopt.
  const SoilPickItem* soil = Find(soils, rest);
  if (soil == nullptr) return std::nullopt;
  steps.emplace_back(JacicPickList::kSoils, soil);
  // A pick that does not report kComposed discards the whole result, so no partial target is
  // returned.
  for (const auto& [pick_list, item] : steps)
    if (PickJacicName(pick_list, *item, target, picks) !=
        PickOutcome::kComposed)
      return std::nullopt;
  return target;
}

}  // namespace farn6
