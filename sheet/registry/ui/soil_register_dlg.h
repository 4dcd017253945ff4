// The soil-name registers: "JACIC版土質名と図模様の設定登録" (the JACIC
// master with its line-drawing colour table and bitmaps) and
// "シンプル版土質名 図模様の設定登録" (the simple master with its bitmaps).
// The lists and every check live in SoilRegister and PatternColourEditor;
// the dialog shows them and passes the user's steps on.
#ifndef FARN6_SHEET_REGISTRY_UI_SOIL_REGISTER_DLG_H_
#define FARN6_SHEET_REGISTRY_UI_SOIL_REGISTER_DLG_H_

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/id_dialog.h"
#include "sheet/registry/pattern_register.h"
#include "sheet/registry/soil_register.h"

class QGridLayout;
class QListWidget;

namespace farn6 {

class CommandTable;
class PatternPreviewWidget;
class RegistryHost;
class RowListWidget;

class SoilRegisterDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kJacicResourceId = 142;
  static constexpr int kSimpleResourceId = 171;
  // Controls.
  static constexpr int kName = 1000, kLineDrawing = 1001, kBitmap = 1002,
                       kApply = 1003, kColourOverwrite = 1004,
                       kPickedNumber = 1005, kEntryPreview = 1009,
                       kPickedPreview = 1010, kColour = 1013,
                       kDefaultColour = 1014, kDelete = 1025, kDensity = 1053,
                       kConsistency = 1054, kOverwrite = 1045, kUp = 1047,
                       kDown = 1048, kFolder = 1050,
                       kDefaultColourButton = 1067, kAllDefaultColours = 1068,
                       kLineMode = 1078, kNameList = 1087, kBitmapMode = 1103,
                       kMasterPath = 1104, kInsert = 1113, kEdit = 1114,
                       kSymbol = 1117, kBitmapList = 1128, kPatternTable = 1044,
                       kChooseColour = 3;
  // The note beside a simple-style pattern number 0.
  static constexpr int kCavityNote = 1006;

  // `folder` is the style's bitmap folder; `colours` the line-drawing colour
  // table (PtnvcJG.ndx, JACIC only).
  SoilRegisterDlg(SoilRegisterStyle style, const std::filesystem::path& master,
                  const std::filesystem::path& colours,
                  const std::filesystem::path& folder, UiServices& services,
                  EnterMode enter_mode, QWidget* parent = nullptr);
  ~SoilRegisterDlg() override;

  SoilRegister& soil_register() { return register_; }
  PatternColourEditor* colours() { return colours_.get(); }
  PatternPreviewWidget* entry_preview() const { return entry_preview_; }
  PatternPreviewWidget* picked_preview() const { return picked_preview_; }
  // What OK wrote (empty when nothing changed).
  const std::vector<std::filesystem::path>& written() const { return written_; }

  // What opening found missing (32790 for the master or the table).
  Messages OpenMessages() const;

  void accept() override;
  void reject() override;

 private:
  bool jacic() const { return register_.style() == SoilRegisterStyle::kJacic; }
  PatternKind kind() const;
  void BuildEntry(QGridLayout* grid);
  QWidget* BuildPatternPanel();
  void ReadPanel();
  void ShowPanel();
  // After a register step: messages, the list, the selection and focus.
  void AfterStep(const SoilRegisterStep& step);
  void ShowEntryPreview();
  void PickBitmap(const QString& entry);
  void PickTableRow(int row);
  void ShowColours();
  bool Ask(const Message& question);

  SoilRegister register_;
  std::unique_ptr<PatternColourEditor> colours_;
  std::filesystem::path folder_;
  RowListWidget* list_ = nullptr;
  RowListWidget* table_ = nullptr;
  PatternPreviewWidget* entry_preview_ = nullptr;
  PatternPreviewWidget* picked_preview_ = nullptr;
  std::vector<std::filesystem::path> written_;
};

// Commands 32795 (JACIC) and 32784 (simple).
void RegisterSoilRegisterCommands(CommandTable& table, RegistryHost& host);

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_UI_SOIL_REGISTER_DLG_H_
