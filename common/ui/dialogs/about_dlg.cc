#include "common/ui/dialogs/about_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/ui/tool_glyphs.h"

namespace farn6 {

AboutDlg::AboutDlg(UiServices& services, const QString& title_line,
                   const QString& version_line, const QString& detail,
                   QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"), services,
               EnterMode::kStandard, parent) {
  auto* icon = new QLabel(this);
  icon->setPixmap(ProgramIcon().pixmap(48, 48));
  icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  auto* title = new QLabel(title_line, this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  auto* version = new QLabel(version_line, this);
  auto* text = new QVBoxLayout;
  text->addWidget(title);
  text->addWidget(version);
  if (!detail.isEmpty()) {
    auto* more = new QLabel(detail, this);
    text->addSpacing(6);
    text->addWidget(more);
  }
  text->addStretch();

  auto* ok = WithId(new QPushButton("OK", this), 1);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->setHorizontalSpacing(16);
  layout->addWidget(icon, 0, 0);
  layout->addLayout(text, 0, 1);
  layout->addWidget(ok, 0, 2, Qt::AlignTop);
  setSizeGripEnabled(false);
  setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

}  // namespace farn6
