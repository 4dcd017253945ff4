/*
 * Builds the report dialog. The message lines are joined with newlines in a read-only text box
 * that wraps at its width, with a minimum size counted in average characters and lines. Below it a
 * right-aligned default OK button accepts the dialog.
 */
#include "sheet/delivery/ui/delivery_report_dlg.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/string_table.h"

namespace farn6 {

namespace {

// Wide enough for a line of counts with a long file name; the window may be
// resized for longer ones, which wrap.
constexpr int kColumns = 76;
constexpr int kRows = 14;

}  // namespace

DeliveryReportDlg::DeliveryReportDlg(const Messages& lines,
                                     UiServices& services, QWidget* parent)
    : IdDialog(kResourceId, QString::fromStdString(LoadString(kResourceId)),
               services, EnterMode::kStandard, parent) {
  QString text;
  for (const Message& line : lines) {
    // A newline goes only between lines, so the text never ends with one.
    if (!text.isEmpty()) text += '\n';
    text += QString::fromStdString(MessageText(line));
  }
  auto* list = WithId(new QPlainTextEdit(text, this), kLines);
  list->setReadOnly(true);
  list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  const QFontMetrics metrics(list->font());
  // With an 8-pixel average character and 16-pixel lines, for example, the minimum is 608 by 224
  // pixels.
  list->setMinimumSize(metrics.averageCharWidth() * kColumns,
                       metrics.lineSpacing() * kRows);

  auto* ok = WithId(new QPushButton("OK", this), 1);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list);
  layout->addLayout(buttons);
}

}  // namespace farn6
