#include "graph/app/graph_document.h"

#include <system_error>

#include "common/install/safe_file.h"
#include "common/text/ascii.h"
#include "graph/histogram/histogram_layout.h"
#include "graph/model/graph_file.h"
#include "graph/model/grf_string_ids.h"
#include "graph/scatter/scatter_layout.h"

namespace farn6 {

namespace fs = std::filesystem;

namespace {

int WrongExtensionId(ChartKind kind) {
  switch (kind) {
    case ChartKind::kScatter:
      return grf_string::kScatterExtension;
    case ChartKind::kHistogram:
      return grf_string::kHistogramExtension;
    case ChartKind::kSoilChart:
      break;
  }
  return grf_string::kSoilChartExtension;
}

// The last three characters of the name, compared without ASCII case.
bool NameEndsIn(const fs::path& path, std::string_view extension) {
  const std::string name = path.filename().string();
  if (name.size() < extension.size()) return false;
  return AsciiLower(name.substr(name.size() - extension.size())) == extension;
}

fs::path Absolute(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  return ec ? path : absolute;
}

}  // namespace

std::string_view GraphExtension(ChartKind kind) {
  switch (kind) {
    case ChartKind::kScatter:
      return "gfs";
    case ChartKind::kHistogram:
      return "gfh";
    case ChartKind::kSoilChart:
      break;
  }
  return "gfd";
}

std::vector<FileFilter> GraphOpenFilters(ChartKind kind) {
  std::vector<FileFilter> filters;
  switch (kind) {
    case ChartKind::kSoilChart:
      filters.push_back({"土性図グラフ(*.gfd)", "*.gfd"});
      break;
    case ChartKind::kScatter:
      filters.push_back({"散布図(*.gfs)", "*.gfs;"});
      break;
    case ChartKind::kHistogram:
      filters.push_back({"ヒストグラム(*.gfh)", "*.gfh;"});
      break;
  }
  filters.push_back(
      {"土性図/散布図/ﾋｽﾄｸﾞﾗﾑ(*.gfd,gfs,gfh)", "*.gfd;*.gfs;*.gfh"});
  filters.push_back({"すべて(*.*)", "*.*"});
  return filters;
}

std::vector<FileFilter> GraphSaveFilters(ChartKind kind) {
  std::vector<FileFilter> filters;
  switch (kind) {
    case ChartKind::kSoilChart:
      filters.push_back({"土性図グラフ(*.gfd)", "*.gfd;"});
      break;
    case ChartKind::kScatter:
      filters.push_back({"散布図(*.gfs)", "*.gfs;"});
      break;
    case ChartKind::kHistogram:
      filters.push_back({"ヒストグラム(*.gfh)", "*.gfh;"});
      break;
  }
  filters.push_back({"すべて(*.*)", "*.*"});
  return filters;
}

void GraphDocument::New() {
  tables.Clear(kind);
  switch (kind) {
    case ChartKind::kSoilChart:
      tables.soil.data.clear();
      break;
    case ChartKind::kScatter:
      tables.scatter.data.clear();
      break;
    case ChartKind::kHistogram:
      tables.histogram.data.clear();
      break;
  }
  path.clear();
  modified = false;
}

void GraphDocument::ApplyLayoutDefaults() {
  ApplyScatterLayoutDefaults(tables.scatter);
  ApplyHistogramLayoutDefaults(tables.histogram);
}

fs::path GraphDocument::OpenStartFolder() const {
  install_.Locate();
  return install_.RememberedFolder(kGraphOpenFolderMemory);
}

GraphDocumentResult GraphDocument::Load(const fs::path& file,
                                        bool count_line_end) {
  GraphDocumentResult result;
  result.path = path;
  GraphReadResult read =
      ReadGraphDocumentFile(file, tables, kind, count_line_end);
  if (!read.ok()) {
    result.messages = std::move(read.messages);
    return result;
  }
  kind = *read.kind;
  path = Absolute(file);
  modified = false;
  result.ok = true;
  result.path = path;
  return result;
}

GraphDocumentResult GraphDocument::Open(const fs::path& chosen) {
  install_.Locate();
  GraphDocumentResult result = Load(chosen, /*count_line_end=*/true);
  if (result.ok)
    install_.RememberFolder(kGraphOpenFolderMemory, path.parent_path());
  return result;
}

GraphDocumentResult GraphDocument::LoadFromFrameworkPath(const fs::path& file) {
  return Load(file, /*count_line_end=*/false);
}

bool GraphDocument::SaveGoesToDocumentPath() const {
  return !path.empty() && NameEndsIn(path, GraphExtension(kind));
}

GraphDocumentResult GraphDocument::Write(const fs::path& target) {
  GraphDocumentResult result;
  result.path = path;
  std::error_code why;
  if (!WriteFileAtomically(target, FormatGraphDocument(tables, kind), why)) {
    result.messages.push_back(
        Message::Numbered(grf_string::kSaveFailed).WithDetail(why.message()));
    return result;
  }
  path = Absolute(target);
  modified = false;
  result.ok = true;
  result.path = path;
  return result;
}

GraphDocumentResult GraphDocument::Save() {
  if (!SaveGoesToDocumentPath()) {
    GraphDocumentResult result;
    result.path = path;
    result.needs_save_as = true;
    return result;
  }
  return Write(path);
}

GraphDocumentResult GraphDocument::SaveAs(const fs::path& chosen) {
  std::string text = chosen.string();
  if (!text.empty() && text.back() == '.') text.pop_back();
  fs::path target(text);
  if (target.filename().empty()) {
    GraphDocumentResult result;
    result.path = path;
    result.messages.push_back(Message::Numbered(grf_string::kSaveFailed));
    return result;
  }
  const std::string_view own = GraphExtension(kind);
  const std::string extension = target.extension().string();
  if (extension.empty()) {
    target += "." + std::string(own);
  } else {
    const std::string lower = AsciiLower(extension.substr(1));
    const bool accepted =
        lower == own || (kind == ChartKind::kScatter && lower == "txt");
    if (!accepted) {
      GraphDocumentResult result;
      result.path = path;
      result.messages.push_back(Message::Numbered(WrongExtensionId(kind)));
      return result;
    }
  }
  return Write(target);
}

}  // namespace farn6
