#include "bench/bench_support.h"

#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <string>
#include <system_error>

namespace farn6 {

namespace fs = std::filesystem;

namespace {

struct Scratch {
  Scratch()
      : path(fs::temp_directory_path() /
             ("farn6-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

}  // namespace

fs::path ScratchFolder() {
  static const Scratch scratch;
  return scratch.path;
}

void EnsureApplication() {
  static QGuiApplication* app = [] {
    if (auto* made =
            qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      return made;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "farn6_bench";
    static char* argv[] = {name, nullptr};
    return static_cast<QGuiApplication*>(new QApplication(argc, argv));
  }();
  (void)app;
}

}  // namespace farn6
