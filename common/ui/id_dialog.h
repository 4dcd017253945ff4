// Base of every dialog: controls are found by resource id (the widget's
// objectName is the id), Enter follows the key-behaviour setting, and
// Cancel after a change asks before throwing the change away.
#ifndef FARN6_COMMON_UI_ID_DIALOG_H_
#define FARN6_COMMON_UI_ID_DIALOG_H_

#include <QDialog>
#include <QString>

class QHBoxLayout;

namespace farn6 {

class UiServices;

// What Enter does in a dialog (the key-behaviour setting).
enum class EnterMode { kStandard = 0, kNextControl = 1, kSwallow = 2 };

// Out-of-range or unset stored values count as "next control".
EnterMode EnterModeFromSetting(int value);

class IdDialog : public QDialog {
  Q_OBJECT

 public:
  IdDialog(int resource_id, const QString& caption, UiServices& services,
           EnterMode enter_mode, QWidget* parent = nullptr);

  int resource_id() const { return resource_id_; }
  EnterMode enter_mode() const { return enter_mode_; }
  void set_enter_mode(EnterMode mode) { enter_mode_ = mode; }

  // Gives `widget` its resource id and returns it.
  template <class W>
  static W* WithId(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
  }
  // The control with resource id `id`, or null.
  template <class W = QWidget>
  W* Control(int id) const {
    return findChild<W*>(QString::number(id));
  }

  // Something was changed in this run of the dialog: Cancel will ask.
  void MarkChanged() { changed_ = true; }
  void ClearChanged() { changed_ = false; }
  bool changed() const { return changed_; }
  // Marks the dialog changed whenever the user edits, clicks or picks in
  // any child control; call after the controls were filled.
  void TrackUserChanges();

  // The bottom row of a dialog: `left` (a button such as "標準の設定", or
  // null) on the left, OK (id 1, the default button) and キャンセル (id 2)
  // on the right, wired to accept and reject.
  QHBoxLayout* MakeOkCancelRow(QWidget* left = nullptr);

  // Cancel (button, Escape, closing the window): with a change, asks
  // message 131 and stays open on No.
  void reject() override;

 protected:
  UiServices& services() { return services_; }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int resource_id_;
  UiServices& services_;
  EnterMode enter_mode_;
  bool changed_ = false;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_ID_DIALOG_H_
