#include "common/ui/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace farn6 {

namespace {
constexpr char kSection[] = "Recent File List";
// Longer paths are shortened in the middle, as menus keep them readable.
constexpr int kMenuPathLength = 60;

QString Key(int index) {
  return QString("%1/File%2").arg(kSection).arg(index + 1);
}
}  // namespace

RecentFileList::RecentFileList(const QString& application,
                               const QString& settings_file) {
  if (settings_file.isEmpty()) {
    settings_ = std::make_unique<QSettings>(kProfileOrganisation, application);
  } else {
    settings_ =
        std::make_unique<QSettings>(settings_file, QSettings::IniFormat);
  }
  for (int i = 0; i < kSize; ++i) {
    const QString file = settings_->value(Key(i)).toString();
    if (!file.isEmpty() && !files_.contains(file)) files_.append(file);
  }
}

RecentFileList::~RecentFileList() = default;

void RecentFileList::Add(const QString& path) {
  if (path.isEmpty()) return;
  const QString absolute = QFileInfo(path).absoluteFilePath();
  files_.removeAll(absolute);
  files_.prepend(absolute);
  while (files_.size() > kSize) files_.removeLast();
  Save();
}

void RecentFileList::Remove(int index) {
  if (index < 0 || index >= files_.size()) return;
  files_.removeAt(index);
  Save();
}

QString RecentFileList::MenuText(int index) const {
  if (index < 0 || index >= files_.size()) return {};
  QString shown = QDir::toNativeSeparators(files_[index]);
  if (shown.size() > kMenuPathLength) {
    const QString name = QFileInfo(files_[index]).fileName();
    const int head = std::max<int>(3, kMenuPathLength - name.size() - 4);
    shown = shown.left(head) + "..." + QDir::separator() + name;
  }
  shown.replace("&", "&&");
  return QString("&%1 %2").arg(index + 1).arg(shown);
}

void RecentFileList::Save() {
  for (int i = 0; i < kSize; ++i) {
    if (i < files_.size()) {
      settings_->setValue(Key(i), files_[i]);
    } else {
      settings_->remove(Key(i));
    }
  }
  settings_->sync();
}

}  // namespace farn6
