/*
 * Builds and reads the entry panel that both test-data dialogs share, and the options those
 * dialogs open with. The constructor lays out the groups of kColumns. MakeField makes one line
 * edit or combo per item and records it in fields_ by item number. Texts and SetTexts then move
 * every item's text in CP932 between the widgets and a PanelTexts. The data number lives in a
 * hidden line edit that the radio buttons write into and that SetTexts reads back. eventFilter
 * turns each field's loss of focus into FieldLeft, so the dialog can run its rule for that item.
 */
#include "sheet/entry/ui/test_data_panel.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/qt/qt_text.h"
#include "common/text/cp932.h"
#include "common/ui/dialog_controls.h"
#include "common/ui/id_dialog.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/entry/ui/bore_log_chooser.h"

namespace farn6 {

namespace {

using namespace entry_item;

constexpr int kClassificationItem = 23, kClassSymbolItem = 24;
constexpr int kLoadingItem = 25, kShearConditionItem = 34;
constexpr int kLabelWidth = 104;
constexpr int kFieldWidth = 72;
constexpr int kComboWidth = 120;
constexpr int kClassComboWidth = 200;
constexpr int kWideFieldWidth = 240;

const char* const kLoadingItems[] = {"段階載荷", "－"};
const char* const kShearItems[] = {"ＣＤ三軸", "ＵＵ三軸", "ＣＵ三軸",
                                   "ＣＵ三軸－"};

struct Group {
  const char* title;  // nullptr: no frame (depth and sample number)
  int first, last;    // items, in list order
};

// The groups of the panel, left to right in five columns.
const std::vector<std::vector<Group>> kColumns = {
    {{nullptr, kDepth, kSampleNumber}, {"一般", 4, 9}},
    {{"粒度", 10, 18}},
    {{"ｺﾝｼｽﾃﾝｼｰ特性", 19, 22}, {"分類", 23, 24}, {"一軸圧縮", 30, 33}},
    {{"圧密", 25, 29}, {"せん断", 34, 39}},
    {{"その他", 40, 44}, {"特記事項", 45, 46}},
};

// Names are shown in line edits rather than labels, so a long name can be scrolled and read in
// full from its tooltip. Painting the base in the window colour makes the edit look like a plain
// label.
void ShowAsReadOnly(QLineEdit* edit) {
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setFrame(false);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  edit->setPalette(palette);
}

}  // namespace

TestDataDlgOptions TestDataOptionsOf(SheetInstallation& installation,
                                     UiServices& services) {
  // The lambda below captures `installation` and `services` by reference, so both must outlive
  // every call of options.read_samples.
  TestDataDlgOptions options;
  const std::filesystem::path& b_mst = installation.files.material_classes;
  // When the class file is not found, the warning is shown and the classification combo is left
  // with no classes.
  const GroundClassList list = ReadGroundClasses(b_mst);
  if (list.found) {
    for (const GroundClass& cls : list.classes)
      options.classes.push_back(ClassForEntry(cls));
  } else {
    ShowMessage(services, MissingMasterMessage(b_mst), MessageIcon::kWarning);
  }
  options.silt_item = installation.sys.silt_row;
  options.scroll_to_last = installation.sys.scroll_to_last != 0;
  options.read_samples =
      [&installation,
       &services]() -> std::optional<std::vector<ImportedSample>> {
    // The sample rows are read only when read_samples is called, not when the options are built; a
    // cancelled or refused choice returns nullopt.
    const std::optional<BoreLogFile> file = ChooseBoreLogFile(
        services, installation.context, BoreLogImport::NValuesOrSamples());
    if (!file) return std::nullopt;
    return ImportedSamplesOf(file->samples);
  };
  return options;
}

ImportQuestion AskThrough(UiServices& services) {
  // The message text is converted to CP932 for display. Yes means add and No means skip; Cancel,
  // or any other answer such as closing the box, means stop.
  return [&services](const Message& question) {
    switch (services.Message(Utf8ToCp932(MessageText(question)),
                             Buttons::kYesNoCancel, MessageIcon::kQuestion)) {
      case Answer::kYes:
        return ImportChoice::kAdd;
      case Answer::kNo:
        return ImportChoice::kSkip;
      default:
        return ImportChoice::kStop;
    }
  };
}

TestDataPanel::TestDataPanel(const std::vector<std::string>& names,
                             const std::vector<GroundClass>& classes,
                             bool multi_data, QWidget* parent)
    : QWidget(parent), multi_data_(multi_data) {
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(0, 0, 0, 0);
  for (const std::vector<Group>& groups : kColumns) {
    auto* column = new QVBoxLayout;
    for (const Group& group : groups) {
      auto* grid = new QGridLayout;
      grid->setHorizontalSpacing(4);
      grid->setVerticalSpacing(2);
      // Spare width goes to the right, so names stay beside their fields.
      grid->setColumnStretch(2, 1);
      int row = 0;
      for (int item = group.first; item <= group.last; ++item, ++row) {
        auto* label = IdDialog::WithId(new QLineEdit, PanelLabelId(item));
        ShowAsReadOnly(label);
        label->setText(FromCp932(PanelLabelText(names, item)));
        label->setFixedWidth(kLabelWidth);
        label->setCursorPosition(0);
        label->setToolTip(label->text());
        grid->addWidget(label, row, 0);
        grid->addWidget(MakeField(item, classes), row, 1);
      }
      // The grain-size group starts at item 10. Its composition button and read-only total go on
      // the row after the group's last item, because `row` has already moved past it.
      if (group.first == 10) {
        // The grain-size total sits under its fractions.
        auto* total = IdDialog::WithId(new QLineEdit, kCompositionTotal);
        total->setReadOnly(true);
        total->setFocusPolicy(Qt::NoFocus);
        total->setFixedWidth(kFieldWidth);
        total->setAlignment(Qt::AlignRight);
        auto* compose = DialogButton("組成", kComposition);
        compose->setFixedWidth(kLabelWidth);
        grid->addWidget(compose, row, 0);
        grid->addWidget(total, row, 1);
        connect(compose, &QPushButton::clicked, this,
                &TestDataPanel::CompositionPressed);
      }
      if (group.title) {
        auto* box = new QGroupBox(QString::fromUtf8(group.title));
        box->setLayout(grid);
        column->addWidget(box);
      } else {
        column->addLayout(grid);
      }
      if (group.first == kDepth) {
        // Data number and the clearing of depth and sample number.
        auto* numbers = new QHBoxLayout;
        numbers->addWidget(new QLabel(QString::fromUtf8("データNo.")));
        // The button ids are the data numbers 1 ... kMaxDataNumber, so idClicked hands the chosen
        // number straight on.
        auto* group_buttons = new QButtonGroup(this);
        for (int n = 1; n <= kMaxDataNumber; ++n) {
          auto* radio = IdDialog::WithId(new QRadioButton(QString::number(n)),
                                         kDataNumberIds[n - 1]);
          // On a single-data sheet only button 1 can be chosen.
          radio->setEnabled(multi_data_ || n == 1);
          group_buttons->addButton(radio, n);
          numbers->addWidget(radio);
        }
        numbers->addStretch(1);
        column->addLayout(numbers);
        auto* clear_depth = DialogButton("深さ 試料番号 空白", kClearDepth);
        column->addWidget(clear_depth);
        connect(clear_depth, &QPushButton::clicked, this,
                &TestDataPanel::ClearDepthPressed);
        // The number is written into the hidden data-number field before the signal goes out. A
        // handler that calls Texts() therefore already sees the new number.
        connect(group_buttons, &QButtonGroup::idClicked, this, [this](int n) {
          Control(kDataNumber)->setText(QString::number(n));
          emit DataNumberChosen(n);
        });
      }
    }
    // The address comparison picks out the last entry of kColumns, so the clear-tests button goes
    // only under the fifth column.
    if (&groups == &kColumns.back()) {
      auto* clear_tests = DialogButton("試験データ↓ 空白", kClearTests);
      column->addWidget(clear_tests);
      connect(clear_tests, &QPushButton::clicked, this,
              &TestDataPanel::ClearTestsPressed);
    }
    column->addStretch(1);
    columns->addLayout(column);
  }
  // The spare item and the data number have no visible field.
  for (int item : {kSpare, kDataNumber}) {
    // Parenting these hidden edits to the panel keeps them owned and findable, although they are
    // in no layout. The dialog reads and sets them through Texts and SetTexts like any other item.
    auto* hidden = IdDialog::WithId(new QLineEdit(this), PanelControlId(item));
    hidden->hide();
    fields_[static_cast<size_t>(item - 1)] = hidden;
  }
  columns->addStretch(1);
  // A new panel starts at data number 1, with the matching button checked.
  SetDataNumberButtons(1);
  Control(kDataNumber)->setText("1");
}

QLineEdit* TestDataPanel::Control(int item) const {
  // The combo items give null here, because qobject_cast fails on a QComboBox.
  return qobject_cast<QLineEdit*>(Field(item));
}

QWidget* TestDataPanel::MakeField(int item,
                                  const std::vector<GroundClass>& classes) {
  const int id = PanelControlId(item);
  QWidget* field = nullptr;
  // Only the classification, loading and shear-condition items get combos; every other item gets a
  // line edit.
  if (item == kClassificationItem || item == kLoadingItem ||
      item == kShearConditionItem) {
    auto* combo = IdDialog::WithId(new QComboBox, id);
    combo->setEditable(true);
    // NoInsert keeps typed text out of the list of choices, while the text itself stays in the
    // edit.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFixedWidth(kComboWidth);
    if (item == kClassificationItem) {
      // Class names are long: show their start.
      combo->setFixedWidth(kClassComboWidth);
      for (const GroundClass& cls : classes) {
        combo->addItem(FromCp932(cls.name));
        // class_symbols_ runs parallel to the combo's items, so item index i has symbol
        // class_symbols_[i].
        class_symbols_.push_back(cls.symbol);
      }
      combo->view()->setMinimumWidth(kWideFieldWidth);
      // Choosing a class brings its symbol along.
      connect(combo, &QComboBox::activated, this, [this](int index) {
        // The index is checked against class_symbols_ so that an index with no symbol does
        // nothing.
        if (index < 0 || index >= static_cast<int>(class_symbols_.size()))
          return;
        Control(kClassSymbolItem)
            ->setText(FromCp932(class_symbols_[static_cast<size_t>(index)]));
      });
    } else {
      const auto add = [combo](const char* text) {
        combo->addItem(QString::fromUtf8(text));
      };
      if (item == kLoadingItem)
        for (const char* text : kLoadingItems) add(text);
      else
        for (const char* text : kShearItems) add(text);
    }
    // With no current item and empty edit text, a new combo starts blank instead of showing its
    // first choice.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    field = combo;
  } else {
    auto* edit = IdDialog::WithId(new QLineEdit, id);
    // The remark field is 240 - 104 = 136 wide, so its name and field together span the wide
    // width.
    edit->setFixedWidth(item == kRemark ? kWideFieldWidth - kLabelWidth
                                        : kFieldWidth);
    field = edit;
  }
  // The panel filters each visible field so that eventFilter can report when the focus leaves it.
  field->installEventFilter(this);
  fields_[static_cast<size_t>(item - 1)] = field;
  return field;
}

QWidget* TestDataPanel::Field(int item) const {
  // Items outside 1 ... kCount give null rather than indexing past fields_.
  if (item < 1 || item > kCount) return nullptr;
  return fields_[static_cast<size_t>(item - 1)];
}

PanelTexts TestDataPanel::Texts() const {
  // Slot item - 1 holds item k. An item with no widget, or one that is neither combo nor line
  // edit, gives an empty text.
  PanelTexts texts(static_cast<size_t>(kCount));
  for (int item = 1; item <= kCount; ++item) {
    QWidget* field = Field(item);
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(field))
      text = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(field))
      text = edit->text();
    texts[static_cast<size_t>(item - 1)] = ToCp932(text);
  }
  return texts;
}

