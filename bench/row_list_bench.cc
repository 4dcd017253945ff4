// How fast the entry lists are at their largest: the model's operations on
// 144 x 48 (test data by depth) and 200 x 17 cells, one cell edit through
// the widget, and a full repaint of the widget.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPixmap>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "common/rowlist/row_list_model.h"
#include "common/ui/dialogs/row_list_widget.h"

namespace farn6 {
namespace {

RowListModel EmptyList(int rows, int columns) {
  std::vector<RowListColumn> desc;
  for (int c = 1; c <= columns; ++c)
    desc.push_back({"C" + std::to_string(c), 56, 0, Traversal::kEditable});
  return RowListModel(rows, std::move(desc));
}

// A depth-like number in every cell.
void Fill(RowListModel& model) {
  for (int r = 1; r <= model.row_count(); ++r)
    for (int c = 1; c <= model.column_count(); ++c)
      model.SetCell(r, c, std::to_string(r) + "." + std::to_string(c));
}

RowListModel FullList(const benchmark::State& state) {
  RowListModel model = EmptyList(static_cast<int>(state.range(0)),
                                 static_cast<int>(state.range(1)));
  Fill(model);
  return model;
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({144, 48})->Args({200, 17});
}

void BM_RowListFill(benchmark::State& state) {
  for (auto _ : state) {
    RowListModel model = EmptyList(static_cast<int>(state.range(0)),
                                   static_cast<int>(state.range(1)));
    Fill(model);
    benchmark::DoNotOptimize(model.Cell(1, 1).data());
  }
}
BENCHMARK(BM_RowListFill)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// Half the rows used: the scan reads every cell of the empty half.
void BM_RowListLastUsedRow(benchmark::State& state) {
  RowListModel model = FullList(state);
  for (int r = model.row_count() / 2 + 1; r <= model.row_count(); ++r)
    model.ClearRow(r);
  for (auto _ : state) benchmark::DoNotOptimize(model.LastUsedRow());
}
BENCHMARK(BM_RowListLastUsedRow)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

void BM_RowListDeleteMiddleRow(benchmark::State& state) {
  RowListModel model = FullList(state);
  const int middle = model.row_count() / 2;
  for (auto _ : state) {
    model.DeleteRow(middle);
    // Keeps the list full, so every round moves the same cells.
    model.SetRow(model.row_count(), model.Row(middle));
  }
}
BENCHMARK(BM_RowListDeleteMiddleRow)
    ->Apply(Sizes)
    ->Unit(benchmark::kMicrosecond);

// The widget as a dialog shows it, offscreen.
struct ShownWidget {
  explicit ShownWidget(const benchmark::State& state)
      : model(FullList(state)), widget(model) {
    widget.resize(800, 600);
    widget.show();
  }
  RowListModel model;
  RowListWidget widget;
};

// Open the edit box in the middle, type a value, Enter to the next cell.
void BM_RowListCellEdit(benchmark::State& state) {
  EnsureApplication();
  ShownWidget shown(state);
  const int row = shown.model.row_count() / 2;
  for (auto _ : state) {
    shown.widget.StartEdit({row, 2});
    shown.widget.editor()->setText("12.5");
    shown.widget.EndEdit();
  }
}
BENCHMARK(BM_RowListCellEdit)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

void BM_RowListRepaint(benchmark::State& state) {
  EnsureApplication();
  ShownWidget shown(state);
  shown.widget.ScrollToRow(shown.model.row_count() / 2);
  for (auto _ : state) {
    QPixmap picture = shown.widget.grab();
    benchmark::DoNotOptimize(picture.cacheKey());
  }
}
BENCHMARK(BM_RowListRepaint)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace farn6
