// Pictures of windows and dialogs for a person to look at: a test calls
// SaveScreenshot after its checks, and a picture is written only when
// FARN6_SCREENSHOT_DIR names a folder.
#ifndef FARN6_TESTS_SUPPORT_SCREENSHOT_H_
#define FARN6_TESTS_SUPPORT_SCREENSHOT_H_

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace farn6::testing {

// The folder named by FARN6_SCREENSHOT_DIR (created), or nothing.
inline std::optional<std::filesystem::path> ScreenshotDir() {
  const char* out = std::getenv("FARN6_SCREENSHOT_DIR");
  if (!out || !*out) return std::nullopt;
  std::filesystem::path dir(out);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

// A picture drawn by the test itself.
inline bool SaveScreenshot(const QImage& image, const std::string& name) {
  const auto dir = ScreenshotDir();
  if (!dir) return true;
  const std::filesystem::path file = *dir / (name + ".png");
  return image.save(QString::fromStdString(file.string()));
}

// `widget` as it stands, shown or not.
inline bool SaveScreenshot(QWidget& widget, const std::string& name) {
  if (!ScreenshotDir()) return true;
  return SaveScreenshot(widget.grab().toImage(), name);
}

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SUPPORT_SCREENSHOT_H_
