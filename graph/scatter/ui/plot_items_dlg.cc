#include "graph/scatter/ui/plot_items_dlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/qt/qt_text.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/dialogs/row_list_widget.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"

namespace farn6 {

namespace {

constexpr int kPickListId = 1021;
const char* const kPlacementNames[] = {"左詰", "均等", "bmp"};

QString TextOf(const QWidget* control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(control))
    return edit->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(control))
    return combo->currentText();
  return {};
}

void SetTextOf(QWidget* control, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    // An unchanged box keeps its cursor while the user types in it.
    if (edit->text() != text) edit->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (combo->currentText() != text) combo->setEditText(text);
  }
}

bool IsTextKind(ItemKind kind) {
  return kind == ItemKind::kText || kind == ItemKind::kWhole ||
         kind == ItemKind::kNumber || kind == ItemKind::kShown;
}

}  // namespace

QLineEdit* ItemBox(int id, int chars, bool read_only) {
  auto* edit = IdDialog::WithId(new QLineEdit, id);
  edit->setFixedWidth(
      edit->fontMetrics().horizontalAdvance(QString(chars, QChar('0'))) + 12);
  if (read_only) {
    edit->setReadOnly(true);
    ShowReadOnly(edit, true);
    edit->setFocusPolicy(Qt::NoFocus);
  }
  return edit;
}

QCheckBox* ItemCheck(const char* utf8, int id) {
  return IdDialog::WithId(new QCheckBox(QString::fromUtf8(utf8)), id);
}

QGroupBox* PlotFrameGroup(int top, int left, int height, int width,
                          int per_line) {
  auto* group = new QGroupBox(QString::fromUtf8("グラフ枠 mm"));
  auto* grid = new QGridLayout(group);
  const std::pair<const char*, int> boxes[] = {{"上マージン", top},
                                               {"左マージン", left},
                                               {"高さ", height},
                                               {"幅", width}};
  int line = 0, column = 0;
  for (const auto& [label, control] : boxes) {
    grid->addWidget(DialogLabel(label), line, column++, Qt::AlignRight);
    grid->addWidget(ItemBox(control), line, column++);
    if (column == 2 * per_line) {
      column = 0;
      ++line;
    }
  }
  grid->setColumnStretch(2 * per_line, 1);
  grid->setRowStretch(line + 1, 1);
  return group;
}

PlotItemsDlg::PlotItemsDlg(int resource_id, const char* caption,
                           const PlotItemsContext& context, QWidget* parent)
    : IdDialog(resource_id, QString::fromUtf8(caption), context.services,
               context.enter_mode, parent),
      context_(context),
      pick_model_(VariablePickList(context.catalogue)) {}

PlotItemsDlg::~PlotItemsDlg() {
  // The list refers to the model this dialog holds.
  delete pick_list_;
}

QWidget* PlotItemsDlg::PickColumn(const char* caption) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(DialogLabel(caption));
  pick_list_ = WithId(new RowListWidget(pick_model_), kPickListId);
  pick_list_->set_editable(false);
  pick_list_->FitWidthToColumns();
  layout->addWidget(pick_list_, 1);
  connect(pick_list_, &RowListWidget::RowClicked, this, [this](int row) {
    Pull();
    Pick(row);
    Push();
    MarkChanged();
  });
  return column;
}

QGroupBox* PlotItemsDlg::TextLinesGroup(const char* title,
                                        const std::vector<TextLineRow>& rows) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  const char* heads[] = {"文字", "配置", "左 mm", "右 mm", "上 mm"};
  const int head_columns[] = {1, 2, 5, 6, 7};
  for (int k = 0; k < 5; ++k)
    grid->addWidget(DialogLabel(heads[k]), 0, head_columns[k]);
  int r = 1;
  for (const TextLineRow& row : rows) {
    grid->addWidget(DialogLabel(row.label), r, 0);
    QWidget* text = nullptr;
    if (row.combo) {
      auto* combo = WithId(new QComboBox, row.ids.text);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      text = combo;
    } else {
      text = WithId(new QLineEdit, row.ids.text);
    }
    text->setMinimumWidth(
        text->fontMetrics().horizontalAdvance(QString(12, QChar(0x6F22))));
    grid->addWidget(text, r, 1);
    auto* radios = new QButtonGroup(this);
    for (size_t k = 0; k < row.ids.placement.size(); ++k) {
      auto* radio =
          WithId(new QRadioButton(QString::fromUtf8(kPlacementNames[k])),
                 row.ids.placement[k]);
      radios->addButton(radio);
      grid->addWidget(radio, r, 2 + static_cast<int>(k));
    }
    grid->addWidget(ItemBox(row.ids.left), r, 5);
    grid->addWidget(ItemBox(row.ids.right), r, 6);
    grid->addWidget(ItemBox(row.ids.top), r, 7);
    ++r;
  }
  grid->setColumnStretch(1, 1);
  return group;
}

