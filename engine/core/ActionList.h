#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;

// What an action bound to a component's operation calls, kept so that a content check can tell
// what a list does, not only how long it is.
struct ActionBinding {
  Handle<Component> target;
  std::string operation;
};

// An ordered list of actions, bound in scene data (a target, an operation and at most one fixed
// argument) or added by code. Invoking an empty list does nothing.
class ActionList {
 public:
  using Action = std::function<void()>;

  void Add(Action action) { actions_.push_back(std::move(action)); }
  // An action bound to a component's operation, with what it calls.
  void Add(Action action, ActionBinding binding) {
    Add(std::move(action));
    bindings_.push_back(std::move(binding));
  }
  // Runs every action in order. Actions added or removed while it runs take effect on the next
  // invoke.
  void Invoke() const {
    if (actions_.empty()) return;
    const std::vector<Action> snapshot = actions_;
    for (const Action& action : snapshot) action();
  }
  bool Empty() const { return actions_.empty(); }
  std::size_t Size() const { return actions_.size(); }
  void Clear() {
    actions_.clear();
    bindings_.clear();
  }
  // The component operations among the actions, in list order; the object operations (Show,
  // Hide, ...) and actions added by code are not among them.
  const std::vector<ActionBinding>& Bindings() const { return bindings_; }

 private:
  std::vector<Action> actions_;
  std::vector<ActionBinding> bindings_;
};

}  // namespace engine
