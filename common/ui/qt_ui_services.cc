#include "common/ui/qt_ui_services.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QUrl>

#include "common/draw/qt/font_faces.h"
#include "common/qt/qt_text.h"
#include "common/text/common_string_ids.h"
#include "common/text/string_table.h"

namespace farn6 {

namespace {

QString FolderAndName(const FileDialogSpec& desc) {
  QString folder = QString::fromStdString(desc.folder.string());
  QString name = QString::fromStdString(desc.file_name);
  if (folder.isEmpty()) return name;
  return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

std::optional<std::filesystem::path> ToPath(const QString& chosen) {
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.toStdString());
}

QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

Answer QtUiServices::Message(std::string_view text, Buttons buttons,
                             MessageIcon icon, std::string_view caption) {
  QMessageBox box(parent_);
  box.setWindowTitle(caption.empty() ? caption_ : FromCp932(caption));
  box.setText(FromCp932(text));
  switch (icon) {
    case MessageIcon::kInformation:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageIcon::kWarning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageIcon::kQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case MessageIcon::kError:
      box.setIcon(QMessageBox::Critical);
      break;
  }
  switch (buttons) {
    case Buttons::kOk:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case Buttons::kOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case Buttons::kYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case Buttons::kRetryCancel:
      box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      break;
    case Buttons::kYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No |
                             QMessageBox::Cancel);
      break;
  }
  // Japanese button labels whether or not Qt's translations are installed.
  const std::pair<QMessageBox::StandardButton, const char*> labels[] = {
      {QMessageBox::Ok, "OK"},
      {QMessageBox::Cancel, "キャンセル"},
      {QMessageBox::Retry, "再試行(&R)"},
      {QMessageBox::Yes, "はい(&Y)"},
      {QMessageBox::No, "いいえ(&N)"},
  };
  for (const auto& [button, label] : labels)
    if (QAbstractButton* b = box.button(button))
      b->setText(QString::fromUtf8(label));
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    case QMessageBox::Ok:
      return Answer::kOk;
    case QMessageBox::Retry:
      return Answer::kRetry;
    default:
      return Answer::kCancel;
  }
}

std::optional<std::filesystem::path> QtUiServices::OpenFileName(
    const FileDialogSpec& desc) {
  return ToPath(QFileDialog::getOpenFileName(
      parent_, QString::fromStdString(desc.title), FolderAndName(desc),
      QString::fromStdString(desc.filter)));
}

std::vector<std::filesystem::path> QtUiServices::OpenFileNames(
    const FileDialogSpec& desc) {
  std::vector<std::filesystem::path> paths;
  for (const QString& file : QFileDialog::getOpenFileNames(
           parent_, QString::fromStdString(desc.title), FolderAndName(desc),
           QString::fromStdString(desc.filter))) {
    if (auto path = ToPath(file)) paths.push_back(std::move(*path));
  }
  return paths;
}

std::optional<std::filesystem::path> QtUiServices::SaveFileName(
    const FileDialogSpec& desc) {
  QFileDialog dialog(parent_, QString::fromStdString(desc.title),
                     FolderAndName(desc), QString::fromStdString(desc.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  if (!desc.default_suffix.empty())
    dialog.setDefaultSuffix(QString::fromStdString(desc.default_suffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return ToPath(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> QtUiServices::ChooseFolder(
    const FileDialogSpec& desc) {
  return ToPath(QFileDialog::getExistingDirectory(
      parent_, QString::fromStdString(desc.title), FolderAndName(desc)));
}

std::optional<FontSetting> QtUiServices::ChooseFont(
    const FontSetting& initial) {
  // The stored face stays in CP932; the chooser shows the face drawn for
  // it (ＭＳ 明朝 is drawn in IPA Mincho).
  QFont font(FontFamilyFor(initial.face));
  const double preset_size = initial.size > 0 ? initial.size : 10.5;
  font.setPointSizeF(preset_size);
  font.setUnderline(initial.underline != 0);
  QFontDialog dialog(font, parent_);
  // What the chooser shows before any edit: a face that is not installed
  // shows as another, a size off its list as the nearest. Those coming
  // back mean the user left the face or size alone.
  const QFont preset = dialog.currentFont();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QFont chosen = dialog.selectedFont();
  QColor color = QColorDialog::getColor(
      ToQColor(initial.color), parent_,
      FromUtf8(LoadString(common_string::kTextColourTitle)));
  FontSetting result = initial;
  if (chosen.family() != preset.family())
    result.face = ToCp932(chosen.family());
  if (chosen.pointSizeF() != preset.pointSizeF() || initial.size <= 0)
    result.size = chosen.pointSizeF();
  result.underline = chosen.underline() ? 1 : 0;
  if (color.isValid())
    result.color = Rgb(color.red(), color.green(), color.blue());
  return result;
}

std::optional<ColorRef> QtUiServices::ChooseColor(ColorRef initial) {
  QColor color = QColorDialog::getColor(ToQColor(initial), parent_);
  if (!color.isValid()) return std::nullopt;
  return Rgb(color.red(), color.green(), color.blue());
}

bool QtUiServices::OpenWithDesktop(const std::filesystem::path& file) {
  return QDesktopServices::openUrl(
      QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

}  // namespace farn6
