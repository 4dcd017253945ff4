#include "graph/gather/ui/condition_dlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string>

#include "common/qt/qt_text.h"
#include "common/text/cp932.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/dialogs/row_list_widget.h"

namespace farn6 {

namespace {

// The fields on the left, the pick list on the right with its caption,
// OK and Cancel below: both condition dialogs.
void LayOutWithPickList(QWidget* dialog, QGridLayout* fields,
                        const char* caption, RowListWidget* list,
                        QHBoxLayout* ok_row) {
  auto* pick = new QVBoxLayout;
  pick->addWidget(DialogLabel(caption));
  pick->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addLayout(fields);
  body->addLayout(pick);
  body->addWidget(list);
  auto* layout = new QVBoxLayout(dialog);
  layout->addLayout(body, 1);
  layout->addLayout(ok_row);
}

constexpr int kNumberWidth = 32, kNameWidth = 80, kSpareWidth = 70;

// The number part of a No field: a key handed in as "12  name" is shown
// whole, but only its number is handed back.
std::string NumberPart(const std::string& text) {
  const size_t blank = text.find(' ');
  return blank == std::string::npos ? text : text.substr(0, blank);
}

std::string Text(const IdDialog& d, int id) {
  return ToCp932(d.Control<QLineEdit>(id)->text());
}

RowListWidget* PickListWidget(RowListModel& model, int id, QWidget* parent) {
  auto* list = IdDialog::WithId(new RowListWidget(model, parent), id);
  list->set_editable(false);
  list->FitWidthToColumns();
  list->setMinimumHeight(300);
  return list;
}

QLineEdit* KeyNameEdit(int id) {
  QLineEdit* edit = DialogEdit(id, 120);
  ShowReadOnly(edit, true);
  return edit;
}

}  // namespace

RowListModel ConditionPickList(const VariableCatalogue& catalogue) {
  RowListModel list(variable::kLast - variable::kFirstPickable + 1,
                    {{"No", kNumberWidth, 0, Traversal::kSkip},
                     {Utf8ToCp932("試験名"), kNameWidth, 0, Traversal::kSkip},
                     {"", kSpareWidth, 0, Traversal::kSkip}});
  for (int n = variable::kFirstPickable; n <= variable::kLast; ++n) {
    list.SetCell(n, 1, std::to_string(n));
    list.SetCell(n, 2, catalogue.Name(n));
  }
  list.ClearModified();
  return list;
}

CommonConditionDlg::CommonConditionDlg(const TextTable& conditions,
                                       const VariableCatalogue& catalogue,
                                       UiServices& services,
                                       EnterMode enter_mode, QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("検索条件"), services, enter_mode,
               parent),
      conditions_(conditions),
      catalogue_(catalogue),
      variables_(ConditionPickList(catalogue)) {
  const char* headers[] = {"No", "検索キー", "以上", "以下", "きざみ"};
  auto* grid = new QGridLayout;
  for (int c = 0; c < 5; ++c)
    grid->addWidget(DialogLabel(headers[c]), 0, c + 1, Qt::AlignHCenter);
  // Group A (rows 1, 2) and group B (rows 3, 4): "or" inside, "and" between.
  int line = 1;
  for (int r = 0; r < kCommonConditions; ++r) {
    if (r == 1 || r == 3) {
      grid->addWidget(DialogLabel("または"), line++, 1, 1, 2);
    } else if (r == 2) {
      grid->addWidget(DialogLabel("かつ"), line++, 0, 1, 2);
    }
    grid->addWidget(DialogLabel(r < 2 ? "A" : "B"), line, 0);
    for (int c = 0; c < 5; ++c) {
      const int id = kFields[r][c];
      QLineEdit* edit = c == 1 ? KeyNameEdit(id) : DialogEdit(id, 56);
      edit->setText(FromCp932(conditions_.Get(r + 1, c + 1)));
      if (c == 0) edit->installEventFilter(this);
      grid->addWidget(edit, line, c + 1);
    }
    ++line;
  }
  grid->setRowStretch(line, 1);

  list_ = PickListWidget(variables_, kList, this);
  LayOutWithPickList(this, grid, "クリックでNo.選択 →", list_,
                     MakeOkCancelRow());
  connect(list_, &RowListWidget::RowClicked, this,
          [this](int row) { Pick(row); });
  TrackUserChanges();
}

CommonConditionDlg::~CommonConditionDlg() { delete list_; }

bool CommonConditionDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (int r = 0; r < kCommonConditions; ++r) {
      if (watched == Control<QLineEdit>(kFields[r][0])) target_ = r + 1;
    }
  }
  return IdDialog::eventFilter(watched, event);
}