void TestDataPanel::SetTexts(const PanelTexts& texts) {
  for (int item = 1; item <= kCount; ++item) {
    const size_t i = static_cast<size_t>(item - 1);
    // A shorter `texts` clears the remaining items.
    const QString text = i < texts.size() ? FromCp932(texts[i]) : QString();
    QWidget* field = Field(item);
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
      // findText gives -1 for a text that is not among the choices. setCurrentIndex(-1) then
      // clears the selection, and setEditText still shows the text, so free-typed values survive.
      const int index = combo->findText(text);
      combo->setCurrentIndex(index);
      combo->setEditText(text);
      // Setting the cursor to 0 shows the start of a long text.
      if (combo->lineEdit()) combo->lineEdit()->setCursorPosition(0);
    } else if (auto* edit = qobject_cast<QLineEdit*>(field)) {
      edit->setText(text);
    }
  }
  // The buttons follow the data-number text just set. A non-numeric text gives 0 from toInt, so no
  // button is checked.
  const int n = Control(kDataNumber)->text().toInt();
  SetDataNumberButtons(n);
}

void TestDataPanel::SetCompositionTotal(const std::string& total) {
  // The total edit is looked up by the decimal text of its id.
  findChild<QLineEdit*>(QString::number(kCompositionTotal))
      ->setText(FromCp932(total));
}

void TestDataPanel::FocusItem(int item) {
  if (QWidget* field = Field(item)) {
    field->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets typing replace it; combos only get the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  }
}

void TestDataPanel::SetDataNumberButtons(int n) {
  for (int k = 1; k <= kMaxDataNumber; ++k) {
    auto* radio =
        findChild<QRadioButton*>(QString::number(kDataNumberIds[k - 1]));
    // A radio button that is not found is skipped.
    if (radio) radio->setChecked(k == n);
  }
}

bool TestDataPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // Only items 1 ... kLastWithField are searched, so the hidden items never report FieldLeft.
    for (int item = 1; item <= kLastWithField; ++item) {
      if (fields_[static_cast<size_t>(item - 1)] == watched) {
        emit FieldLeft(item);
        break;
      }
    }
  }
  // The base result is returned, so the focus event is still delivered to the field.
  return QWidget::eventFilter(watched, event);
}

}  // namespace farn6
