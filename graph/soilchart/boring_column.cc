#include "graph/soilchart/boring_column.h"

namespace farn6 {

void DrawBoringColumn(const MmPainter&, const BoringColumnInput&) {}

}  // namespace farn6