void CommonConditionDlg::Pick(int variable) {
  if (variable < variable::kFirstPickable || variable > variable::kLast) return;
  const int r = target_ - 1;
  Control<QLineEdit>(kFields[r][0])->setText(QString::number(variable));
  Control<QLineEdit>(kFields[r][1])
      ->setText(FromCp932(catalogue_.Name(variable)));
  MarkChanged();
}

void CommonConditionDlg::accept() {
  // Stored as typed: the gathering reads what it can.
  for (int r = 0; r < kCommonConditions; ++r) {
    for (int c = 0; c < 5; ++c)
      conditions_.Set(r + 1, c + 1, Text(*this, kFields[r][c]));
  }
  QDialog::accept();
}

FileConditionDlg::FileConditionDlg(const SearchCondition& condition,
                                   const VariableCatalogue& catalogue,
                                   UiServices& services, EnterMode enter_mode,
                                   QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("検索条件"), services, enter_mode,
               parent),
      condition_(condition),
      catalogue_(catalogue),
      variables_(ConditionPickList(catalogue)) {
  auto* grid = new QGridLayout;
  const std::pair<const char*, int> fields[] = {{"No", kNumber},
                                                {"検索キー", kKeyName},
                                                {"以上", kLower},
                                                {"以下", kUpper}};
  int line = 0;
  for (const auto& [label, id] : fields) {
    grid->addWidget(DialogLabel(label), line, 0);
    QLineEdit* edit = id == kKeyName ? KeyNameEdit(id) : DialogEdit(id, 120);
    grid->addWidget(edit, line++, 1);
  }
  grid->setRowStretch(line, 1);
  list_ = PickListWidget(variables_, kList, this);
  LayOutWithPickList(this, grid, "クリックで選択 →", list_, MakeOkCancelRow());
  // The fields are found by id once the layout holds them.
  Control<QLineEdit>(kNumber)->setText(FromCp932(condition.key));
  if (const auto key = ConditionKey(condition.key))
    Control<QLineEdit>(kKeyName)->setText(FromCp932(catalogue.Name(*key)));
  Control<QLineEdit>(kLower)->setText(FromCp932(condition.lower));
  Control<QLineEdit>(kUpper)->setText(FromCp932(condition.upper));

  connect(list_, &RowListWidget::RowClicked, this, [this](int row) {
    if (row < variable::kFirstPickable || row > variable::kLast) return;
    Control<QLineEdit>(kNumber)->setText(QString::number(row));
    Control<QLineEdit>(kKeyName)->setText(FromCp932(catalogue_.Name(row)));
    MarkChanged();
  });
  TrackUserChanges();
}

FileConditionDlg::~FileConditionDlg() { delete list_; }

void FileConditionDlg::accept() {
  const std::string number = NumberPart(Text(*this, kNumber));
  // A number typed by hand is named after the list, not the stale field.
  const std::optional<int> key = ConditionKey(number);
  const std::string name = key ? catalogue_.Name(*key) : Text(*this, kKeyName);
  condition_.key =
      number.empty() ? std::string() : ConditionKeyText(number, name);
  condition_.lower = Text(*this, kLower);
  condition_.upper = Text(*this, kUpper);
  condition_.step.clear();
  QDialog::accept();
}

}  // namespace farn6
