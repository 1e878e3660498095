/*
 * Keeps one list of components per exact type, with each component storing its list and slot.
 * NoteDestroyed empties a slot, Prune later closes the gaps, and Decide works out which lists a
 * lookup by type must read.
 */
#include "engine/core/ComponentIndex.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void ComponentIndex::Add(Component& component) {
  const auto [at, added] = kindOf_.try_emplace(std::type_index(typeid(component)), kinds_.size());
  if (added) kinds_.emplace_back();
  std::vector<Component*>& members = kinds_[at->second].members;
  component.indexKind_ = at->second;
  component.indexSlot_ = members.size();
  members.push_back(&component);
}

void ComponentIndex::NoteDestroyed(const Component& component) {
  if (component.indexKind_ >= kinds_.size()) return;
  Kind& kind = kinds_[component.indexKind_];
  // Emptying the entry instead of erasing it leaves the other components' stored slots valid.
  if (component.indexSlot_ < kind.members.size() && kind.members[component.indexSlot_] == &component)
    kind.members[component.indexSlot_] = nullptr;
  if (kind.pruneDue) return;
  kind.pruneDue = true;
  pruneDue_.push_back(component.indexKind_);
}

void ComponentIndex::Prune() {
  for (std::size_t index : pruneDue_) {
    Kind& kind = kinds_[index];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < kind.members.size(); ++i) {
      Component* component = kind.members[i];
      if (component == nullptr) continue;
      // Order is kept: A, empty, C becomes A, C, and C's stored slot changes from 2 to 1.
      if (kept != i) {
        kind.members[kept] = component;
        component->indexSlot_ = kept;
      }
      ++kept;
    }
    kind.members.resize(kept);
    kind.pruneDue = false;
  }
  pruneDue_.clear();
}

void ComponentIndex::Decide(Match& match, bool (*isA)(Component&)) const {
  for (; match.seen < kinds_.size(); ++match.seen) match.undecided.push_back(match.seen);
  std::erase_if(match.undecided, [&](std::size_t index) {
    const auto& members = kinds_[index].members;
    const auto first =
        std::find_if(members.begin(), members.end(), [](Component* c) { return c != nullptr; });
    // The test needs a live object, so a type with none listed stays undecided until a later
    // lookup.
    if (first == members.end()) return false;
    if (isA(**first)) match.kinds.push_back(index);
    return true;
  });
}

}  // namespace engine
