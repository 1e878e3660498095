#pragma once

#include <cstddef>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// Every component of a scene, listed by its exact type, so that a lookup by type looks only at
// the components that can be one instead of walking the whole tree. Which exact types are a T is
// worked out once per pair, from the first listed component of each.
class ComponentIndex {
 public:
  void Add(Component& component);
  // A destroyed component leaves an empty entry at once, found through its own place in the
  // list; Prune closes the entries in one pass that reads only the lists.
  void NoteDestroyed(const Component& component);
  void Prune();

  // Calls visit(component, typed) on every listed component that is a T, in the order they were
  // added within each exact type.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const {
    Match& match = matches_[std::type_index(typeid(T))];
    Decide(match, [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; });
    for (std::size_t kind : match.kinds)
      for (Component* component : kinds_[kind].members)
        if (component != nullptr) visit(*component, *dynamic_cast<T*>(component));
  }

 private:
  struct Kind {
    std::vector<Component*> members;  // an empty entry for each destroyed one until Prune
    bool pruneDue = false;
  };
  // The exact types known to be a T, and those not decided yet because none was listed when asked.
  struct Match {
    std::vector<std::size_t> kinds;
    std::vector<std::size_t> undecided;
    std::size_t seen = 0;
  };

  void Decide(Match& match, bool (*isA)(Component&)) const;

  std::vector<Kind> kinds_;
  std::unordered_map<std::type_index, std::size_t> kindOf_;
  std::vector<std::size_t> pruneDue_;
  mutable std::unordered_map<std::type_index, Match> matches_;
};

}  // namespace engine
