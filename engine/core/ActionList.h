#pragma once

#include <functional>
#include <vector>

namespace engine {

// An ordered list of actions, bound in scene data (a target, an operation and at most one fixed
// argument) or added by code. Invoking an empty list does nothing.
class ActionList {
 public:
  using Action = std::function<void()>;

  void Add(Action action) { actions_.push_back(std::move(action)); }
  // Runs every action in order. Actions added or removed while it runs take effect on the next
  // invoke.
  void Invoke() const {
    if (actions_.empty()) return;
    const std::vector<Action> snapshot = actions_;
    for (const Action& action : snapshot) action();
  }
  bool Empty() const { return actions_.empty(); }
  std::size_t Size() const { return actions_.size(); }
  void Clear() { actions_.clear(); }

 private:
  std::vector<Action> actions_;
};

}  // namespace engine
