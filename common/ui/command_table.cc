/*
 * Keeps three id-keyed maps filled independently: specs, handlers and updates. State and Execute
 * combine them. A command without a handler reads as disabled; a command with a handler but no
 * update reads as enabled and unchecked.
 */
#include "common/ui/command_table.h"

namespace farn6 {

// Adding an existing id replaces its spec.
void CommandTable::Add(const CommandSpec& desc) { specs_[desc.id] = desc; }

const CommandSpec* CommandTable::Find(int id) const {
  auto it = specs_.find(id);
  return it == specs_.end() ? nullptr : &it->second;
}

void CommandTable::SetHandler(int id, std::function<void()> handler) {
  handlers_[id] = std::move(handler);
}

void CommandTable::SetUpdate(int id, std::function<CommandState()> update) {
  updates_[id] = std::move(update);
}

std::vector<int> CommandTable::Ids() const {
  std::vector<int> ids;
  ids.reserve(specs_.size());
  for (const auto& [id, desc] : specs_) ids.push_back(id);
  return ids;
}

bool CommandTable::HasHandler(int id) const {
  auto it = handlers_.find(id);
  // An empty std::function that was stored counts as no handler.
  return it != handlers_.end() && it->second;
}

std::function<void()> CommandTable::Handler(int id) const {
  auto it = handlers_.find(id);
  return it != handlers_.end() ? it->second : std::function<void()>();
}

CommandState CommandTable::State(int id) const {
  if (!HasHandler(id)) return {false, false};
  auto it = updates_.find(id);
  if (it == updates_.end() || !it->second) return {};
  return it->second();
}

bool CommandTable::Execute(int id) {
  // State runs the update callback, so it is called before every handler.
  if (!HasHandler(id) || !State(id).enabled) return false;
  // Copy: a handler may replace itself (or others) while it runs.
  auto handler = handlers_[id];
  handler();
  return true;
}

}  // namespace farn6
