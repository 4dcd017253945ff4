#include "common/ui/dialogs/help_dlg.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/qt_text.h"
#include "common/text/common_string_ids.h"
#include "common/text/cp932_chars.h"
#include "common/text/line_reader.h"
#include "common/text/string_table.h"
#include "common/ui/services.h"
#include "common/ui/show_messages.h"

namespace farn6 {

namespace {
// A list holding more than this many lines stops filling, as a list box
// that refuses more would.
constexpr int kListCapacity = 32767;
}  // namespace

std::vector<std::string> HelpListLines(std::string_view cp932_text) {
  std::vector<std::string> out;
  for (const std::string& line : SplitLines(cp932_text)) {
    if (line.size() <= HelpDlg::kLineMax) {
      out.push_back(line);
      continue;
    }
    size_t start = 0;
    while (start < line.size()) {
      size_t end = start + Cp932Prefix(std::string_view(line).substr(start),
                                       HelpDlg::kLineMax)
                               .size();
      if (end == start) end = start + 1;  // cannot happen for valid lengths
      out.push_back(line.substr(start, end - start));
      start = end;
    }
  }
  return out;
}

HelpDlg::HelpDlg(UiServices& services, const HelpDlgIds& ids,
                 std::filesystem::path help_file, QWidget* parent)
    : IdDialog(kResourceId, QString::fromUtf8("操作＆ヘルプ"), services,
               EnterMode::kStandard, parent),
      ids_(ids),
      help_file_(std::move(help_file)) {
  list_ = WithId(new QListWidget(this), ids_.list);
  list_->setUniformItemSizes(true);
  // The help text lines its columns up with spaces: a fixed-pitch face.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setFamilies(
      {"IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP", fixed.family()});
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setPointSizeF(font().pointSizeF());
  list_->setFont(fixed);
  list_->setMinimumSize(560, 380);
  auto* open = WithId(new QPushButton(QString::fromUtf8("開いて印刷"), this),
                      ids_.open_and_print);
  open->setAutoDefault(false);
  connect(open, &QPushButton::clicked, this, &HelpDlg::OpenAndPrint);
  auto* ok = WithId(new QPushButton("OK", this), 1);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open);
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  resize(720, 520);
}

void HelpDlg::Fill() {
  list_->clear();
  const auto bytes = ReadFileBytes(help_file_);
  if (!bytes) {
    ShowText(services(),
             FormatString(ids_.file_not_found, help_file_.string()));
    return;
  }
  for (const std::string& line : HelpListLines(*bytes)) {
    if (list_->count() >= kListCapacity) {
      ShowText(services(), LoadString(common_string::kListFull));
      break;
    }
    list_->addItem(FromCp932(line));
  }
}

void HelpDlg::OpenAndPrint() {
  if (services().OpenWithDesktop(help_file_)) return;
  // Say what is missing and where the file is; the text is shown here.
  std::error_code ec;
  if (std::filesystem::is_regular_file(help_file_, ec)) {
    ShowText(services(), FormatString(common_string::kNoDesktopOpener,
                                      help_file_.string()));
  } else {
    ShowText(services(), LoadString(common_string::kCouldNotRun));
  }
}

}  // namespace farn6
