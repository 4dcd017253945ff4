// The data sheet being edited: its tables, its path (empty when untitled)
// and the modified flag, with New, Open, Save and Save As. Every document
// update reloads what the installation has not given yet, so the document
// keeps a reference to the program's installation.
#ifndef FARN6_SHEET_APP_SHEET_DOCUMENT_H_
#define FARN6_SHEET_APP_SHEET_DOCUMENT_H_

#include <filesystem>
#include <string_view>

#include "common/text/message.h"
#include "sheet/app/sheet_installation.h"
#include "sheet/model/sheet_data.h"

namespace farn6 {

struct DocumentResult {
  bool ok = false;
  bool needs_save_as = false;  // Save: the document has no .shw path
  std::filesystem::path path;  // the document path after the command
  Messages messages;
};

class SheetDocument {
 public:
  explicit SheetDocument(SheetInstallation& installation)
      : installation_(installation) {}
  SheetDocument(const SheetDocument&) = delete;
  SheetDocument& operator=(const SheetDocument&) = delete;

  SheetData data;
  std::filesystem::path path;  // empty when untitled
  bool modified = false;
  int boring_log_style = 1;  // the view's style: 0 simple, 1 JACIC

  // The settings load of every document update (reload false) and of the
  // set-up command (reload true): the view's style from header line 20,
  // the test formats of dDflt.shw when the sheet has none, the company
  // name from Sys.ndx when the sheet has none.
  Messages LoadSettings(bool reload);

  // Set-up dialog 141: the installation moves, then everything is reloaded.
  SetupResult ApplySetup(std::string_view drive, std::string_view folder);

  // New: empties every table but the test formats, then the document
  // update (LoadSettings(false)); its messages are returned.
  Messages New();

  // Open after the file dialog: the first line is classified counting its
  // line end; on success the folder memory is updated, the path adopted,
  // the modified flag cleared and the settings reloaded as for any update.
  DocumentResult Open(const std::filesystem::path& path);
  // Command line, recent files, dropped files: a refused file gives its
  // message and changes neither the tables nor the document path.
  DocumentResult LoadFromFrameworkPath(const std::filesystem::path& path);

  // Save: to the document path when its name ends in "shw" (any case);
  // otherwise needs_save_as is set and nothing is written.
  DocumentResult Save();
  bool SaveGoesToDocumentPath() const;
  // Save As with the chosen path: a trailing "." is dropped, ".shw" added
  // when there is no extension, any other extension refused.
  DocumentResult SaveAs(const std::filesystem::path& path);

 private:
  // Reads `file` into the tables; a refused file changes nothing. On
  // success the file becomes the document and the settings are reloaded.
  DocumentResult Load(const std::filesystem::path& file, bool count_line_end);

  SheetInstallation& installation_;
};

}  // namespace farn6

#endif  // FARN6_SHEET_APP_SHEET_DOCUMENT_H_
