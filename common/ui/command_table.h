// The program's commands by resource id: menu text, status-bar prompt,
// accelerators, handler and update. The main window builds its menu bar,
// tool bar and status prompts from it; a command without a handler is shown
// greyed out.
#ifndef FARN6_COMMON_UI_COMMAND_TABLE_H_
#define FARN6_COMMON_UI_COMMAND_TABLE_H_

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace farn6 {

struct CommandState {
  bool enabled = true;
  bool checked = false;
};

struct CommandSpec {
  int id = 0;
  std::string menu_text;               // UTF-8, "&" marks the mnemonic
  std::string prompt;                  // UTF-8 status-bar prompt
  std::vector<std::string> shortcuts;  // QKeySequence portable text
  bool checkable = false;
};

class CommandTable {
 public:
  void Add(const CommandSpec& desc);
  const CommandSpec* Find(int id) const;
  // Every command id, ascending.
  std::vector<int> Ids() const;
  // Replaces any earlier handler; commands without one stay greyed.
  void SetHandler(int id, std::function<void()> handler);
  // Called before a menu opens and after every command.
  void SetUpdate(int id, std::function<CommandState()> update);
  bool HasHandler(int id) const;
  // The handler of `id` (empty without one), so a program can wrap it.
  std::function<void()> Handler(int id) const;
  // Runs the handler; false when the command has none or is disabled.
  bool Execute(int id);
  CommandState State(int id) const;

 private:
  std::map<int, CommandSpec> specs_;
  std::map<int, std::function<void()>> handlers_;
  std::map<int, std::function<CommandState()>> updates_;
};

}  // namespace farn6

#endif  // FARN6_COMMON_UI_COMMAND_TABLE_H_
