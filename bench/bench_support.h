// What every benchmark file shares: a scratch folder removed at exit and one
// Qt application for the painting benchmarks.
#ifndef FARN6_BENCH_BENCH_SUPPORT_H_
#define FARN6_BENCH_BENCH_SUPPORT_H_

#include <filesystem>

namespace farn6 {

// The installation folder and the output files of one run.
std::filesystem::path ScratchFolder();

// One application for every benchmark (offscreen); the widget ones need a
// QApplication.
void EnsureApplication();

}  // namespace farn6

#endif  // FARN6_BENCH_BENCH_SUPPORT_H_
