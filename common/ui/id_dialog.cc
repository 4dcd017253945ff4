#include "common/ui/id_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

#include "common/text/common_string_ids.h"
#include "common/text/cp932.h"
#include "common/text/string_table.h"
#include "common/ui/services.h"

namespace farn6 {

namespace {}

EnterMode EnterModeFromSetting(int value) {
  switch (value) {
    case 0:
      return EnterMode::kStandard;
    case 2:
      return EnterMode::kSwallow;
    default:
      return EnterMode::kNextControl;
  }
}

IdDialog::IdDialog(int resource_id, const QString& caption,
                   UiServices& services, EnterMode enter_mode, QWidget* parent)
    : QDialog(parent),
      resource_id_(resource_id),
      services_(services),
      enter_mode_(enter_mode) {
  setObjectName(QString("dialog%1").arg(resource_id));
  setWindowTitle(caption);
}

void IdDialog::TrackUserChanges() {
  auto mark = [this] { MarkChanged(); };
  for (auto* edit : findChildren<QLineEdit*>())
    connect(edit, &QLineEdit::textEdited, this, mark);
  for (auto* edit : findChildren<QPlainTextEdit*>())
    connect(edit, &QPlainTextEdit::textChanged, this, mark);
  for (auto* combo : findChildren<QComboBox*>())
    connect(combo, &QComboBox::activated, this, mark);
  for (auto* spin : findChildren<QSpinBox*>())
    connect(spin, &QSpinBox::valueChanged, this, mark);
  for (auto* button : findChildren<QAbstractButton*>())
    if (button->isCheckable())
      connect(button, &QAbstractButton::clicked, this, mark);
}

QHBoxLayout* IdDialog::MakeOkCancelRow(QWidget* left) {
  auto* row = new QHBoxLayout;
  if (left) row->addWidget(left);
  row->addStretch(1);
  auto* ok = WithId(new QPushButton("OK", this), 1);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel =
      WithId(new QPushButton(QString::fromUtf8("キャンセル"), this), 2);
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

void IdDialog::reject() {
  if (changed_) {
    std::string question =
        Utf8ToCp932(LoadString(common_string::kCancelQuestion));
    if (services_.Message(question, Buttons::kYesNo, MessageIcon::kQuestion) !=
        Answer::kYes)
      return;
  }
  QDialog::reject();
}

void IdDialog::keyPressEvent(QKeyEvent* event) {
  // Controls that take Enter themselves (multi-line edits, open drop-downs,
  // auto-default buttons with the focus) never pass it up to here.
  const bool enter =
      event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // A focused button that is not auto-default passes Enter up, and Qt would
  // then press the default OK: Cancel would save. Enter presses the focused
  // button itself, in every mode.
  if (enter) {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button && button->isEnabled() && button->isVisible()) {
      button->click();
      event->accept();
      return;
    }
  }
  // The keypad's Enter is the same key to the user.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      enter_mode_ != EnterMode::kStandard) {
    if (enter_mode_ == EnterMode::kNextControl) focusNextChild();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace farn6
