#include "common/ui/scripted_ui_services.h"

#include "common/text/cp932.h"

namespace farn6 {

void ScriptedUiServices::Clear() {
  messages_.clear();
  file_questions_.clear();
  opened_.clear();
}

Answer ScriptedUiServices::Message(std::string_view text, Buttons buttons,
                                   MessageIcon icon, std::string_view caption) {
  messages_.push_back({Cp932ToUtf8(text), Cp932ToUtf8(caption), buttons, icon});
  if (!answers_.empty()) {
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  // A retry question unanswered gives up, so a script never loops.
  if (buttons == Buttons::kRetryCancel) return Answer::kCancel;
  return buttons == Buttons::kYesNo || buttons == Buttons::kYesNoCancel
             ? Answer::kYes
             : Answer::kOk;
}

std::optional<std::filesystem::path> ScriptedUiServices::NextPath() {
  if (paths_.empty()) return std::nullopt;
  auto path = paths_.front();
  paths_.pop_front();
  return path;
}

std::optional<std::filesystem::path> ScriptedUiServices::OpenFileName(
    const FileDialogSpec& desc) {
  file_questions_.push_back({false, desc});
  return NextPath();
}

std::vector<std::filesystem::path> ScriptedUiServices::OpenFileNames(
    const FileDialogSpec& desc) {
  file_questions_.push_back({false, desc});
  if (!path_lists_.empty()) {
    std::vector<std::filesystem::path> paths = std::move(path_lists_.front());
    path_lists_.pop_front();
    return paths;
  }
  std::optional<std::filesystem::path> one = NextPath();
  if (!one) return {};
  return {std::move(*one)};
}

std::optional<std::filesystem::path> ScriptedUiServices::SaveFileName(
    const FileDialogSpec& desc) {
  file_questions_.push_back({true, desc});
  return NextPath();
}

std::optional<std::filesystem::path> ScriptedUiServices::ChooseFolder(
    const FileDialogSpec& desc) {
  file_questions_.push_back({false, desc});
  return NextPath();
}

std::optional<FontSetting> ScriptedUiServices::ChooseFont(const FontSetting&) {
  if (fonts_.empty()) return std::nullopt;
  auto font = fonts_.front();
  fonts_.pop_front();
  return font;
}

std::optional<ColorRef> ScriptedUiServices::ChooseColor(ColorRef) {
  if (colors_.empty()) return std::nullopt;
  auto color = colors_.front();
  colors_.pop_front();
  return color;
}

bool ScriptedUiServices::OpenWithDesktop(const std::filesystem::path& file) {
  opened_.push_back(file);
  return desktop_result_;
}

}  // namespace farn6
