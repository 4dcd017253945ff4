// UiServices for tests: records every question and answers from queues,
// so dialogs and commands run headless with a known script.
#ifndef FARN6_COMMON_UI_SCRIPTED_UI_SERVICES_H_
#define FARN6_COMMON_UI_SCRIPTED_UI_SERVICES_H_

#include <deque>
#include <vector>

#include "common/ui/services.h"

namespace farn6 {

class ScriptedUiServices : public UiServices {
 public:
  struct Shown {
    std::string text;     // UTF-8 (converted from the CP932 the code passed)
    std::string caption;  // UTF-8
    Buttons buttons;
    MessageIcon icon;
  };
  struct Asked {
    bool save;  // a Save As chooser, else an Open (or folder) chooser
    FileDialogSpec desc;
  };

  // Answers are used in order; an empty queue answers OK or Yes (Cancel to
  // a retry question).
  void QueueAnswer(Answer answer) { answers_.push_back(answer); }
  // Paths returned by the next file choosers; an empty queue (or nullopt)
  // means the user cancelled.
  void QueuePath(std::optional<std::filesystem::path> path) {
    paths_.push_back(std::move(path));
  }
  // Files returned together by the next several-file chooser; when none
  // are queued it answers with the next single path.
  void QueuePaths(std::vector<std::filesystem::path> paths) {
    path_lists_.push_back(std::move(paths));
  }
  void QueueFont(std::optional<FontSetting> font) { fonts_.push_back(font); }
  void QueueColor(std::optional<ColorRef> color) { colors_.push_back(color); }
  void set_desktop_result(bool ok) { desktop_result_ = ok; }

  const std::vector<Shown>& messages() const { return messages_; }
  const std::vector<Asked>& file_questions() const { return file_questions_; }
  const std::vector<std::filesystem::path>& opened_with_desktop() const {
    return opened_;
  }
  void Clear();

  Answer Message(std::string_view text, Buttons buttons, MessageIcon icon,
                 std::string_view caption = {}) override;
  std::optional<std::filesystem::path> OpenFileName(
      const FileDialogSpec& desc) override;
  std::vector<std::filesystem::path> OpenFileNames(
      const FileDialogSpec& desc) override;
  std::optional<std::filesystem::path> SaveFileName(
      const FileDialogSpec& desc) override;
  std::optional<std::filesystem::path> ChooseFolder(
      const FileDialogSpec& desc) override;
  std::optional<FontSetting> ChooseFont(const FontSetting& initial) override;
  std::optional<ColorRef> ChooseColor(ColorRef initial) override;
  bool OpenWithDesktop(const std::filesystem::path& file) override;

 private:
  std::optional<std::filesystem::path> NextPath();

  std::deque<Answer> answers_;
  std::deque<std::optional<std::filesystem::path>> paths_;
  std::deque<std::vector<std::filesystem::path>> path_lists_;
  std::deque<std::optional<FontSetting>> fonts_;
  std::deque<std::optional<ColorRef>> colors_;
  bool desktop_result_ = true;
  std::vector<Shown> messages_;
  std::vector<Asked> file_questions_;
  std::vector<std::filesystem::path> opened_;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_SCRIPTED_UI_SERVICES_H_
