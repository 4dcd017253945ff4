// The most-recently-used file list (four entries), kept in Qt's settings
// under the organisation "Local AppWizard-Generated Applications" and the
// program's title, section "Recent File List", keys File1 .. File4.
#ifndef FARN6_COMMON_UI_RECENT_FILES_H_
#define FARN6_COMMON_UI_RECENT_FILES_H_

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace farn6 {

inline constexpr char kProfileOrganisation[] =
    "Local AppWizard-Generated Applications";

class RecentFileList {
 public:
  static constexpr int kSize = 4;

  // `settings_file` empty: the user's native settings of `application`;
  // otherwise that INI file (tests).
  RecentFileList(const QString& application, const QString& settings_file);
  ~RecentFileList();

  const QStringList& files() const { return files_; }
  // Puts `path` first (made absolute), dropping an older copy of it and
  // whatever falls beyond four entries; saved at once.
  void Add(const QString& path);
  void Remove(int index);
  // "&1 name" as the File menu shows entry `index`.
  QString MenuText(int index) const;

 private:
  void Save();

  std::unique_ptr<QSettings> settings_;
  QStringList files_;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_RECENT_FILES_H_
