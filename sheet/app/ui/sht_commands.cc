#include "sheet/app/ui/sht_commands.h"

#include "common/text/string_table.h"
#include "sheet/delivery/ui/delivery_commands.h"
#include "sheet/view/ui/sheet_view_commands.h"

namespace farn6 {

namespace {

using namespace sht_command;
namespace fw = framework_id;
namespace view = sheet_command;

struct Row {
  int id;
  const char* text;
  std::vector<std::string> keys;
  bool checkable = false;
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      // ﾌｧｲﾙ
      {fw::kFileNew, "新規作成(&N)\tCtrl+N", {"Ctrl+N"}},
      {fw::kFileOpen, "開く(&O)...\tCtrl+O", {"Ctrl+O"}},
      {fw::kFileSave, "上書き保存(&S)\tCtrl+S", {"Ctrl+S"}},
      {fw::kFileSaveAs, "名前を付けて保存(&A)...", {}},
      {delivery_command::kRead, "電子納品XMLの読み込み…", {}},
      {delivery_command::kWrite, "電子納品XMLの書き出し…", {}},
      {view::kPrint, "印刷(&P)...\tCtrl+P", {"Ctrl+P"}},
      {view::kExportPdf, "PDFに出力(&D)...", {}},
      {view::kPrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", {}},
      {view::kPrintSetup, "ﾌﾟﾘﾝﾀの設定(&R)...", {}},
      {fw::kFileRecent1, "最近使ったﾌｧｲﾙ", {}},
      {fw::kAppExit, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", {}},
      // データ
      {kHeader, "見出し(&M)", {}},
      {kJacicSoilNames, "土質名 JACIC版(&J)", {}},
      {kSimpleSoilNames, "土質名 ｼﾝﾌﾟﾙ版(&C)", {}},
      {kNValues, "Ｎ値(&N)", {}},
      {kTestDataByColumn, "試験データ 列順(&S)", {}},
      {kTestDataByDepth, "試験データ 行順(&L)", {}},
      {kTestFormats, "試験名と書式(&F)", {}},
      {kEntryPageColumn, "データの記入ページと列(&O)", {}},
      {view::kPageFooter, "ページ(&P)", {}},
      // 表示
      {fw::kViewToolBar, "ﾂｰﾙ ﾊﾞｰ(&T)", {}, true},
      {fw::kViewStatusBar, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", {}, true},
      {view::kForm1, "様式１", {}, true},
      {view::kForm2, "様式２", {}, true},
      // 設定
      {kLineStyles, "様式 線種(&Y)", {}},
      {kEngineers, "登録 技術者名(&1)", {}},
      {kMaterialClasses, "登録 地盤材料の分類名(&2)", {}},
      {kJacicRegister, "登録 JACIC版土質名(&3)", {}},
      {kSimpleRegister, "登録 シンプル版土質名(&4)", {}},
      {view::kFonts, "フォント(&F)", {}},
      {kKeyBehaviour, "キーの動作、入力画面オプション(&E)", {}},
      {kSetup, "セットアップ(&U)", {}},
      // ﾍﾙﾌﾟ
      {fw::kAppAbout, "ﾊﾞｰｼﾞｮﾝ情報(&A)", {}},
      {fw::kHelp, "操作＆ヘルプ(&H)", {}},
      // Tool bar and accelerators only.
      {view::kPreviousPage, "前のページ", {}},
      {view::kNextPage, "次のページ", {}},
      {kEditUndo, "元に戻す", {"Ctrl+Z", "Alt+Backspace"}},
      {kEditCut, "切り取り", {"Ctrl+X", "Shift+Del"}},
      {kEditCopy, "コピー", {"Ctrl+C", "Ctrl+Ins"}},
      {kEditPaste, "貼り付け", {"Ctrl+V", "Shift+Ins"}},
      {kNextPane, "次のペイン", {"F6"}},
      {kPreviousPane, "前のペイン", {"Shift+F6"}},
  };
  return rows;
}

MenuEntry C(int id) { return MenuEntry::Command(id); }
MenuEntry Sep() { return MenuEntry::Separator(); }

}  // namespace

std::vector<CommandSpec> ShtCommandSpecs() {
  std::vector<CommandSpec> descs;
  for (const Row& row : Rows()) {
    descs.push_back(
        {row.id, row.text, LoadString(row.id), row.keys, row.checkable});
  }
  return descs;
}

std::vector<MenuSpec> ShtMenus() {
  return {
      {"ﾌｧｲﾙ(&F)",
       {C(fw::kFileNew), C(fw::kFileOpen), C(fw::kFileSave), C(fw::kFileSaveAs),
        Sep(), C(delivery_command::kRead), C(delivery_command::kWrite), Sep(),
        C(view::kPrint), C(view::kExportPdf), C(view::kPrintPreview),
        C(view::kPrintSetup), Sep(), MenuEntry::RecentFiles(fw::kFileRecent1),
        Sep(), C(fw::kAppExit)}},
      {"データ(&A)",
       {C(kHeader), Sep(), C(kJacicSoilNames), C(kSimpleSoilNames), Sep(),
        C(kNValues), Sep(), C(kTestDataByColumn), C(kTestDataByDepth), Sep(),
        C(kTestFormats), C(kEntryPageColumn), Sep(), C(view::kPageFooter)}},
      {"表示(&V)",
       {C(fw::kViewToolBar), C(fw::kViewStatusBar), Sep(), C(view::kForm1),
        C(view::kForm2)}},
      {"設定(&S)",
       {C(kLineStyles), Sep(), C(kEngineers), C(kMaterialClasses),
        C(kJacicRegister), C(kSimpleRegister), Sep(), C(view::kFonts),
        C(kKeyBehaviour), Sep(), C(kSetup)}},
      {"ﾍﾙﾌﾟ(&H)", {C(fw::kAppAbout), C(fw::kHelp)}},
  };
}

std::vector<ToolBarEntry> ShtToolBar() {
  return {{fw::kFileNew, ToolGlyph::kNew},
          {fw::kFileOpen, ToolGlyph::kOpen},
          {fw::kFileSave, ToolGlyph::kSave},
          {0, ToolGlyph::kNone},
          {view::kPrint, ToolGlyph::kPrint},
          {fw::kAppAbout, ToolGlyph::kAbout},
          {0, ToolGlyph::kNone},
          {view::kPreviousPage, ToolGlyph::kPreviousPage},
          {view::kNextPage, ToolGlyph::kNextPage}};
}

}  // namespace farn6
