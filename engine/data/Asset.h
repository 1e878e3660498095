#pragma once

#include <string>

namespace engine {

// An authored definition in the scene data (an item, a recipe, a task): shared by reference
// and never changed at run time. `id` is how scene data refers to it.
class Asset {
 public:
  virtual ~Asset() = default;
  std::string id;
  // The data file it was read from, for fault messages.
  std::string file;
};

}  // namespace engine
