// `sht --pattern` and `sht --legend`: the soil patterns drawn without a
// window, one figure at true size or the legend of every pattern of the
// colour table, to PDF, PNG or SVG.
#ifndef FARN6_SHEET_VIEW_UI_PATTERN_COMMANDS_H_
#define FARN6_SHEET_VIEW_UI_PATTERN_COMMANDS_H_

#include <functional>
#include <string>
#include <vector>

#include "common/draw/patterns/pattern_legend.h"
#include "common/ui/print/page_source.h"

namespace farn6 {

// The legend's A4 pages.
class PatternLegendPageSource : public PageSource {
 public:
  explicit PatternLegendPageSource(std::vector<LegendEntry> entries);
  int PageCount() const override;
  PaperMm Paper() const override;
  void PaintPage(QPainter& painter, int page,
                 const PageDevice& device) const override;

 private:
  std::vector<LegendEntry> entries_;
};

// One figure filling a paper of its own size.
struct PatternSample {
  long type = 0;
  double width_mm = 8.2;
  double height_mm = 20.0;
  double fill = 1.0;
  int variant = 0;
  ColorRef color = 0;
};

class PatternPageSource : public PageSource {
 public:
  explicit PatternPageSource(const PatternSample& sample) : sample_(sample) {}
  int PageCount() const override { return 1; }
  PaperMm Paper() const override;
  void PaintPage(QPainter& painter, int page,
                 const PageDevice& device) const override;

 private:
  PatternSample sample_;
};

// `args` are the words after the option. Return the process exit status;
// refusals go to stderr and write nothing. `prepare` runs once the words
// are accepted, before the installation folder is read. Need a
// QGuiApplication (offscreen is enough).
int RunPatternCommand(const std::vector<std::string>& args,
                      const std::function<void()>& prepare = {});
int RunLegendCommand(const std::vector<std::string>& args,
                     const std::function<void()>& prepare = {});

}  // namespace farn6

#endif  // FARN6_SHEET_VIEW_UI_PATTERN_COMMANDS_H_