QComboBox* PlotItemsDlg::LabelCombo(int id,
                                    const std::vector<const char*>& choices) {
  auto* combo = WithId(new QComboBox, id);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  for (const char* choice : choices) combo->addItem(QString::fromUtf8(choice));
  combo->setMinimumWidth(
      combo->fontMetrics().horizontalAdvance(QString(6, QChar(0x6F22))) + 24);
  return combo;
}

QWidget* PlotItemsDlg::ReadLayoutButton(int id, const LayoutSource& source) {
  QPushButton* button = DialogButton("書式読み込み", id);
  connect(button, &QPushButton::clicked, this, [this, source] {
    FileDialogSpec desc;
    desc.title = "書式読み込み";
    desc.folder = context_.install.RememberedFolder(source.folder_memory);
    if (desc.folder.empty())
      desc.folder = context_.install.location().NativeRoot();
    desc.filter = source.filter;
    desc.default_suffix = source.suffix;
    const auto chosen = services().OpenFileName(desc);
    if (!chosen) return;
    const LayoutRowsResult read = source.read(*chosen);
    ShowMessages(services(), read.messages);
    if (!read.rows) return;
    Pull();
    LoadRows(*read.rows);
    Push();
    MarkChanged();
    context_.install.RememberFolder(source.folder_memory,
                                    chosen->parent_path());
  });
  return button;
}

void PlotItemsDlg::FillVariableNameCombos(std::initializer_list<int> ids) {
  const VariableNameChoices choices =
      ReadVariableNameChoices(context_.install.File(kVariableNames));
  ShowMessages(services(), choices.messages);
  for (int id : ids) {
    auto* combo = Control<QComboBox>(id);
    for (const std::string& line : choices.lines)
      combo->addItem(FromCp932(line));
  }
}

void PlotItemsDlg::WatchLeaving(std::initializer_list<int> ids) {
  for (int id : ids) {
    QWidget* control = Control(id);
    control->installEventFilter(this);
    watched_[control] = id;
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      combo->lineEdit()->installEventFilter(this);
      watched_[combo->lineEdit()] = id;
    }
  }
}

bool PlotItemsDlg::eventFilter(QObject* watched, QEvent* event) {
  const auto it = watched_.find(watched);
  if (it != watched_.end()) {
    if (event->type() == QEvent::FocusIn) Focused(it->second);
    if (event->type() == QEvent::FocusOut) {
      Pull();
      Leave(it->second);
      Push();
    }
  }
  return IdDialog::eventFilter(watched, event);
}

void PlotItemsDlg::Push() {
  PlotItemsForm& f = form();
  for (const ItemControl& c : f.controls()) {
    if (IsTextKind(c.kind)) {
      SetTextOf(Control(c.ids.front()), FromCp932(f.text(c.ids.front())));
    } else {
      for (int id : c.ids)
        if (auto* b = Control<QAbstractButton>(id))
          b->setChecked(f.checked(id));
    }
  }
  for (int id : extra_texts_) SetTextOf(Control(id), FromCp932(f.text(id)));
  for (const auto& [id, on] : Enabling())
    if (QWidget* control = Control(id)) control->setEnabled(on);
}

void PlotItemsDlg::Pull() {
  PlotItemsForm& f = form();
  for (const ItemControl& c : f.controls()) {
    if (IsTextKind(c.kind)) {
      f.text(c.ids.front()) = ToCp932(TextOf(Control(c.ids.front())));
    } else if (c.kind == ItemKind::kCheck) {
      f.SetChecked(c.ids.front(),
                   Control<QAbstractButton>(c.ids.front())->isChecked());
    } else if (c.kind == ItemKind::kChoice) {
      int value = 0;
      for (size_t k = 0; k < c.ids.size(); ++k)
        if (Control<QAbstractButton>(c.ids[k])->isChecked())
          value = static_cast<int>(k);
      f.SetChoice(c.ids, value);
    }
  }
}

void PlotItemsDlg::Connect() {
  for (const ItemControl& c : form().controls()) {
    if (IsTextKind(c.kind) || c.kind == ItemKind::kZero) continue;
    for (int id : c.ids) {
      connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
              [this, id] {
                Pull();
                Clicked(id);
                Push();
              });
    }
  }
  TrackUserChanges();
}

}  // namespace farn6
