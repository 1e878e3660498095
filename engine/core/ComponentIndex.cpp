#include "engine/core/ComponentIndex.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void ComponentIndex::Add(Component& component) {
  const auto [at, added] = kindOf_.try_emplace(std::type_index(typeid(component)), kinds_.size());
  if (added) kinds_.emplace_back();
  kinds_[at->second].members.push_back(&component);
  component.indexKind_ = at->second;
}

void ComponentIndex::NoteDestroyed(const Component& component) {
  if (component.indexKind_ >= kinds_.size()) return;
  Kind& kind = kinds_[component.indexKind_];
  if (kind.pruneDue) return;
  kind.pruneDue = true;
  pruneDue_.push_back(component.indexKind_);
}

void ComponentIndex::Prune() {
  for (std::size_t index : pruneDue_) {
    Kind& kind = kinds_[index];
    std::erase_if(kind.members, [](const Component* component) { return component->IsDestroyed(); });
    kind.pruneDue = false;
  }
  pruneDue_.clear();
}

void ComponentIndex::Decide(Match& match, bool (*isA)(Component&)) const {
  for (; match.seen < kinds_.size(); ++match.seen) match.undecided.push_back(match.seen);
  std::erase_if(match.undecided, [&](std::size_t index) {
    const Kind& kind = kinds_[index];
    if (kind.members.empty()) return false;
    if (isA(*kind.members.front())) match.kinds.push_back(index);
    return true;
  });
}

}  // namespace engine
