// The engineers register ("技術者マスタファイル", M.mst) and the ground-
// material class register ("登録 地盤材料の分類名", B.mst): a list edited in
// place, the moves, "Ver.5 追加" and the master written on OK when changed.
// The work is NameRegister's; the dialogs only show it.
#ifndef FARN6_SHEET_REGISTRY_UI_NAME_REGISTER_DLG_H_
#define FARN6_SHEET_REGISTRY_UI_NAME_REGISTER_DLG_H_

#include <filesystem>

#include "common/ui/id_dialog.h"
#include "sheet/registry/name_register.h"

namespace farn6 {

class CommandTable;
class RegistryHost;
class RowListWidget;

class NameRegisterDlg : public IdDialog {
  Q_OBJECT

 public:
  static constexpr int kList = 1087;
  static constexpr int kMasterPath = 1116;
  static constexpr int kPrevious = 1067;
  static constexpr int kDelete = 1025;
  static constexpr int kUp = 1046;
  static constexpr int kDown = 1047;
  static constexpr int kInsert = 1113;  // the class register only

  ~NameRegisterDlg() override;

  const NameRegister& name_register() const { return register_; }
  RowListWidget* list() const { return list_; }
  // The master was rewritten on OK.
  bool written() const { return written_; }

  // OK ends an open cell edit instead of closing; a refused or failed
  // store keeps the dialog open with the edits.
  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  NameRegisterDlg(int resource_id, const QString& caption,
                  NameRegisterKind kind, std::filesystem::path master,
                  UiServices& services, EnterMode enter_mode, QWidget* parent);

 private:
  QWidget* Button(const char* utf8, int id);
  // The core's selection from the list's, and back after a step.
  void TakeSelection();
  void ShowSelection();
  void AfterChange();
  void Insert();
  void Delete();
  void Move(bool up);
  void AddPrevious();

  NameRegister register_;
  RowListWidget* list_ = nullptr;
  bool written_ = false;
};

class EngineerRegisterDlg : public NameRegisterDlg {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 140;
  EngineerRegisterDlg(std::filesystem::path master, UiServices& services,
                      EnterMode enter_mode, QWidget* parent = nullptr);
};

class GroundClassRegisterDlg : public NameRegisterDlg {
  Q_OBJECT

 public:
  static constexpr int kResourceId = 173;
  GroundClassRegisterDlg(std::filesystem::path master, UiServices& services,
                         EnterMode enter_mode, QWidget* parent = nullptr);
};

// Commands 32782 and 32789: the dialog over the installation's master, then
// a redraw.
void RegisterNameRegisterCommands(CommandTable& table, RegistryHost& host);

}  // namespace farn6

#endif  // FARN6_SHEET_REGISTRY_UI_NAME_REGISTER_DLG_H_
