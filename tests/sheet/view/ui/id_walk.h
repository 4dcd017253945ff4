// Finds the input controls and buttons of a dialog that lack their numeric
// resource id (the objectName), so tests can insist every one has one.
#ifndef FARN6_TESTS_SHEET_VIEW_UI_ID_WALK_H_
#define FARN6_TESTS_SHEET_VIEW_UI_ID_WALK_H_

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace farn6::testing {

inline QStringList ControlsWithoutId(const QWidget& dialog) {
  QStringList missing;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    const bool control = qobject_cast<QAbstractButton*>(w) ||
                         qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QLineEdit*>(w);
    // A combo box's own edit field is the combo box's.
    if (!control || qobject_cast<QComboBox*>(w->parentWidget())) continue;
    bool numeric = false;
    w->objectName().toInt(&numeric);
    if (!numeric)
      missing << QString("%1 \"%2\"")
                     .arg(w->metaObject()->className(), w->objectName());
  }
  return missing;
}

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SHEET_VIEW_UI_ID_WALK_H_
