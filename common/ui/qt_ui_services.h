// UiServices over Qt's standard dialogs, parented to the program's window.
#ifndef FARN6_COMMON_UI_QT_UI_SERVICES_H_
#define FARN6_COMMON_UI_QT_UI_SERVICES_H_

#include <QPointer>
#include <QString>
#include <QWidget>

#include "common/ui/services.h"

namespace farn6 {

class QtUiServices : public UiServices {
 public:
  // `default_caption` titles message boxes that bring no caption.
  explicit QtUiServices(QString default_caption) : caption_(default_caption) {}
  void set_parent(QWidget* parent) { parent_ = parent; }

  Answer Message(std::string_view text, Buttons buttons, MessageIcon icon,
                 std::string_view caption = {}) override;
  std::optional<std::filesystem::path> OpenFileName(
      const FileDialogSpec& desc) override;
  std::vector<std::filesystem::path> OpenFileNames(
      const FileDialogSpec& desc) override;
  std::optional<std::filesystem::path> SaveFileName(
      const FileDialogSpec& desc) override;
  std::optional<std::filesystem::path> ChooseFolder(
      const FileDialogSpec& desc) override;
  std::optional<FontSetting> ChooseFont(const FontSetting& initial) override;
  std::optional<ColorRef> ChooseColor(ColorRef initial) override;
  bool OpenWithDesktop(const std::filesystem::path& file) override;

 private:
  QString caption_;
  QPointer<QWidget> parent_;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_QT_UI_SERVICES_H_
