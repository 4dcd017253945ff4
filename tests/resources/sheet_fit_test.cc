// The shipped formats and sample sheets drawn page by page: every text of
// the table stays inside its cell, item names stay left of the first data
// column, and no two texts print over each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/draw/recording_canvas.h"
#include "common/install/settings_files.h"
#include "common/text/cp932.h"
#include "sheet/model/shw_file.h"
#include "sheet/view/sheet_renderer.h"
#include "tests/support/test_support.h"

namespace farn6 {
namespace {

namespace fs = std::filesystem;

constexpr double kDpi = 254.0;       // 10 device units a millimetre
constexpr double kTolerance = 0.15;  // mm
// Ink that reaches a column line reads as touching it: an item name ends
// this far left of the first data column.
constexpr double kLineClearance = 0.3;  // mm
constexpr double kDataLeft = 42.0, kColumnWidth = 23.0, kSheetRight = 180.0;
constexpr double kTableTop = 30.0, kTableBottom = 253.5, kGroupRight = 9.0;

fs::path Install() { return testing::SourceDir() / "resources" / "install"; }

struct Box {
  double left, right, top, bottom;  // sheet millimetres
  std::string text;                 // UTF-8, for messages
  double CentreX() const { return (left + right) / 2; }
  double CentreY() const { return (top + bottom) / 2; }
};

// The extent of each recorded text in sheet millimetres, measured as the
// recording canvas measures: half the font height a byte.
std::vector<Box> TextBoxes(const RecordingCanvas& log, const SysSettings& sys) {
  std::vector<Box> boxes;
  for (const auto& t : log.texts) {
    if (t.font.escapement != 0) continue;
    const double h = t.font.height / 10.0;
    const double w = t.text.size() * h / 2;
    double left = t.at.x / 10.0 - sys.left_margin;
    double top = t.at.y / 10.0 - sys.top_margin - 5;
    if (t.h == HAlign::kCenter) left -= w / 2;
    if (t.h == HAlign::kRight) left -= w;
    if (t.v == VAlign::kBaseline) top -= 0.8 * h;
    if (t.v == VAlign::kBottom) top -= h;
    boxes.push_back({left, left + w, top, top + h, Cp932ToUtf8(t.text)});
  }
  return boxes;
}

void CheckPage(const SheetData& data, const SysSettings& sys,
               const SheetFonts& fonts, int page, const std::string& where) {
  RecordingCanvas log(kDpi, kDpi, true);
  RenderSheetPage(log, data, sys, fonts, page, {});
  std::vector<Box> table;
  for (const Box& b : TextBoxes(log, sys)) {
    if (b.CentreY() > kTableTop && b.CentreY() < kTableBottom &&
        b.CentreX() > kGroupRight &&
        b.text.find_first_not_of(' ') != std::string::npos) {
      table.push_back(b);
    }
  }
  for (const Box& b : table) {
    const std::string at = where + " p" + std::to_string(page) + " \"" +
                           b.text + "\" at y " + std::to_string(b.CentreY());
    if (b.CentreX() < kDataLeft) {
      EXPECT_GE(b.left, kGroupRight - kTolerance) << at;
      EXPECT_LE(b.right, kDataLeft - kLineClearance) << at;
    } else {
      const int j = static_cast<int>((b.CentreX() - kDataLeft) / kColumnWidth);
      const double cell_left = kDataLeft + j * kColumnWidth;
      EXPECT_GE(b.left, cell_left - kTolerance) << at;
      EXPECT_LE(b.right,
                std::min(cell_left + kColumnWidth, kSheetRight) + kTolerance)
          << at;
    }
  }
  // Texts are not printed over each other (blanks of padding aside, the
  // boxes may touch).
  for (size_t i = 0; i < table.size(); ++i) {
    for (size_t k = i + 1; k < table.size(); ++k) {
      const Box& a = table[i];
      const Box& b = table[k];
      const double x = std::min(a.right, b.right) - std::max(a.left, b.left);
      const double y = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      // Padding blanks of right-aligned values do not print.
      auto ink = [](const Box& box) {
        const size_t lead = box.text.find_first_not_of(' ');
        return Box{box.left + lead * (box.right - box.left) / box.text.size(),
                   box.right, box.top, box.bottom, box.text};
      };
      const Box ia = ink(a), ib = ink(b);
      const double ix =
          std::min(ia.right, ib.right) - std::max(ia.left, ib.left);
      if (x > kTolerance && y > kTolerance && ix > kTolerance) {
        ADD_FAILURE() << where << " p" << page << ": \"" << a.text
                      << "\" and \"" << b.text << "\" overlap at y "
                      << a.CentreY();
      }
    }
  }
}

TEST(SheetFitTest, ShippedSheetsStayInsideTheirCells) {
  SysSettings sys;
  ASSERT_TRUE(ReadSysSettings(Install() / "Sys.ndx", sys));
  SheetFonts fonts;
  for (int n = 1; n <= 6; ++n) {
    ASSERT_TRUE(ReadFontSetting(Install() / FontFileName(n), n, fonts[n - 1]));
  }
  std::vector<fs::path> files;
  for (const auto& e :
       fs::directory_iterator(testing::SourceDir() / "samples")) {
    const std::string ext = e.path().extension().string();
    if (ext == ".shw" || ext == ".jsf") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 4u);
  for (const fs::path& path : files) {
    SheetData data;
    ASSERT_TRUE(ReadSheetFile(path, data, true).ok()) << path;
    // An old file has no formats: it shows the standard ones.
    if (path.extension() == ".jsf") {
      ASSERT_TRUE(ReadFormatSection(Install() / "dDflt.shw", data.formats));
    }
    for (int page = 1; page <= data.PageCount(); ++page) {
      CheckPage(data, sys, fonts, page, path.filename().string());
    }
  }
}

}  // namespace
}  // namespace farn6
