// The page footers of the three charts: nine settings lines each in the
// soil chart's settings (61-69, 71-79, 81-89), and how the footer dialog
// of each chart differs from the data sheet's.
#ifndef FARN6_GRAPH_SETTINGS_GRAPH_FOOTER_H_
#define FARN6_GRAPH_SETTINGS_GRAPH_FOOTER_H_

#include <string>

#include "common/page/page_footer.h"
#include "graph/model/graph_tables.h"

namespace farn6 {

// The settings line before the footer block of `kind`: 60, 70 or 80.
int GraphFooterBase(ChartKind kind);

FooterTexts GraphFooterTexts(const SoilChartTables& soil, ChartKind kind);
void StoreGraphFooterTexts(const FooterTexts& texts, SoilChartTables& soil,
                           ChartKind kind);

// The soil chart's dialog puts the footer below its bottom line at the
// company name's distance; the others from the paper's top edge, 20 mm
// below the figure. Both warn within 5 mm of the paper's bottom.
FooterRules GraphFooterRules(ChartKind kind,
                             const std::string& company_position);

// The dialog's opening: the stored block, the paper and the rules.
FooterForm OpenGraphFooterForm(const SoilChartTables& soil, ChartKind kind,
                               int paper_width_mm, int paper_height_mm,
                               const std::string& company_position);

}  // namespace farn6

#endif  // FARN6_GRAPH_SETTINGS_GRAPH_FOOTER_H_
