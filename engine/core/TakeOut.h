#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

// Moves `item` out of the list that owns it, keeping the others in order; nullptr when the list
// does not hold it.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owned, const T& item) {
  auto it = std::find_if(owned.begin(), owned.end(),
                         [&](const std::unique_ptr<T>& entry) { return entry.get() == &item; });
  if (it == owned.end()) return nullptr;
  std::unique_ptr<T> taken = std::move(*it);
  owned.erase(it);
  return taken;
}

}  // namespace engine
