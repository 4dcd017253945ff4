// Every action and input control of a window or dialog must carry its
// numeric resource id as objectName: commands and controls are found by
// it. This lists the ones that do not.
#ifndef FARN6_TESTS_SUPPORT_ID_WALKER_H_
#define FARN6_TESTS_SUPPORT_ID_WALKER_H_

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace farn6::testing {

inline bool HasNumericId(const QObject* object) {
  bool numeric = false;
  object->objectName().toInt(&numeric);
  return numeric;
}

inline QString Describe(const QObject* object, const QString& text = {}) {
  return QString("%1 \"%2\" %3")
      .arg(object->metaObject()->className(), object->objectName(), text);
}

inline bool InsideQtControl(const QWidget* w, const QWidget& top) {
  for (const QWidget* p = w->parentWidget(); p && p != &top;
       p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) ||
        qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QAbstractItemView*>(p))
      return true;
  return false;
}

inline QStringList ActionsAndControlsWithoutId(const QWidget& top) {
  QStringList missing;
  QList<QAction*> actions = top.findChildren<QAction*>();
  actions += top.actions();
  for (const QToolBar* bar : top.findChildren<QToolBar*>())
    actions.removeAll(bar->toggleViewAction());
  for (QAction* action : actions) {
    if (action->isSeparator() || action->menu()) continue;
    if (!HasNumericId(action)) missing << Describe(action, action->text());
  }
  for (QWidget* w : top.findChildren<QWidget*>()) {
    if (w->objectName().startsWith("qt_")) continue;
    // Parts that Qt builds inside its own controls, such as the edit field
    // and the pop-up list of a combo box, and the edit box of a list cell.
    if (InsideQtControl(w, top) || qobject_cast<QScrollBar*>(w)) continue;
    if (auto* tool = qobject_cast<QToolButton*>(w);
        tool && tool->defaultAction())
      continue;  // the action was checked above
    const bool input =
        qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
        qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
        qobject_cast<QAbstractItemView*>(w) ||
        qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
    if (input && !HasNumericId(w)) missing << Describe(w);
  }
  return missing;
}

}  // namespace farn6::testing

#endif  // FARN6_TESTS_SUPPORT_ID_WALKER_H_
